// Bitmaps of "Manifold_Fuel_Flow_NS" and "Manifold_Fuel_Flow_WS": the twin face, the
// manifold pressure needle M, the fuel flow needle FF and the bezel rings without screws
// and with four.
#include <numbers>
#include <string>

#include "dial.h"
#include "engine_art.h"
#include "engine_module/manifold_fuel_flow.h"
#include "paint.h"
#include "resources/engine/engine_bitmaps.h"

namespace artgen {

namespace {

constexpr int FACE_SIZE_PX = 300;
constexpr double DIAL_RADIUS_PX = 130.0;
constexpr double BEZEL_OUTER_RADIUS_PX = 150.0;
const Scale MANIFOLD_SCALE{MANIFOLD_FUEL_FLOW_NEEDLE_POSITION, MANIFOLD_TABLE};
const Scale FUEL_FLOW_SCALE{MANIFOLD_FUEL_FLOW_NEEDLE_POSITION, FUEL_FLOW_TABLE};

// The manifold needle's tip reaches 110 px, the fuel flow needle's 102 px.
constexpr double MANIFOLD_MARK_OUTER_RADIUS_PX = 112.0;
constexpr double FUEL_FLOW_MARK_OUTER_RADIUS_PX = 104.0;
constexpr double GALLONS_MARK_OUTER_RADIUS_PX = 60.0;
constexpr double FUEL_FLOW_FIGURE_RADIUS_PX = 116.0;
constexpr double GALLONS_FIGURE_RADIUS_PX = 70.0;

constexpr double MANIFOLD_GREEN_FROM_INHG = 15.0;
constexpr double MANIFOLD_GREEN_TO_INHG = 32.0;
constexpr double MANIFOLD_RED_LINE_INHG = 37.0;
// The inner scale reads the same flow in US gallons of aviation gasoline per hour.
constexpr double POUNDS_PER_GALLON = 6.0;

double manifold_value(double inhg) { return inhg * MANIFOLD_VALUE_PER_INHG; }

void draw_manifold_scale(cairo_t* cr) {
    constexpr double outer_px = MANIFOLD_MARK_OUTER_RADIUS_PX;
    scale_band(cr, MANIFOLD_SCALE, manifold_value(MANIFOLD_GREEN_FROM_INHG), manifold_value(MANIFOLD_GREEN_TO_INHG),
               outer_px, outer_px + 6.0, paint::band_green);
    for (int inhg = 10; inhg <= 40; ++inhg) {
        const bool long_mark = inhg % 5 == 0;
        scale_mark(cr, MANIFOLD_SCALE, manifold_value(inhg), outer_px - (long_mark ? 16.0 : 8.0), outer_px,
                   long_mark ? 3.0 : 1.6, paint::marking);
        if (long_mark) {
            centred_text(cr, MANIFOLD_SCALE.at(manifold_value(inhg), outer_px - 28.0), std::to_string(inhg),
                         Typeface::figures, 17.0, paint::marking);
        }
    }
    scale_mark(cr, MANIFOLD_SCALE, manifold_value(MANIFOLD_RED_LINE_INHG), outer_px - 18.0, outer_px + 8.0, 3.4,
               paint::limit_red);
}

// Marks m from 4 to 22 stand at the table value 10 m. The figures stand outside the marks,
// beyond the needle's tip, where the table's close rows at low flow still leave them room;
// the gallon figures stand outside their own marks, short of the pound marks.
void draw_fuel_flow_scale(cairo_t* cr) {
    constexpr double outer_px = FUEL_FLOW_MARK_OUTER_RADIUS_PX;
    for (int tens = 4; tens <= 22; ++tens) {
        const bool long_mark = tens % 2 == 0;
        scale_mark(cr, FUEL_FLOW_SCALE, tens * 10.0, outer_px - (long_mark ? 14.0 : 7.0), outer_px, long_mark ? 2.6 : 1.6,
                   paint::marking);
        if (long_mark) {
            centred_text(cr, FUEL_FLOW_SCALE.at(tens * 10.0, FUEL_FLOW_FIGURE_RADIUS_PX), std::to_string(tens),
                         Typeface::figures, 15.0, paint::marking);
        }
    }
    constexpr double inner_px = GALLONS_MARK_OUTER_RADIUS_PX;
    for (int gallons = 8; gallons <= 34; gallons += 2) {
        const bool long_mark = gallons % 10 == 0;
        scale_mark(cr, FUEL_FLOW_SCALE, gallons * POUNDS_PER_GALLON, inner_px - (long_mark ? 8.0 : 4.0), inner_px,
                   long_mark ? 2.0 : 1.2, paint::legend);
        if (long_mark) {
            centred_text(cr, FUEL_FLOW_SCALE.at(gallons * POUNDS_PER_GALLON, GALLONS_FIGURE_RADIUS_PX),
                         std::to_string(gallons), Typeface::figures, 12.0, paint::legend);
        }
    }
}

const Point DIAL_CENTRE = centre_of(MANIFOLD_FUEL_FLOW_NEEDLE_POSITION);

void draw_bezel(cairo_t* cr) { bezel_ring(cr, DIAL_CENTRE, DIAL_RADIUS_PX, BEZEL_OUTER_RADIUS_PX); }

void draw_bezel_with_screws(cairo_t* cr) {
    draw_bezel(cr);
    for (Corner corner : ALL_CORNERS) corner_screw(cr, corner, 14.0, 7.0);
}

void draw_face(cairo_t* cr) {
    fill_case_front(cr);
    draw_bezel(cr);
    dial_disc(cr, DIAL_CENTRE, DIAL_RADIUS_PX);
    draw_manifold_scale(cr);
    draw_fuel_flow_scale(cr);
    // At cruise the needles lie across the middle of the dial, manifold pressure to the
    // left and fuel flow to the right: the legends stand above and below them, the lower
    // one under the pressures of a descent, clear of the figure 20.
    centred_text(cr, {123.0, 190.0}, "MAN PRESS", Typeface::legend_bold, SMALL_LEGEND_PX, paint::marking);
    centred_text(cr, {123.0, 203.0}, "IN HG", Typeface::legend, SMALL_LEGEND_PX, paint::legend);
    centred_text(cr, {142.0, 99.0}, "FUEL FLOW", Typeface::legend_bold, SMALL_LEGEND_PX, paint::marking);
    centred_text(cr, {142.0, 112.0}, "LB/HR × 10", Typeface::legend, SMALL_LEGEND_PX, paint::legend);
    centred_text(cr, polar(DIAL_CENTRE, 45.0, 34.0), "GAL/HR", Typeface::legend, SMALL_LEGEND_PX, paint::legend);
}

// A white pointer with its letter on a paddle, a cap over the pivot. The letter reads
// upright where the needle mostly points: to the left for manifold pressure.
enum class Reads { pointing_right, pointing_left };

void draw_labelled_needle(cairo_t* cr, double tip_x, const char* letter, double paddle_from_x, double paddle_to_x,
                          Reads reads) {
    const Point pivot = centre_of(MANIFOLD_FUEL_FLOW_NEEDLE_REFERENCE);
    fill_polygon(cr,
                 {{pivot.x, pivot.y - 2.4}, {tip_x - 14.0, pivot.y - 1.5}, {tip_x, pivot.y}, {tip_x - 14.0, pivot.y + 1.5},
                  {pivot.x, pivot.y + 2.4}},
                 paint::marking);
    cairo_new_path(cr);
    const double half_height = 6.5;
    cairo_move_to(cr, paddle_from_x, pivot.y - 2.4);
    cairo_line_to(cr, paddle_from_x + 4.0, pivot.y - half_height);
    cairo_line_to(cr, paddle_to_x - 3.0, pivot.y - half_height);
    cairo_line_to(cr, paddle_to_x + 4.0, pivot.y - 2.0);
    cairo_line_to(cr, paddle_to_x + 4.0, pivot.y + 2.0);
    cairo_line_to(cr, paddle_to_x - 3.0, pivot.y + half_height);
    cairo_line_to(cr, paddle_from_x + 4.0, pivot.y + half_height);
    cairo_line_to(cr, paddle_from_x, pivot.y + 2.4);
    cairo_close_path(cr);
    set_colour(cr, paint::marking);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, (paddle_from_x + paddle_to_x) / 2.0, pivot.y);
    if (reads == Reads::pointing_left) cairo_rotate(cr, std::numbers::pi);
    centred_text(cr, {0.0, 0.0}, letter, Typeface::legend_bold, SMALL_LEGEND_PX, paint::drawn_black);
    cairo_restore(cr);
    fill_circle(cr, pivot, 8.0, paint::hub_dark);
    fill_circle(cr, pivot, 5.0, paint::hub_grey);
}

void draw_manifold_needle(cairo_t* cr) { draw_labelled_needle(cr, 118.0, "M", 52.0, 68.0, Reads::pointing_left); }
void draw_fuel_flow_needle(cairo_t* cr) { draw_labelled_needle(cr, 110.0, "FF", 30.0, 50.0, Reads::pointing_right); }

}  // namespace

