// The dial geometry that expected needle directions are worked out from, independently
// of the host's own needle rule.
#pragma once

#include <gtest/gtest.h>

namespace module_eval {

struct Pixel {
    int x;
    int y;
};

// Direction of `point` seen from `pivot` in a background's pixels (y grows downward),
// in degrees clockwise from straight up, in [0, 360).
double direction_deg(Pixel pivot, Pixel point);

// The direction `fraction` of the way along the shorter turn from the direction of
// `from` to that of `to`, both about `pivot`; outside [0, 1] it goes on at the same rate.
double along_deg(Pixel pivot, Pixel from, Pixel to, double fraction);

// The same along the clockwise turn, however far round it goes: for dials whose scale
// passes the long way round from one point to the other.
double clockwise_along_deg(Pixel pivot, Pixel from, Pixel to, double fraction);

// Two angles name the same direction, to within 1e-9 degrees.
::testing::AssertionResult same_direction(double actual_deg, double expected_deg);

}  // namespace module_eval
