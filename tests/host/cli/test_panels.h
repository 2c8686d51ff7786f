// Panels of the render tests' gauges for the verbs that draw; their tokens and colours
// are in render_test_gauges.h.
#pragma once

#include <string>

#include "tests/host/render/test_gauges/render_test_gauges.h"

namespace panelhost::cli {

using namespace render_test_gauges;

// "Needle_Dial" alone: a 40 x 40 blue face, the needle's white pointer turning about
// (20, 20) by token 900 in degrees.
inline const std::string DIAL_PANEL =
    "[Window00]\n"
    "size=40,40\n"
    "gauge00=render_test_gauges!Needle_Dial, 0, 0\n";

}  // namespace panelhost::cli
