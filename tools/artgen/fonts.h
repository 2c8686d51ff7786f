// Typefaces of the instrument markings, found by family name through fontconfig.
#pragma once

#include <cairo.h>

namespace artgen {

enum class Typeface {
    figures,      // Liberation Sans Narrow Bold: scale figures
    legend,       // Liberation Sans: dial legends
    legend_bold,  // Liberation Sans Bold: instrument titles and lamp letters
};

// The size of the small legends (units, divisions, notes): capitals of about 7.5 px, the
// least a pilot reads at a glance.
inline constexpr double SMALL_LEGEND_PX = 10.5;

// The face for a typeface; throws when its family is not installed, so that no
// substitute font ever changes the artwork.
cairo_font_face_t* font_face(Typeface typeface);

// Font options that make glyph rendering independent of the machine's settings.
void set_fixed_font_options(cairo_t* cr);

}  // namespace artgen
