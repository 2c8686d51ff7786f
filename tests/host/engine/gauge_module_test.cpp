/*
 * Loads module files through GaugeModule and checks both outcomes: the ModuleError that a refused
 * file raises, and the names, elements and bitmaps that a good one yields. Loading and checking
 * happen in the constructor, so a refusal is tested by constructing inside a try block. Refusals
 * are compared by the file and the problem the error carries, since one error type serves them
 * all.
 */
#include "host/engine/gauge_module.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "host/engine/module_error.h"

namespace panelhost {
namespace {

const std::filesystem::path BROKEN_DIR = BROKEN_MODULE_DIR;

// The process id in the name keeps test processes that run side by side off each other's file. The
// temporary stream closes at the end of its statement, so the text is on disk before the path is
// returned. Removing the file is left to the caller.
std::filesystem::path text_file() {
    const auto path = std::filesystem::temp_directory_path() / ("panelhost_not_a_module_" + std::to_string(getpid()) + ".gau");
    std::ofstream(path) << "[Window Titles]\nWindow00=Main Panel\n";
    return path;
}

struct NotAModuleCase {
    std::string what;
    std::filesystem::path file;
    std::string problem;
};

TEST(GaugeModule, AFileThatIsNoModuleGivesOneClearError) {
    const std::filesystem::path text = text_file();
    const std::vector<NotAModuleCase> cases = {
        {"a missing file", BROKEN_DIR / "no_such_module.so", "no such file"},
        {"a folder", BROKEN_DIR, "is a folder, not a file"},
        {"a device", "/dev/null", "not a regular file"},
        {"a text file", text, "not a loadable library"},
        {"a library without the records", NO_SYMBOLS_LIBRARY, "exports no ImportTable"},
        {"a bad Linkage id", BROKEN_DIR / "host_test_broken_linkage_id.so", "Linkage module id is 20, not 19"},
        {"a gauge table without terminator", BROKEN_DIR / "host_test_broken_no_terminator.so", "no terminator within 256"},
        {"a header version other than 610 or 700", BROKEN_DIR / "host_test_broken_header_version.so", "header version 600"},
        {"a gauge without a name", BROKEN_DIR / "host_test_broken_null_name.so", "entry 0: no gauge name"},
        {"a resource of no type", BROKEN_DIR / "host_test_broken_resource_null_type.so", "resource entry 0: no type"},
        {"a resource of 40 bytes at null", BROKEN_DIR / "host_test_broken_resource_null_bytes.so",
         "resource entry 0: 40 bytes at a null address"},
    };
    for (const NotAModuleCase& c : cases) {
        try {
            const GaugeModule module(c.file);
            // ADD_FAILURE records the failure without leaving the test, so the remaining cases
            // still run.
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const ModuleError& error) {
            EXPECT_EQ(error.file(), c.file) << c.what;
            // Only a part of the problem is looked for, because the full text may hold more than
            // the case spells out; the file above must match exactly.
            EXPECT_NE(error.problem().find(c.problem), std::string::npos) << c.what << ": " << error.what();
            EXPECT_NE(std::string(error.what()).find(c.file.string()), std::string::npos) << c.what;
        }
    }
    std::filesystem::remove(text);
}

// The loader maps segments that lie past the end of a cut file, and the first touch of
// one kills the process; the check must refuse every such file before it maps anything.
TEST(GaugeModule, AModuleFileCutShortIsNoLoadableLibrary) {
    const std::filesystem::path whole = VELMORA_MODULE;
    const auto cut = std::filesystem::temp_directory_path() / ("panelhost_cut_" + std::to_string(getpid()) + ".so");
    for (const std::uintmax_t kept : {1u << 10, 4u << 10, 16u << 10, 64u << 10, 150u << 10, 196u << 10}) {
        // resize_file would lengthen a file smaller than kept, and the case would then no longer
        // be about a cut one. The sizes run from 1 KiB (1u << 10) to 196 KiB.
        ASSERT_LT(kept, std::filesystem::file_size(whole));
        // Each round starts from a fresh whole copy under the same path; without
        // overwrite_existing the second round's copy would fail.
        std::filesystem::copy_file(whole, cut, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::resize_file(cut, kept);
        try {
            const GaugeModule module(cut);
            ADD_FAILURE() << kept << " bytes: loaded";
        } catch (const ModuleError& error) {
            EXPECT_TRUE(error.problem().starts_with("not a loadable library (")) << kept << " bytes: " << error.what();
        }
    }
    std::filesystem::remove(cut);
}

TEST(GaugeModule, ReadsVelmoraAsStored) {
    const GaugeModule module(VELMORA_MODULE);
    EXPECT_EQ(module.name(), "velmora");
    // 0x13 is 19, the id that the broken Linkage case above is measured against.
    EXPECT_EQ(module.linkage().module_id, 0x13u);
    EXPECT_EQ(module.import_table_as_stored()[0].id, 0x0Fu);
    EXPECT_FALSE(module.import_table_as_stored()[0].pointer_set);
    // An ASSERT, since the next line indexes the list and must not run on an empty one.
    ASSERT_EQ(module.gauges().size(), 1u);
    const ModuleGauge& gauge = module.gauges()[0];
    EXPECT_EQ(gauge.header->version, 610u);
    std::vector<std::string> rows;
    for (const TreeElement& e : gauge.elements) rows.push_back(e.row);
    // Each row's number extends its parent's, so these four elements form a single chain, four
    // levels deep.
    EXPECT_EQ(rows, (std::vector<std::string>{"1", "1.1", "1.1.1", "1.1.1.1"}));
    ASSERT_EQ(module.bitmaps().size(), 3u);
    EXPECT_EQ(module.bitmaps()[0].id, 4096u);
    EXPECT_EQ(module.bitmaps()[2].id, 12288u);
    EXPECT_EQ(module.bitmaps()[1].width, 166);
    EXPECT_EQ(module.bitmaps()[1].height, 11);
    // bitmap() takes a resource id, not a position in bitmaps(). The pixels come one argb entry
    // each, 166 * 11 = 1826 of them, and an id that no bitmap has, such as 1, gives null.
    const DecodedBitmap* needle = module.bitmap(8192);
    ASSERT_NE(needle, nullptr);
    EXPECT_EQ(needle->argb.size(), 166u * 11u);
    EXPECT_EQ(module.bitmap(1), nullptr);
}

struct UnknownGaugeCase {
    const char* label;
    const char* name;
    const char* problem;
};

// A suggestion appears only for a near name: "Velmora" differs in case and "velmra" lacks one
// letter, while "Airspeed" is too far off and gets just the list of gauges.
const UnknownGaugeCase unknown_gauge_cases[] = {
    {"nothing alike", "Airspeed", "no gauge named \"Airspeed\"; its gauges: \"velmora\""},
    {"another case", "Velmora", "no gauge named \"Velmora\" (did you mean 'velmora'?); its gauges: \"velmora\""},
    {"a slip", "velmra", "no gauge named \"velmra\" (did you mean 'velmora'?); its gauges: \"velmora\""},
};

TEST(GaugeModule, AnUnknownGaugeNameNamesTheFileTheGaugesAndTheNearest) {
    GaugeModule module(VELMORA_MODULE);
    for (const UnknownGaugeCase& c : unknown_gauge_cases) {
        try {
            module.gauge(c.name);
            ADD_FAILURE() << c.label << ": found";
        } catch (const ModuleError& error) {
            EXPECT_EQ(error.problem(), c.problem) << c.label;
            EXPECT_EQ(error.file(), VELMORA_MODULE) << c.label;
        }
    }
}

TEST(GaugeModule, NumbersEveryRowOfATreeInNextListOrder) {
    const GaugeModule module(TEST_GAUGES_MODULE);
    std::vector<std::string> rows;
    // The second gauge is broad where velmora is deep: seven children under one root, numbered 1.1
    // to 1.7 in list order.
    for (const TreeElement& e : module.gauges()[1].elements) rows.push_back(e.row);
    EXPECT_EQ(rows, (std::vector<std::string>{"1", "1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7"}));
}

}  // namespace
}  // namespace panelhost
