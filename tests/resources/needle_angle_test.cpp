// The angle at which the artwork generator places a mark for a value, region by region of
// a table, as the host turns the needle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "needle_angle.h"

namespace {

using artgen::CalibrationRow;
using artgen::needle_angle_deg;
using artgen::PixelPoint;

// Pixel y grows downward, so UP has the smaller y. Clockwise from UP about PIVOT the four points
// lie at 0, 90, 180 and 270 degrees.
constexpr PixelPoint PIVOT{100, 100};
constexpr PixelPoint UP{100, 0};
constexpr PixelPoint RIGHT{200, 100};
constexpr PixelPoint DOWN{100, 200};
constexpr PixelPoint LEFT{0, 100};

struct Case {
    const char* region;
    std::vector<CalibrationRow> table;
    double value;
    double angle_deg;
};

// The doubled rows at each end have no angle between them, so going on at their rate holds the
// needle still: -5 stays at 180 and 100 stays at 0.
const std::vector<CalibrationRow> HELD_AT_BOTH_ENDS{{DOWN, 0}, {DOWN, 10}, {LEFT, 20}, {UP, 30}, {UP, 31}};
// Half a turn over 500 units, with the larger value first. 1050 lies 750 below 1800, which makes
// 270 degrees.
const std::vector<CalibrationRow> HIGH_TO_LOW{{UP, 1800}, {DOWN, 1300}};

const Case CASES[] = {
    {"below the first row, doubled point", HELD_AT_BOTH_ENDS, -5, 180},
    {"between two rows on one point", HELD_AT_BOTH_ENDS, 5, 180},
    {"on a row", HELD_AT_BOTH_ENDS, 20, 270},
    {"between rows", HELD_AT_BOTH_ENDS, 15, 225},
    {"between rows, through straight up", HELD_AT_BOTH_ENDS, 25, 315},
    {"past the last row, doubled point", HELD_AT_BOTH_ENDS, 100, 0},
    {"stored high to low: rising value turns anticlockwise", HIGH_TO_LOW, 1550, 90},
    {"stored high to low: past the low end", HIGH_TO_LOW, 1050, 270},
    {"past the end: at the rate of the last two rows", {{UP, 0}, {RIGHT, 10}}, 20, 180},
    {"before the start: at the rate of the first two rows", {{UP, 0}, {RIGHT, 10}}, -10, 270},
    {"always clockwise, even the longer way round", {{UP, 0}, {LEFT, 10}}, 5, 135},
    {"one row", {{RIGHT, 50}}, 0, 90},
    {"no table: the value in degrees", {}, 30, 30},
    {"no table: negative values wrap", {}, -30, 330},
};

TEST(NeedleAngle, FollowsTheTableClockwiseFromRowToRow) {
    for (const Case& c : CASES) {
        // EXPECT_NEAR compares plain numbers, so 360 would fail where 0 is expected; the region
        // label tells which case broke.
        EXPECT_NEAR(needle_angle_deg(c.table, PIVOT, c.value), c.angle_deg, 1e-9) << c.region;
    }
}

}  // namespace
