// Bitmaps of "EGT_1700_Indicator_NS" and "EGT_1700_Indicator_WS": the face, the needle and
// the bezels without screws and with two.
#include <string>

#include "dial.h"
#include "engine_art.h"
#include "engine_module/egt_1700.h"
#include "paint.h"
#include "resources/engine/engine_bitmaps.h"

namespace artgen {

namespace {

constexpr int FACE_SIZE_PX = 270;
// Bezel, dial disc and legends use this centre, while the marks turn about the needle's position
// through EGT_SCALE. Moving one does not move the other.
constexpr Point DIAL_CENTRE{135.5, 135.5};
constexpr double DIAL_RADIUS_PX = 118.0;
constexpr double BEZEL_OUTER_RADIUS_PX = 135.0;
const Scale EGT_SCALE{EGT_1700_NEEDLE_POSITION, EGT_1700_TABLE};

// About the needle's position; its tip reaches 129 px.
constexpr double MARK_OUTER_RADIUS_PX = 127.0;

void draw_face(cairo_t* cr) {
    fill_case_front(cr);
    // The ring goes down before the disc, whose edge meets it at the same radius, and the marks
    // and legends follow on top.
    bezel_ring(cr, DIAL_CENTRE, DIAL_RADIUS_PX, BEZEL_OUTER_RADIUS_PX);
    dial_disc(cr, DIAL_CENTRE, DIAL_RADIUS_PX);
    // 25 marks, of which the seven whole hundreds are long: those run from 109 to 127 px, the
    // others from 118.
    for (int value = 1300; value <= 1900; value += 25) {
        const bool long_mark = value % 100 == 0;
        scale_mark(cr, EGT_SCALE, value, MARK_OUTER_RADIUS_PX - (long_mark ? 18.0 : 9.0), MARK_OUTER_RADIUS_PX,
                   long_mark ? 3.0 : 1.8, paint::marking);
    }
    // Legends below the pivot, clear of the needle's sweep.
    centred_text(cr, {DIAL_CENTRE.x, 222.0}, "EGT", Typeface::legend_bold, 16.0, paint::marking);
    centred_text(cr, {DIAL_CENTRE.x, 239.0}, "25°F PER DIV", Typeface::legend, SMALL_LEGEND_PX,
                 paint::legend);
    // The needle's cap sits on a small boss.
    fill_circle(cr, centre_of(EGT_1700_NEEDLE_POSITION), 9.0, paint::hub_dark);
}

// Takes the same centre and radii as the ring in draw_face, so the separate bezel bitmap lines up
// with the face.
void draw_bezel(cairo_t* cr) { bezel_ring(cr, DIAL_CENTRE, DIAL_RADIUS_PX, BEZEL_OUTER_RADIUS_PX); }

void draw_bezel_with_screws(cairo_t* cr) {
    draw_bezel(cr);
    // On the 270 px bitmap these two stand at (13, 13) and (257, 257).
    corner_screw(cr, Corner::top_left, 13.0, 6.5);
    corner_screw(cr, Corner::bottom_right, 13.0, 6.5);
}

// Drawn lying to the right with the pivot at the reference point; the outline runs along the upper
// edge to the tip and back along the lower one.
void draw_needle(cairo_t* cr) {
    const Point pivot = centre_of(EGT_1700_NEEDLE_REFERENCE);
    // Equal to the bitmap's width, so the tip ends at its right edge; a longer needle needs a
    // wider bitmap as well.
    constexpr double tip_x = 135.0;
    fill_polygon(cr,
                 {{0.5, pivot.y - 2.0}, {pivot.x + 4.0, pivot.y - 2.6}, {tip_x - 14.0, pivot.y - 1.5}, {tip_x, pivot.y},
                  {tip_x - 14.0, pivot.y + 1.5}, {pivot.x + 4.0, pivot.y + 2.6}, {0.5, pivot.y + 2.0}},
                 paint::marking);
    // Comes last, to cover the pointer where it crosses the pivot.
    fill_circle(cr, pivot, 4.5, paint::hub_grey);
}

}  // namespace

void add_egt_1700_art(ModuleArtwork& engine) {
    engine.bitmaps.push_back({BITMAP_EGT_1700_FACE, "egt_1700_face.bmp", FACE_SIZE_PX, FACE_SIZE_PX, draw_face, {}});
    engine.bitmaps.push_back(
        {BITMAP_EGT_1700_NEEDLE, "egt_1700_needle.bmp", 135, 10, draw_needle, dial_paint_backdrop});
    engine.bitmaps.push_back(
        {BITMAP_EGT_1700_BEZEL_NS, "egt_1700_bezel_ns.bmp", FACE_SIZE_PX, FACE_SIZE_PX, draw_bezel, draw_face});
    engine.bitmaps.push_back({BITMAP_EGT_1700_BEZEL_WS, "egt_1700_bezel_ws.bmp", FACE_SIZE_PX, FACE_SIZE_PX,
                              draw_bezel_with_screws, draw_face});

    // The value's whole part ends the view's name, so values that differ only in their fraction
    // would share one. 0 lies below the first mark, 1300.
    for (const double value : {0.0, 1300.0, 1650.0}) {
        engine.views.push_back(
            {"EGT_1700_Indicator_WS_" + std::to_string(static_cast<int>(value)),
             {{BITMAP_EGT_1700_FACE, {0, 0}, {}},
              {BITMAP_EGT_1700_NEEDLE, EGT_1700_NEEDLE_POSITION,
               NeedleTurn{EGT_1700_NEEDLE_REFERENCE, EGT_1700_TABLE, value}},
              {BITMAP_EGT_1700_BEZEL_WS, {0, 0}, {}}}});
    }
}

}  // namespace artgen
