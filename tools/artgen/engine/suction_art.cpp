// Bitmaps of the four suction gauges: the face with its two unlit source lamps, the
// needle, the lamp frames off and lit and the bezel rings without screws and with four.
#include <cstdint>
#include <string>

#include "dial.h"
#include "engine_art.h"
#include "engine_module/suction.h"
#include "paint.h"
#include "resources/engine/engine_bitmaps.h"

namespace artgen {

namespace {

constexpr int FACE_SIZE_PX = 200;
constexpr double DIAL_RADIUS_PX = 86.0;
constexpr double BEZEL_OUTER_RADIUS_PX = 100.0;
const Scale SUCTION_SCALE{SUCTION_NEEDLE_POSITION, SUCTION_TABLE};
// Read from SUCTION_SCALE while the program starts, so it must stay defined below it: objects in
// one source file are initialised in order.
const Point DIAL_CENTRE = SUCTION_SCALE.centre();
constexpr double GREEN_FROM_INHG = 4.5;
constexpr double GREEN_TO_INHG = 5.5;

// The needle's tip reaches 68 px.
constexpr double MARK_OUTER_RADIUS_PX = 70.0;

// Frame centre 13.5 and rim radius 13 leave half a pixel free on each side, so the rim is not cut
// off.
constexpr int LAMP_SIZE_PX = 27;
constexpr double LAMP_RIM_RADIUS_PX = 13.0;
constexpr double LAMP_LENS_RADIUS_PX = 9.5;

// Lamp drawings are centred in a lamp frame's own pixels.
const Point LAMP_CENTRE{LAMP_SIZE_PX / 2.0, LAMP_SIZE_PX / 2.0};

// Paints only from 10.5 to 13 px and leaves the middle untouched, which draw_lamp_off depends on.
void draw_lamp_rim(cairo_t* cr) {
    fill_lit_ring(cr, LAMP_CENTRE, LAMP_LENS_RADIUS_PX + 1.0, LAMP_RIM_RADIUS_PX, {{158, 158, 163}, {36, 36, 41}});
}

// A domed lens in a black seat.
void draw_lens(cairo_t* cr, Rgb highlight, Rgb colour) {
    // The seat reaches the rim's inner edge at 10.5 px; the 9.5 px lens over it leaves a black
    // ring one pixel wide.
    fill_circle(cr, LAMP_CENTRE, LAMP_LENS_RADIUS_PX + 1.0, paint::drawn_black);
    // The product is computed as int, so it cannot overflow the channel: 200 gives 140, and 255
    // gives 1785 / 10 = 178.
    const auto darker = [](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * 7 / 10); };
    fill_dome(cr, LAMP_CENTRE, LAMP_LENS_RADIUS_PX, highlight, colour,
              {darker(colour.r), darker(colour.g), darker(colour.b)});
}

void draw_unlit_lamp(cairo_t* cr) {
    draw_lamp_rim(cr);
    draw_lens(cr, {150, 60, 56}, paint::lens_unlit);
}

// Leaves the lens area unpainted; the unlit lens is part of the drawing beneath, in
// draw_unlit_lamps_beneath, and of the face itself.
void draw_lamp_off(cairo_t* cr) { draw_lamp_rim(cr); }

void draw_lamp_lit(cairo_t* cr) {
    draw_lamp_rim(cr);
    draw_lens(cr, {255, 214, 200}, paint::lens_lit);
}

// Repeats in the lamp frame's own pixels what draw_face has at a lamp: dial paint with an unlit
// lamp on it. A change to the lamp on the face has to go through draw_unlit_lamp to keep the two
// alike.
void draw_unlit_lamps_beneath(cairo_t* cr) {
    set_colour(cr, paint::dial);
    cairo_paint(cr);
    draw_unlit_lamp(cr);
}

// The position is the top left corner of the lamp's frame. The views place the lamp bitmaps at the
// same positions, so a frame falls exactly on the lamp drawn here.
void draw_lamp_at(cairo_t* cr, PIXPOINT position) {
    cairo_save(cr);
    // Moves the lamp drawing, which is centred on LAMP_CENTRE, to its place; the restore keeps the
    // shift from the legends drawn afterwards.
    cairo_translate(cr, position.x, position.y);
    draw_unlit_lamp(cr);
    cairo_restore(cr);
}

void draw_bezel(cairo_t* cr) { bezel_ring(cr, DIAL_CENTRE, DIAL_RADIUS_PX, BEZEL_OUTER_RADIUS_PX); }

void draw_bezel_with_screws(cairo_t* cr) {
    draw_bezel(cr);
    // On the 200 px bitmap the screw centres lie at 11 and 189 px in both directions.
    for (Corner corner : ALL_CORNERS) corner_screw(cr, corner, 11.0, 5.5);
}

void draw_face(cairo_t* cr) {
    fill_case_front(cr);
    draw_bezel(cr);
    dial_disc(cr, DIAL_CENTRE, DIAL_RADIUS_PX);

    constexpr double outer_px = MARK_OUTER_RADIUS_PX;
    // Lies just outside the marks, from 70 to 75 px, so neither covers the other.
    scale_band(cr, SUCTION_SCALE, GREEN_FROM_INHG, GREEN_TO_INHG, outer_px, outer_px + 5.0, paint::band_green);
    // Counting in whole tenths keeps the test for long marks exact. Seven marks run from 3 to 6 in
    // steps of a half, and the four whole numbers are long and carry figures.
    for (int tenths = 30; tenths <= 60; tenths += 5) {
        const bool long_mark = tenths % 10 == 0;
        scale_mark(cr, SUCTION_SCALE, tenths / 10.0, outer_px - (long_mark ? 13.0 : 7.0), outer_px, long_mark ? 2.6 : 1.6,
                   paint::marking);
        if (long_mark) {
            centred_text(cr, SUCTION_SCALE.at(tenths / 10.0, outer_px - 23.0), std::to_string(tenths / 10),
                         Typeface::figures, 15.0, paint::marking);
        }
    }
    // The needle sweeps from its rest at the left lamp up over the scale to 6; the legends
    // stand in the part of the dial it never reaches, to the right of the hub and between
    // the lamps.
    centred_text(cr, {DIAL_CENTRE.x + 41.0, DIAL_CENTRE.y + 3.0}, "SUCTION", Typeface::legend_bold, SMALL_LEGEND_PX,
                 paint::marking);
    centred_text(cr, {DIAL_CENTRE.x + 41.0, DIAL_CENTRE.y + 16.0}, "IN HG", Typeface::legend, SMALL_LEGEND_PX,
                 paint::legend);

    // The lamps follow the disc, which would otherwise paint over them.
    draw_lamp_at(cr, SUCTION_LEFT_LAMP_POSITION);
    draw_lamp_at(cr, SUCTION_RIGHT_LAMP_POSITION);
    const double lamp_middle_y = SUCTION_LEFT_LAMP_POSITION.y + LAMP_SIZE_PX / 2.0;
    centred_text(cr, {SUCTION_LEFT_LAMP_POSITION.x - 9.0, lamp_middle_y}, "L", Typeface::legend_bold, 11.0,
                 paint::marking);
    // The extra LAMP_SIZE_PX mirrors the L: each letter stands 9 px beyond the outer edge of its
    // lamp, though both positions name left edges.
    centred_text(cr, {SUCTION_RIGHT_LAMP_POSITION.x + LAMP_SIZE_PX + 9.0, lamp_middle_y}, "R", Typeface::legend_bold,
                 11.0, paint::marking);
    // Midway between the lamps' centres. With left edges at 50 and 120 the centres are 63.5 and
    // 133.5, and (50 + 120 + 27) / 2 gives 98.5.
    const double between_lamps_x = (SUCTION_LEFT_LAMP_POSITION.x + SUCTION_RIGHT_LAMP_POSITION.x + LAMP_SIZE_PX) / 2.0;
    centred_text(cr, {between_lamps_x, lamp_middle_y - 6.0}, "RED", Typeface::legend, SMALL_LEGEND_PX, paint::legend);
    centred_text(cr, {between_lamps_x, lamp_middle_y + 6.0}, "INOP", Typeface::legend, SMALL_LEGEND_PX, paint::legend);
    // This height is fixed and does not follow the lamp positions as the legends above do.
    centred_text(cr, {DIAL_CENTRE.x, 171.0}, "SOURCE", Typeface::legend_bold, SMALL_LEGEND_PX, paint::marking);
}

void draw_needle(cairo_t* cr) {
    const Point pivot = centre_of(SUCTION_NEEDLE_REFERENCE);
    // Must agree with the 80 px bitmap width in add_suction_art, where the tip touches the right
    // edge.
    constexpr double tip_x = 80.0;
    fill_polygon(cr,
                 {{pivot.x, pivot.y - 2.6}, {tip_x - 12.0, pivot.y - 1.5}, {tip_x, pivot.y}, {tip_x - 12.0, pivot.y + 1.5},
                  {pivot.x, pivot.y + 2.6}},
                 paint::marking);
    // The hub covers the pointer's blunt root at the pivot. It is 21 px across, which the bitmap's
    // height of 24 has to hold.
    fill_circle(cr, pivot, 10.5, paint::hub_dark);
    fill_circle(cr, pivot, 6.0, paint::hub_grey);
}

}  // namespace

