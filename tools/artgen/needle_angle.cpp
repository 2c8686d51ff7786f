/*
 * Turns a gauge value into a needle angle by finding the table segment for the value, adding up
 * the clockwise turns that lead to it and interpolating within it. Directions come from pixel
 * positions, and each result is wrapped into one full turn.
 */
#include "needle_angle.h"

#include <cmath>
#include <numbers>

namespace artgen {

namespace {

// std::fmod keeps the sign of its argument, so -30 stays -30 and needs a full turn added to give
// 330.
double wrapped_deg(double angle_deg) {
    const double wrapped = std::fmod(angle_deg, 360.0);
    return wrapped < 0.0 ? wrapped + 360.0 : wrapped;
}

}  // namespace

double direction_deg(PixelPoint pivot, PixelPoint point) {
    const double right_px = point.x - pivot.x;
    // Pixel rows count downwards, hence the reversed subtraction.
    const double up_px = pivot.y - point.y;
    return wrapped_deg(std::atan2(right_px, up_px) * 180.0 / std::numbers::pi);
}

double needle_angle_deg(std::span<const CalibrationRow> table, PixelPoint pivot, double value) {
    if (table.empty()) return wrapped_deg(value);
    if (table.size() == 1) return direction_deg(pivot, table.front().point);

    const bool rising = table.back().value >= table.front().value;
    const auto before = [rising](double a, double b) { return rising ? a < b : a > b; };

    // The segment that holds the value, or the end segment nearest to it.
    std::size_t segment = 0;
    while (segment + 2 < table.size() && !before(value, table[segment + 1].value)) ++segment;

    // Angles accumulated clockwise from the first row, so that a turn through straight up
    // stays continuous.
    double start_deg = direction_deg(pivot, table.front().point);
    for (std::size_t row = 0; row < segment; ++row) {
        // From 350° to 10° the difference is -340, which wraps to a clockwise turn of 20.
        start_deg += wrapped_deg(direction_deg(pivot, table[row + 1].point) -
                                 direction_deg(pivot, table[row].point));
    }
    const CalibrationRow& from = table[segment];
    const CalibrationRow& to = table[segment + 1];
    // Equal values would make the fraction below divide by zero.
    if (from.value == to.value) return wrapped_deg(start_deg);
    const double turn_deg = wrapped_deg(direction_deg(pivot, to.point) - direction_deg(pivot, from.point));
    const double fraction = (value - from.value) / (to.value - from.value);
    return wrapped_deg(start_deg + fraction * turn_deg);
}

}  // namespace artgen
