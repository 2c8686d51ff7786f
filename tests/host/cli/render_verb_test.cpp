// `panelhost render` as a user runs it: the window it writes, at the token values given.
#include <filesystem>
#include <iterator>

#include "host/render/inspection_view.h"
#include "tests/host/cli/png_file.h"
#include "tests/host/cli/program_run.h"
#include "tests/host/cli/test_panels.h"

namespace panelhost::cli {
namespace {

namespace fs = std::filesystem;

// The dial's centre is at (20, 20) and 0 points straight up, so 90 degrees puts the pointer at
// (29, 20) and 180 at (20, 29). The label becomes the test's name and may hold only letters,
// digits and underscores.
struct TokenFile {
    const char* label;
    const char* name;
    const char* text;
    int x, y;  // a pixel of the needle's white pointer at that value
};
// GoogleTest finds this by the argument's type and prints the label for a parameter, instead of
// the bytes of the struct.
void PrintTo(const TokenFile& file, std::ostream* out) { *out << file.label; }

class RenderVerb : public ProgramTest, public ::testing::WithParamInterface<TokenFile> {};

TEST_P(RenderVerb, WritesTheWindowAtTheTokensValues) {
    write_file(in("panel.cfg"), DIAL_PANEL);
    write_file(in(GetParam().name), GetParam().text);
    const ProgramRun run =
        panelhost({"render", in("panel.cfg"), "--tokens", in(GetParam().name), "-o", out("dial.png")});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    const PngFile png(out("dial.png"));
    ASSERT_TRUE(png.read());
    EXPECT_EQ(png.width(), 40);
    EXPECT_EQ(png.height(), 40);
    EXPECT_EQ(png.pixel(GetParam().x, GetParam().y), WHITE);
    // One entry, the picture itself: a temporary file left beside it would make two.
    EXPECT_EQ(std::distance(fs::directory_iterator(out("")), fs::directory_iterator()), 1);  // no leftovers
}

INSTANTIATE_TEST_SUITE_P(Tokens, RenderVerb,
                         ::testing::Values(TokenFile{"a_token_object", "tokens.json", "{\"900\": 90}", 29, 20},
                                           TokenFile{"a_track_file", "tokens.csv", "time_s,900\n0,180\n10,0\n", 20,
                                                     29}),
                         [](const auto& info) { return std::string(info.param.label); });

using RenderOutput = ProgramTest;

TEST_F(RenderOutput, ReplacesAFileButNotADirectory) {
    write_file(in("panel.cfg"), DIAL_PANEL);
    // The old content is no PNG, so a white needle pixel can only come from the new picture.
    write_file(out("dial.png"), "an older picture");
    const ProgramRun over_file = panelhost({"render", in("panel.cfg"), "-o", out("dial.png")});
    ASSERT_EQ(over_file.exit_code, 0) << over_file.err;
    EXPECT_EQ(PngFile(out("dial.png")).pixel(20, 20 - 5), WHITE);

    // The directory's name ends in .png, so the refusal comes from what stands there and not from
    // the check of the output's name.
    fs::create_directories(out("pictures.png"));
    write_file(out("pictures.png") / "kept.png", "kept");
    const ProgramRun over_directory = panelhost({"render", in("panel.cfg"), "-o", out("pictures.png")});
    EXPECT_EQ(over_directory.exit_code, 2);
    EXPECT_NE(over_directory.err.find(out("pictures.png").string() + ": exists and is not a file; not replaced"),
              std::string::npos)
        << over_directory.err;
    EXPECT_EQ(read_file(out("pictures.png") / "kept.png"), "kept");
    // dial.png from the first run and the directory itself, whose contents are not counted.
    EXPECT_EQ(std::distance(fs::directory_iterator(out("")), fs::directory_iterator()), 2) << "no leftovers";
}

using ModuleSearch = ProgramTest;

TEST_F(ModuleSearch, AModuleNamedByAPathIsNotLoaded) {
    // The file does exist where the path leads from in/, so the refusal is about the name and not
    // about a missing module.
    fs::copy_file(RENDER_TEST_GAUGES, out("elsewhere.so"));
    write_file(in("panel.cfg"), "[Window00]\nsize=40,40\ngauge00=../out/elsewhere!Needle_Dial, 0, 0\n");
    const ProgramRun run = panelhost({"render", in("panel.cfg"), "-o", out("dial.png")});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_NE(run.err.find(in("panel.cfg").string() + ":3: gauge00: module name '../out/elsewhere'"), std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(out("dial.png")));
}

TEST_F(ModuleSearch, GivenDirectoriesComeBeforeTheConfigurationsAndPanelhosts) {
    fs::create_directories(in("modules"));
    // The copy has a name of its own and lies in a subfolder, so the first run cannot find it and
    // only --modules leads to it.
    fs::copy_file(RENDER_TEST_GAUGES, in("modules") / "moved_gauges.so");
    write_file(in("panel.cfg"), "[Window00]\nsize=40,40\ngauge00=moved_gauges!Needle_Dial, 0, 0\n");
    const ProgramRun missed = panelhost({"render", in("panel.cfg"), "-o", out("dial.png")});
    EXPECT_EQ(missed.exit_code, 2);
    // parent_path() takes off the closing slash that in("") leaves. The comma after the closing
    // quote shows that the configuration's folder comes first and that further ones follow.
    EXPECT_NE(missed.err.find("no module file \"moved_gauges.so\" in \"" + in("").parent_path().string() + "\", "),
              std::string::npos)
        << missed.err;
    const ProgramRun found = panelhost({"render", in("panel.cfg"), "--modules", in("modules"), "-o", out("dial.png")});
    EXPECT_EQ(found.exit_code, 0) << found.err;
    EXPECT_EQ(PngFile(out("dial.png")).pixel(20, 20 - 5), WHITE) << "the needle points up at 0";
}

}  // namespace
}  // namespace panelhost::cli

