// The airspeed indicator through panelhost eval: where its needle points along the
// speed table and past its ends, and how one token turns the true-airspeed ring and
// slides the pressure-altitude strip to the ends of its travel.
#include <gtest/gtest.h>

#include <string>

#include "tests/instrument_module_host/instrument_eval.h"

namespace {

using namespace instrument_host;

// The pixel of the face that the needle turns about. Each constant below is the direction from it
// to one point of the speed table, and the number in its name is a speed in knots, not an angle: 0
// knots is straight up, while 40 knots lies 27 px right and 46 px up, roughly 30 degrees round.
constexpr Pixel PIVOT{79, 79};
const double at_0_deg = direction_deg(PIVOT, {79, 33});
const double at_40_deg = direction_deg(PIVOT, {106, 33});
const double at_100_deg = direction_deg(PIVOT, {94, 132});
const double at_140_deg = direction_deg(PIVOT, {32, 109});
const double at_200_deg = direction_deg(PIVOT, {43, 40});

struct Speed {
    const char* label;
    double knots;  // token 61
    double angle_deg;
};

// Between two points the angle is shared out by speed: 70 is halfway from 40 to 100, hence the
// mean, and 185 is 45 / 60 = 0.75 of the way from 140 to 200. The ends differ: past 200 the needle
// is held, but -20 goes back by half the angle between 0 and 40.
const Speed speeds[] = {
    {"stopped_on_the_first_point", 0.0, at_0_deg},
    {"on_the_40_point", 40.0, at_40_deg},
    {"between_40_and_100_in_proportion", 70.0, (at_40_deg + at_100_deg) / 2.0},
    {"on_the_100_point", 100.0, at_100_deg},
    {"on_the_140_point", 140.0, at_140_deg},
    {"between_140_and_200_in_proportion", 185.0, at_140_deg + (at_200_deg - at_140_deg) * 0.75},
    {"on_the_200_point", 200.0, at_200_deg},
    {"held_there_at_201", 201.0, at_200_deg},
    {"held_there_far_beyond", 400.0, at_200_deg},
    {"below_zero_carried_on_at_the_first_rate", -20.0, at_0_deg - (at_40_deg - at_0_deg) / 2.0},
};

// GoogleTest finds this by argument-dependent lookup to print a failing case, so it has to stay in
// the namespace of Speed.
void PrintTo(const Speed& s, std::ostream* os) { *os << s.label; }

class AirspeedNeedle : public ::testing::TestWithParam<Speed> {};

TEST_P(AirspeedNeedle, PointsWhereTheTablePutsTheSpeed) {
    const Speed& s = GetParam();
    const std::vector<Json> results = run({
        load_instruments(),
        place("asi", "Airspeed"),
        set_tokens({{61, s.knots}}),
        update(),
        report(),
    });
    EXPECT_LT(angle_apart_deg(angle_deg(element(results.back(), "asi", "1.1.1.1")), s.angle_deg), 1e-9);
}

// Labels become part of the test names, so they must be unique within a suite and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, AirspeedNeedle, ::testing::ValuesIn(speeds),
                         [](const auto& info) { return std::string(info.param.label); });

// The strip is 225 px long behind a window 24 px wide.
constexpr double STRIP_TRAVEL_PX = 225.0 - 24.0;

struct Correction {
    const char* label;
    double value;  // token 62
    double ring_deg;
    double strip_offset_px;
};

// The ring turns by twice the value without limit, while the strip moves value / 90 of its 201 px
// travel and is held at both ends. So 45 gives 90 degrees and 100.5 px, but 120 gives 240 degrees
// and still 201 px.
const Correction corrections[] = {
    {"none", 0.0, 0.0, 0.0},
    {"small_turns_the_ring_twice_as_far", 0.25, 0.5, 0.25 / 90.0 * STRIP_TRAVEL_PX},
    {"halfway_along_the_strip", 45.0, 90.0, STRIP_TRAVEL_PX / 2.0},
    {"strip_at_the_end_of_its_travel", 90.0, 180.0, STRIP_TRAVEL_PX},
    {"strip_held_at_its_end_beyond", 120.0, 240.0, STRIP_TRAVEL_PX},
    {"negative_turns_the_ring_back_strip_held_at_its_start", -10.0, -20.0, 0.0},
};

void PrintTo(const Correction& c, std::ostream* os) { *os << c.label; }

class AirspeedCorrection : public ::testing::TestWithParam<Correction> {};

TEST_P(AirspeedCorrection, TurnsTheRingAndSlidesTheStripTogether) {
    const Correction& c = GetParam();
    const std::vector<Json> results = run({
        load_instruments(),
        place("asi", "Airspeed"),
        set_tokens({{62, c.value}}),
        update(),
        report(),
    });
    const Json& ring = element(results.back(), "asi", "1.1").at("shows");
    // The rotation is not brought into one turn: a value of -10 must report -20, not 340.
    EXPECT_DOUBLE_EQ(ring.at("rotation_deg").get<double>(), c.ring_deg);
    EXPECT_EQ(ring.at("offset"), Json({0.0, 0.0})) << "the ring turns in place";
    const Json& strip = element(results.back(), "asi", "1.1.1").at("shows");
    EXPECT_NEAR(strip.at("offset").at(0).get<double>(), c.strip_offset_px, 1e-9);
    EXPECT_EQ(strip.at("offset").at(1).get<double>(), 0.0) << "the strip only slides sideways";
}

INSTANTIATE_TEST_SUITE_P(Cases, AirspeedCorrection, ::testing::ValuesIn(corrections),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
