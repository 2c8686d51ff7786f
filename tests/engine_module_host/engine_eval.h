// Brisel_Engine driven through panelhost eval scripts, and the dial geometry that the
// expected needle directions are worked out from.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/module_eval/module_eval.h"

namespace engine_host {

using namespace module_eval;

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

// Two angles name the same direction, to within 1e-9 degrees.
::testing::AssertionResult same_direction(double actual_deg, double expected_deg);

std::string load_engine();

}  // namespace engine_host
