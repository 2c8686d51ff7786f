// The panel the project ships: it places every gauge of the three modules, and drawn at
// cruise it looks as its reviewed picture does. A change in any face, needle or in the
// drawing itself shows here; when the change is meant, look at the new picture (the
// test leaves it in its build folder with a map of what moved) and make it the reference:
//   panelhost render examples/full_panel.cfg --tokens examples/full_panel_cruise.json
//     -o tests/panel/full_panel_cruise.png
#include <cairo.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "host/formats/panel_config.h"
#include "tests/host/cli/program_run.h"

namespace panelhost::cli {
namespace {

namespace fs = std::filesystem;

const fs::path PANEL = fs::path(EXAMPLES_DIR) / "full_panel.cfg";
const fs::path CRUISE = fs::path(EXAMPLES_DIR) / "full_panel_cruise.json";
const fs::path REFERENCE = fs::path(REFERENCE_DIR) / "full_panel_cruise.png";
const fs::path KEPT_DIR = OUTPUT_DIR;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface read_png(const fs::path& file) {
    return {cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy};
}

std::uint32_t pixel(cairo_surface_t* surface, int x, int y) {
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

int largest_channel_difference(std::uint32_t a, std::uint32_t b) {
    int largest = 0;
    for (int shift : {0, 8, 16}) {
        largest = std::max(largest, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    }
    return largest;
}

class ShippedPanel : public ProgramTest {};

TEST_F(ShippedPanel, PlacesEveryGaugeOfTheThreeModulesOnce) {
    std::multiset<std::string> placed;
    for (const formats::PanelWindow& window : formats::read_panel_config(PANEL).windows) {
        for (const formats::GaugePlacement& gauge : window.gauges) placed.insert(gauge.module + "!" + gauge.gauge);
    }

    std::multiset<std::string> declared;
    for (const char* module : {"Navrel_Instruments", "Brisel_Engine", "velmora"}) {
        const ProgramRun dump = panelhost({"dump", (fs::path(MODULES_DIR) / (std::string(module) + ".so")).string()});
        ASSERT_EQ(dump.exit_code, 0) << dump.err;
        const nlohmann::json dumped = nlohmann::json::parse(dump.out);
        for (const auto& gauge : dumped.at("gauges")) {
            declared.insert(std::string(module) + "!" + gauge.at("name").get<std::string>());
        }
    }
    EXPECT_EQ(declared.size(), 34u);
    EXPECT_EQ(placed, declared);
}

// Fonts and cairo come from the same Debian release on every machine, so the picture
// should match to the pixel; the tolerance only forgives a smoothing step at an edge.
TEST_F(ShippedPanel, DrawnAtCruiseLooksAsItsReviewedPicture) {
    const fs::path drawn = out("full_panel_cruise.png");
    const ProgramRun run = panelhost({"render", PANEL.string(), "--tokens", CRUISE.string(), "-o", drawn.string(),
                                      "--modules", MODULES_DIR});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.err, "");

    const Surface reference = read_png(REFERENCE);
    const Surface picture = read_png(drawn);
    ASSERT_EQ(cairo_surface_status(reference.get()), CAIRO_STATUS_SUCCESS) << REFERENCE;
    ASSERT_EQ(cairo_surface_status(picture.get()), CAIRO_STATUS_SUCCESS) << drawn;
    const int width = cairo_image_surface_get_width(reference.get());
    const int height = cairo_image_surface_get_height(reference.get());
    ASSERT_EQ(cairo_image_surface_get_width(picture.get()), width);
    ASSERT_EQ(cairo_image_surface_get_height(picture.get()), height);

    // What moved, in white on black, beside the picture for whoever looks into it.
    Surface moved(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy);
    cairo_surface_flush(moved.get());
    constexpr int NOTICEABLE = 24;
    long different = 0;
    for (int y = 0; y < height; ++y) {
        auto* moved_row =
            reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(moved.get()) + y * cairo_image_surface_get_stride(moved.get()));
        for (int x = 0; x < width; ++x) {
            const bool noticed =
                largest_channel_difference(pixel(reference.get(), x, y), pixel(picture.get(), x, y)) > NOTICEABLE;
            moved_row[x] = noticed ? 0xFFFFFFu : 0u;
            different += noticed ? 1 : 0;
        }
    }
    cairo_surface_mark_dirty(moved.get());
    const long allowed = static_cast<long>(width) * height / 20000;  // 0.005 %, about 70 pixels
    if (different > allowed) {
        fs::copy_file(drawn, KEPT_DIR / "full_panel_cruise.png", fs::copy_options::overwrite_existing);
        cairo_surface_write_to_png(moved.get(), (KEPT_DIR / "moved.png").c_str());
    }
    EXPECT_LE(different, allowed) << "pixels that differ from " << REFERENCE << "; the new picture is "
                                  << KEPT_DIR / "full_panel_cruise.png" << ", what moved is " << KEPT_DIR / "moved.png";
}

// The bundled approach on the shipped panel: every press and drag lands on an area (a
// release need not: most areas take presses only), the callouts come in the order of the descent, and the run writes its film.
TEST_F(ShippedPanel, FliesTheBundledApproach) {
    const fs::path approach = fs::path(EXAMPLES_DIR) / "demo" / "full_approach.json";
    const ProgramRun run = panelhost({"run", PANEL.string(), approach.string(), "-o", out("approach").string(),
                                      "--frame-rate", "0.1", "--modules", MODULES_DIR});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.err.find("warning:"), std::string::npos) << run.err;