namespace panelhost::cli {
namespace {

namespace fs = std::filesystem;

// Sizes are compared first, so the loops never read outside the smaller picture. Only colour
// counts, because pixel() masks off the top byte.
bool same_pixels(const PngFile& a, const PngFile& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
        }
    }
    return true;
}

using RenderInspection = ProgramTest;

// The "Mouse" test gauge at (5, 5), its areas as dump lists them (boxes relative to the
// enclosing group): a group over the whole gauge holding a group (10, 5, 20, 10) with
// help id 0x1234 that holds a handler (0, 0, 4, 4) and a repeat area (0, 0, 20, 10);
// then a drag area (0, 0, 10, 20) and an area over the whole gauge (40 x 20).
TEST_F(RenderInspection, OutlinesEachMouseAreaWhereTheEngineHitTestsIt) {
    // A margin of 5 pixels remains around the 40 x 20 gauge, so there is room for a probe outside
    // it. Window positions below are the gauge's own plus 5.
    write_file(in("panel.cfg"), "[Window00]\nsize=50,30\ngauge00=host_test_gauges!Mouse, 5, 5\n");
    const ProgramRun run =
        panelhost({"render", in("panel.cfg"), "--show-mouse", "--scale", "2", "-o", out("mouse.png")});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const PngFile png(out("mouse.png"));
    ASSERT_TRUE(png.read());
    ASSERT_EQ(png.width(), 100);
    // Where outlined is false, rgb is not used.
    struct Probe {
        const char* what;
        int x, y;  // image pixels: twice the panel's
        bool outlined;
        std::uint32_t rgb;
    };
    // A panel pixel p covers image pixels 2p and 2p + 1. The handler at (15, 10) of size 4 x 4
    // ends at panel pixel (18, 13), so its outline reaches image pixel (37, 27) and (38, 28) is
    // the first beyond it. In the same way the drag area's last column, 14, ends at 29. Where
    // outlines of a group and an area share a line, the group's dashes lie on top, so those probes
    // stand at a dash or at a gap.
    const Probe probes[] = {
        {"drag area (5, 5, 10, 20): its right column below the group", 29, 45, true, render::OVERLAY_CHILD_RGB},
        {"drag area: just right of it", 30, 45, false, 0},
        {"handler (15, 10, 4, 4): its bottom right pixel", 37, 27, true, render::OVERLAY_CHILD_RGB},
        {"handler: just beyond its bottom right", 38, 28, false, 0},
        {"group with help (15, 10, 20, 10): its top left, dashed over the areas", 30, 20, true,
         render::OVERLAY_PARENT_RGB},
        {"repeat area (15, 10, 20, 10): its bottom row, between the group's dashes", 41, 39, true,
         render::OVERLAY_CHILD_RGB},
        {"whole-gauge area (5, 5, 40, 20): its bottom row, between the outer group's dashes", 57, 49, true, render::OVERLAY_CHILD_RGB},
        {"outside the gauge", 95, 55, false, 0},
    };
    for (const Probe& probe : probes) {
        const std::uint32_t pixel = png.pixel(probe.x, probe.y);
        if (probe.outlined) {
            EXPECT_EQ(pixel, probe.rgb) << probe.what;
        } else {
            // What the gauge itself draws here is not pinned, only that neither outline colour
            // appears.
            EXPECT_NE(pixel, render::OVERLAY_CHILD_RGB) << probe.what;
            EXPECT_NE(pixel, render::OVERLAY_PARENT_RGB) << probe.what;
        }
    }
}

TEST_F(RenderInspection, AScaleOfTwoDrawsEveryPixelAsATwoByTwoBlock) {
    write_file(in("panel.cfg"), DIAL_PANEL);
    // At 30 degrees the needle runs aslant, so a picture drawn anew at double size would differ
    // along its edges from one with enlarged pixels.
    write_file(in("tokens.json"), "{\"900\": 30}");
    ASSERT_EQ(panelhost({"render", in("panel.cfg"), "--tokens", in("tokens.json"), "-o", out("plain.png")}).exit_code, 0);
    const ProgramRun run =
        panelhost({"render", in("panel.cfg"), "--tokens", in("tokens.json"), "--scale", "2", "-o", out("large.png")});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const PngFile plain(out("plain.png"));
    const PngFile large(out("large.png"));
    ASSERT_EQ(large.width(), 80);
    ASSERT_EQ(large.height(), 80);
    for (int y = 0; y < large.height(); ++y) {
        for (int x = 0; x < large.width(); ++x) {
            // Integer division maps columns 0 and 1 to 0, and 78 and 79 to 39. ASSERT stops at the
            // first difference, where EXPECT could report up to 6400.
            ASSERT_EQ(large.pixel(x, y), plain.pixel(x / 2, y / 2)) << x << ", " << y;
        }
    }
}

