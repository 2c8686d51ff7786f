/*
 * Reads the example files from disk with the same readers the other format tests use on texts, and
 * checks counts and a few values in each. An example that gains or loses a window, gauge, track,
 * token or action needs its number changed here too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "host/formats/panel_config.h"
#include "host/formats/scenario.h"
#include "host/formats/token_values.h"

namespace panelhost::formats {
namespace {

// EXAMPLES_DIR is a macro that has to be defined when this test is compiled.
const std::filesystem::path examples = EXAMPLES_DIR;

TEST(Examples, PanelConfigurationReads) {
    PanelConfig config = read_panel_config(examples / "panel.cfg");
    // An ASSERT, since the lines below index both windows and must not run with fewer.
    ASSERT_EQ(config.windows.size(), 2u);
    EXPECT_EQ(config.windows[0].title, "Main Panel");
    EXPECT_EQ(config.windows[0].gauges.size(), 11u);
    EXPECT_EQ(config.windows[0].gauges[3].parameters, "s1");
    EXPECT_EQ(config.windows[1].gauges.size(), 3u);
}

TEST(Examples, ScenarioAndItsTracksRead) {
    Scenario scenario = read_scenario(examples / "approach.json");
    EXPECT_EQ(scenario.duration_s, 60);
    EXPECT_EQ(scenario.tracks.tracks.size(), 20u);
    EXPECT_FALSE(scenario.actions.empty());
    // Asking for the whole span from 0 to the duration must return as many actions as the scenario
    // holds, so none may lie outside it.
    EXPECT_EQ(scenario.actions_due(0, scenario.duration_s).size(), scenario.actions.size());
}

TEST(Examples, DemoPanelsTokensAndScenarioRead) {
    const PanelConfig velmora = read_panel_config(examples / "demo" / "velmora.cfg");
    ASSERT_EQ(velmora.windows.size(), 1u);
    EXPECT_EQ(velmora.windows[0].gauges.size(), 1u);
    const PanelConfig engine = read_panel_config(examples / "demo" / "engine_panel.cfg");
    ASSERT_EQ(engine.windows.size(), 1u);
    EXPECT_EQ(engine.windows[0].gauges.size(), 11u);

    const std::vector<TokenValue> cruise = read_token_values(examples / "demo" / "engine_cruise.json");
    EXPECT_EQ(cruise.size(), 9u);
    // Counts by the `kind` member: exactly one of the nine values is an integer token.
    EXPECT_EQ(std::ranges::count(cruise, TokenKind::integer, &TokenValue::kind), 1);

    const Scenario climb = read_scenario(examples / "demo" / "engine_climb.json");
    EXPECT_EQ(climb.duration_s, 8);
    EXPECT_EQ(climb.values_at(0).size(), 9u);
    EXPECT_EQ(climb.actions.size(), 2u);
}

}  // namespace
}  // namespace panelhost::formats
