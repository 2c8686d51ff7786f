// Needle angles from calibration tables, as the host turns a needle.
#pragma once

#include <span>

namespace artgen {

// A pixel of a background bitmap, origin at its top left.
struct PixelPoint {
    int x;
    int y;
};

// One calibration row: at this value the needle points from its position towards point.
struct CalibrationRow {
    PixelPoint point;
    double value;
};

// Direction of point seen from pivot, in degrees clockwise from straight up, in [0, 360).
double direction_deg(PixelPoint pivot, PixelPoint point);

// The angle, clockwise from straight up in [0, 360), at which a needle turning about pivot
// stands for value.
//
// From one stored row to the next the needle always turns clockwise, whichever way the
// values run, and between two rows its angle follows the value in proportion. A table
// stored from high to low therefore turns the needle anticlockwise as the value rises:
// with 1800 at 47° followed by 1300 at 133°, the value 1550 stands at 90°.
//   - Between rows: in proportion along the clockwise turn from one row to the next.
//   - A doubled point: two neighbouring rows on one point hold the needle still for every
//     value between theirs.
//   - Past either end: the needle goes on at the rate of the two nearest rows, so a doubled
//     point at an end holds it there for all values beyond.
//   - One row: the needle stands on that row's point whatever the value.
//   - No table at all: the value itself is the angle in degrees, clockwise.
double needle_angle_deg(std::span<const CalibrationRow> table, PixelPoint pivot, double value);

}  // namespace artgen
