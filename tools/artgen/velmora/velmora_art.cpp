// Bitmaps of the airspeed module: the dial, the needle and the overlay with the coloured
// range marks.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "airspeed_module/velmora.h"
#include "artwork.h"
#include "dial.h"
#include "fonts.h"
#include "paint.h"
#include "resources/velmora/velmora_bitmaps.h"

namespace artgen {

namespace {

constexpr int DIAL_SIZE_PX = 302;
const Scale SPEED_SCALE{VELMORA_NEEDLE_POSITION, VELMORA_SPEED_TABLE};

// Range marks of the overlay: angles about the dial centre, the needle position.
struct RangeArc {
    double from_deg;
    double to_deg;
};
constexpr RangeArc FLAP_RANGE{69.0, 171.0};      // white
constexpr RangeArc NORMAL_RANGE{78.0, 285.0};    // green
constexpr RangeArc CAUTION_RANGE{284.0, 306.0};  // yellow
constexpr RangeArc NEVER_EXCEED{305.0, 308.0};   // red
constexpr double RANGE_INNER_RADIUS_PX = 114.0;
constexpr double RANGE_OUTER_RADIUS_PX = 136.0;

constexpr double BEZEL_INNER_RADIUS_PX = 144.0;
constexpr double BEZEL_OUTER_RADIUS_PX = 151.0;
// The marks stand inside the coloured arcs, their outer ends on the arcs' inner edge.
constexpr double MARK_OUTER_RADIUS_PX = RANGE_INNER_RADIUS_PX;
constexpr double FIGURED_MARK_LENGTH_PX = 13.0;
constexpr double FIGURE_SIZE_PX = 17.0;
constexpr double FIGURE_GAP_PX = 2.5;
// The table has no rows between 200 and 260, where the caution range lies.
constexpr double IN_BETWEEN_FIGURES_KT[] = {220.0, 240.0};

// A figure stands inside its mark, the near edge of its ink the same gap from the mark's
// inner end along the mark's line: every figure as clear of its mark, and 140 of the
// counter window.
void draw_figure(cairo_t* cr, double knots) {
    const std::string text = std::to_string(static_cast<int>(knots));
    cairo_set_font_face(cr, font_face(Typeface::figures));
    cairo_set_font_size(cr, FIGURE_SIZE_PX);
    cairo_text_extents_t ink;
    cairo_text_extents(cr, text.c_str(), &ink);
    const double angle = SPEED_SCALE.angle_deg(knots) * std::numbers::pi / 180.0;
    const double along_width = ink.width / 2.0 / std::max(std::abs(std::sin(angle)), 1e-6);
    const double along_height = ink.height / 2.0 / std::max(std::abs(std::cos(angle)), 1e-6);
    const double radius_px = MARK_OUTER_RADIUS_PX - FIGURED_MARK_LENGTH_PX - FIGURE_GAP_PX -
                             std::min(along_width, along_height);
    centred_text(cr, SPEED_SCALE.at(knots, radius_px), text, Typeface::figures, FIGURE_SIZE_PX, paint::marking);
}

void draw_speed_marks(cairo_t* cr) {
    const auto mark = [cr](double knots, double length_px, double width_px) {
        scale_mark(cr, SPEED_SCALE, knots, MARK_OUTER_RADIUS_PX - length_px, MARK_OUTER_RADIUS_PX, width_px,
                   paint::marking);
    };
    for (int knots = 10; knots < 40; knots += 10) mark(knots, 9.0, 1.6);
    for (int knots = 45; knots < 200; knots += 5) mark(knots, knots % 10 == 0 ? 9.0 : 6.0, 1.6);
    for (int knots = 210; knots < 260; knots += 20) mark(knots, 9.0, 1.6);
    for (const NONLINEARITY& row : VELMORA_SPEED_TABLE) {
        mark(row.value, FIGURED_MARK_LENGTH_PX, 3.0);
        draw_figure(cr, row.value);
    }
    for (const double knots : IN_BETWEEN_FIGURES_KT) {
        mark(knots, FIGURED_MARK_LENGTH_PX, 3.0);
        draw_figure(cr, knots);
    }
}

// The counter is let into the dial. Lit from above, the cut edge of the dial catches the
// light, the window's upper and left walls fall in shadow and its lower and right walls
// face the light; those are kept to a line, as 140 stands just below the corner.
void draw_counter_window(cairo_t* cr) {
    const double left = VELMORA_READOUT_POSITION.x;
    const double top = VELMORA_READOUT_POSITION.y;
    const double right = left + VELMORA_READOUT_SIZE.x;
    const double bottom = top + VELMORA_READOUT_SIZE.y;
    constexpr double rim_px = 1.0;
    constexpr double shadow_px = 2.0;
    constexpr double lit_px = 1.0;

    const double l = left - shadow_px - rim_px, t = top - shadow_px - rim_px;
    cairo_new_path(cr);
    cairo_rectangle(cr, l, t, right + lit_px - l, bottom + lit_px - t);
    set_colour(cr, {96, 96, 102});  // the cut edge
    cairo_fill(cr);
    const double sl = left - shadow_px, st = top - shadow_px, r = right + lit_px, b = bottom + lit_px;
    fill_polygon(cr, {{sl, st}, {r, st}, {right, top}, {left, top}}, {4, 4, 5});              // upper wall
    fill_polygon(cr, {{sl, st}, {left, top}, {left, bottom}, {sl, b}}, {10, 10, 12});         // left wall
    fill_polygon(cr, {{sl, b}, {left, bottom}, {right, bottom}, {r, b}}, {150, 150, 156});   // lower wall
    fill_polygon(cr, {{r, st}, {r, b}, {right, bottom}, {right, top}}, {120, 120, 126});     // right wall

    // The counter's drum, which the host's grey box covers.
    cairo_new_path(cr);
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    set_colour(cr, {58, 58, 60});
    cairo_fill(cr);
}

void draw_face(cairo_t* cr) {
    const Point centre = SPEED_SCALE.centre();
    fill_case_front(cr);
    bezel_ring(cr, centre, BEZEL_INNER_RADIUS_PX, BEZEL_OUTER_RADIUS_PX);
    dial_disc(cr, centre, BEZEL_INNER_RADIUS_PX);
    draw_counter_window(cr);
    draw_speed_marks(cr);
    // The needle never turns past 260 into the gap before 0: the legends stand there,
    // beyond the figures, where no reading covers them.
    const double legend_deg = (SPEED_SCALE.angle_deg(VELMORA_SPEED_TABLE.back().value) + 360.0) / 2.0;
    const Point title = polar(centre, legend_deg, 120.0);
    centred_text(cr, title, "AIRSPEED", Typeface::legend_bold, 11.0, paint::legend);
    centred_text(cr, {title.x + 3.0, title.y + 14.0}, "KNOTS", Typeface::legend, SMALL_LEGEND_PX, paint::legend);
}

void draw_range_marks(cairo_t* cr) {
    const Point centre = SPEED_SCALE.centre();
    // The flap range lies inside the others, as on the instrument, so that it shows where
    // it overlaps the normal range.
    constexpr double flap_outer_radius_px = 124.0;
    arc_band(cr, centre, FLAP_RANGE.from_deg, FLAP_RANGE.to_deg, RANGE_INNER_RADIUS_PX, flap_outer_radius_px,
             paint::marking);
    arc_band(cr, centre, NORMAL_RANGE.from_deg, NORMAL_RANGE.to_deg, flap_outer_radius_px, RANGE_OUTER_RADIUS_PX,
             paint::band_green);
    arc_band(cr, centre, CAUTION_RANGE.from_deg, CAUTION_RANGE.to_deg, flap_outer_radius_px, RANGE_OUTER_RADIUS_PX,
             paint::band_yellow);
    arc_band(cr, centre, NEVER_EXCEED.from_deg, NEVER_EXCEED.to_deg, RANGE_INNER_RADIUS_PX, RANGE_OUTER_RADIUS_PX,
             paint::limit_red);
}

void draw_needle(cairo_t* cr) {
    const Point pivot = centre_of(VELMORA_NEEDLE_REFERENCE);
    constexpr double tip_x = 166.0;
    // Counterweighted tail and hub in grey, the pointer in white.
    fill_polygon(cr, {{1.0, pivot.y - 3.5}, {18.0, pivot.y - 2.0}, {18.0, pivot.y + 2.0}, {1.0, pivot.y + 3.5}},
                 paint::hub_grey);
    fill_polygon(cr, {{16.0, pivot.y - 2.0}, {pivot.x, pivot.y - 2.0}, {pivot.x, pivot.y + 2.0}, {16.0, pivot.y + 2.0}},
                 paint::hub_grey);
    fill_polygon(cr,
                 {{pivot.x + 4.0, pivot.y - 2.4}, {tip_x - 16.0, pivot.y - 1.6}, {tip_x, pivot.y},
                  {tip_x - 16.0, pivot.y + 1.6}, {pivot.x + 4.0, pivot.y + 2.4}},
                 paint::marking);
    fill_circle(cr, pivot, 5.4, paint::hub_grey);
    fill_circle(cr, pivot, 2.0, paint::hub_dark);
    fill_circle(cr, pivot, 1.0, paint::hub_grey);
}

}  // namespace

ModuleArtwork velmora_artwork() {
    ModuleArtwork velmora{"velmora",
                          {
                              {BITMAP_VELMORA_FACE, "velmora_face.bmp", DIAL_SIZE_PX, DIAL_SIZE_PX, draw_face, {}},
                              {BITMAP_VELMORA_NEEDLE, "velmora_needle.bmp", 166, 11, draw_needle, dial_paint_backdrop},
                              {BITMAP_VELMORA_RANGE_MARKS, "velmora_range_marks.bmp", DIAL_SIZE_PX, DIAL_SIZE_PX,
                               draw_range_marks, draw_face},
                          },
                          {}};
    for (const double knots : {0.0, 125.0, 230.0}) {
        velmora.views.push_back({"velmora_" + std::to_string(static_cast<int>(knots)) + "kt",
                                 {{BITMAP_VELMORA_FACE, {0, 0}, {}},
                                  {BITMAP_VELMORA_RANGE_MARKS, {0, 0}, {}},
                                  {BITMAP_VELMORA_NEEDLE, VELMORA_NEEDLE_POSITION,
                                   NeedleTurn{VELMORA_NEEDLE_REFERENCE, VELMORA_SPEED_TABLE, knots}}}});
    }
    return velmora;
}

}  // namespace artgen