TEST_F(RenderInspection, ATrackFileIsTakenAtTheMomentAsked) {
    write_file(in("panel.cfg"), DIAL_PANEL);
    // The value is interpolated between rows: halfway from 0 to 180 is 90, which puts the pointer
    // at (29, 20).
    write_file(in("tokens.csv"), "time_s,900\n0,0\n10,180\n");
    const ProgramRun run =
        panelhost({"render", in("panel.cfg"), "--tokens", in("tokens.csv"), "--at", "5", "-o", out("dial.png")});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(PngFile(out("dial.png")).pixel(29, 20), WHITE) << "90 degrees at 5 s";
}

TEST_F(RenderInspection, AFailureGivenIsOn) {
    write_file(in("panel.cfg"), "[Window00]\nsize=30,10\ngauge00=render_test_gauges!Lamps, 0, 0\n");
    ASSERT_EQ(panelhost({"render", in("panel.cfg"), "-o", out("working.png")}).exit_code, 0);
    const ProgramRun run = panelhost({"render", in("panel.cfg"), "--failure", "20", "-o", out("failed.png")});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    // The lamp at (10, 0) fails dark on failure 20; the icon at (0, 0) lists no failure.
    const PngFile working(out("working.png"));
    const PngFile failed(out("failed.png"));
    // The icon serves as the control: if it changed too, the failure would have reached more than
    // the elements that list it.
    EXPECT_EQ(failed.pixel(5, 5), working.pixel(5, 5));
    EXPECT_NE(failed.pixel(15, 5), working.pixel(15, 5));
}

// A moment of a scenario as render draws it and as run's frame of that time shows it.
struct Moment {
    const char* name;
    const char* at_s;
    const char* window;
    const char* frame;  // run's frame file at 5 frames a second: frame i at (i + 1) / 5 s
};

class RenderAtAMoment : public ProgramTest, public ::testing::WithParamInterface<Moment> {};

// The lamps pressed at 0.5 s, the press mapped to their frame token, failure 20 on from
// 1 s; the needle following its track.
TEST_P(RenderAtAMoment, EqualsRunsFrameOfThatTime) {
    write_file(in("panel.cfg"),
               "[Window00]\nsize=30,10\ngauge00=render_test_gauges!Lamps, 0, 0\n"
               "[Window01]\ngauge00=render_test_gauges!Needle_Dial, 0, 0\n");
    // The needle turns 150 degrees a second, so the track stands at 210 at 1.4 s and at 300 at the
    // end.
    write_file(in("needle.csv"), "time_s,900\n0,0\n2,300\n");
    write_file(in("scenario.json"), R"({
  "tracks": "needle.csv",
  "duration_s": 2,
  "events": [{"event": "0x11300", "token": 910, "operation": "set", "value": 1}],
  "actions": [
    {"time_s": 0.5, "press": {"window": 0, "gauge": 0, "x": 5, "y": 5}},
    {"time_s": 1.0, "failure_on": 20}
  ]
})");
    // The run covers the whole scenario and both windows once; render then has to reach the same
    // state for a single moment from the same files.
    ASSERT_EQ(panelhost({"run", in("panel.cfg"), in("scenario.json"), "-o", out("run"), "--frame-rate", "5"}).exit_code,
              0);
    const ProgramRun run = panelhost({"render", in("panel.cfg"), "--scenario", in("scenario.json"), "--at",
                                      GetParam().at_s, "--window", GetParam().window, "-o", out("moment.png")});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    // The comparison covers the whole window, so any difference in how the two verbs apply events,
    // failures or tracks up to that time shows.
    EXPECT_TRUE(same_pixels(PngFile(out("moment.png")), PngFile(out("run") / "frames" / GetParam().frame)));
}

// The lamp moments lie on either side of the press at 0.5 s and the failure at 1.0 s, not on them.
// Each frame number is the time x 5 - 1: 0.4 s is frame 1 and 2 s is frame 9. A changed frame rate
// or moment needs new file names, and the window number stands in them too.
INSTANTIATE_TEST_SUITE_P(
    Scenario, RenderAtAMoment,
    ::testing::Values(Moment{"lamps_before_the_press", "0.4", "0", "window00_000001.png"},
                      Moment{"lamps_after_the_press", "0.8", "0", "window00_000003.png"},
                      Moment{"lamps_failed", "1.2", "0", "window00_000005.png"},
                      Moment{"needle_sweeping", "1.4", "1", "window01_000006.png"},
                      Moment{"needle_at_the_end", "2", "1", "window01_000009.png"}),
    [](const ::testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace panelhost::cli