void add_manifold_fuel_flow_art(ModuleArtwork& engine) {
    engine.bitmaps.push_back({BITMAP_MANIFOLD_FUEL_FLOW_FACE, "manifold_fuel_flow_face.bmp", FACE_SIZE_PX,
                              FACE_SIZE_PX, draw_face, {}});
    engine.bitmaps.push_back(
        {BITMAP_MANIFOLD_NEEDLE, "manifold_needle.bmp", 118, 22, draw_manifold_needle, dial_paint_backdrop});
    engine.bitmaps.push_back(
        {BITMAP_FUEL_FLOW_NEEDLE, "fuel_flow_needle.bmp", 110, 22, draw_fuel_flow_needle, dial_paint_backdrop});
    engine.bitmaps.push_back({BITMAP_MANIFOLD_FUEL_FLOW_BEZEL_NS, "manifold_fuel_flow_bezel_ns.bmp", FACE_SIZE_PX,
                              FACE_SIZE_PX, draw_bezel, draw_face});
    engine.bitmaps.push_back({BITMAP_MANIFOLD_FUEL_FLOW_BEZEL_WS, "manifold_fuel_flow_bezel_ws.bmp", FACE_SIZE_PX,
                              FACE_SIZE_PX, draw_bezel_with_screws, draw_face});

    for (const auto& [inhg, pounds_per_hour] : {std::pair{25.0, 140.0}, std::pair{27.0, 130.0}, std::pair{20.0, 110.0},
                                               std::pair{30.0, 150.0}, std::pair{37.0, 60.0}, std::pair{10.0, 220.0}}) {
        engine.views.push_back(
            {"Manifold_Fuel_Flow_WS_" + std::to_string(static_cast<int>(inhg)),
             {{BITMAP_MANIFOLD_FUEL_FLOW_FACE, {0, 0}, {}},
              {BITMAP_MANIFOLD_NEEDLE, MANIFOLD_FUEL_FLOW_NEEDLE_POSITION,
               NeedleTurn{MANIFOLD_FUEL_FLOW_NEEDLE_REFERENCE, MANIFOLD_TABLE, manifold_value(inhg)}},
              {BITMAP_FUEL_FLOW_NEEDLE, MANIFOLD_FUEL_FLOW_NEEDLE_POSITION,
               NeedleTurn{MANIFOLD_FUEL_FLOW_NEEDLE_REFERENCE, FUEL_FLOW_TABLE, pounds_per_hour}},
              {BITMAP_MANIFOLD_FUEL_FLOW_BEZEL_WS, {0, 0}, {}}}});
    }
}

}  // namespace artgen
