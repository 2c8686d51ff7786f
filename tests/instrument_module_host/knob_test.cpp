// The setting knobs of the airspeed indicator and the altimeter through panelhost eval:
// each half of a knob sends its own key event, the host sends it itself, a held press
// repeats it, and the rest of the gauge sends nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/instrument_module_host/instrument_eval.h"

namespace {

using namespace instrument_host;

std::vector<int> key_events_of(const Json& report) {
    std::vector<int> events;
    for (const Json& event : report.at("key_events")) {
        EXPECT_EQ(event.at("value"), 0) << "the host adds no value";
        events.push_back(event.at("event").get<int>());
    }
    return events;
}

struct KnobPress {
    const char* label;
    const char* gauge;
    Pixel at;  // gauge pixels
    std::vector<int> events;
};

// Airspeed knob box (12, 121, 26, 26), halves 13 px wide; altimeter knob box
// (8, 123, 27, 27), halves 13 px wide, so its last column belongs to neither.
const KnobPress presses[] = {
    {"airspeed_left_half_top_left", "Airspeed", {12, 121}, {65886}},
    {"airspeed_left_half_last_column", "Airspeed", {24, 146}, {65886}},
    {"airspeed_right_half_first_column", "Airspeed", {25, 121}, {65885}},
    {"airspeed_right_half_bottom_right", "Airspeed", {37, 146}, {65885}},
    {"airspeed_just_below_the_knob", "Airspeed", {20, 147}, {}},
    {"airspeed_dial", "Airspeed", {79, 79}, {}},
    {"altimeter_left_half_top_left", "Altimeter", {8, 123}, {65884}},
    {"altimeter_left_half_last_column", "Altimeter", {20, 149}, {65884}},
    {"altimeter_right_half_first_column", "Altimeter", {21, 123}, {65883}},
    {"altimeter_right_half_last_column", "Altimeter", {33, 149}, {65883}},
    {"altimeter_knob_column_past_both_halves", "Altimeter", {34, 136}, {}},
    {"altimeter_dial", "Altimeter", {79, 78}, {}},
};

void PrintTo(const KnobPress& p, std::ostream* os) { *os << p.label; }

class KnobHalves : public ::testing::TestWithParam<KnobPress> {};

TEST_P(KnobHalves, APressSendsTheEventOfItsHalf) {
    const KnobPress& p = GetParam();
    const std::vector<Json> results = run({
        load_instruments(),
        place("gauge", p.gauge),
        mouse("gauge", "press", p.at.x, p.at.y),
        report(),
    });
    EXPECT_EQ(key_events_of(results.back()), p.events);
}

TEST_P(KnobHalves, AHeldPressRepeatsIt) {
    const KnobPress& p = GetParam();
    const std::vector<Json> results = run({
        load_instruments(),
        place("gauge", p.gauge),
        mouse("gauge", "press", p.at.x, p.at.y),
        mouse("gauge", "repeat", p.at.x, p.at.y),
        mouse("gauge", "repeat", p.at.x, p.at.y),
        mouse("gauge", "release", p.at.x, p.at.y),
        report(),
    });
    std::vector<int> thrice;
    for (int i = 0; i < 3; ++i) thrice.insert(thrice.end(), p.events.begin(), p.events.end());
    EXPECT_EQ(key_events_of(results.back()), thrice);
}

INSTANTIATE_TEST_SUITE_P(Cases, KnobHalves, ::testing::ValuesIn(presses),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
