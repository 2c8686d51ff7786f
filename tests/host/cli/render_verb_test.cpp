// `panelhost render` as a user runs it: the window it writes, at the token values given.
#include <filesystem>
#include <iterator>

#include "tests/host/cli/png_file.h"
#include "tests/host/cli/program_run.h"
#include "tests/host/cli/test_panels.h"

namespace panelhost::cli {
namespace {

namespace fs = std::filesystem;

struct TokenFile {
    const char* name;
    const char* text;
    int x, y;  // a pixel of the needle's white pointer at that value
};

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
    EXPECT_EQ(std::distance(fs::directory_iterator(out("")), fs::directory_iterator()), 1);  // no leftovers
}

INSTANTIATE_TEST_SUITE_P(Tokens, RenderVerb,
                         ::testing::Values(TokenFile{"tokens.json", "{\"900\": 90}", 29, 20},
                                           TokenFile{"tokens.csv", "time_s,900\n0,180\n10,0\n", 20, 29}));

using RenderOutput = ProgramTest;

TEST_F(RenderOutput, ReplacesAFileButNotADirectory) {
    write_file(in("panel.cfg"), DIAL_PANEL);
    write_file(out("dial.png"), "an older picture");
    const ProgramRun over_file = panelhost({"render", in("panel.cfg"), "-o", out("dial.png")});
    ASSERT_EQ(over_file.exit_code, 0) << over_file.err;
    EXPECT_EQ(PngFile(out("dial.png")).pixel(20, 20 - 5), WHITE);

    fs::create_directories(out("pictures"));
    write_file(out("pictures") / "kept.png", "kept");
    const ProgramRun over_directory = panelhost({"render", in("panel.cfg"), "-o", out("pictures")});
    EXPECT_EQ(over_directory.exit_code, 2);
    EXPECT_NE(over_directory.err.find(out("pictures").string() + ": exists and is not a file; not replaced"),
              std::string::npos)
        << over_directory.err;
    EXPECT_EQ(read_file(out("pictures") / "kept.png"), "kept");
    EXPECT_EQ(std::distance(fs::directory_iterator(out("")), fs::directory_iterator()), 2) << "no leftovers";
}

using ModuleSearch = ProgramTest;

TEST_F(ModuleSearch, AModuleNamedByAPathIsNotLoaded) {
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
    fs::copy_file(RENDER_TEST_GAUGES, in("modules") / "moved_gauges.so");
    write_file(in("panel.cfg"), "[Window00]\nsize=40,40\ngauge00=moved_gauges!Needle_Dial, 0, 0\n");
    const ProgramRun missed = panelhost({"render", in("panel.cfg"), "-o", out("dial.png")});
    EXPECT_EQ(missed.exit_code, 2);
    EXPECT_NE(missed.err.find("no module file \"moved_gauges.so\" in \"" + in("").parent_path().string() + "\", "),
              std::string::npos)
        << missed.err;
    const ProgramRun found = panelhost({"render", in("panel.cfg"), "--modules", in("modules"), "-o", out("dial.png")});
    EXPECT_EQ(found.exit_code, 0) << found.err;
    EXPECT_EQ(PngFile(out("dial.png")).pixel(20, 20 - 5), WHITE) << "the needle points up at 0";
}

}  // namespace
}  // namespace panelhost::cli
