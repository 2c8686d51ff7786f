/*
 * Works out expected needle angles from pixel positions. Both interpolating functions start from
 * direction_deg and differ in how they wrap the turn to the second point.
 */
#include "tests/module_eval/dial_geometry.h"

#include <cmath>
#include <numbers>

namespace module_eval {

double direction_deg(Pixel pivot, Pixel point) {
    // Taking x first and flipping y puts 0 straight up with clockwise positive: pivot (154, 152)
    // and point (257, 125) give atan2(103, 27), about 75.3.
    const double deg = std::atan2(point.x - pivot.x, pivot.y - point.y) * 180.0 / std::numbers::pi;
    return deg < 0.0 ? deg + 360.0 : deg;
}

double along_deg(Pixel pivot, Pixel from, Pixel to, double fraction) {
    const double start = direction_deg(pivot, from);
    // remainder lies in [-180, 180]: 350 to 10 turns by 20, not -340.
    const double turn = std::remainder(direction_deg(pivot, to) - start, 360.0);
    return start + fraction * turn;
}

double clockwise_along_deg(Pixel pivot, Pixel from, Pixel to, double fraction) {
    const double start = direction_deg(pivot, from);
    // Adding 360 keeps fmod's argument positive, so equal directions turn by 0.
    const double turn = std::fmod(direction_deg(pivot, to) - start + 360.0, 360.0);
    return start + fraction * turn;
}

::testing::AssertionResult same_direction(double actual_deg, double expected_deg) {
    const double apart = std::remainder(actual_deg - expected_deg, 360.0);
    if (std::abs(apart) < 1e-9) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual_deg << " deg is " << apart << " deg away from " << expected_deg;
}

}  // namespace module_eval
