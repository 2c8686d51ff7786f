#include <gtest/gtest.h>

#include <filesystem>

#include "host/formats/panel_config.h"
#include "host/formats/scenario.h"

namespace panelhost::formats {
namespace {

const std::filesystem::path examples = EXAMPLES_DIR;

TEST(Examples, PanelConfigurationReads) {
    PanelConfig config = read_panel_config(examples / "panel.cfg");
    ASSERT_EQ(config.windows.size(), 2u);
    EXPECT_EQ(config.windows[0].title, "Main Panel");
    EXPECT_EQ(config.windows[0].gauges.size(), 11u);
    EXPECT_EQ(config.windows[0].gauges[3].parameters, "s1");
    EXPECT_EQ(config.windows[1].gauges.size(), 3u);
}

TEST(Examples, ScenarioAndItsTracksRead) {
    Scenario scenario = read_scenario(examples / "approach.json");
    EXPECT_EQ(scenario.duration_s, 60);
    EXPECT_EQ(scenario.tracks.tracks.size(), 6u);
    EXPECT_FALSE(scenario.actions.empty());
    EXPECT_EQ(scenario.actions_due(0, scenario.duration_s).size(), scenario.actions.size());
}

}  // namespace
}  // namespace panelhost::formats
