// Failures: keys the user switches on and off, and what an element's failure records
// make of them.
//
// What the actions do in this host, while a listed key is on:
//   0  freeze: the element keeps showing what it showed; its callbacks are not called
//   1  hide: the element is not drawn
//   2  rest: the element drops to rest, its callbacks not called: a needle to the low
//      end of its scale (its table's lowest value; 0 without a table), every other axis
//      to 0; a string keeps its text
//   3  failed: frozen as with 0, and drawn dark
// With several, hiding and darkness add up, and rest wins over freezing. Other action
// numbers have no effect.
#pragma once

#include <set>
#include <span>

#include "frame/gauge_records.h"

namespace panelhost {

enum FailureAction : SINT32 {
    FAILURE_FREEZE = 0,
    FAILURE_HIDE = 1,
    FAILURE_REST = 2,
    FAILURE_DARK = 3,
};

struct FailureEffect {
    bool frozen = false;
    bool hidden = false;
    bool at_rest = false;
    bool dark = false;

};

// `rows` without the terminating row.
FailureEffect failure_effect(std::span<const FAILURE_RECORD> rows, const std::set<SINT32>& keys_on);

}  // namespace panelhost
