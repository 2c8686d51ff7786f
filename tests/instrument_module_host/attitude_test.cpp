// The attitude indicator through panelhost eval: the pitch disc stopped at 43 either
// way, and the command bars following the commanded attitude or parked out of sight.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include "tests/instrument_module_host/instrument_eval.h"

namespace {

using namespace instrument_host;

// The largest finite double, so the limit is tried on an extreme pitch without bringing infinity
// into the arithmetic.
constexpr double HUGE_VALUE = std::numeric_limits<double>::max();

// Tokens left out of the map are expected to act as 0, as the first case shows. With the bars on,
// bars_y is pitch minus commanded pitch, held within 43 either way, and bars_rotation is bank
// minus commanded bank with no limit. With them off, the bars park at 90, which the limited
// difference cannot reach, and do not rotate.
struct AttitudeCase {
    const char* label;
    std::map<int, double> tokens;  // 78 pitch, 80 bank, 792 bars on, 793 and 794 commanded
    double pitch_disc_y;
    double bars_y;
    double bars_rotation;
};

void PrintTo(const AttitudeCase& c, std::ostream* os) { *os << c.label; }

// Pitch 30 with command -20 differs by 50, so the bars stop at 43. Bank 10 with command -400 gives
// 410, not brought into one turn. Token 792 switches the bars on at -1 as well as at 1.
const AttitudeCase attitude_cases[] = {
    {"level_bars_off", {}, 0.0, 90.0, 0.0},
    {"pitch_50_stops_at_43", {{78, 50}}, 43.0, 90.0, 0.0},
    {"pitch_minus_60_stops_at_minus_43", {{78, -60}}, -43.0, 90.0, 0.0},
    {"pitch_43_passes", {{78, 43}}, 43.0, 90.0, 0.0},
    {"pitch_minus_43_passes", {{78, -43}}, -43.0, 90.0, 0.0},
    {"pitch_just_inside", {{78, 42.999}}, 42.999, 90.0, 0.0},
    {"largest_pitch_stops_at_43", {{78, HUGE_VALUE}}, 43.0, 90.0, 0.0},
    {"bars_off_whatever_the_command", {{78, 30}, {80, 0.5}, {793, -20}, {794, 0.2}}, 30.0, 90.0, 0.0},
    {"bars_on_pitch_matches_command", {{792, 1}, {78, 5}, {793, 5}}, 5.0, 0.0, 0.0},
    {"bars_on_by_a_negative_value", {{792, -1}, {78, 5}, {793, 2}}, 5.0, 3.0, 0.0},
    {"bars_difference_50_stops_at_43", {{792, 1}, {78, 30}, {793, -20}}, 30.0, 43.0, 0.0},
    {"bars_difference_minus_50_stops_at_minus_43", {{792, 1}, {78, -30}, {793, 20}}, -30.0, -43.0, 0.0},
    {"bars_bank_difference_unlimited", {{792, 1}, {80, 10}, {794, 25}}, 0.0, 0.0, -15.0},
    {"bars_bank_difference_beyond_a_turn", {{792, 1}, {80, 10}, {794, -400}}, 0.0, 0.0, 410.0},
};

class AttitudeIndicator : public ::testing::TestWithParam<AttitudeCase> {};

TEST_P(AttitudeIndicator, DiscsAndBarsTakeTheirValues) {
    const AttitudeCase& c = GetParam();
    const Json report = reading("Attitude Indicator", c.tokens);
    const Json& pitch_disc = element(report, "g", "1.1.1");
    const Json& bars = element(report, "g", "1.1.1.1");
    EXPECT_EQ(pitch_disc.at("values").at(1).get<double>(), c.pitch_disc_y);
    EXPECT_EQ(bars.at("values").at(1).get<double>(), c.bars_y);
    EXPECT_EQ(bars.at("values").at(2).get<double>(), c.bars_rotation);
    // One unit of pitch moves the disc 1.5 px, so the stop at 43 is 64.5 px. There is no
    // tolerance, even for 42.999.
    EXPECT_EQ(pitch_disc.at("shows").at("offset").at(1).get<double>(), c.pitch_disc_y * 1.5);
    EXPECT_EQ(bars.at("shows").at("offset").at(0).get<double>(), 0.0) << "the bars never move sideways";
}

INSTANTIATE_TEST_SUITE_P(Cases, AttitudeIndicator, ::testing::ValuesIn(attitude_cases),
                         [](const auto& info) { return std::string(info.param.label); });

// Both discs turn by the bank in degrees, drawn clockwise under their scale of -1.0, the
// pitch disc drawn narrower and taller than it shows.
TEST(AttitudeIndicator, DiscsTurnByTheBank) {
    const Json report = reading("Attitude Indicator", {{80, 20}, {78, 10}});
    for (const char* row : {"1.1", "1.1.1"}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(element(report, "g", row).at("shows").at("rotation_deg").get<double>(), -20.0);
        EXPECT_EQ(element(report, "g", row).at("shows").at("angle_deg").get<double>(), 20.0);
    }
    // These long decimals are single-precision values written out exactly as doubles; the first is
    // 1.1f. The comparison has no tolerance, so shortening it to 1.1 would make the test fail.
    EXPECT_EQ(element(report, "g", "1.1.1").at("shows").at("texture_scale"),
              (Json{1.10000002384185791015625, 0.926771640777587890625}));
}

}  // namespace
