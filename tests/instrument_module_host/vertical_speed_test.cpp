// The vertical speed indicator through panelhost eval: where its needle points from a
// steep descent to a steep climb, the long way round through 9 o'clock.
#include <gtest/gtest.h>

#include <string>

#include "tests/instrument_module_host/instrument_eval.h"

namespace {

using namespace instrument_host;

constexpr Pixel PIVOT{154, 152};
constexpr Pixel CLIMB_STOP{257, 125};
constexpr Pixel DESCENT_STOP{257, 179};
constexpr double AT_3000_FPM = 3901.4398751539243;  // 1/256 m/s
constexpr double AT_4000_FPM = 5201.919833538565;

struct Reading {
    const char* label;
    double units;  // token 65
    double angle_deg;
};

const double climb_stop_deg = direction_deg(PIVOT, CLIMB_STOP);
const double descent_stop_deg = direction_deg(PIVOT, DESCENT_STOP);
// From the descent stop clockwise to the climb stop: the sweep the needle takes.
const double sweep_deg = 360.0 - (descent_stop_deg - climb_stop_deg);

const Reading readings[] = {
    {"level_points_straight_left", 0.0, 270.0},
    {"climb_of_3000_on_the_upper_point", AT_3000_FPM, climb_stop_deg},
    {"climb_of_4000_held_there", AT_4000_FPM, climb_stop_deg},
    {"climb_far_beyond_held_there", 1e9, climb_stop_deg},
    {"descent_of_3000_on_the_lower_point", -AT_3000_FPM, descent_stop_deg},
    {"descent_of_4000_held_there", -AT_4000_FPM, descent_stop_deg},
    {"descent_far_beyond_held_there", -1e9, descent_stop_deg},
    {"climb_of_1500_a_quarter_sweep_past_level", AT_3000_FPM / 2.0, 270.0 + sweep_deg / 4.0},
    {"descent_of_1500_a_quarter_sweep_short_of_level", -AT_3000_FPM / 2.0, 270.0 - sweep_deg / 4.0},
};

void PrintTo(const Reading& r, std::ostream* os) { *os << r.label; }

class VerticalSpeedNeedle : public ::testing::TestWithParam<Reading> {};

TEST_P(VerticalSpeedNeedle, PointsWhereTheDialIsMarked) {
    const Reading& r = GetParam();
    const std::vector<Json> results = run({
        load_instruments(),
        place("vsi", "Vertical_Speed"),
        set_tokens({{65, r.units}}),
        update(),
        report(),
    });
    EXPECT_LT(angle_apart_deg(angle_deg(element(results.back(), "vsi", "1.1")), r.angle_deg), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, VerticalSpeedNeedle, ::testing::ValuesIn(readings),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
