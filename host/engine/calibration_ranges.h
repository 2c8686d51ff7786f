// The values a gauge's records are calibrated for, token by token: the span of a
// needle's table, a moving image's travel from its minimum to its maximum, and the
// values that show an icon's first to last frame. Slider, sprite and string records say
// nothing of their ranges, nor does a gauge callback that reads a token itself.
#pragma once

#include <map>
#include <set>
#include <span>

#include "host/engine/element_tree.h"

namespace panelhost {

struct ValueRange {
    FLOAT64 low;
    FLOAT64 high;  // above low: a range of one value says nothing
};

// By token number, as the records store it; a token calibrated by several elements
// spans them all.
std::map<SINT32, ValueRange> calibration_ranges(std::span<const TreeElement> elements);

// Every failure key the elements list.
std::set<SINT32> failure_keys(std::span<const TreeElement> elements);

}  // namespace panelhost
