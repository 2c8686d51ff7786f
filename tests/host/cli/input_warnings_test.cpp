// What render and run say of inputs they accept but that were most likely not meant
// (a warning, the output still written) and of inputs plainly wrong (exit 2, nothing
// written): each from a small panel, token file or scenario, by file and line.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/host/cli/png_file.h"
#include "tests/host/cli/program_run.h"
#include "tests/host/cli/test_panels.h"

namespace panelhost::cli {
namespace {

namespace fs = std::filesystem;

// The verb also decides what an InputCase's input text is: token values for render, a scenario for
// run.
enum class Verb { render, run };

// One row is one test. An empty input leaves out render's --tokens option and an empty tracks
// writes no track file. The name becomes part of the test's name, so it may hold only letters,
// digits and underscores and must be unique within its table.
struct InputCase {
    const char* name;
    Verb verb;
    const char* panel;   // in/panel.cfg
    const char* input;   // render: in/tokens.json (or tokens.csv when it starts "time_s"); run: in/scenario.json
    const char* tracks;  // in/tracks.csv, for a scenario that names it
    const char* output;  // in out/
    int exit_code;
    // A line of standard error; IN/ and OUT/ stand for the input and output folders.
    std::string message;
};

// Gauge line 3 of a window of the given size holding the 40 x 40 needle dial, which
// reads token 900.
#define DIAL_IN(size) "[Window00]\nsize=" size "\ngauge00=render_test_gauges!Needle_Dial, 0, 0\n"
#define TIT_EGT(text) "[Window00]\ngauge00=Brisel_Engine!TIT_EGT_Indicator_F, 0, 0, , , " text "\n"

// A dial scenario of two seconds; its first action on line 4.
#define DIAL_SCENARIO(actions) \
    "{\n  \"duration_s\": 2,\n  \"actions\": [\n" actions "\n  ]\n}\n"

// The keys are tried in the order 1, 2, 3, 4, not in the order of the text: "3 2" holds no 1, so 2
// is taken although 3 stands first. In "#2" nothing stands before the '#', which leaves engine 1.
#define ENGINE_KEYS ": it takes the first of the keys 1, 2, 3, 4 that stands before any '/', '#' or apostrophe"

// Each message names the file and line of the cause, so adding a line to a row's panel or input
// moves the number it expects. Messages write sections and gauges without leading zeros:
// [Window00] is reported as [Window0] and gauge00 as gauge0. Where a window has no size, its
// gauges give it one: the 40 x 40 dial at -10, 0 ends at 30, so the window is 30 x 40 and the ten
// columns left of it are lost. At 40, 0 in a window 40 wide, whose last column is 39, no pixel of
// the dial is left.
const InputCase WARNINGS[] = {
    {"unused_window_key", Verb::render, "[Window00]\nsize=40,40\nvisible=1\ngauge00=render_test_gauges!Needle_Dial, 0, 0\n",
     "", "", "dial.png", 0, "IN/panel.cfg:3: warning: visible: panelhost does not use this key of [Window0]"},
    {"unread_section", Verb::render, "[Views]\nview=1\n" DIAL_IN("40,40"), "", "", "dial.png", 0,
     "IN/panel.cfg:1: warning: [Views]: panelhost does not read this section"},
    {"window_with_no_gauge", Verb::render, DIAL_IN("40,40") "[Window01]\nsize=10,10\n", "", "", "dial.png", 0,
     "IN/panel.cfg:4: warning: [Window1]: no gauge is placed in it"},
    {"gauge_partly_outside", Verb::render, DIAL_IN("30,30"), "", "", "dial.png", 0,
     "IN/panel.cfg:3: warning: gauge0 at 0, 0 of size 40 x 40 reaches outside the window's 30 x 30 pixels; what "
     "lies outside is not drawn"},
    {"gauge_left_of_a_window_sized_by_its_gauges", Verb::render,
     "[Window00]\ngauge00=render_test_gauges!Needle_Dial, -10, 0\n", "", "", "dial.png", 0,
     "IN/panel.cfg:2: warning: gauge0 at -10, 0 of size 40 x 40 reaches outside the window's 30 x 40 pixels; what "
     "lies outside is not drawn"},
    {"gauge_wholly_outside", Verb::render, DIAL_IN("40,40") "gauge01=render_test_gauges!Needle_Dial, 40, 0\n", "", "",
     "dial.png", 0,
     "IN/panel.cfg:4: warning: gauge1 at 40, 0 of size 40 x 40 lies wholly outside the window's 40 x 40 pixels; it "
     "is not seen"},
    {"background_bitmap_missing", Verb::render, "[Window00]\nsize=40,40\nfile=missing.bmp\ngauge00=render_test_gauges!Needle_Dial, 0, 0\n",
     "", "", "dial.png", 0,
     "IN/panel.cfg:3: warning: file=missing.bmp: no such file beside the configuration (IN/missing.bmp); the window "
     "is drawn without its background bitmap"},
    {"token_object_key_no_gauge_reads", Verb::render, DIAL_IN("40,40"), "{\n  \"900\": 90,\n  \"910\": 1\n}\n", "",
     "dial.png", 0, "IN/tokens.json:3: warning: no placed gauge reads token 910"},
    {"track_columns_no_gauge_reads", Verb::render, DIAL_IN("40,40"), "time_s,900,910,911\n0,90,1,1\n", "", "dial.png",
     0, "IN/tokens.csv:1: warning: no placed gauge reads tokens 910, 911"},
    {"engine_2_token_where_engine_1_is_shown", Verb::render, TIT_EGT(""), "{\"453\": 1600, \"452\": 1540}", "",
     "tit.png", 0, "IN/tokens.json:1: warning: no placed gauge reads tokens 452 (exhaust_gas_temperature_engine2), "
     "453 (turbine_inlet_temperature_engine2)"},
    {"token_read_beside_one_set_that_nothing_sets", Verb::render,
     "[Window00]\ngauge00=Brisel_Engine!Manifold_Fuel_Flow_NS, 0, 0\n", "{\"manifold_pressure\": 1900}", "",
     "flow.png", 0,
     "IN/tokens.json:1: warning: gauges that read tokens set here also read 1 token that nothing sets, so they stay "
     "0: 421 (fuel_flow)"},
    {"engine_text_out_of_range", Verb::render, TIT_EGT("5"), "", "", "tit.png", 0,
     "IN/panel.cfg:2: warning: gauge0: parameter text '5': engine 5 is not one of 1 to 4; the gauge shows engine 1"},
    {"engine_text_of_two_digits", Verb::render, TIT_EGT("12"), "", "", "tit.png", 0,
     "IN/panel.cfg:2: warning: gauge0: parameter text '12': engine 12 is not one of 1 to 4; the gauge shows engine 1"},
    {"engine_text_with_a_later_key_first", Verb::render, TIT_EGT("3 2"), "", "", "tit.png", 0,
     "IN/panel.cfg:2: warning: gauge0: parameter text '3 2': the gauge shows engine 2, not 3" ENGINE_KEYS},
    {"engine_text_behind_a_comment", Verb::render, TIT_EGT("#2"), "", "", "tit.png", 0,
     "IN/panel.cfg:2: warning: gauge0: parameter text '#2': the gauge shows engine 1, not 2" ENGINE_KEYS},
    {"engine_text_without_a_number", Verb::render, TIT_EGT("left"), "", "", "tit.png", 0,
     "IN/panel.cfg:2: warning: gauge0: parameter text 'left': names no engine from 1 to 4; the gauge shows engine 1"},
    {"parameter_text_of_a_gauge_that_selects_no_engine", Verb::render,
     "[Window00]\ngauge00=Brisel_Engine!EGT_1700_Indicator_WS, 0, 0, , , 2\n", "", "", "egt.png", 0,
     "IN/panel.cfg:2: warning: gauge0: parameter text '2': EGT_1700_Indicator_WS takes no engine from its parameter "
     "text and always shows engine 1; those of Brisel_Engine that do: TIT_EGT_Indicator_F, TIT_EGT_Indicator_C, "
     "Temperatures_Indicator_F, Manifold_Fuel_Flow_NS, Manifold_Fuel_Flow_WS"},
    {"failure_key_no_element_lists", Verb::run, DIAL_IN("40,40"), DIAL_SCENARIO("    {\"time_s\": 1, \"failure_on\": 99}"),
     "", "run", 0, "IN/scenario.json:4: warning: failure 99: no element of IN/panel.cfg's placed gauges lists this failure key"},
    {"press_on_no_mouse_area", Verb::run, DIAL_IN("40,40"),
     DIAL_SCENARIO("    {\"time_s\": 1, \"press\": {\"window\": 0, \"gauge\": 0, \"x\": 5, \"y\": 5}}"), "", "run", 0,
     "IN/scenario.json:4: warning: press at 5, 5: no mouse area of gauge0 in [Window0] is there, so nothing acts"},
    {"event_mapping_token_no_gauge_reads", Verb::run, DIAL_IN("40,40"),
     "{\n  \"duration_s\": 1,\n  \"events\": [\n    {\"event\": 1, \"token\": 950, \"operation\": \"set\"}\n  ]\n}\n", "",
     "run", 0, "IN/scenario.json:4: warning: no placed gauge reads token 950"},
    {"scenario_track_no_gauge_reads", Verb::run, DIAL_IN("40,40"),
     "{\"duration_s\": 1, \"tracks\": \"tracks.csv\"}", "time_s,900,960\n0,0,0\n", "run", 0,
     "IN/tracks.csv:1: warning: no placed gauge reads token 960"},
};

// Inputs that say what they mean: no warning.
const InputCase QUIET[] = {
    {"engine_text_naming_the_engine_shown", Verb::render, TIT_EGT("2"), "", "", "tit.png", 0, ""},
    {"engine_text_with_a_leading_zero", Verb::render, TIT_EGT("03"), "", "", "tit.png", 0, ""},
    {"engine_text_with_a_comment_after_it", Verb::render, TIT_EGT("4 # the right outboard"), "", "", "tit.png", 0, ""},
    {"every_token_of_the_gauges_touched_set", Verb::render,
     "[Window00]\ngauge00=Brisel_Engine!Manifold_Fuel_Flow_NS, 0, 0\n"
     "gauge01=Brisel_Engine!TIT_EGT_Indicator_F, 0, 300\n",
     "{\"manifold_pressure\": 1900, \"fuel_flow\": 130}", "", "flow.png", 0, ""},
    {"release_away_from_the_gauge_after_a_drag", Verb::run, "[Window00]\ngauge00=render_test_gauges!Lamps, 0, 0\n",
     DIAL_SCENARIO("    {\"time_s\": 0.5, \"press\": {\"window\": 0, \"gauge\": 0, \"x\": 5, \"y\": 5}},\n"
                   "    {\"time_s\": 1, \"drag\": {\"window\": 0, \"gauge\": 0, \"x\": 80, \"y\": 5}},\n"
                   "    {\"time_s\": 1.5, \"release\": {\"window\": 0, \"gauge\": 0, \"x\": 80, \"y\": 5}},\n"
                   "    {\"time_s\": 1.6, \"failure_on\": 20}"),
     "", "run", 0, ""},
};

// These messages are the whole of standard error, so they carry the "panelhost render: " or
// "panelhost run: " prefix, which the warnings above lack. The press at x = 40 is the first column
// beyond a dial of 40 pixels, whose last is 39; the press at 5, 5 among the warnings is inside the
// gauge and merely finds no mouse area.
const InputCase ERRORS[] = {
    {"render_output_not_png", Verb::render, DIAL_IN("40,40"), "", "", "dial.jpg", 2,
     "panelhost render: -o OUT/dial.jpg: render writes a PNG file; give a name ending in .png"},
    {"background_not_a_bitmap", Verb::render, "[Window00]\nsize=40,40\nfile=bg.bmp\ngauge00=render_test_gauges!Needle_Dial, 0, 0\n",
     "", "", "dial.png", 2, "panelhost render: IN/panel.cfg:3: file=bg.bmp: expected a bitmap (.bmp) file"},
    {"press_outside_its_gauge", Verb::run, DIAL_IN("40,40"),
     DIAL_SCENARIO("    {\"time_s\": 1, \"press\": {\"window\": 0, \"gauge\": 0, \"x\": 40, \"y\": 5}}"), "", "run", 2,
     "panelhost run: IN/scenario.json:4: press at 40, 5: outside gauge0 in [Window0], whose pixels run from 0, 0 to "
     "39, 39"},
    {"run_output_names_a_file", Verb::run, DIAL_IN("40,40"), DIAL_SCENARIO(""), "", "run.png", 2,
     "panelhost run: -o OUT/run.png: run writes a directory of frames, sound and events; give the name of a "
     "directory, not of a .png file"},
};

// Replaces each occurrence of from, which must not be empty: an empty one would be found again at
// every position and the loop would not end.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that itself contains from is
    // not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Warned, Quiet and Refused are all aliases of this one fixture. GoogleTest registers a
// parameterised suite by the name written in TEST_P, so each alias still gets its own tests and
// its own table of inputs.
class InputChecks : public ProgramTest, public ::testing::WithParamInterface<InputCase> {
protected:
    // Writes the row's files into in/ and runs the verb on them. It checks nothing itself: exit
    // code, standard error and the state of out/ are left to the three tests, which expect
    // different things of them.
    ProgramRun run_case(const InputCase& c) {
        write_file(in("panel.cfg"), c.panel);
        if (c.verb == Verb::render) {
            // Written for every render case, though only a panel with file=bg.bmp refers to it.
            // The file has to exist there, or that case would meet the missing-file warning
            // instead of the refusal of its contents.
            write_file(in("bg.bmp"), "not a bitmap");
            std::vector<std::string> arguments{"render", in("panel.cfg"), "-o", out(c.output)};
            if (*c.input != '\0') {
                // The content picks the file name, and the expected messages contain that name: a
                // text starting with "time_s" is a track file and is reported as IN/tokens.csv,
                // anything else as IN/tokens.json.
                const std::string tokens = std::string(c.input).starts_with("time_s") ? "tokens.csv" : "tokens.json";
                write_file(in(tokens), c.input);
                arguments.insert(arguments.end(), {"--tokens", in(tokens)});
            }
            return panelhost(arguments);
        }
        write_file(in("scenario.json"), c.input);
        // The scenario finds this file by the name "tracks.csv" written in its own text, so the
        // two names must agree.
        if (*c.tracks != '\0') write_file(in("tracks.csv"), c.tracks);
        // One frame a second is enough, as the tests look at the messages and at whether the
        // output exists, not at the frames.
        return panelhost({"run", in("panel.cfg"), in("scenario.json"), "-o", out(c.output), "--frame-rate", "1"});
    }

