// What the bits of an element's image flags mean when this host draws it. The other
// bits of the data have no drawing meaning here (see docs/rendering.md).
#pragma once

#include "frame/gauge_records.h"

namespace panelhost::render {

// Black pixels of the bitmap let what lies below show; without it black is drawn black.
inline constexpr FLAGS32 IMAGE_TRANSPARENT = 0x1;
// A string fills its box with its background colour before its text; without it the
// text stands on what lies below.
inline constexpr FLAGS32 IMAGE_ERASE = 0x2;
// The element gives its own light (a lamp, a lit readout): drawn dark, it goes out and
// is not drawn, so that the unlit art beneath shows; other dark elements are dimmed.
inline constexpr FLAGS32 IMAGE_BRIGHT = 0x4;
// An element that turns or slides (needle, slider, moving image, sprite) is filtered
// bilinearly, with soft edges; without it each pixel takes the nearest bitmap pixel.
inline constexpr FLAGS32 IMAGE_SMOOTH = 0x80;

constexpr bool has_flag(FLAGS32 flags, FLAGS32 flag) { return (flags & flag) != 0; }

}  // namespace panelhost::render
