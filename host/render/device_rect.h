// Whole-pixel rectangles of a panel window: what is drawn again, and where.
#pragma once

#include <algorithm>

namespace panelhost::render {

struct DeviceRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    int right() const { return x + width; }
    int bottom() const { return y + height; }
};

inline DeviceRect intersection(const DeviceRect& a, const DeviceRect& b) {
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    return {x, y, std::min(a.right(), b.right()) - x, std::min(a.bottom(), b.bottom()) - y};
}

// The smallest rectangle holding both; an empty one adds nothing.
inline DeviceRect bounding_union(const DeviceRect& a, const DeviceRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

inline bool overlaps(const DeviceRect& a, const DeviceRect& b) { return !intersection(a, b).empty(); }

inline bool contains(const DeviceRect& outer, const DeviceRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

}  // namespace panelhost::render
