// Where an element's pixels land, in its gauge's background pixels: the placement of
// its bitmap, and the box it can touch. Pure functions of what the element shows and
// of its bitmap sizes; the painter and the change tracking both use them.
//
// Conventions: a pixel (x, y) covers [x, x + 1) x [y, y + 1), so "a point of the
// bitmap on a point of the background" puts the two pixel centres on each other.
#pragma once

#include <optional>

#include <cairo.h>

#include "host/engine/element_display.h"

namespace panelhost::render {

struct Size {
    int width = 0;
    int height = 0;
};

struct Box {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
};

// The bitmap an element draws: its own, or an icon's frame; none for strings and
// hidden icons.
std::optional<UINT32> image_bitmap(const ElementDisplay& element);
// A moving image's or sprite's mask: the bitmap after its image.
std::optional<UINT32> mask_bitmap(const ElementDisplay& element);

// Bitmap pixels to background pixels. A needle turns clockwise about its reference point
// put on its position, by the turn its bitmap needs (needle_bitmap_turn_deg: pointing
// right with a table, upright without). A sprite's texture has its centre on the
// reference point (a point of the background) moved by the offset along the texture's
// own axes, is scaled by the texture scale and turns clockwise by its drawn angle about
// that point.
cairo_matrix_t image_matrix(const ElementDisplay& element, Size image);

// The part of the background the element may change: its image's bounds, or for a
// moving image or sprite its mask window; none when it draws nothing.
std::optional<Box> element_box(const ElementDisplay& element, Size image, Size mask);

// Through a matrix, the axis-aligned bounds of the box's four corners.
Box transformed_box(const cairo_matrix_t& matrix, const Box& box);

}  // namespace panelhost::render
