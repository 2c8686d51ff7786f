// Parts of the control gauges' panels: the panel plate, recesses, slots, lettering and
// lamps, drawn in one light from the upper left.
#pragma once

#include <cairo.h>

#include <string_view>

#include "dial.h"
#include "frame/gauge_records.h"

namespace artgen {

// A paint made lighter (factor above 1) or darker, each part kept within 255.
Rgb shade(Rgb colour, double factor);

void fill_rect(cairo_t* cr, double x, double y, double width_px, double height_px, Rgb colour);
void rounded_rect_path(cairo_t* cr, double x, double y, double width_px, double height_px, double radius_px);
void fill_rounded_rect(cairo_t* cr, double x, double y, double width_px, double height_px, double radius_px,
                       Rgb colour);

// The whole bitmap as the matt black panel the controls are set in.
void panel_plate(cairo_t* cr);
// A recess cut into the panel, its upper and left walls in shadow, the lower and right lit.
void recess(cairo_t* cr, PIXBOX box, double radius_px);
// A vertical lever slot, `width_px` wide, centred on x.
void lever_slot(cairo_t* cr, double centre_x, double top_y, double bottom_y, double width_px);

// White lettering on the panel, its inked box centred on the point.
void lettering(cairo_t* cr, Point centre, std::string_view text, double size_px);
// Lines of lettering centred on the point, `leading_px` apart.
void lettering_lines(cairo_t* cr, Point centre, std::initializer_list<std::string_view> lines, double size_px,
                     double leading_px);

inline constexpr int LAMP_PX = 28;
// A lamp in its ring, within a lamp-sized square at the top left of the drawing.
void lamp_ring(cairo_t* cr);
void lamp_lens(cairo_t* cr, Rgb highlight, Rgb colour);

}  // namespace artgen
