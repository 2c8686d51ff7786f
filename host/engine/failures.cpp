/*
 * Folds the records whose key is on into one set of flags; the order of the rows makes no
 * difference.
 */
#include "host/engine/failures.h"

namespace panelhost {

FailureEffect failure_effect(std::span<const FAILURE_RECORD> rows, const std::set<SINT32>& keys_on) {
    FailureEffect effect;
    for (const FAILURE_RECORD& row : rows) {
        if (!keys_on.contains(row.key)) continue;
        switch (row.action) {
            case FAILURE_FREEZE: effect.frozen = true; break;
            case FAILURE_HIDE: effect.hidden = true; break;
            case FAILURE_REST: effect.at_rest = true; break;
            case FAILURE_DARK: effect.frozen = effect.dark = true; break;
            default: break;
        }
    }
    // Done after the loop, so that rest wins whichever row came first; a dark element at rest
    // stays dark.
    if (effect.at_rest) effect.frozen = false;
    return effect;
}

}  // namespace panelhost
