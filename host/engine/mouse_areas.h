// Mouse areas: the flat record list resolved to boxes in the gauge's pixels, and hit
// testing over it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "frame/gauge_records.h"

namespace panelhost {

struct MouseArea {
    std::size_t record;   // index into the gauge's mouse list
    MOUSE_RECORD_TYPE type;
    PIXBOX box;           // in the gauge's pixels
    std::size_t depth;    // 0 for the outermost parent
    std::optional<std::size_t> parent;  // index into the resolved list
};

// Parents and children only, in stored order. Each box is relative to its enclosing
// parent's; a parent of size 0 x 0 stands for the whole box it sits in (at the top,
// the whole gauge). Throws std::invalid_argument when groups do not balance or a box
// reaches past 32-bit pixels.
std::vector<MouseArea> resolve_mouse_areas(std::span<const MOUSERECT> records, PIXPOINT gauge_size);

// The child that acts at `point`: among the children whose box, and every enclosing
// parent's box, contains the point, the most deeply nested one, and of those the first
// listed. Returns an index into `areas`.
std::optional<std::size_t> mouse_child_at(std::span<const MouseArea> areas, PIXPOINT point);

struct MouseHover {
    SINT32 cursor = -1;   // the acting child's cursor, -1 over no child
    UINT32 help_id = 0;   // the innermost parent containing the point with a help id
    std::optional<std::size_t> child;
};

// The help id of area `area`: its own when it is a parent that has one, else that of the
// innermost enclosing parent that has one; 0 when none has.
UINT32 area_help_id(std::span<const MouseArea> areas, std::span<const MOUSERECT> records, std::size_t area);

// A box in a gauge's pixels as its placement shows it in panel pixels: the gauge's
// background of `background` pixels drawn into `placed`.
PIXBOX box_in_panel(const PIXBOX& box, const PIXBOX& placed, PIXPOINT background);

MouseHover mouse_hover_at(std::span<const MouseArea> areas, std::span<const MOUSERECT> records, PIXPOINT point);

// A point in the gauge's pixels, relative to an area's box, held within 32 bits.
PIXPOINT point_in_box(PIXPOINT point, const PIXBOX& box);

}  // namespace panelhost