    // Turns the placeholders into this test's real folders. Appending an empty name leaves a
    // closing slash on the path, so "IN/panel.cfg" becomes the scratch folder's in/panel.cfg with
    // its separator intact.
    std::string expected(const std::string& message) const {
        return replaced(replaced(message, "IN/", in("").string()), "OUT/", out("").string());
    }
};

using Warned = InputChecks;
using Refused = InputChecks;

// The warning is its line, and the output is written all the same.
TEST_P(Warned, SaysWhereAndStillWritesTheOutput) {
    const InputCase& c = GetParam();
    const ProgramRun run = run_case(c);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(fs::exists(out(c.output)));
    // Other lines may stand beside the expected one. The newline at the end makes the message
    // match up to the end of its line, so a longer message that merely starts the same does not
    // pass.
    EXPECT_NE(run.err.find(expected(c.message) + "\n"), std::string::npos) << run.err;
}

// The row's name replaces GoogleTest's running number, so a failure names its input and inserting
// a row does not rename the others.
INSTANTIATE_TEST_SUITE_P(Inputs, Warned, ::testing::ValuesIn(WARNINGS),
                         [](const auto& info) { return std::string(info.param.name); });

using Quiet = InputChecks;

TEST_P(Quiet, GiveNoWarning) {
    const InputCase& c = GetParam();
    const ProgramRun run = run_case(c);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    // Any output at all on standard error fails the case, not just a line marked as a warning; the
    // row's message stays empty and is not read.
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(fs::exists(out(c.output)));
}

INSTANTIATE_TEST_SUITE_P(Inputs, Quiet, ::testing::ValuesIn(QUIET),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(Refused, ExitsWithTwoAndWritesNothing) {
    const InputCase& c = GetParam();
    const ProgramRun run = run_case(c);
    EXPECT_EQ(run.exit_code, c.exit_code);
    // Compared whole, unlike the warnings: a second message beside the refusal fails the test.
    EXPECT_EQ(run.err, expected(c.message) + "\n");
    // The folder exists before the run, so this also catches partial output and temporary files
    // left behind.
    EXPECT_TRUE(out_is_empty());
}

INSTANTIATE_TEST_SUITE_P(Inputs, Refused, ::testing::ValuesIn(ERRORS),
                         [](const auto& info) { return std::string(info.param.name); });

// A 24-bit bitmap file of one colour, 0x00RRGGBB.
std::string bitmap_file(int width, int height, std::uint32_t rgb) {
    // Bitmap rows are padded to a multiple of four bytes: a width of 1 needs 3 bytes and takes 4,
    // a width of 60 needs 180 and takes 180.
    const int row_bytes = (3 * width + 3) / 4 * 4;
    std::string file;
    // Appends the low bytes of value, lowest first, as the format stores its numbers. With three
    // bytes the colour 0x00112233 is written as 33 22 11, which is the blue, green, red order of a
    // pixel.
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    file += "BM";
    // The size of the whole file: both headers and the padded rows, so 14 + 40 + 4 = 58 bytes for
    // a 1 x 1 bitmap.
    put(14 + 40 + row_bytes * height, 4);
    put(0, 4);
    put(14 + 40, 4);  // where the pixels start
    put(40, 4);       // the information header
    put(width, 4);
    // A positive height means that rows are stored from the bottom up. With a single colour the
    // order cannot be seen, but a picture with differing rows would have to be written last row
    // first.
    put(height, 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);  // no compression
    put(row_bytes * height, 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) put(rgb, 3);  // blue, green, red
        // Fills the row up to row_bytes; when the width already gives a multiple of four the count
        // is 0 and nothing is added.
        put(0, row_bytes - 3 * width);
    }
    return file;
}

using WindowBackground = ProgramTest;

TEST_F(WindowBackground, TheBitmapBesideTheConfigurationFillsTheWindowBeneathTheGauges) {
    // write_file does not create folders, so the subfolder has to be there first. The file= entry
    // is relative to the folder of panel.cfg.
    fs::create_directories(in("art"));
    // A single pixel has to cover 80 x 40, so the bitmap must be spread over the window and not
    // just drawn once in its corner.
    write_file(in("art") / "panel.bmp", bitmap_file(1, 1, RED));
    write_file(in("panel.cfg"),
               "[Window00]\nsize=80,40\nfile=art/panel.bmp\ngauge00=render_test_gauges!Needle_Dial, 0, 0\n");
    const ProgramRun run = panelhost({"render", in("panel.cfg"), "-o", out("panel.png")});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const PngFile png(out("panel.png"));
    ASSERT_TRUE(png.read());
    // Both red probes lie right of the dial, which covers columns 0 to 39; the probe at 3, 3 lies
    // under it and must show the dial instead.
    EXPECT_EQ(png.pixel(79, 0), RED);
    EXPECT_EQ(png.pixel(60, 39), RED);
    EXPECT_EQ(png.pixel(3, 3), BLUE) << "the dial's face over it";
}

TEST_F(WindowBackground, AWindowWithoutASizeIsAsLargeAsItsBitmap) {
    // Larger than the 40 x 40 dial in both directions, so a window sized by its gauge would fail
    // the checks of width and height.
    write_file(in("panel.bmp"), bitmap_file(60, 50, RED));
    write_file(in("panel.cfg"), "[Window00]\nfile=panel.bmp\ngauge00=render_test_gauges!Needle_Dial, 0, 0\n");
    const ProgramRun run = panelhost({"render", in("panel.cfg"), "-o", out("panel.png")});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const PngFile png(out("panel.png"));
    ASSERT_TRUE(png.read());
    EXPECT_EQ(png.width(), 60);
    EXPECT_EQ(png.height(), 50);
    // The last pixel of a 60 x 50 image, beyond the dial, shows that the bitmap reaches the far
    // corner.
    EXPECT_EQ(png.pixel(59, 49), RED);
}

}  // namespace
}  // namespace panelhost::cli
