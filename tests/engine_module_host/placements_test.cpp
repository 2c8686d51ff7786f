// Placements of the engine gauges with parameter texts: the five gauges that remap read
// the selected engine's tokens, each placement its own, and the others keep engine 1's.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/engine_module_host/engine_eval.h"

namespace engine_host {
namespace {

// The placement with "3" comes before the one without parameters. If its token change leaked into
// the gauge's shared records or into the next placement, engine1 would report 492 and 491 instead
// of 414 and 413.
TEST(EnginePlacements, TwoTitEgtPlacementsShowTheirOwnEnginesAtOnce) {
    const Pixel tit{84, 140};
    const Pixel egt{191, 140};
    // One set_tokens call feeds both placements, so a single update has to serve both engines. The
    // four values are picked to put the two gauges' matching needles in different directions.
    const std::vector<Json> results = run({
        load_engine(),
        place("engine3", "TIT_EGT_Indicator_F", "3"),
        place("engine1", "TIT_EGT_Indicator_F"),
        set_tokens({{492, 1550}, {491, 1800}, {414, 1800}, {413, 1300}}),
        update(),
        report(),
    });
    ASSERT_EQ(results.size(), 6u);
    const Json& shown = results.back();

    const Json& tit3 = element(shown, "engine3", "1.1");
    const Json& egt3 = element(shown, "engine3", "1.1.1");
    const Json& tit1 = element(shown, "engine1", "1.1");
    const Json& egt1 = element(shown, "engine1", "1.1.1");
    EXPECT_EQ(tit3.at("tokens"), Json::array({492}));
    EXPECT_EQ(egt3.at("tokens"), Json::array({491}));
    EXPECT_EQ(tit1.at("tokens"), Json::array({414}));
    EXPECT_EQ(egt1.at("tokens"), Json::array({413}));

    // Engine 3's 1550 lies halfway between the 1300 and 1800 rows, hence 0.5. The other three
    // needles sit exactly on a row and need only a single direction.
    EXPECT_TRUE(same_direction(angle_deg(tit3), along_deg(tit, {176, 226}, {176, 54}, 0.5)));
    EXPECT_TRUE(same_direction(angle_deg(egt3), direction_deg(egt, {97, 54})));
    EXPECT_TRUE(same_direction(angle_deg(tit1), direction_deg(tit, {176, 54})));
    EXPECT_TRUE(same_direction(angle_deg(egt1), direction_deg(egt, {99, 225})));
    // These two checks guard the comparison itself: if same_direction accepted too wide a
    // difference, the four checks above could pass with the engines mixed up.
    EXPECT_FALSE(same_direction(angle_deg(tit3), angle_deg(tit1)));
    EXPECT_FALSE(same_direction(angle_deg(egt3), angle_deg(egt1)));
}

struct ReadCase {
    std::string gauge;
    // An empty optional stands for a placement without parameter text. The cases below all give
    // one, and value_or only serves the trace message.
    std::optional<std::string> parameters;
    std::map<std::string, int> tokens;  // by element row
};

TEST(EnginePlacements, TheParameterTextMovesOnlyTheTokensOfTheRemappedGauges) {
    const std::vector<ReadCase> cases = {
        {"TIT_EGT_Indicator_C", "4", {{"1.1", 531}, {"1.1.1", 530}}},
        {"Temperatures_Indicator_F", "3", {{"1.1", 493}, {"1.1.1", 494}}},
        {"Manifold_Fuel_Flow_WS", "4", {{"1.1", 508}, {"1.1.1", 538}}},
        {"Manifold_Fuel_Flow_NS", "2", {{"1.1", 430}, {"1.1.1", 460}}},
        {"EGT_1700_Indicator_NS", "2", {{"1.1", 413}}},
        {"EGT_1700_Indicator_WS", "3", {{"1.1", 413}}},
        {"Suction_Indicator_1_NS", "2", {{"1.1", 353}, {"1.1.1", 353}, {"1.1.1.1", 353}}},
        {"Suction_Indicator_2_WS", "2", {{"1.1", 288}, {"1.1.1", 778}, {"1.1.1.1", 353}}},
    };
    // Every token, stored or moved, holds a value of its own, so a needle shows which it read.
    const std::map<int, double> values = {{413, 1413}, {414, 1414}, {415, 515}, {416, 516}, {391, 1391},
                                          {421, 121},  {430, 1430}, {460, 160}, {493, 593}, {494, 594},
                                          {508, 1508}, {530, 1530}, {531, 1531}, {538, 138}, {353, 3.53}};
    std::vector<std::string> lines = {load_engine()};
    // The case index becomes the placement's name, so the same gauge can be listed more than once
    // and the loop below still finds the right placement by number.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        lines.push_back(place(std::to_string(i), cases[i].gauge, cases[i].parameters));
    }
    // All gauges are placed before the tokens are set, and one update then covers them all. A case
    // added above therefore needs no further commands.
    lines.insert(lines.end(), {set_tokens(values), update(), report()});
    const std::vector<Json> results = run(lines);
    ASSERT_EQ(results.size(), lines.size());

    for (std::size_t i = 0; i < cases.size(); ++i) {
        for (const auto& [row, token] : cases[i].tokens) {
            SCOPED_TRACE(cases[i].gauge + " with \"" + cases[i].parameters.value_or("") + "\", row " + row);
            const Json& shown = element(results.back(), std::to_string(i), row);
            EXPECT_EQ(shown.at("tokens"), Json::array({token}));
            // Only needles are checked by value. The lamp rows of Suction_Indicator_2_WS read 288
            // and 778, which have no entry in the map, so values.at would throw for them; their
            // tokens are still checked above.
            if (shown.at("kind") == "needle") {
                EXPECT_EQ(shown.at("values"), Json::array({values.at(token)}));
            }
        }
    }
}

}  // namespace
}  // namespace engine_host
