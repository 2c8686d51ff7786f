/*
 * Checks the JSON that module_json builds for a gauge module, and the dump command of the
 * panelhost program that can also write bitmaps. The first tests call module_json in process and
 * compare stored values and whole key sets, so a field added, dropped or renamed fails a test. The
 * DumpBitmaps tests run the program through ProgramTest, then compare its exit code, its two
 * output texts and the files it leaves with what GaugeModule gives directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <set>
#include <string>

#include "host/cli/module_json.h"
#include "tests/host/cli/png_file.h"
#include "tests/host/cli/program_run.h"

namespace panelhost::cli {
namespace {

// Collects field names without their order, so a comparison fails on a missing or an extra field
// but not on a reordered one.
std::set<std::string> keys_of(const Json& object) {
    std::set<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.insert(key);
    return keys;
}

// elements[0] of the velmora gauge carries exactly these fields; the other element kinds tested
// here add their own through with_common.
const std::set<std::string> COMMON_ELEMENT_KEYS = {"row", "kind", "bitmap", "position", "reference", "image_flags",
                                                   "special_flags", "failures"};

// Takes the set by value, so a call can pass a bare list of names and the copy is extended in
// place.
std::set<std::string> with_common(std::set<std::string> keys) {
    keys.insert(COMMON_ELEMENT_KEYS.begin(), COMMON_ELEMENT_KEYS.end());
    return keys;
}

TEST(DumpVelmora, FollowsTheSchemaWithTheValuesAsStored) {
    const Json dump = module_json(GaugeModule(VELMORA_MODULE));
    EXPECT_EQ(keys_of(dump), (std::set<std::string>{"module", "linkage", "import_table", "gauges", "bitmaps", "waves"}));
    EXPECT_EQ(dump["module"], "velmora");
    EXPECT_EQ(dump["linkage"], Json::parse(R"({"module_id": 19, "flags": 0, "priority": 0, "version": 0})"));
    EXPECT_EQ(dump["import_table"], Json::parse("[[15, false], [0, false]]"));
    EXPECT_EQ(dump["bitmaps"], Json::parse(R"([{"id": 4096, "width": 302, "height": 302, "bits": 8},
                                                {"id": 8192, "width": 166, "height": 11, "bits": 8},
                                                {"id": 12288, "width": 302, "height": 302, "bits": 8}])"));
    EXPECT_EQ(dump["waves"], Json::array());

    ASSERT_EQ(dump["gauges"].size(), 1u);
    const Json& gauge = dump["gauges"][0];
    // The field is left out altogether here, unlike the null that DumpTestGauges expects from a
    // gauge that has the field but refers to no text.
    EXPECT_EQ(keys_of(gauge), (std::set<std::string>{"index", "name", "version", "size_x_mm", "size_y_mm", "x_adjust",
                                                     "y_adjust", "callback", "elements", "mouse"}))
        << "a version-610 gauge has no parameters field";
    EXPECT_EQ(gauge["name"], "velmora");
    EXPECT_EQ(gauge["version"], 610);
    EXPECT_EQ(gauge["size_x_mm"], 100);
    // Checks the type because comparing JSON numbers treats 0 and 0.0 as equal, so EXPECT_EQ could
    // not tell an integer from a float.
    EXPECT_TRUE(gauge["x_adjust"].is_number_float());
    EXPECT_EQ(gauge["callback"], false);
    EXPECT_EQ(gauge["mouse"], Json::array());

    const Json& elements = gauge["elements"];
    ASSERT_EQ(elements.size(), 4u);
    EXPECT_EQ(keys_of(elements[0]), COMMON_ELEMENT_KEYS);
    EXPECT_EQ(elements[0]["bitmap"], 4096);
    // The JSON itself holds this in decimal, 16385.
    EXPECT_EQ(elements[0]["image_flags"], 0x4001);

    const Json& readout = elements[2];
    EXPECT_EQ(keys_of(readout), with_common({"tokens", "token_names", "callback", "size", "text_color", "background_color",
                                             "highlight_color", "font", "weight", "charset", "format_flags", "chars",
                                             "highlights"}));
    EXPECT_EQ(readout["row"], "1.1.1");
    EXPECT_EQ(readout["kind"], "string");
    // A string element draws no bitmap, yet the common key stays and holds null, so readers can
    // rely on it being there.
    EXPECT_TRUE(readout["bitmap"].is_null());
    EXPECT_EQ(readout["tokens"], Json::parse("[61, 0, 1]"));
    // Runs parallel to tokens: 61 has a name, while 0 and 1 have none and keep their places as
    // null.
    EXPECT_EQ(readout["token_names"], Json::parse(R"(["indicated_airspeed", null, null])"));
    EXPECT_EQ(readout["callback"], true);
    EXPECT_EQ(readout["size"], Json::parse("[81, 40]"));
    EXPECT_EQ(readout["text_color"], 0xffffff);
    EXPECT_EQ(readout["background_color"], 0x5c5c5c);
    EXPECT_EQ(readout["font"], "Courier New");
    EXPECT_EQ(readout["weight"], 400);
    EXPECT_EQ(readout["charset"], 1);
    EXPECT_EQ(readout["format_flags"], 0x25);
    EXPECT_EQ(readout["chars"], 3);
    EXPECT_EQ(readout["highlights"], Json::array());

    const Json& needle = elements[3];
    EXPECT_EQ(keys_of(needle), with_common({"token", "token_name", "callback", "table", "max_degrees_per_tick"}));
    EXPECT_EQ(needle["position"], Json::parse("[151, 151]"));
    EXPECT_EQ(needle["reference"], Json::parse("[33, 5]"));
    EXPECT_EQ(needle["token"], 61);
    EXPECT_EQ(needle["token_name"], "indicated_airspeed");
    EXPECT_EQ(needle["max_degrees_per_tick"], 6);
    // Must stop the test on a mismatch, since index 10 below is the last of exactly 11 rows.
    ASSERT_EQ(needle["table"].size(), 11u);
    EXPECT_EQ(needle["table"][0], Json::parse("[151, 18, 0.0]"));
    EXPECT_EQ(needle["table"][10], Json::parse("[80, 60, 260.0]"));
}

TEST(DumpVelmora, NumbersReadBackExactly) {
    const std::string text = module_json(GaugeModule(VELMORA_MODULE)).dump();
    // Parsing and writing again must give the same text, so no number may lose digits or turn from
    // a float into an integer on the way.
    EXPECT_EQ(Json::parse(text).dump(), text);
    EXPECT_NE(text.find("\"x_adjust\":0.0"), std::string::npos);
}

TEST(DumpTestGauges, CoversEveryKindAndTheParametersField) {
    // Copies the array out, because module_json returns a temporary and a reference into it would
    // dangle after this statement.
    const Json gauges = module_json(GaugeModule(TEST_GAUGES_MODULE))["gauges"];
    EXPECT_EQ(gauges[0]["parameters"], "") << "refers to the module's empty text";
    EXPECT_TRUE(gauges[1]["parameters"].is_null()) << "refers to none";

    const Json& elements = gauges[1]["elements"];
    EXPECT_EQ(keys_of(elements[1]), with_common({"x", "y"}));
    // min is above max here, and the dump keeps that order as stored instead of sorting the two.
    EXPECT_EQ(elements[2]["x"], Json::parse(R"({"token": 110, "token_name": null, "min": 100.0, "max": 0.0, "callback": false})"));
    EXPECT_EQ(keys_of(elements[3]), with_common({"token", "token_name", "callback", "switch_type", "scale", "offset", "frames"}));
    // An axis comes in two shapes: with min and max, as in elements[2] above, or with a single
    // scale, as here.
    EXPECT_EQ(elements[4]["y"], Json::parse(R"({"token": 112, "token_name": null, "scale": 1.0, "callback": true})"));
    EXPECT_EQ(keys_of(elements[5]), with_common({"x", "y", "rotation", "texture_scale"}));
    EXPECT_EQ(elements[5]["texture_scale"], Json::parse("[1.5, 0.5]"));
    EXPECT_EQ(elements[6]["failures"], Json::parse("[[2, 0], [3, 1], [4, 2], [5, 3]]"));

    const Json& mouse = gauges[2]["mouse"];
    ASSERT_EQ(mouse.size(), 9u);  // end-of-parent and end-of-list records included
    // help 4660 is 0x1234; a record without an event keeps event 0 and a null name.
    EXPECT_EQ(mouse[1], Json::parse(R"({"type": 1, "box": [10, 5, 20, 10], "cursor": -1, "help": 4660, "flags": 0,
                                        "event": 0, "event_name": null, "handler": false})"));
    EXPECT_EQ(mouse[2]["handler"], true);
    EXPECT_EQ(mouse[3]["flags"], 0x20200000);
    EXPECT_EQ(mouse[4]["type"], 3);
    EXPECT_EQ(mouse[8]["type"], 0);
}

}  // namespace
}  // namespace panelhost::cli

namespace panelhost::cli {
namespace {

namespace fs = std::filesystem;

using DumpBitmaps = ProgramTest;

TEST_F(DumpBitmaps, WritesEveryBitmapAsAPngNamedByItsResourceId) {
    const ProgramRun run = panelhost({"dump", VELMORA_MODULE, "--bitmaps", out("bitmaps")});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("{")) << "the JSON as without --bitmaps";
    const GaugeModule module(VELMORA_MODULE);
    std::size_t files = 0;
    // Only the count matters here. Together with the loop below, which needs a file for each id,
    // it shows that nothing else was written.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(out("bitmaps"))) ++files;
    EXPECT_EQ(files, module.bitmaps().size());
    for (const BitmapInfo& info : module.bitmaps()) {
        const PngFile png(out("bitmaps") / (std::to_string(info.id) + ".png"));
        ASSERT_TRUE(png.read()) << info.id;
        // The sizes must agree before the pixel loops, which take their bounds from info and use
        // them on both images.
        ASSERT_EQ(png.width(), info.width);
        ASSERT_EQ(png.height(), info.height);
        const DecodedBitmap& decoded = *module.bitmap(info.id);
        for (int y = 0; y < info.height; ++y) {
            for (int x = 0; x < info.width; ++x) {
                // Compares the low 24 bits, so 0xFF123456 counts as 0x123456. ASSERT stops at the
                // first difference; a 302 by 302 bitmap could otherwise print 91204 failures.
                ASSERT_EQ(png.pixel(x, y), decoded.pixel(x, y) & 0x00FFFFFFu) << info.id << " at " << x << ", " << y;
            }
        }
    }
    // The folder now holds nothing but ID.png files, which is what allows a second dump into it,
    // unlike the folder in the next test.
    EXPECT_EQ(panelhost({"dump", VELMORA_MODULE, "--bitmaps", out("bitmaps")}).exit_code, 0)
        << "an earlier dump's bitmaps are replaced";
}

TEST_F(DumpBitmaps, RefusesADirectoryHoldingAnythingElseAndWritesNothing) {
    fs::create_directories(out("mine"));
    // One file whose name is not of the ID.png form is enough to make dump refuse the folder.
    write_file(out("mine") / "notes.txt", "kept");
    const ProgramRun run = panelhost({"dump", VELMORA_MODULE, "--bitmaps", out("mine")});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.err, "panelhost dump: " + out("mine").string() +
                           ": holds more than bitmaps dump wrote (ID.png files); not replaced\n");
    // The refusal holds back the JSON too, so a failed dump never looks like a good one on
    // standard output.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(read_file(out("mine") / "notes.txt"), "kept");
    // A default-constructed directory_iterator is the end, so the distance is the number of
    // entries: just notes.txt.
    EXPECT_EQ(std::distance(fs::directory_iterator(out("mine")), fs::directory_iterator()), 1);
    // The parent folder holds only "mine"; a temporary folder left beside it would make this 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(out("")), fs::directory_iterator()), 1) << "no leftovers";
}

}  // namespace
}  // namespace panelhost::cli
