// A double cut toward zero into 32 bits, as the levers and trim wheels send their
// positions. A plain conversion is undefined beyond the 32-bit range; here a value
// beyond it stops at the limit, and a value that is not a number reads as 0.
#pragma once

#include <limits>

#include "frame/gauge_records.h"

constexpr SINT32 saturating_cut(FLOAT64 value) {
    constexpr FLOAT64 highest = std::numeric_limits<SINT32>::max();
    constexpr FLOAT64 lowest = std::numeric_limits<SINT32>::min();
    if (!(value == value)) return 0;
    if (value >= highest) return std::numeric_limits<SINT32>::max();
    if (value <= lowest) return std::numeric_limits<SINT32>::min();
    return static_cast<SINT32>(value);
}
