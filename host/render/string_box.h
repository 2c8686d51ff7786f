// A string element's box drawn into an image of its own: its text in its font and
// colours, sized to fit the box, which the renderer keeps until the text changes.
#pragma once

#include <string>

#include "host/engine/element_display.h"
#include "host/render/cairo_handles.h"
#include "host/render/fonts.h"

namespace panelhost::render {

// Text-format flags this host lays strings out by.
inline constexpr FLAGS32 TEXT_CENTRE = 0x1;
inline constexpr FLAGS32 TEXT_RIGHT = 0x2;
inline constexpr FLAGS32 TEXT_MIDDLE = 0x4;
inline constexpr FLAGS32 TEXT_BOTTOM = 0x8;

struct RGB {
    double red;
    double green;
    double blue;
};

// COLORREF is 0x00BBGGRR.
RGB colour_of(COLORREF colour);

// Module texts are single bytes in the Windows Western code page; cairo takes UTF-8.
std::string utf8_of_western(const std::string& text);

struct TextFit {
    double size;           // font size in gauge pixels
    double x, baseline_y;  // where the text starts, in the box's gauge pixels
};

// The largest size at which `chars` characters (or the text, if wider) fit the box's
// width and one line fits its height, placed by the format flags. `context` has the
// face set; its font options become unhinted, so that sizes scale exactly.
TextFit fit_text(cairo_t* context, const StringShows& string);

// The box at `scale_x` by `scale_y` device pixels per gauge pixel.
Surface draw_string_box(FontLibrary& fonts, const StringShows& string, FLAGS32 image_flags, bool dark, double scale_x,
                        double scale_y);

}  // namespace panelhost::render
