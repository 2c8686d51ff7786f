/*
 * Checks the way from a value to a drawn needle: a calibration table turns the value into an
 * angle, a sweep limits how far the needle moves per update, and the bitmap is turned to match.
 * Angles are degrees clockwise from straight up. Those from the table are unwrapped and may pass
 * 360 or fall below 0, so tests that compare directions go through normalized_angle_deg first.
 * Dial holds a table for repeated questions and must agree with dial_angle_deg, which takes the
 * table on each call.
 */
#include "host/engine/needle_angle.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace panelhost {
namespace {

struct DialCase {
    std::string region;
    std::vector<CalibrationRow> rows;  // value, angle of the row's point
    FLOAT64 value;
    FLOAT64 expected_deg;  // as shown, [0, 360)
};

const std::vector<CalibrationRow> QUARTER = {{0, 0}, {10, 90}};
// Doubled rows share an angle while their values differ, which makes a flat span: the needle
// stands still from 0 to 10, and keeps still below 0, as the end span's rate of 0 carries on.
const std::vector<CalibrationRow> DOUBLED_FIRST = {{0, 30}, {10, 30}, {20, 120}};
const std::vector<CalibrationRow> DOUBLED_LAST = {{0, 0}, {10, 90}, {20, 90}};
// Rows are joined clockwise in table order, so 80 counts as 440 here; value 5 gives 395, shown as
// 35.
const std::vector<CalibrationRow> ACROSS_NORTH = {{0, 350}, {10, 80}};          // steps clockwise through 0
// Clockwise from 300 to 60 is 120 degrees, so the low row sits at 420 unwrapped. Value 10 is nine
// tenths of the way there: 300 + 108 = 408, shown as 48.
const std::vector<CalibrationRow> HIGH_TO_LOW = {{100, 300}, {0, 60}};          // rising value turns anticlockwise
// From 105 clockwise to 75 the unwrapped end is 435, so value -50, a quarter along, gives 105 +
// 82.5 = 187.5. Taking the shorter way round would swing the needle through the wrong side.
const std::vector<CalibrationRow> LONG_WAY = {{-100, 105}, {100, 75}};          // a 330-degree step, as on a VSI
// Doubled points at both ends; the last two rows point straight up, at 360 unwrapped.
const std::vector<CalibrationRow> HELD_AT_BOTH_ENDS = {{0, 180}, {10, 180}, {20, 270}, {30, 0}, {31, 0}};

TEST(DialAngle, FollowsTheTableInEveryRegion) {
    const std::vector<DialCase> cases = {
        {"on the first row", QUARTER, 0, 0},
        {"between rows", QUARTER, 5, 45},
        {"on the last row", QUARTER, 10, 90},
        {"past the first row, at the first two rows' rate", QUARTER, -5, 315},
        {"past the last row, at the last two rows' rate", QUARTER, 20, 180},
        {"doubled first rows hold up to the second row", DOUBLED_FIRST, 5, 30},
        {"doubled first rows hold past the first end", DOUBLED_FIRST, -50, 30},
        {"after doubled first rows the table goes on", DOUBLED_FIRST, 15, 75},
        {"doubled last rows hold between them", DOUBLED_LAST, 15, 90},
        {"doubled last rows hold past the last end", DOUBLED_LAST, 1000, 90},
        {"a step through straight up stays clockwise", ACROSS_NORTH, 5, 35},
        {"high to low: half way", HIGH_TO_LOW, 50, 0},
        {"high to low: rising from the low row turns anticlockwise", HIGH_TO_LOW, 10, 48},
        {"high to low: past the high end", HIGH_TO_LOW, 150, 240},
        {"high to low: past the low end", HIGH_TO_LOW, -50, 120},
        {"on a row between two others", HELD_AT_BOTH_ENDS, 20, 270},
        {"held past the last of several rows", HELD_AT_BOTH_ENDS, 100, 0},
        {"a long-way-round step passes the far side", LONG_WAY, 0, 270},
        {"a long-way-round step, a quarter along", LONG_WAY, -50, 187.5},
        {"no table: the value in degrees, clockwise", {}, 30, 30},
        {"no table: a negative value turns anticlockwise", {}, -30, 330},
        {"no table: past a full turn", {}, 725, 5},
        {"one row points at it whatever the value", {{50, 200}}, -1e6, 200},
    };
    for (const DialCase& c : cases) {
        // Normalizing first lets a case state the direction seen on the dial, whatever number of
        // turns the unwrapped angle holds.
        EXPECT_NEAR(normalized_angle_deg(dial_angle_deg(c.rows, c.value)), c.expected_deg, 1e-9) << c.region;
    }
}

// A dial asked again and again (as a needle asks it each update) gives for every value
// what a dial asked once gives, to the bit, whichever span it was asked about before:
// values on shared rows, beyond both ends, moving back and forth, not numbers, and beyond
// an end again with a turn too large to be finite.
TEST(DialAngle, AskedInAnyOrderGivesWhatItGivesAskedOnce) {
    const std::vector<std::pair<std::string, std::vector<CalibrationRow>>> tables = {
        {"rising", {{0, 350}, {10, 80}, {20, 90}, {30, 170}, {40, 300}}},
        {"falling", {{40, 300}, {30, 170}, {20, 90}, {10, 80}, {0, 350}}},
        {"two rows", QUARTER},
        {"doubled rows", HELD_AT_BOTH_ENDS},
        {"values back and forth", {{0, 0}, {20, 90}, {10, 180}, {30, 270}}},
    };
    constexpr FLOAT64 INF = std::numeric_limits<FLOAT64>::infinity();
    // The order matters: 12 is asked before and after NaN and infinity, and 100 before and after
    // 1e308, so an answer that disturbs what the dial keeps shows up in the next one. On the
    // two-row table 1e308 turns 9 degrees per unit, which overflows.
    const std::vector<FLOAT64> values = {5,  15, 10, 10, 20, 9.999, 35, 40, 40.5, 100, 40, 30, 0, -0.0, -7,
                                         0,  25, 31, 29, 12, std::nan(""), 12, INF, 12, -INF, 1e308, -1e308, 30, 20,
                                         100, 1e308, 100, -7, -1e308, -7};
    for (const auto& [name, rows] : tables) {
        // One Dial serves the whole list of values; building it inside the inner loop would drop
        // whatever it carries from one question to the next.
        const Dial dial(rows);
        for (const FLOAT64 value : values) {
            const FLOAT64 asked_once = dial_angle_deg(rows, value);
            const FLOAT64 asked_again = dial.angle_deg(value);
            // NaN never equals itself, so two NaN answers are accepted separately. == also takes 0
            // and -0 as equal, which is why the next test compares bits.
            EXPECT_TRUE(asked_again == asked_once || (std::isnan(asked_again) && std::isnan(asked_once)))
                << name << " at " << value << ": " << asked_again << ", asked once " << asked_once;
        }
    }
}

// A card or knob turned by its callback takes its value as its angle, to the bit: -0 too.
TEST(DialAngle, WithoutATableTheValueIsTheAngleToTheBit) {
    const Dial card{std::vector<CalibrationRow>{}};
    for (const FLOAT64 value : {0.0, -0.0, 5e-324, -5e-324, 30.0, -725.5, 1e300, -1e300}) {
        // 5e-324 is the smallest positive double, so even a slight rounding step on the way
        // through would lose it.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(card.angle_deg(value)), std::bit_cast<std::uint64_t>(value)) << value;
    }
}

TEST(DialAngle, AValueWithoutAFiniteAngleRestsAtTheTablesEnd) {
    constexpr FLOAT64 INF = std::numeric_limits<FLOAT64>::infinity();
    constexpr FLOAT64 NOT_A_NUMBER = std::numeric_limits<FLOAT64>::quiet_NaN();
    // The rate is 9e301 degrees per unit, so 1e10 units would turn 9e311 degrees, beyond the
    // largest double of about 1.8e308.
    const std::vector<CalibrationRow> STEEP = {{0, 0}, {1e-300, 90}};  // 1e10 past its end turns an infinity
    // Infinity goes to the row with the highest value, not to the last in the list: 300 for
    // HIGH_TO_LOW, whose first row is the highest. The span from -1e308 to 1e308 is itself too
    // wide for a double, yet a value on its last row must still get that row's angle.
    const std::vector<DialCase> cases = {
        {"infinity: the highest row", QUARTER, INF, 90},
        {"minus infinity: the lowest row", QUARTER, -INF, 0},
        {"NaN: the lowest row", QUARTER, NOT_A_NUMBER, 0},
        {"high to low, infinity: the row of the highest value", HIGH_TO_LOW, INF, 300},
        {"high to low, minus infinity", HIGH_TO_LOW, -INF, 60},
        {"a finite value whose turn overflows", STEEP, 1e10, 90},
        {"a finite value whose turn overflows the other way", STEEP, -1e10, 0},
        {"a value on a span wider than the largest number", {{-1e308, 0}, {1e308, 90}}, 1e308, 90},
        {"no table, infinity", {}, INF, 0},
        {"no table, NaN", {}, NOT_A_NUMBER, 0},
        {"a table of NaN values", {{NOT_A_NUMBER, 40}, {NOT_A_NUMBER, 80}}, 5, 40},
    };
    for (const DialCase& c : cases) {
        const FLOAT64 angle = dial_angle_deg(c.rows, c.value);
        ASSERT_TRUE(std::isfinite(angle)) << c.region;
        EXPECT_NEAR(normalized_angle_deg(angle), c.expected_deg, 1e-9) << c.region;
    }
}

TEST(DialAngle, IsContinuousAcrossAFullTurn) {
    // The unwrapped angle grows on past 360, so a sweep can follow it without jumping.
    const std::vector<CalibrationRow> rows = {{0, 270}, {10, 0}, {20, 90}};
    // Unwrapped, the rows stand at 270, 360 and 450, so 15 lies at 405. The result is compared
    // without normalizing, since 45 would point the same way but break the sweep.
    EXPECT_NEAR(dial_angle_deg(rows, 15), 405, 1e-9);
}

struct SweepCase {
    std::string region;
    FLOAT64 shown_deg;
    FLOAT64 goal_deg;
    SINT32 max_degrees_per_tick;
    FLOAT64 expected_deg;
};

// A limit of 0 means no limit. In the last case the goal is 20 ahead, so the needle moves to 356;
// had the goal been wrapped to 10, it would look 340 behind and the needle would turn back.
TEST(SweptAngle, TurnsAtMostTheLimitPerUpdate) {
    const std::vector<SweepCase> cases = {
        {"far ahead: one limit clockwise", 0, 30, 6, 6},
        {"far behind: one limit anticlockwise", 0, -30, 6, -6},
        {"within the limit: all the way", 0, 4, 6, 4},
        {"no limit: all the way", 0, 300, 0, 300},
        {"unwrapped past 360: on along the dial, not back", 350, 370, 6, 356},
    };
    for (const SweepCase& c : cases) {
        EXPECT_DOUBLE_EQ(swept_angle_deg(c.shown_deg, c.goal_deg, c.max_degrees_per_tick), c.expected_deg) << c.region;
    }
}

struct NormalizeCase {
    std::string region;
    FLOAT64 angle_deg;
    FLOAT64 expected_deg;
};

TEST(NormalizedAngle, WrapsIntoOneTurnFromZeroUpToButNotIncluding360) {
    // Results are compared exactly, without a tolerance. Adding 360 to -1e-17 rounds to 360
    // itself, because doubles near there lie about 5.7e-14 apart, and as 360 is outside the range
    // that result has to become 0.
    const std::vector<NormalizeCase> cases = {
        {"0 stays", 0, 0},
        {"within the turn: the very same value", 123.456789, 123.456789},
        {"just below 360 stays", std::nextafter(360.0, 0.0), std::nextafter(360.0, 0.0)},
        {"360 is 0", 360, 0},
        {"past one turn", 450, 90},
        {"several turns", 3 * 360 + 10.5, 10.5},
        {"below 0", -90, 270},
        {"a whisker below 0 rounds to 360, so 0", -1e-17, 0},
        {"a whisker past 360", std::nextafter(360.0, 400.0), std::nextafter(360.0, 400.0) - 360},
        {"just below two turns", std::nextafter(720.0, 0.0), std::nextafter(720.0, 0.0) - 360},
        {"two turns is 0", 720, 0},
        {"just above a turn below 0", std::nextafter(-360.0, 0.0), std::nextafter(-360.0, 0.0) + 360},
        {"a turn below 0 is 0", -360, 0},
        {"more than a turn below 0", -370, 350},
    };
    for (const NormalizeCase& c : cases) EXPECT_EQ(normalized_angle_deg(c.angle_deg), c.expected_deg) << c.region;
    // NaN passes through here; giving an unusable value a finite angle is the work of
    // dial_angle_deg.
    EXPECT_TRUE(std::isnan(normalized_angle_deg(std::nan(""))));
}

TEST(PointAngle, IsClockwiseFromStraightUpInScreenPixels) {
    // Screen y grows downwards, so (151, 18) lies above the pivot and counts as 0 degrees.
    const PIXPOINT pivot{151, 151};
    EXPECT_DOUBLE_EQ(point_angle_deg(pivot, {151, 18}), 0.0);
    EXPECT_DOUBLE_EQ(point_angle_deg(pivot, {200, 151}), 90.0);
    EXPECT_DOUBLE_EQ(point_angle_deg(pivot, {151, 200}), 180.0);
    EXPECT_DOUBLE_EQ(point_angle_deg(pivot, {100, 151}), 270.0);
    // The point is 71 left of the pivot and 91 above it; atan(71 / 91) is about 37.96 degrees, and
    // 360 less that is 322.04.
    EXPECT_NEAR(point_angle_deg(pivot, {80, 60}), 322.0, 0.05);  // the airspeed dial's 260-knot row
}

struct BitmapTurnCase {
    const char* label;
    std::size_t table_rows;
    FLOAT64 angle_deg;
    FLOAT64 turn_deg;  // clockwise, of the bitmap as drawn
};
// GoogleTest finds this overload by the argument's type and prints the label for a failed case
// instead of the struct's raw bytes.
void PrintTo(const BitmapTurnCase& c, std::ostream* out) { *out << c.label; }

class NeedleBitmapTurn : public ::testing::TestWithParam<BitmapTurnCase> {};

TEST_P(NeedleBitmapTurn, PointingRightWithATableUprightWithout) {
    const BitmapTurnCase& c = GetParam();
    // With a table the bitmap is drawn pointing right, already at 90 degrees, so the turn is the
    // angle less 90: 200 gives 110. The turn is not wrapped, so 0 gives -90 and not 270.
    EXPECT_EQ(needle_bitmap_turn_deg(needle_bitmap(c.table_rows), c.angle_deg), c.turn_deg);
}

// The labels become part of the test names, which may hold only letters, digits and underscores
// and must differ from one another.
INSTANTIATE_TEST_SUITE_P(Cases, NeedleBitmapTurn,
                         ::testing::Values(BitmapTurnCase{"table_up_turns_back_a_quarter", 2, 0.0, -90.0},
                                           BitmapTurnCase{"table_at_3_oclock_as_drawn", 2, 90.0, 0.0},
                                           BitmapTurnCase{"one_row_is_a_table", 1, 200.0, 110.0},
                                           BitmapTurnCase{"no_table_up_as_drawn", 0, 0.0, 0.0},
                                           BitmapTurnCase{"no_table_turns_by_its_angle", 0, 30.0, 30.0},
                                           BitmapTurnCase{"no_table_past_3_oclock", 0, 270.0, 270.0}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace panelhost
