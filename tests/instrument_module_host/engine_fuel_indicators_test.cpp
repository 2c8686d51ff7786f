// The tachometer, the temperature dial and the fuel gauge through panelhost eval: each
// needle on its table's points, held at the doubled ends and going on past the open
// ones; the hour meter's drums as the host turns and slides them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/instrument_module/hour_meter_cases.h"
#include "tests/instrument_module_host/instrument_eval.h"
#include "tests/module_eval/dial_geometry.h"

// Found by argument lookup beside the case type the unit tests share.
void PrintTo(const HourMeterCase& c, std::ostream* os) { *os << c.label; }

namespace {

using namespace instrument_host;

struct Needle {
    const char* gauge;
    const char* row;
    int token;
    Pixel position;
};

const Needle TACHOMETER{"Tachometer", "1.1", 390, {72, 72}};
const Needle OAT{"OAT_Indicator", "1.1", 341, {125, 125}};
const Needle LEFT_FUEL{"Fuel_Quantity", "1.1", 304, {57, 92}};
const Needle RIGHT_FUEL{"Fuel_Quantity", "1.1.1", 303, {178, 92}};

enum class Turn { shorter, clockwise };

// Where the needle should point: `fraction` of the way from the direction of `from` to
// that of `to`.
struct Expected {
    Pixel from;
    Pixel to;
    double fraction;
    Turn turn = Turn::shorter;
};

Expected on(Pixel point) { return {point, point, 0.0}; }

struct NeedleCase {
    const char* label;
    const Needle* needle;
    double value;
    Expected expected;
};

void PrintTo(const NeedleCase& c, std::ostream* os) { *os << c.label; }

const NeedleCase needle_cases[] = {
    {"tachometer_stopped_on_the_0_row", &TACHOMETER, 0, on({30, 99})},
    {"tachometer_between_1500_and_2000", &TACHOMETER, 1750, {{44, 25}, {86, 25}, 0.5}},
    {"tachometer_on_the_3500_row", &TACHOMETER, 3500, on({110, 109})},
    {"tachometer_past_3500_at_the_last_rate", &TACHOMETER, 4000, {{119, 74}, {110, 109}, 2.0}},
    {"oat_below_the_doubled_low_end", &OAT, -80, on({100, 199})},
    {"oat_on_the_minus_70_row", &OAT, -70, on({100, 199})},
    {"oat_inside_the_doubled_low_end", &OAT, -60, on({100, 199})},
    {"oat_halfway_the_long_way_over_the_top", &OAT, 4.5, {{100, 199}, {133, 206}, 0.5, Turn::clockwise}},
    {"oat_on_0_c", &OAT, 0, {{100, 199}, {133, 206}, 57.0 / 123.0, Turn::clockwise}},
    {"oat_inside_the_doubled_high_end", &OAT, 68, on({133, 206})},
    {"oat_above_the_doubled_high_end", &OAT, 90, on({133, 206})},
    {"left_fuel_below_the_doubled_empty_end", &LEFT_FUEL, -5, on({17, 36})},
    {"left_fuel_on_the_minus_1_row", &LEFT_FUEL, -1, on({17, 36})},
    {"left_fuel_inside_the_doubled_empty_end", &LEFT_FUEL, -0.5, on({17, 36})},
    {"left_fuel_empty", &LEFT_FUEL, 0, on({17, 36})},
    {"left_fuel_half_full", &LEFT_FUEL, 25, {{17, 36}, {83, 36}, 0.5}},
    {"left_fuel_full", &LEFT_FUEL, 50, on({83, 36})},
    {"left_fuel_past_full_at_the_same_rate", &LEFT_FUEL, 60, {{17, 36}, {83, 36}, 1.2}},
    {"right_fuel_inside_the_doubled_empty_end", &RIGHT_FUEL, -0.5, on({139, 36})},
    {"right_fuel_half_full", &RIGHT_FUEL, 25, {{139, 36}, {204, 36}, 0.5}},
    {"right_fuel_full", &RIGHT_FUEL, 50, on({204, 36})},
};

class EngineAndFuelNeedles : public ::testing::TestWithParam<NeedleCase> {};

TEST_P(EngineAndFuelNeedles, PointWhereTheirTablesPutTheValue) {
    const NeedleCase& c = GetParam();
    const std::vector<Json> results = run({load_instruments(), place("g", c.needle->gauge),
                                           set_tokens({{c.needle->token, c.value}}), update(), report()});
    ASSERT_EQ(results.size(), 5u);
    const Json& needle = element(results.back(), "g", c.needle->row);
    EXPECT_EQ(needle.at("tokens"), Json::array({c.needle->token}));
    const Expected& e = c.expected;
    const double expected_deg = e.turn == Turn::clockwise
                                    ? clockwise_along_deg(c.needle->position, e.from, e.to, e.fraction)
                                    : along_deg(c.needle->position, e.from, e.to, e.fraction);
    EXPECT_TRUE(same_direction(angle_deg(needle), expected_deg));
}

INSTANTIATE_TEST_SUITE_P(Cases, EngineAndFuelNeedles, ::testing::ValuesIn(needle_cases),
                         [](const auto& info) { return std::string(info.param.label); });

// The drums' rows from the right, as the tree holds them.
const char* const DRUM_ROWS[HOUR_METER_DRUM_COUNT] = {
    "1.1.1", "1.1.1.1", "1.1.1.1.1", "1.1.1.1.1.1", "1.1.1.1.1.1.1", "1.1.1.1.1.1.1.1",
};

class HourMeterThroughTheHost : public ::testing::TestWithParam<HourMeterCase> {};

// The host takes each drum's value from the callback, not from token 607.
TEST_P(HourMeterThroughTheHost, EachDrumTakesItsCallbacksValue) {
    const HourMeterCase& c = GetParam();
    const std::vector<Json> results =
        run({load_instruments(), place("tach", "Tachometer"), set_tokens({{607, c.seconds}}), update(), report()});
    ASSERT_EQ(results.size(), 5u);
    for (std::size_t drum = 0; drum < HOUR_METER_DRUM_COUNT; ++drum) {
        const Json& element = module_eval::element(results.back(), "tach", DRUM_ROWS[drum]);
        EXPECT_EQ(element.at("tokens"), Json::array({0, 607})) << DRUM_ROWS[drum];
        EXPECT_EQ(element.at("values"), Json::array({0.0, c.drums[drum]})) << DRUM_ROWS[drum];
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HourMeterThroughTheHost, ::testing::ValuesIn(HOUR_METER_CASES),
                         [](const auto& info) { return std::string(info.param.label); });

// What the window reads: each strip of eleven 12-pixel cells slides behind its one-cell
// window, so a drum on figure n has its strip moved up n cells.
constexpr double CELL_PX = 12.0;

struct ReadingCase {
    const char* label;
    double seconds;
    double cells[HOUR_METER_DRUM_COUNT];  // from the right
};

void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.label; }

const ReadingCase reading_cases[] = {
    {"new_meter_reads_0000_0", 0, {0, 0, 0, 0, 0, 0}},
    {"one_hour_reads_0001_0", 3600, {0, 0, 1, 0, 0, 0}},
    // 4444200 s is 1234.5 hours; 18 s on, the running drum is half a cell round.
    {"reads_1234_5_with_the_running_drum_half_round", 4444218, {0.5, 5, 4, 3, 2, 1}},
    // 18 s before 10000 hours every drum is half way from its 9 to the 0 cell below it.
    {"every_drum_half_way_from_9999_9_to_0000_0", 35999982, {9.5, 9.5, 9.5, 9.5, 9.5, 9.5}},
};

class HourMeterWindow : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(HourMeterWindow, ShowsTheRunningTimeFigureByFigure) {
    const ReadingCase& c = GetParam();
    const std::vector<Json> results =
        run({load_instruments(), place("tach", "Tachometer"), set_tokens({{607, c.seconds}}), update(), report()});
    ASSERT_EQ(results.size(), 5u);
    for (std::size_t drum = 0; drum < HOUR_METER_DRUM_COUNT; ++drum) {
        const Json offset = module_eval::element(results.back(), "tach", DRUM_ROWS[drum]).at("shows").at("offset");
        EXPECT_EQ(offset.at(0).get<double>(), 0.0) << DRUM_ROWS[drum];
        EXPECT_NEAR(offset.at(1).get<double>(), c.cells[drum] * CELL_PX, 1e-9) << DRUM_ROWS[drum];
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HourMeterWindow, ::testing::ValuesIn(reading_cases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
