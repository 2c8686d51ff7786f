// Bitmaps of the vertical speed indicator: the face marked in hundreds of feet per minute,
// the needle and the bezel.
#include <string>

#include "dial.h"
#include "instrument_art.h"
#include "instrument_module/vertical_speed.h"
#include "paint.h"

namespace artgen {

namespace {

// The face and the bezel share this size because both are laid at {0, 0}; the bezel ring, 302 px
// across at its outer radius of 151, fits inside it.
constexpr int FACE_WIDTH_PX = 306;
constexpr int FACE_HEIGHT_PX = 309;
const Scale CLIMB_SCALE{VERTICAL_SPEED_NEEDLE_POSITION, VERTICAL_SPEED_TABLE};
// Taken from CLIMB_SCALE, so it has to stay below it: objects in one file are initialised in the
// order they are written.
const Point DIAL_CENTRE = CLIMB_SCALE.centre();
constexpr double DIAL_RADIUS_PX = 128.0;
constexpr double BEZEL_OUTER_RADIUS_PX = 151.0;

// The needle reaches 103 px, into the marks.
constexpr double MARK_OUTER_RADIUS_PX = 120.0;
// Figures are centred inside the longest mark, whose inner end lies at 120 - 22 = 98 px.
constexpr double FIGURE_RADIUS_PX = 80.0;
// The one figure for both ends stands between their marks.
constexpr double THIRTY_RADIUS_PX = 110.0;
// Width of the needle's bitmap, counted from its left edge and not from the pivot. The tip is
// drawn at x = 137, so a change here moves the tip and the bitmap's width together.
constexpr double NEEDLE_LENGTH_PX = 138.0;

// The calibration table is not looked up in feet per minute, so each rate passes through here
// before it meets the scale or a needle.
double units(double feet_per_minute) { return vertical_speed_units_from_fpm(feet_per_minute); }

// Marks grow inwards from a common outer circle: a length of 18 px runs from radius 102 to 120.
void mark(cairo_t* cr, double feet_per_minute, double length_px, double width_px) {
    scale_mark(cr, CLIMB_SCALE, units(feet_per_minute), MARK_OUTER_RADIUS_PX - length_px, MARK_OUTER_RADIUS_PX, width_px,
               paint::marking);
}

void draw_marks(cairo_t* cr) {
    // Climb and descent get the same marks and unsigned figures; the sign reaches only the scale
    // position, and UP and DN on the face tell the halves apart.
    for (int side : {1, -1}) {
        // Steps of 100 up to 900, with 500 long and wide. The 1000 mark belongs to the next loop,
        // so it is not drawn twice.
        for (int fpm = 100; fpm < 1000; fpm += 100) mark(cr, side * fpm, fpm == 500 ? 18.0 : 10.0, fpm == 500 ? 3.0 : 2.0);
        for (int fpm = 1000; fpm <= 2000; fpm += 250) {
            // The step is now 250, so 1000, 1500 and 2000 come out long while 1250 and 1750 stay
            // short.
            const bool long_mark = fpm % 500 == 0;
            mark(cr, side * fpm, long_mark ? 18.0 : 10.0, long_mark ? 3.0 : 2.0);
        }
        mark(cr, side * 2500, 10.0, 2.0);
        mark(cr, side * 3000, 18.0, 3.0);
        for (int hundreds : {5, 10, 15, 20}) {
            centred_text(cr, CLIMB_SCALE.at(units(side * hundreds * 100.0), FIGURE_RADIUS_PX),
                         std::to_string(hundreds), Typeface::figures, 26.0, paint::marking);
        }
    }
    // Zero belongs to both halves, so it is drawn once, after the loop.
    mark(cr, 0.0, 22.0, 4.0);
    centred_text(cr, CLIMB_SCALE.at(0.0, FIGURE_RADIUS_PX), "0", Typeface::figures, 26.0, paint::marking);
    // Both ends of the scale share one figure, in the gap the needle never crosses.
    centred_text(cr, {DIAL_CENTRE.x + THIRTY_RADIUS_PX, DIAL_CENTRE.y}, "30", Typeface::figures, 26.0, paint::marking);
}

void draw_face(cairo_t* cr) {
    // Later paint covers earlier paint, so the case comes first, then the ring and the disc, and
    // the marks and lettering last.
    fill_case_front(cr);
    bezel_ring(cr, DIAL_CENTRE, DIAL_RADIUS_PX, BEZEL_OUTER_RADIUS_PX);
    dial_disc(cr, DIAL_CENTRE, DIAL_RADIUS_PX);
    draw_marks(cr);
    // 310 and 230 lie 40 degrees either side of 270, which places the two words symmetrically,
    // nearer the centre than the figures.
    centred_text(cr, polar(DIAL_CENTRE, 310.0, 50.0), "UP", Typeface::legend_bold, 13.0, paint::marking);
    centred_text(cr, polar(DIAL_CENTRE, 230.0, 50.0), "DN", Typeface::legend_bold, 13.0, paint::marking);
    // The unit stands in the wedge about 3 o'clock that the needle never sweeps.
    const double legend_x = DIAL_CENTRE.x + 62.0;
    centred_text(cr, {legend_x, DIAL_CENTRE.y - 6.0}, "100 FT", Typeface::legend_bold, 9.0, paint::legend);
    centred_text(cr, {legend_x, DIAL_CENTRE.y + 6.0}, "PER MIN", Typeface::legend_bold, 9.0, paint::legend);
}

void draw_needle(cairo_t* cr) {
    // The needle is drawn lying along x with its tip to the right, about the same reference point
    // that its turn uses. Moving one without the other would make it swing off centre.
    const Point pivot = centre_of(VERTICAL_SPEED_NEEDLE_REFERENCE);
    // A short dark tail balances the pointer without reading as a second one.
    constexpr double tail_px = 20.0;
    fill_polygon(cr, {{pivot.x - tail_px, pivot.y - 3.5}, {pivot.x, pivot.y - 3.0}, {pivot.x, pivot.y + 3.0},
                      {pivot.x - tail_px, pivot.y + 3.5}},
                 paint::hub_dark);
    // The x values beyond the pivot are bitmap coordinates, not distances from the pivot: the
    // sides taper gently to x = 116, then close to the tip at 137.
    fill_polygon(cr,
                 {{pivot.x, pivot.y - 3.5}, {NEEDLE_LENGTH_PX - 22.0, pivot.y - 2.4}, {NEEDLE_LENGTH_PX - 1.0, pivot.y},
                  {NEEDLE_LENGTH_PX - 22.0, pivot.y + 2.4}, {pivot.x, pivot.y + 3.5}},
                 paint::marking);
    // The hub goes on last to hide the joint of tail and pointer. Its dark paint is not pure
    // black, which would turn see-through on a needle.
    fill_circle(cr, pivot, 9.5, paint::hub_dark);
    fill_circle(cr, pivot, 5.0, paint::hub_grey);
}

void draw_bezel(cairo_t* cr) {
    // Same centre and radii as the ring on the face, so the two coincide when the bezel is laid
    // over it.
    bezel_ring(cr, DIAL_CENTRE, DIAL_RADIUS_PX, BEZEL_OUTER_RADIUS_PX);
    for (Corner corner : ALL_CORNERS) corner_screw(cr, corner, 12.0, 6.5);
}

}  // namespace

void add_vertical_speed_art(ModuleArtwork& instrument) {
    instrument.bitmaps.push_back({BITMAP_VERTICAL_SPEED_FACE, "vertical_speed_face.bmp", FACE_WIDTH_PX, FACE_HEIGHT_PX,
                                  draw_face, {}});
    instrument.bitmaps.push_back({BITMAP_VERTICAL_SPEED_NEEDLE, "vertical_speed_needle.bmp",
                                  static_cast<int>(NEEDLE_LENGTH_PX), 21, draw_needle, dial_paint_backdrop});
    instrument.bitmaps.push_back({BITMAP_VERTICAL_SPEED_BEZEL, "vertical_speed_bezel.bmp", FACE_WIDTH_PX,
                                  FACE_HEIGHT_PX, draw_bezel, draw_face});
    // Layer order matters: the first layer sets the picture's size and is drawn with its black
    // showing, and the bezel comes last so that it covers the needle. The ids must be among the
    // bitmaps added above, or the preview throws.
    const auto view = [](const char* name, double feet_per_minute) {
        return GaugeView{name,
                         {{BITMAP_VERTICAL_SPEED_FACE, {0, 0}, {}},
                          {BITMAP_VERTICAL_SPEED_NEEDLE, VERTICAL_SPEED_NEEDLE_POSITION,
                           NeedleTurn{VERTICAL_SPEED_NEEDLE_REFERENCE, VERTICAL_SPEED_TABLE, units(feet_per_minute)}},
                          {BITMAP_VERTICAL_SPEED_BEZEL, {0, 0}, {}}}};
    };
    instrument.views.push_back(view("Vertical_Speed_level", 0.0));
    instrument.views.push_back(view("Vertical_Speed_climb_700", 700.0));
    instrument.views.push_back(view("Vertical_Speed_descent_1500", -1500.0));
    // Asks for a rate past the 3000 marks, to show where the needle stands beyond the end of the
    // scale.
    instrument.views.push_back(view("Vertical_Speed_climb_beyond_3000", 3500.0));
}

}  // namespace artgen
