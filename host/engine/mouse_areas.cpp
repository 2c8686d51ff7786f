/*
 * Turns the nested mouse records into a flat list of boxes, each with the index of its parent, and
 * answers questions about a point by following those indices outwards. resolve_mouse_areas() comes
 * first. An area keeps only the index of its record, so a function that takes both areas and
 * records needs the same list the areas were resolved from.
 */
#include "host/engine/mouse_areas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace panelhost {

namespace {

bool fits_32_bits(std::int64_t n) { return n >= INT32_MIN && n <= INT32_MAX; }

// The right and lower edges are outside: x 10 with width 5 covers 10 to 14, and a box of width 0
// contains nothing. The sums cannot overflow for resolved boxes, whose far edges were checked to
// fit 32 bits.
bool contains(const PIXBOX& box, PIXPOINT point) {
    return point.x >= box.x && point.y >= box.y && point.x < box.x + box.width && point.y < box.y + box.height;
}

// Inside the area and inside every parent that encloses it.
bool reaches(std::span<const MouseArea> areas, std::size_t index, PIXPOINT point) {
    // A parent is listed before what it encloses, so the indices fall with each step and the walk
    // ends.
    for (std::optional<std::size_t> at = index; at; at = areas[*at].parent) {
        if (!contains(areas[*at].box, point)) return false;
    }
    return true;
}

}  // namespace

std::vector<MouseArea> resolve_mouse_areas(std::span<const MOUSERECT> records, PIXPOINT gauge_size) {
    std::vector<MouseArea> areas;
    std::vector<std::size_t> open;  // indices into `areas` of the open parents
    const PIXBOX gauge{0, 0, gauge_size.x, gauge_size.y};
    for (std::size_t i = 0; i < records.size(); ++i) {
        const MOUSERECT& record = records[i];
        // Records after the end mark are not looked at; a list without one ends with the span.
        if (record.type == MOUSE_END_OF_LIST) break;
        if (record.type == MOUSE_END_OF_PARENT) {
            if (open.empty()) throw std::invalid_argument("mouse record " + std::to_string(i) + " closes no group");
            open.pop_back();
            continue;
        }
        if (record.type != MOUSE_PARENT && record.type != MOUSE_CHILD) {
            throw std::invalid_argument("mouse record " + std::to_string(i) + " has unknown type " +
                                        std::to_string(record.type));
        }
        // Refers into `areas`, so it must not be used after the push_back below, which may move
        // the elements.
        const PIXBOX& outer = open.empty() ? gauge : areas[open.back()].box;
        PIXBOX box = outer;
        // A 0 x 0 parent takes the outer box whole and its own x and y are ignored; a 0 x 0 child
        // is placed as usual and is never hit. Otherwise the position is added to the outer one: a
        // child at (10, 20) in a parent at (100, 50) lands at (110, 70). The box is not clipped to
        // its parent; reaches() tests both.
        if (record.type != MOUSE_PARENT || record.box.width != 0 || record.box.height != 0) {
            // In 64 bits, so that a box the sums carry past 32 bits is refused, not wrapped.
            const std::int64_t x = std::int64_t{outer.x} + record.box.x;
            const std::int64_t y = std::int64_t{outer.y} + record.box.y;
            if (!fits_32_bits(x) || !fits_32_bits(y) || !fits_32_bits(x + record.box.width) ||
                !fits_32_bits(y + record.box.height)) {
                throw std::invalid_argument("mouse record " + std::to_string(i) + " has a box beyond 32-bit pixels");
            }
            box = {static_cast<SINT32>(x), static_cast<SINT32>(y), record.box.width, record.box.height};
        }
        // Depth is taken before a parent opens itself: an outermost parent gets 0, and a child
        // directly in it 1.
        areas.push_back({i, record.type, box, open.size(), open.empty() ? std::nullopt : std::optional(open.back())});
        if (record.type == MOUSE_PARENT) open.push_back(areas.size() - 1);
    }
    if (!open.empty()) throw std::invalid_argument("a mouse group is never closed");
    return areas;
}

std::optional<std::size_t> mouse_child_at(std::span<const MouseArea> areas, PIXPOINT point) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (areas[i].type != MOUSE_CHILD || !reaches(areas, i, point)) continue;
        // Strictly deeper, so that of two children at the same depth the first listed stays.
        if (!best || areas[i].depth > areas[*best].depth) best = i;
    }
    return best;
}

// Left of or above the box the result is negative: point (5, 8) in a box at (10, 2) gives (-5, 6).
// The subtraction is done in 64 bits and then clamped, so it cannot wrap.
PIXPOINT point_in_box(PIXPOINT point, const PIXBOX& box) {
    // A drag goes on outside the box, as far as a 32-bit point reaches.
    const auto held = [](std::int64_t n) { return static_cast<SINT32>(std::clamp<std::int64_t>(n, INT32_MIN, INT32_MAX)); };
    return {held(std::int64_t{point.x} - box.x), held(std::int64_t{point.y} - box.y)};
}

UINT32 area_help_id(std::span<const MouseArea> areas, std::span<const MOUSERECT> records, std::size_t area) {
    for (std::optional<std::size_t> at = area; at; at = areas[*at].parent) {
        const MOUSERECT& record = records[areas[*at].record];
        // A help id on a child record is passed over; the search goes on with its parent.
        if (areas[*at].type == MOUSE_PARENT && record.help_id != 0) return record.help_id;
    }
    return 0;
}

// Each axis scales by placed size over background size: with a background 200 wide drawn 100 wide,
// x 50 becomes 25 and x 51, at 25.5, rounds to 26. An axis whose background is 0 or less is left
// unscaled, which also avoids dividing by zero.
PIXBOX box_in_panel(const PIXBOX& box, const PIXBOX& placed, PIXPOINT background) {
    const auto scaled = [](int gauge_px, int placed_px, int background_px) {
        return background_px > 0
                   ? static_cast<SINT32>(std::lround(static_cast<double>(gauge_px) * placed_px / background_px))
                   : gauge_px;
    };
    return {placed.x + scaled(box.x, placed.width, background.x), placed.y + scaled(box.y, placed.height, background.y),
            scaled(box.width, placed.width, background.x), scaled(box.height, placed.height, background.y)};
}

MouseHover mouse_hover_at(std::span<const MouseArea> areas, std::span<const MOUSERECT> records, PIXPOINT point) {
    MouseHover hover;
    hover.child = mouse_child_at(areas, point);
    if (hover.child) hover.cursor = records[areas[*hover.child].record].cursor;
    // Searched apart from the child, since a point can lie in a parent with a help id where no
    // child is. A deeper parent without a help id does not hide an outer one that has one.
    std::optional<std::size_t> help_area;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const UINT32 help = records[areas[i].record].help_id;
        if (areas[i].type != MOUSE_PARENT || help == 0 || !reaches(areas, i, point)) continue;
        if (!help_area || areas[i].depth > areas[*help_area].depth) help_area = i;
    }
    if (help_area) hover.help_id = records[areas[*help_area].record].help_id;
    return hover;
}

}  // namespace panelhost
