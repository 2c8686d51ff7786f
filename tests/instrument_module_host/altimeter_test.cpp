// The altimeter through panelhost eval: the three pointers turning on past their
// half-turn tables, the setting drum held within its range, and the setting knob.
#include <gtest/gtest.h>

#include <string>

#include "tests/instrument_module_host/instrument_eval.h"

namespace {

using namespace instrument_host;

// The expected angles are what is left after whole turns, with one turn per 1000 feet for the
// hundreds pointer, 10000 for the thousands and 100000 for the ten thousands. At 12700 feet that
// is 12.7, 1.27 and 0.127 turns, leaving 252, 97.2 and 45.72 degrees. At -200 feet the hundreds
// pointer is at -72 degrees, written here as 288.
struct Altitude {
    const char* label;
    double feet;  // token 74
    double hundreds_deg;
    double thousands_deg;
    double ten_thousands_deg;
};

const Altitude altitudes[] = {
    {"sea_level_all_straight_up", 0.0, 0.0, 0.0, 0.0},
    {"500_hundreds_straight_down", 500.0, 180.0, 18.0, 1.8},
    {"1000_hundreds_straight_up_again", 1000.0, 0.0, 36.0, 3.6},
    {"3250_hundreds_a_quarter_round", 3250.0, 90.0, 117.0, 11.7},
    {"5000_thousands_straight_down", 5000.0, 0.0, 180.0, 18.0},
    {"10000_thousands_straight_up_again", 10000.0, 0.0, 0.0, 36.0},
    {"12700_every_pointer_between_marks", 12700.0, 252.0, 97.2, 45.72},
    {"50000_ten_thousands_straight_down", 50000.0, 0.0, 0.0, 180.0},
    {"below_sea_level_turns_back", -200.0, 288.0, 352.8, 359.28},
};

void PrintTo(const Altitude& a, std::ostream* os) { *os << a.label; }

class AltimeterPointers : public ::testing::TestWithParam<Altitude> {};

TEST_P(AltimeterPointers, TurnOncePerTheirPeriodOfFeet) {
    const Altitude& a = GetParam();
    const std::vector<Json> results = run({
        load_instruments(),
        place("alt", "Altimeter"),
        set_tokens({{74, a.feet}}),
        update(),
        report(),
    });
    const Json& r = results.back();
    // The row paths grow longer from the slowest pointer to the fastest, the reverse of the field
    // order in Altitude, so each path must stay with its own field.
    EXPECT_LT(angle_apart_deg(angle_deg(element(r, "alt", "1.1.1")), a.ten_thousands_deg), 1e-9) << "ten thousands";
    EXPECT_LT(angle_apart_deg(angle_deg(element(r, "alt", "1.1.1.1")), a.thousands_deg), 1e-9) << "thousands";
    EXPECT_LT(angle_apart_deg(angle_deg(element(r, "alt", "1.1.1.1.1")), a.hundreds_deg), 1e-9) << "hundreds";
}

INSTANTIATE_TEST_SUITE_P(Cases, AltimeterPointers, ::testing::ValuesIn(altitudes),
                         [](const auto& info) { return std::string(info.param.label); });

// The drum is 431 px tall behind a window 20 px tall.
constexpr double DRUM_TRAVEL_PX = 431.0 - 20.0;

struct Setting {
    const char* label;
    double inhg;  // token 76
    double drum_value;
    double drum_offset_px;
};

// The setting is held between 28.1 and 31.5 before it places the drum, so 27.5 and 0 both show
// 28.1 at offset 0. Inside the range the offset is the share of the range times the 411 px of
// travel: 29.92 gives 1.82 / 3.4 * 411, about 220 px.
const Setting settings[] = {
    {"below_the_drum_held_at_28_1", 27.5, 28.1, 0.0},
    {"just_below_the_drum_held_at_28_1", 28.09, 28.1, 0.0},
    {"zero_held_at_28_1", 0.0, 28.1, 0.0},
    {"28_1_passes", 28.1, 28.1, 0.0},
    {"standard_passes", 29.92, 29.92, (29.92 - 28.1) / (31.5 - 28.1) * DRUM_TRAVEL_PX},
    {"31_5_passes_at_the_end_of_the_drum", 31.5, 31.5, DRUM_TRAVEL_PX},
    {"just_above_the_drum_held_at_31_5", 31.51, 31.5, DRUM_TRAVEL_PX},
    {"above_the_drum_held_at_31_5", 32.0, 31.5, DRUM_TRAVEL_PX},
};

void PrintTo(const Setting& s, std::ostream* os) { *os << s.label; }

class AltimeterSettingDrum : public ::testing::TestWithParam<Setting> {};

TEST_P(AltimeterSettingDrum, ShowsTheSettingWithinItsRange) {
    const Setting& s = GetParam();
    const std::vector<Json> results = run({
        load_instruments(),
        place("alt", "Altimeter"),
        set_tokens({{76, s.inhg}}),
        update(),
        report(),
    });
    const Json& drum = element(results.back(), "alt", "1.1");
    // Compared exactly, because a setting in range must come through unchanged and one outside
    // must become the limit itself. The pixel offset has been scaled, so it gets a tolerance.
    EXPECT_EQ(drum.at("values").at(1).get<double>(), s.drum_value);
    EXPECT_NEAR(drum.at("shows").at("offset").at(1).get<double>(), s.drum_offset_px, 1e-9);
    EXPECT_EQ(drum.at("shows").at("offset").at(0).get<double>(), 0.0) << "the drum only rolls up and down";
}

INSTANTIATE_TEST_SUITE_P(Cases, AltimeterSettingDrum, ::testing::ValuesIn(settings),
                         [](const auto& info) { return std::string(info.param.label); });

struct KnobTurn {
    const char* label;
    double value;  // token 75
    double angle_deg;
};

constexpr Pixel KNOB_PIVOT{21, 136};
// Both points are 13 px from the pivot at its own height, first right and then left, so 57 units
// of the token make half a turn. 1127 is 2 * 57 past 1013 and comes back to the first direction,
// which shows that the knob turns on past the second point and is not held there.
const KnobTurn knob_turns[] = {
    {"1013_towards_the_first_point", 1013.0, direction_deg(KNOB_PIVOT, {34, 136})},
    {"1070_towards_the_second_point_half_a_turn_on", 1070.0, direction_deg(KNOB_PIVOT, {8, 136})},
    {"1127_a_whole_turn_on", 1127.0, direction_deg(KNOB_PIVOT, {34, 136})},
};

void PrintTo(const KnobTurn& k, std::ostream* os) { *os << k.label; }

class AltimeterKnob : public ::testing::TestWithParam<KnobTurn> {};

TEST_P(AltimeterKnob, TurnsWithItsToken) {
    const KnobTurn& k = GetParam();
    const std::vector<Json> results = run({
        load_instruments(),
        place("alt", "Altimeter"),
        set_tokens({{75, k.value}}),
        update(),
        report(),
    });
    EXPECT_LT(angle_apart_deg(angle_deg(element(results.back(), "alt", "1.1.1.1.1.1.1")), k.angle_deg), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, AltimeterKnob, ::testing::ValuesIn(knob_turns),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
