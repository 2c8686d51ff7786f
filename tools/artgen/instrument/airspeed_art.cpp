// Bitmaps of the airspeed indicator: the face with its speed scale and arcs, the
// true-airspeed ring and its all-black mask, the pressure-altitude strip and its window,
// the needle and the bezel with the ring's knob.
#include <cmath>
#include <numbers>
#include <string>

#include "dial.h"
#include "instrument_art.h"
#include "instrument_module/airspeed.h"
#include "paint.h"

namespace artgen {

namespace {

constexpr int FACE_SIZE_PX = 158;
const Scale SPEED_SCALE{AIRSPEED_NEEDLE_POSITION, AIRSPEED_TABLE};
const Point DIAL_CENTRE = SPEED_SCALE.centre();
constexpr double DIAL_RADIUS_PX = 69.0;
constexpr double BEZEL_OUTER_RADIUS_PX = 78.0;

// Coloured arcs outside the marks; the flap range lies inside the others, as on the
// instrument, so that it shows where it overlaps the normal range.
constexpr double ARC_INNER_RADIUS_PX = 62.0;
constexpr double FLAP_ARC_OUTER_RADIUS_PX = 64.5;
constexpr double ARC_OUTER_RADIUS_PX = 67.0;
constexpr double FLAP_FROM_KT = 50.0;
constexpr double FLAP_TO_KT = 100.0;
constexpr double NORMAL_FROM_KT = 60.0;
constexpr double CAUTION_FROM_KT = 160.0;
constexpr double NEVER_EXCEED_KT = 200.0;
constexpr double FIRST_FIGURE_KT = 40.0;

// The needle reaches 62 px.
constexpr double MARK_OUTER_RADIUS_PX = ARC_INNER_RADIUS_PX;
constexpr double FIGURE_RADIUS_PX = 47.0;
constexpr int NEEDLE_LENGTH_PX = 70;

// The true-airspeed ring: a band just inside the speed figures. At no correction each of
// its speeds stands beside the same indicated speed. Its figures come every 40 knots, as
// many as the band can hold at a readable size where the scale is closest.
constexpr double RING_INNER_RADIUS_PX = 23.0;
constexpr double RING_OUTER_RADIUS_PX = 37.0;
constexpr int RING_FIGURE_STEP_KT = 40;
constexpr Rgb RING_PAINT{54, 54, 58};

// The strip carries pressure altitude in thousands of feet, 0 to 30, one figure every
// 2000 ft; the figure in the middle of the window is the one set.
constexpr int STRIP_WIDTH_PX = 225;
constexpr int STRIP_HEIGHT_PX = 17;
constexpr int STRIP_WINDOW_WIDTH_PX = 24;
constexpr int STRIP_WINDOW_HEIGHT_PX = 15;
constexpr int STRIP_TOP_THOUSANDS_FT = 30;

constexpr Point KNOB_CENTRE{AIRSPEED_KNOB_BOX.x + AIRSPEED_KNOB_BOX.width / 2.0,
                            AIRSPEED_KNOB_BOX.y + AIRSPEED_KNOB_BOX.height / 2.0};
constexpr double KNOB_RADIUS_PX = 12.0;

// Where along the strip the figure for `thousands_ft` is centred: the strip runs its whole
// travel as the figures run from 0 to the top one.
double strip_x_px(double thousands_ft) {
    constexpr double travel_px = STRIP_WIDTH_PX - STRIP_WINDOW_WIDTH_PX;
    return STRIP_WINDOW_WIDTH_PX / 2.0 + thousands_ft / STRIP_TOP_THOUSANDS_FT * travel_px;
}

void draw_speed_marks(cairo_t* cr) {
    const auto mark = [cr](double knots, double length_px, double width_px) {
        scale_mark(cr, SPEED_SCALE, knots, MARK_OUTER_RADIUS_PX - length_px, MARK_OUTER_RADIUS_PX, width_px,
                   paint::marking);
    };
    for (int knots = static_cast<int>(FIRST_FIGURE_KT); knots <= NEVER_EXCEED_KT; knots += 5) {
        const bool long_mark = knots % 10 == 0;
        mark(knots, long_mark ? 9.0 : 5.5, long_mark ? 1.6 : 1.1);
    }
    for (int knots = static_cast<int>(FIRST_FIGURE_KT); knots <= NEVER_EXCEED_KT; knots += 20) {
        centred_text(cr, SPEED_SCALE.at(knots, FIGURE_RADIUS_PX), std::to_string(knots), Typeface::figures, 10.0,
                     paint::marking);
    }
}

void draw_range_arcs(cairo_t* cr) {
    scale_band(cr, SPEED_SCALE, FLAP_FROM_KT, FLAP_TO_KT, ARC_INNER_RADIUS_PX, FLAP_ARC_OUTER_RADIUS_PX,
               paint::marking);
    scale_band(cr, SPEED_SCALE, NORMAL_FROM_KT, CAUTION_FROM_KT, FLAP_ARC_OUTER_RADIUS_PX, ARC_OUTER_RADIUS_PX,
               paint::band_green);
    scale_band(cr, SPEED_SCALE, CAUTION_FROM_KT, NEVER_EXCEED_KT, FLAP_ARC_OUTER_RADIUS_PX, ARC_OUTER_RADIUS_PX,
               paint::band_yellow);
    radial_mark(cr, DIAL_CENTRE, SPEED_SCALE.angle_deg(NEVER_EXCEED_KT), ARC_INNER_RADIUS_PX - 3.0,
                ARC_OUTER_RADIUS_PX, 2.4, paint::limit_red);
}

void draw_face(cairo_t* cr) {
    fill_case_front(cr);
    bezel_ring(cr, DIAL_CENTRE, DIAL_RADIUS_PX, BEZEL_OUTER_RADIUS_PX);
    dial_disc(cr, DIAL_CENTRE, DIAL_RADIUS_PX);
    draw_range_arcs(cr);
    draw_speed_marks(cr);

    // The slot the ring turns in, a little wider than the ring.
    fill_circle(cr, DIAL_CENTRE, RING_OUTER_RADIUS_PX + 1.0, paint::drawn_black);
    fill_circle(cr, DIAL_CENTRE, RING_INNER_RADIUS_PX - 1.0, paint::dial);
    // Below the hub: the needle at rest points straight up.
    centred_text(cr, {DIAL_CENTRE.x, DIAL_CENTRE.y + 12.0}, "KNOTS", Typeface::legend_bold, 9.0, paint::legend);

    // The strip's window and an index over its middle.
    const PIXPOINT window = AIRSPEED_STRIP_WINDOW_POSITION;
    recessed_window(cr, window, STRIP_WINDOW_WIDTH_PX, STRIP_WINDOW_HEIGHT_PX);
    const double index_x = window.x + STRIP_WINDOW_WIDTH_PX / 2.0;
    fill_polygon(cr, {{index_x - 3.0, window.y - 6.0}, {index_x + 3.0, window.y - 6.0}, {index_x, window.y - 2.5}},
                 paint::marking);
    // The strip's legend sits beyond the top of the scale, where the needle never goes.
    centred_text(cr, {window.x - 8.5, window.y + 5.0}, "ALT", Typeface::figures, 9.0, paint::legend);
}

// Where the scale closes up towards 200, a mark beside a ring figure would run into it.
bool clear_of_ring_figures(int knots) {
    constexpr double half_figure_px = 9.0;
    const int below = knots - (knots - static_cast<int>(FIRST_FIGURE_KT)) % RING_FIGURE_STEP_KT;
    for (int figure : {below, below + RING_FIGURE_STEP_KT}) {
        if (figure > NEVER_EXCEED_KT) continue;
        const double apart_deg = std::fabs(SPEED_SCALE.angle_deg(figure) - SPEED_SCALE.angle_deg(knots));
        if (apart_deg * std::numbers::pi / 180.0 * RING_OUTER_RADIUS_PX < half_figure_px) return false;
    }
    return true;
}

void draw_true_ring(cairo_t* cr) {
    // The ring turns about the middle of its own bitmap.
    const Point centre{FACE_SIZE_PX / 2.0, FACE_SIZE_PX / 2.0};
    fill_lit_ring(cr, centre, RING_INNER_RADIUS_PX, RING_OUTER_RADIUS_PX, {RING_PAINT});
    constexpr double figure_radius_px = (RING_INNER_RADIUS_PX + RING_OUTER_RADIUS_PX) / 2.0;
    for (int knots = static_cast<int>(FIRST_FIGURE_KT); knots <= NEVER_EXCEED_KT; knots += 10) {
        const double angle_deg = SPEED_SCALE.angle_deg(knots);
        const bool figure = (knots - static_cast<int>(FIRST_FIGURE_KT)) % RING_FIGURE_STEP_KT == 0;
        if (figure) {
            centred_text(cr, polar(centre, angle_deg, figure_radius_px), std::to_string(knots), Typeface::figures,
                         9.5, paint::marking);
        } else if (clear_of_ring_figures(knots)) {
            radial_mark(cr, centre, angle_deg, RING_OUTER_RADIUS_PX - 4.0, RING_OUTER_RADIUS_PX, 1.2, paint::marking);
        }
    }
}

void draw_ring_beneath(cairo_t* cr) {
    dial_paint_backdrop(cr);
    fill_circle(cr, {FACE_SIZE_PX / 2.0, FACE_SIZE_PX / 2.0}, RING_OUTER_RADIUS_PX + 1.0, paint::drawn_black);
}

// The whole mask is the window: the ring may be seen wherever it is drawn.
void draw_nothing(cairo_t*) {}

void draw_altitude_strip(cairo_t* cr) {
    set_colour(cr, paint::drawn_black);
    cairo_paint(cr);
    for (int thousands = 0; thousands <= STRIP_TOP_THOUSANDS_FT; ++thousands) {
        const double x = strip_x_px(thousands);
        if (thousands % 2 == 0) {
            centred_text(cr, {x, 6.5}, std::to_string(thousands), Typeface::figures, 9.0, paint::marking);
        }
        cairo_new_path(cr);
        cairo_rectangle(cr, x - 0.5, thousands % 2 == 0 ? 11.5 : 12.5, 1.0, 3.0);
        set_colour(cr, paint::marking);
        cairo_fill(cr);
    }
}

void draw_needle(cairo_t* cr) {
    const Point pivot = centre_of(AIRSPEED_NEEDLE_REFERENCE);
    fill_polygon(cr, {{0.5, pivot.y - 2.5}, {pivot.x, pivot.y - 2.0}, {pivot.x, pivot.y + 2.0}, {0.5, pivot.y + 2.5}},
                 paint::hub_grey);
    fill_polygon(cr,
                 {{pivot.x, pivot.y - 2.2}, {NEEDLE_LENGTH_PX - 12.0, pivot.y - 1.5}, {NEEDLE_LENGTH_PX - 0.5, pivot.y},
                  {NEEDLE_LENGTH_PX - 12.0, pivot.y + 1.5}, {pivot.x, pivot.y + 2.2}},
                 paint::marking);
    fill_circle(cr, pivot, 5.5, paint::hub_dark);
    fill_circle(cr, pivot, 2.5, paint::hub_grey);
}

// A knurled knob: a rim of teeth about a domed cap.
void draw_knob(cairo_t* cr, Point centre, double radius_px) {
    fill_circle(cr, centre, radius_px, {36, 36, 40});
    for (int tooth = 0; tooth < 24; ++tooth) {
        radial_mark(cr, centre, tooth * 15.0, radius_px - 2.5, radius_px, 1.2, {120, 120, 126});
    }
    fill_dome(cr, centre, radius_px - 3.0, {176, 176, 182}, {86, 86, 92}, {40, 40, 44});
}

void draw_bezel(cairo_t* cr) {
    bezel_ring(cr, DIAL_CENTRE, DIAL_RADIUS_PX, BEZEL_OUTER_RADIUS_PX);
    draw_knob(cr, KNOB_CENTRE, KNOB_RADIUS_PX);
}

}  // namespace

void add_airspeed_art(ModuleArtwork& instrument) {
    instrument.bitmaps.push_back({BITMAP_AIRSPEED_FACE, "airspeed_face.bmp", FACE_SIZE_PX, FACE_SIZE_PX, draw_face, {}});
    instrument.bitmaps.push_back({BITMAP_AIRSPEED_NEEDLE, "airspeed_needle.bmp", NEEDLE_LENGTH_PX, 13, draw_needle,
                                  dial_paint_backdrop});
    instrument.bitmaps.push_back({BITMAP_AIRSPEED_BEZEL, "airspeed_bezel.bmp", FACE_SIZE_PX, FACE_SIZE_PX, draw_bezel,
                                  draw_face});
    instrument.bitmaps.push_back({BITMAP_AIRSPEED_TRUE_RING, "airspeed_true_ring.bmp", FACE_SIZE_PX, FACE_SIZE_PX,
                                  draw_true_ring, draw_ring_beneath});
    instrument.bitmaps.push_back({BITMAP_AIRSPEED_TRUE_RING_MASK, "airspeed_true_ring_mask.bmp", FACE_SIZE_PX,
                                  FACE_SIZE_PX, draw_nothing, draw_nothing});
    instrument.bitmaps.push_back({BITMAP_AIRSPEED_ALTITUDE_STRIP, "airspeed_altitude_strip.bmp", STRIP_WIDTH_PX,
                                  STRIP_HEIGHT_PX, draw_altitude_strip, {}});
    instrument.bitmaps.push_back({BITMAP_AIRSPEED_ALTITUDE_STRIP_MASK, "airspeed_altitude_strip_mask.bmp",
                                  STRIP_WINDOW_WIDTH_PX, STRIP_WINDOW_HEIGHT_PX, draw_nothing, draw_nothing});
    const auto view = [](const char* name, double knots) {
        return GaugeView{name,
                         {{BITMAP_AIRSPEED_FACE, {0, 0}, {}},
                          {BITMAP_AIRSPEED_TRUE_RING, {0, 0}, {}},
                          {BITMAP_AIRSPEED_NEEDLE, AIRSPEED_NEEDLE_POSITION,
                           NeedleTurn{AIRSPEED_NEEDLE_REFERENCE, AIRSPEED_TABLE, knots}},
                          {BITMAP_AIRSPEED_BEZEL, {0, 0}, {}}}};
    };
    instrument.views.push_back(view("Airspeed_0", 0.0));
    instrument.views.push_back(view("Airspeed_120", 120.0));
    instrument.views.push_back(view("Airspeed_stop", 230.0));
}

}  // namespace artgen
