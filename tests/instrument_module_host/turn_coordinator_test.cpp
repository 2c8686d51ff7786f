// The turn coordinator through panelhost eval: the ball on its parabola, the aircraft
// symbol stopped on its marks, and the flag's cover.
#include <gtest/gtest.h>

#include <string>

#include "tests/instrument_module_host/instrument_eval.h"

namespace {

using namespace instrument_host;

struct BallCase {
    // Becomes the test name suffix through the generator passed to INSTANTIATE_TEST_SUITE_P, so it
    // must be unique within its table and hold only letters, digits and underscores.
    const char* label;
    double slip;  // token 69
    double offset_x;
    double offset_y;
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a failing parameter
// instead of the struct's raw bytes.
void PrintTo(const BallCase& c, std::ostream* os) { *os << c.label; }

// The x offset grows linearly with slip, 30 at 128, while y follows -3 * (x / 30)^2: slip 64 gives
// x 15 and y -0.75, a quarter of the full drop. Full left mirrors x but keeps the same y.
const BallCase ball_cases[] = {
    {"centred", 0, 0.0, 0.0},
    {"quarter_right", 64, 15.0, -0.75},
    {"full_right", 128, 30.0, -3.0},
    {"full_left", -128, -30.0, -3.0},
};

class TurnBall : public ::testing::TestWithParam<BallCase> {};

TEST_P(TurnBall, RidesTheTubesCurve) {
    const BallCase& c = GetParam();
    const Json report = reading("Turn Coordinator", {{69, c.slip}});
    const Json& ball = element(report, "g", "1.1");
    // The comparison is exact, which suits these rows because their offsets are exact binary
    // fractions.
    EXPECT_EQ(ball.at("shows").at("offset"), (Json{c.offset_x, c.offset_y}));
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnBall, ::testing::ValuesIn(ball_cases),
                         [](const auto& info) { return std::string(info.param.label); });

struct RateCase {
    const char* label;
    double rate;  // token 70
    // The token divided by 256, not limited at the marks: 2560 gives 10.0 and -4000 gives -15.625.
    double value;
    // Ten degrees per unit of value, held at 45 either side and wrapped into 0 to 360, so -4.5
    // reads as 315 rather than -45.
    double angle_deg;
};

void PrintTo(const RateCase& c, std::ostream* os) { *os << c.label; }

const RateCase rate_cases[] = {
    {"wings_level", 0, 0.0, 0.0},
    {"half_rate_right", 576, 2.25, 22.5},
    {"standard_rate_right_on_the_mark", 1152, 4.5, 45.0},
    {"past_the_table_held_on_the_mark", 2560, 10.0, 45.0},
    {"standard_rate_left_on_the_mark", -1152, -4.5, 315.0},
    {"far_left_held_on_the_mark", -4000, -15.625, 315.0},
};

class TurnRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(TurnRate, AircraftStopsOnTheStandardRateMarks) {
    const RateCase& c = GetParam();
    const Json report = reading("Turn Coordinator", {{70, c.rate}});
    const Json& aircraft = element(report, "g", "1.1.1.1.1");
    EXPECT_EQ(aircraft.at("values").at(0).get<double>(), c.value);
    EXPECT_NEAR(angle_deg(aircraft), c.angle_deg, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnRate, ::testing::ValuesIn(rate_cases),
                         [](const auto& info) { return std::string(info.param.label); });

struct CoverCase {
    const char* label;
    double flag;  // token 753
    bool cover_shown;
};

void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.label; }

// 20.0 and 20.01 pin the threshold as inclusive, and -5.0 shows there is no lower bound at zero.
const CoverCase cover_cases[] = {
    {"zero_covers_the_flag", 0.0, true},
    {"twenty_covers_the_flag", 20.0, true},
    {"just_above_twenty_shows_the_flag", 20.01, false},
    {"negative_covers_the_flag", -5.0, true},
};

class TurnFlagCover : public ::testing::TestWithParam<CoverCase> {};

TEST_P(TurnFlagCover, CoversTheFlagUpToTwenty) {
    const CoverCase& c = GetParam();
    const Json report = reading("Turn Coordinator", {{753, c.flag}});
    const Json& cover = element(report, "g", "1.1.1.1");
    EXPECT_EQ(cover.at("visible"), c.cover_shown);
    // A hidden cover must report a null frame, while a visible one reports frame 0.
    EXPECT_EQ(cover.at("shows").at("frame"), c.cover_shown ? Json(0) : Json());
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnFlagCover, ::testing::ValuesIn(cover_cases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
