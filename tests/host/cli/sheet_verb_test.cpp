// `panelhost sheet` as a user runs it: each panel of the contact sheet shows the gauge as
// render draws it at the values the panel is labelled with.
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/host/cli/png_file.h"
#include "tests/host/cli/program_run.h"
#include "tests/host/cli/test_panels.h"

namespace panelhost::cli {
namespace {

namespace fs = std::filesystem;

constexpr const char* STATES[] = {"at rest", "low", "middle", "high", "failed"};

// What standard output says one panel is set to: "GAUGE STATE: ITEM, ITEM", the items
// "TOKEN = VALUE" or "failures on: KEY KEY".
struct PanelSetting {
    std::string tokens_json = "{";
    std::vector<std::string> failures;
};

std::optional<PanelSetting> setting_of(const std::string& listing, const std::string& gauge, const std::string& state) {
    std::istringstream lines(listing);
    const std::string start = gauge + " " + state + ":";
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(start)) continue;
        PanelSetting setting;
        std::istringstream items(line.substr(start.size()));
        for (std::string item; std::getline(items, item, ',');) {
            item.erase(0, item.find_first_not_of(' '));
            if (const std::size_t equals = item.find(" = "); equals != std::string::npos) {
                if (setting.tokens_json.size() > 1) setting.tokens_json += ", ";
                setting.tokens_json += "\"" + item.substr(0, equals) + "\": " + item.substr(equals + 3);
            } else if (item.starts_with("failures on: ")) {
                std::istringstream keys(item.substr(13));
                for (std::string key; keys >> key;) setting.failures.push_back(key);
            }
        }
        setting.tokens_json += "}";
        return setting;
    }
    return std::nullopt;
}

// Every top left corner at which `part` lies in `whole`, pixel for pixel.
std::vector<std::pair<int, int>> places_of(const PngFile& part, const PngFile& whole) {
    std::vector<std::pair<int, int>> places;
    for (int top = 0; top + part.height() <= whole.height(); ++top) {
        for (int left = 0; left + part.width() <= whole.width(); ++left) {
            bool same = true;
            for (int y = 0; same && y < part.height(); ++y) {
                for (int x = 0; same && x < part.width(); ++x) same = part.pixel(x, y) == whole.pixel(left + x, top + y);
            }
            if (same) places.emplace_back(left, top);
        }
    }
    return places;
}

using SheetVerb = ProgramTest;

// A row a gauge: the dial, whose needle table runs from 0 to 360, and the lamps, whose
// two-frame icon is calibrated for 0 to 1 and which fail dark on failure 20.
TEST_F(SheetVerb, EachPanelIsTheGaugeAsRenderDrawsItAtTheValuesItIsLabelledWith) {
    const ProgramRun sheet = panelhost(
        {"sheet", "render_test_gauges!Needle_Dial", "render_test_gauges!Lamps", "-o", out("sheet.png")});
    ASSERT_EQ(sheet.exit_code, 0) << sheet.err;
    const PngFile sheet_png(out("sheet.png"));
    ASSERT_TRUE(sheet_png.read());
    EXPECT_NE(sheet.out.find("render_test_gauges!Needle_Dial middle: 900 = 180.0\n"), std::string::npos) << sheet.out;
    EXPECT_NE(sheet.out.find("render_test_gauges!Lamps high: 910 = 1.0\n"), std::string::npos) << sheet.out;
    EXPECT_NE(sheet.out.find("render_test_gauges!Lamps: reads 911, which no record calibrates"), std::string::npos)
        << sheet.out;

    struct Gauge {
        const char* name;
        const char* panel;
    };
    const Gauge gauges[] = {
        {"render_test_gauges!Needle_Dial", "[Window00]\ngauge00=render_test_gauges!Needle_Dial, 0, 0\n"},
        {"render_test_gauges!Lamps", "[Window00]\ngauge00=render_test_gauges!Lamps, 0, 0\n"},
    };
    for (const Gauge& gauge : gauges) {
        // Where the render of each state's values lies in the sheet.
        write_file(in("panel.cfg"), gauge.panel);
        std::vector<std::vector<std::pair<int, int>>> found;
        for (const char* state : STATES) {
            SCOPED_TRACE(std::string(gauge.name) + " " + state);
            const std::optional<PanelSetting> setting = setting_of(sheet.out, gauge.name, state);
            ASSERT_TRUE(setting) << sheet.out;
            write_file(in("tokens.json"), setting->tokens_json);
            std::vector<std::string> arguments{"render", in("panel.cfg"), "--tokens", in("tokens.json")};
            for (const std::string& key : setting->failures) arguments.insert(arguments.end(), {"--failure", key});
            arguments.insert(arguments.end(), {"-o", out("panel.png")});
            const ProgramRun render = panelhost(arguments);
            ASSERT_EQ(render.exit_code, 0) << render.err;
            found.push_back(places_of(PngFile(out("panel.png")), sheet_png));
        }
        // The gauge's five panels: every place found, in one row, left to right.
        std::vector<int> columns;
        for (const auto& places : found) {
            for (const auto& [x, y] : places) {
                EXPECT_EQ(y, found.front().front().second) << gauge.name << " at " << x << ", " << y;
                columns.push_back(x);
            }
        }
        std::ranges::sort(columns);
        columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
        ASSERT_EQ(columns.size(), std::size(STATES)) << gauge.name;
        for (std::size_t state = 0; state < std::size(STATES); ++state) {
            EXPECT_TRUE(std::ranges::any_of(found[state], [&](const auto& place) { return place.first == columns[state]; }))
                << gauge.name << " " << STATES[state] << ": the render of its values is not its panel";
        }
    }
    fs::remove(out("panel.png"));
    EXPECT_EQ(std::distance(fs::directory_iterator(out("")), fs::directory_iterator()), 1) << "the sheet alone";
}

}  // namespace
}  // namespace panelhost::cli