void add_suction_art(ModuleArtwork& engine) {
    engine.bitmaps.push_back({BITMAP_SUCTION_FACE, "suction_face.bmp", FACE_SIZE_PX, FACE_SIZE_PX, draw_face, {}});
    engine.bitmaps.push_back({BITMAP_SUCTION_NEEDLE, "suction_needle.bmp", 80, 24, draw_needle, dial_paint_backdrop});
    // Both lamp frames name the same drawing beneath, so the lit and the unlit one have equal
    // surroundings.
    engine.bitmaps.push_back({BITMAP_SUCTION_LAMP_OFF, "suction_lamp_off.bmp", LAMP_SIZE_PX, LAMP_SIZE_PX,
                              draw_lamp_off, draw_unlit_lamps_beneath});
    engine.bitmaps.push_back({BITMAP_SUCTION_LAMP_LIT, "suction_lamp_lit.bmp", LAMP_SIZE_PX, LAMP_SIZE_PX,
                              draw_lamp_lit, draw_unlit_lamps_beneath});
    engine.bitmaps.push_back(
        {BITMAP_SUCTION_BEZEL_NS, "suction_bezel_ns.bmp", FACE_SIZE_PX, FACE_SIZE_PX, draw_bezel, draw_face});
    engine.bitmaps.push_back({BITMAP_SUCTION_BEZEL_WS, "suction_bezel_ws.bmp", FACE_SIZE_PX, FACE_SIZE_PX,
                              draw_bezel_with_screws, draw_face});

    // Lists the layers from the face to the bezel, with the lamps ahead of the needle, whose rest
    // is at the left lamp. The bezel is a parameter because the views use both kinds.
    const auto view = [](const char* name, unsigned left_lamp, unsigned right_lamp, double inhg, unsigned bezel) {
        return GaugeView{name,
                         {{BITMAP_SUCTION_FACE, {0, 0}, {}},
                          {left_lamp, SUCTION_LEFT_LAMP_POSITION, {}},
                          {right_lamp, SUCTION_RIGHT_LAMP_POSITION, {}},
                          {BITMAP_SUCTION_NEEDLE, SUCTION_NEEDLE_POSITION,
                           NeedleTurn{SUCTION_NEEDLE_REFERENCE, SUCTION_TABLE, inhg}},
                          {bezel, {0, 0}, {}}}};
    };
    constexpr unsigned off = BITMAP_SUCTION_LAMP_OFF;
    constexpr unsigned lit = BITMAP_SUCTION_LAMP_LIT;
    // The names are written by hand and must be kept in step with the arguments beside them.
    engine.views.push_back(view("Suction_Indicator_2_WS_5_lamps_off", off, off, 5.0, BITMAP_SUCTION_BEZEL_WS));
    engine.views.push_back(view("Suction_Indicator_2_WS_6_lamps_off", off, off, 6.0, BITMAP_SUCTION_BEZEL_WS));
    engine.views.push_back(view("Suction_Indicator_1_WS_3.5_lamps_lit", lit, lit, 3.5, BITMAP_SUCTION_BEZEL_WS));
    // The only view whose two lamps differ, and so the one in which exchanged left and right
    // positions would show.
    engine.views.push_back(view("Suction_Indicator_2_NS_0_left_lit", lit, off, 0.0, BITMAP_SUCTION_BEZEL_NS));
}

}  // namespace artgen