    std::vector<int> callouts;
    std::set<std::uint32_t> events;
    std::ifstream log(out("approach") / "events.jsonl");
    for (std::string line; std::getline(log, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        if (event.at("kind") == "mouse" && event.at("action") != "release") {
            EXPECT_FALSE(event.at("area").is_null()) << "a mouse action on no area: " << line;
        } else if (event.at("kind") == "sound_start") {
            callouts.push_back(event.at("resource").get<int>());
        } else if (event.at("kind") == "key_event") {
            events.insert(event.at("event").get<std::uint32_t>());
        }
    }
    // 2500, 1000, 500, 400, 300 ft, the decision height at 200 ft, then 100 ft to 10 ft.
    EXPECT_EQ(callouts, (std::vector<int>{60, 70, 80, 90, 100, 180, 120, 130, 140, 150, 160, 170}));
    for (const std::uint32_t sent : {65697u, 65767u, 65773u, 66080u, 65758u}) {
        EXPECT_TRUE(events.contains(sent)) << "key event " << sent << " was not sent";
    }
    EXPECT_TRUE(fs::exists(out("approach") / "window00.webm"));
}

// What the project ships draws and runs without a warning: each warning of theirs would
// be a mistake in the example.
struct ShippedUse {
    const char* name;
    std::vector<std::string> arguments;  // after the verb, with the examples' folder
    const char* verb;
};

const fs::path EXAMPLES = EXAMPLES_DIR;

const ShippedUse SHIPPED_USES[] = {
    {"full_panel_at_cruise", {(EXAMPLES / "full_panel.cfg").string(), "--tokens", CRUISE.string()}, "render"},
    {"example_panel", {(EXAMPLES / "panel.cfg").string()}, "render"},
    {"example_panel_engine_window", {(EXAMPLES / "panel.cfg").string(), "--window", "1"}, "render"},
    {"engine_panel_at_cruise",
     {(EXAMPLES / "demo" / "engine_panel.cfg").string(), "--tokens", (EXAMPLES / "demo" / "engine_cruise.json").string()},
     "render"},
    {"velmora_panel", {(EXAMPLES / "demo" / "velmora.cfg").string()}, "render"},
    {"example_approach", {(EXAMPLES / "panel.cfg").string(), (EXAMPLES / "approach.json").string()}, "run"},
    {"engine_climb",
     {(EXAMPLES / "demo" / "engine_panel.cfg").string(), (EXAMPLES / "demo" / "engine_climb.json").string()},
     "run"},
};

class ShippedExamples : public ProgramTest, public ::testing::WithParamInterface<ShippedUse> {};

TEST_P(ShippedExamples, GiveNoWarning) {
    const ShippedUse& use = GetParam();
    std::vector<std::string> arguments{use.verb};
    arguments.insert(arguments.end(), use.arguments.begin(), use.arguments.end());
    const bool run = std::string(use.verb) == "run";
    arguments.insert(arguments.end(), {"-o", out(run ? "run" : "panel.png").string(), "--modules", MODULES_DIR});
    // Few frames: the warnings come before the first. The full approach is flown below.
    if (run) arguments.insert(arguments.end(), {"--frame-rate", "0.2"});
    const ProgramRun result = panelhost(arguments);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.err.find("warning:"), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedExamples, ::testing::ValuesIn(SHIPPED_USES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace panelhost::cli
