/*
 * Compares elements by the fields that reach pixels, and lists of elements pair by pair.
 */
#include "host/render/drawing_changes.h"

#include <algorithm>

namespace panelhost::render {

bool same_drawing(const ElementDisplay& a, const ElementDisplay& b) {
    if (!a.visible && !b.visible) return true;
    return a.visible == b.visible && a.dark == b.dark && a.kind == b.kind && a.bitmap == b.bitmap &&
           a.position == b.position && a.reference == b.reference && a.image_flags == b.image_flags &&
           a.shows == b.shows;
}

bool same_drawings(std::span<const ElementDisplay> a, std::span<const ElementDisplay> b) {
    // Order and length count: the same elements in another order, or one more, compare as
    // different.
    return std::ranges::equal(a, b, same_drawing);
}

}  // namespace panelhost::render
