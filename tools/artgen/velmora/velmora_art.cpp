// Bitmaps of the airspeed module: the dial, the needle and the overlay with the coloured
// range marks.
#include <string>

#include "airspeed_module/velmora.h"
#include "artwork.h"
#include "dial.h"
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
constexpr double FIGURE_RADIUS_PX = 90.0;

void draw_speed_marks(cairo_t* cr) {
    const auto mark = [cr](double knots, double length_px, double width_px) {
        scale_mark(cr, SPEED_SCALE, knots, MARK_OUTER_RADIUS_PX - length_px, MARK_OUTER_RADIUS_PX, width_px,
                   paint::marking);
    };
    for (int knots = 10; knots < 40; knots += 10) mark(knots, 8.0, 1.6);
    for (int knots = 45; knots < 200; knots += 5) mark(knots, knots % 10 == 0 ? 11.0 : 7.0, 1.6);
    for (int knots = 210; knots < 260; knots += 10) mark(knots, knots % 20 == 0 ? 11.0 : 7.0, 1.6);
    for (const NONLINEARITY& row : VELMORA_SPEED_TABLE) {
        mark(row.value, 16.0, 3.0);
        centred_text(cr, SPEED_SCALE.at(row.value, FIGURE_RADIUS_PX), std::to_string(static_cast<int>(row.value)),
                     Typeface::figures, 17.0, paint::marking);
    }
}

void draw_face(cairo_t* cr) {
    const Point centre = SPEED_SCALE.centre();
    fill_case_front(cr);
    bezel_ring(cr, centre, BEZEL_INNER_RADIUS_PX, BEZEL_OUTER_RADIUS_PX);
    dial_disc(cr, centre, BEZEL_INNER_RADIUS_PX);
    draw_speed_marks(cr);
    centred_text(cr, {centre.x, centre.y - 46.0}, "AIRSPEED", Typeface::legend_bold, 11.0, paint::legend);
    centred_text(cr, {centre.x, centre.y - 30.0}, "KNOTS", Typeface::legend, 10.0, paint::legend);

    // A recess under the readout, which the host fills with its grey box.
    cairo_new_path(cr);
    cairo_rectangle(cr, VELMORA_READOUT_POSITION.x - 2.0, VELMORA_READOUT_POSITION.y - 2.0,
                    VELMORA_READOUT_SIZE.x + 4.0, VELMORA_READOUT_SIZE.y + 4.0);
    set_colour(cr, {58, 58, 60});
    cairo_fill(cr);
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
    return {"velmora",
            {
                {BITMAP_VELMORA_FACE, "velmora_face.bmp", DIAL_SIZE_PX, DIAL_SIZE_PX, draw_face, {}},
                {BITMAP_VELMORA_NEEDLE, "velmora_needle.bmp", 166, 11, draw_needle, dial_paint_backdrop},
                {BITMAP_VELMORA_RANGE_MARKS, "velmora_range_marks.bmp", DIAL_SIZE_PX, DIAL_SIZE_PX, draw_range_marks,
                 draw_face},
            },
            {{"velmora_125kt",
              {{BITMAP_VELMORA_FACE, {0, 0}, {}},
               {BITMAP_VELMORA_RANGE_MARKS, {0, 0}, {}},
               {BITMAP_VELMORA_NEEDLE, VELMORA_NEEDLE_POSITION,
                NeedleTurn{VELMORA_NEEDLE_REFERENCE, VELMORA_SPEED_TABLE, 125.0}}}}}};
}

}  // namespace artgen
