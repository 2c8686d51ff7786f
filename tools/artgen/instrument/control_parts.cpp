/*
 * Draws the shared pieces of the control panels with cairo, from plain filled shapes up to
 * recesses, slots, lettering and lamps. Depth comes from stacking flat fills: a lit shape, a
 * shadow shape one pixel shorter each way, then the dark floor, so the order of the fills matters.
 * The path helper leaves its path on the context for the caller to fill. Lamps are drawn about the
 * middle of a square at the origin, so a caller moves the origin to place them.
 */
#include "control_parts.h"

#include <algorithm>
#include <cstdint>
#include <numbers>

#include "paint.h"

namespace artgen {

namespace {

constexpr Rgb PANEL{24, 24, 26};
constexpr Rgb RECESS_FLOOR{10, 10, 11};
constexpr Rgb RECESS_SHADOW{4, 4, 5};
constexpr Rgb RECESS_LIT_EDGE{70, 70, 74};

}  // namespace

// Fractions are cut off, not rounded: 92 at 0.6 gives 55. Nothing bounds a part from below, so the
// factor must not be negative.
Rgb shade(Rgb colour, double factor) {
    const auto part = [factor](std::uint8_t channel) {
        return static_cast<std::uint8_t>(std::min(255.0, channel * factor));
    };
    return {part(colour.r), part(colour.g), part(colour.b)};
}

void fill_rect(cairo_t* cr, double x, double y, double width_px, double height_px, Rgb colour) {
    cairo_rectangle(cr, x, y, width_px, height_px);
    set_colour(cr, colour);
    cairo_fill(cr);
}

void rounded_rect_path(cairo_t* cr, double x, double y, double width_px, double height_px, double radius_px) {
    constexpr double quarter = std::numbers::pi / 2.0;
    // Without a new sub-path, cairo would join any earlier current point to the first arc. The
    // straight sides come from cairo linking one arc's end to the next one's start.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width_px - radius_px, y + radius_px, radius_px, -quarter, 0.0);
    cairo_arc(cr, x + width_px - radius_px, y + height_px - radius_px, radius_px, 0.0, quarter);
    cairo_arc(cr, x + radius_px, y + height_px - radius_px, radius_px, quarter, 2.0 * quarter);
    cairo_arc(cr, x + radius_px, y + radius_px, radius_px, 2.0 * quarter, 3.0 * quarter);
    cairo_close_path(cr);
}

void fill_rounded_rect(cairo_t* cr, double x, double y, double width_px, double height_px, double radius_px,
                       Rgb colour) {
    rounded_rect_path(cr, x, y, width_px, height_px, radius_px);
    set_colour(cr, colour);
    cairo_fill(cr);
}

void panel_plate(cairo_t* cr) {
    set_colour(cr, PANEL);
    cairo_paint(cr);
}

void recess(cairo_t* cr, PIXBOX box, double radius_px) {
    fill_rounded_rect(cr, box.x - 1.0, box.y - 1.0, box.width + 2.0, box.height + 2.0, radius_px + 1.0, RECESS_LIT_EDGE);
    // One pixel narrower and lower than the fill before it, which leaves the lit edge showing at
    // the right and bottom.
    fill_rounded_rect(cr, box.x - 1.0, box.y - 1.0, box.width + 1.0, box.height + 1.0, radius_px + 1.0, RECESS_SHADOW);
    fill_rounded_rect(cr, box.x, box.y, box.width, box.height, radius_px, RECESS_FLOOR);
}

void lever_slot(cairo_t* cr, double centre_x, double top_y, double bottom_y, double width_px) {
    const double half = width_px / 2.0;
    fill_rounded_rect(cr, centre_x - half - 1.0, top_y - 1.0, width_px + 2.0, bottom_y - top_y + 2.0, half + 1.0,
                      RECESS_LIT_EDGE);
    fill_rounded_rect(cr, centre_x - half - 1.0, top_y - 1.0, width_px + 1.0, bottom_y - top_y + 1.0, half + 1.0,
                      RECESS_SHADOW);
    fill_rounded_rect(cr, centre_x - half, top_y, width_px, bottom_y - top_y, half, paint::drawn_black);
}

void lettering(cairo_t* cr, Point centre, std::string_view text, double size_px) {
    centred_text(cr, centre, text, Typeface::legend_bold, size_px, paint::marking);
}

void lettering_lines(cairo_t* cr, Point centre, std::initializer_list<std::string_view> lines, double size_px,
                     double leading_px) {
    double y = centre.y - leading_px * (static_cast<double>(lines.size()) - 1.0) / 2.0;
    for (std::string_view line : lines) {
        lettering(cr, {centre.x, y}, line, size_px);
        y += leading_px;
    }
}

void lamp_ring(cairo_t* cr) {
    const Point centre{LAMP_PX / 2.0, LAMP_PX / 2.0};
    fill_lit_ring(cr, centre, 9.5, 13.5, {{170, 170, 176}, {92, 92, 98}, {36, 36, 41}});
    // Reaches past the ring's inner edge at 9.5, and leaves a thin dark gap around the lens of
    // radius 9.
    fill_circle(cr, centre, 9.8, paint::drawn_black);
}

void lamp_lens(cairo_t* cr, Rgb highlight, Rgb colour) {
    const Point centre{LAMP_PX / 2.0, LAMP_PX / 2.0};
    fill_dome(cr, centre, 9.0, highlight, colour, shade(colour, 0.6));
}

}  // namespace artgen
