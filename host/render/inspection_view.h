// A drawn window as it is looked at closely: enlarged, and with the mouse areas of its
// gauges outlined over it, each labelled with what the simulator shows over it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/engine/placement.h"
#include "host/render/cairo_handles.h"
#include "host/render/fonts.h"

namespace panelhost::render {

// Outline colours, 0x00RRGGBB: picked to stand out against instrument faces.
inline constexpr std::uint32_t OVERLAY_PARENT_RGB = 0x00E0FF;
inline constexpr std::uint32_t OVERLAY_CHILD_RGB = 0xFF30FF;

// Enlargement at most, a side of the image bounded as a window's is.
inline constexpr double MAX_INSPECTION_SCALE = 16.0;

struct OverlayArea {
    PIXBOX box;          // panel pixels
    bool parent;
    std::size_t depth;   // 0 for an outermost group
    SINT32 cursor;       // of a child; -1 for a group
    UINT32 help_id;      // the help id that holds over the area, 0 for none
};

// Every mouse area of the placement, groups before what they hold, where the engine
// hit-tests them.
std::vector<OverlayArea> overlay_areas(const Placement& placement);

// `frame` (RGB24) drawn `scale` times larger, whole pixels as blocks when the scale is a
// whole number, and `areas` outlined over it: each box's outermost pixels in its colour,
// a group's dashed over the areas', its label inside it. Labels go under every outline,
// so that nesting stays visible.
Surface inspection_image(cairo_surface_t* frame, double scale, std::span<const OverlayArea> areas, FontLibrary& fonts);

}  // namespace panelhost::render
