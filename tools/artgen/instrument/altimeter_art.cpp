// Bitmaps of the altimeter: the face with its figures and the drum's window, the setting
// drum and its window, the three pointers, the bezel with the knob's recess and the knob.
#include <cstdio>
#include <string>

#include "dial.h"
#include "instrument_art.h"
#include "instrument_module/altimeter.h"
#include "paint.h"

namespace artgen {

namespace {

// Paints the altimeter's parts with cairo, one callback per bitmap, each in that bitmap's own
// pixel coordinates. The callbacks share no changing state, only the constants below, so the face
// and the bezel stay aligned because both take the same centre and radii. add_altimeter_art draws
// nothing itself: it pushes names, sizes and callbacks into the module's artwork, followed by two
// sample views that stack the parts at given altitudes. The moving parts are drawn about a pivot
// taken from their reference constants, and the views hand those same constants to the turn.
constexpr int FACE_SIZE_PX = 158;
// One turn of the hundreds pointer is a thousand feet; its table gives the marks.
const Scale HUNDREDS_SCALE{ALTIMETER_POINTER_POSITION, ALTIMETER_HUNDREDS_TABLE};
// Constants in one file are initialised in the order they are declared, so HUNDREDS_SCALE has to
// stay above this line.
const Point DIAL_CENTRE = HUNDREDS_SCALE.centre();
constexpr double DIAL_RADIUS_PX = 69.0;
constexpr double BEZEL_OUTER_RADIUS_PX = 78.0;
constexpr double MARK_OUTER_RADIUS_PX = 66.0;
constexpr double FIGURE_RADIUS_PX = 51.0;

// Two pixels wider than the window, so the rightmost two columns lie outside it.
constexpr int DRUM_WIDTH_PX = 22;
constexpr int DRUM_HEIGHT_PX = 431;
constexpr int DRUM_WINDOW_SIZE_PX = 20;
constexpr double DRUM_STEP_INHG = 0.1;
constexpr double DRUM_FIGURE_CONDENSING = 0.8;

const Point KNOB_PIVOT = centre_of(ALTIMETER_KNOB_POSITION);
constexpr double KNOB_RECESS_RADIUS_PX = 14.5;
constexpr int KNOB_SIZE_PX = 27;

// Where down the drum the figure for `inhg` is centred: the window's middle when the
// drum shows that setting.
double drum_y_px(double inhg) {
    // Only this much of the drum can travel, because half a window has to remain beyond the first
    // and the last figure. That gives 431 - 20 = 411 pixels: the lowest setting is centred at y =
    // 10, the highest at 421 and the midpoint at 215.5. Nothing is clamped, so a setting outside
    // the range gives a position beyond those ends.
    constexpr double travel_px = DRUM_HEIGHT_PX - DRUM_WINDOW_SIZE_PX;
    return DRUM_WINDOW_SIZE_PX / 2.0 +
           (inhg - ALTIMETER_SETTING_MIN_INHG) / (ALTIMETER_SETTING_MAX_INHG - ALTIMETER_SETTING_MIN_INHG) * travel_px;
}

void draw_marks(cairo_t* cr) {
    // Stops short of 1000, which would fall on the mark for 0 again and add a figure 10.
    for (int feet = 0; feet < 1000; feet += 20) {
        const bool hundred = feet % 100 == 0;
        const bool fifty = feet % 50 == 0;
        scale_mark(cr, HUNDREDS_SCALE, feet, MARK_OUTER_RADIUS_PX - (hundred ? 10.0 : fifty ? 7.0 : 4.5),
                   MARK_OUTER_RADIUS_PX, hundred ? 2.2 : 1.1, paint::marking);
        // A hundred's mark reaches inward to radius 56, which leaves room for its figure centred
        // at 51. Dividing by 100 turns 300 feet into the figure 3.
        if (hundred) {
            centred_text(cr, HUNDREDS_SCALE.at(feet, FIGURE_RADIUS_PX), std::to_string(feet / 100), Typeface::figures,
                         11.0, paint::marking);
        }
    }
}

// Paints from back to front: the marks need the disc beneath them, and the window is cut last so
// that its recess lies over the dial. It is also the second callback of the bezel bitmap, so a
// change here affects that entry too.
void draw_face(cairo_t* cr) {
    fill_case_front(cr);
    bezel_ring(cr, DIAL_CENTRE, DIAL_RADIUS_PX, BEZEL_OUTER_RADIUS_PX);
    dial_disc(cr, DIAL_CENTRE, DIAL_RADIUS_PX);
    draw_marks(cr);

    // The drum's window and an index pointing at its middle.
    const PIXPOINT window = ALTIMETER_DRUM_WINDOW_POSITION;
    recessed_window(cr, window, DRUM_WINDOW_SIZE_PX, DRUM_WINDOW_SIZE_PX);
    const double middle_y = window.y + DRUM_WINDOW_SIZE_PX / 2.0;
    // The triangle points right and ends 2.5 pixels short of the window. Its tip is level with the
    // window's middle, the line on which drum_y_px centres the current setting.
    fill_polygon(cr, {{window.x - 6.0, middle_y - 3.0}, {window.x - 2.5, middle_y}, {window.x - 6.0, middle_y + 3.0}},
                 paint::marking);

    // Left of the pivot, across from the drum: the pointers stand straight up at rest.
    centred_text(cr, {DIAL_CENTRE.x - 30.0, DIAL_CENTRE.y - 7.0}, "ALT", Typeface::legend_bold, 10.0, paint::legend);
    centred_text(cr, {DIAL_CENTRE.x - 30.0, DIAL_CENTRE.y + 7.0}, "100 FT", Typeface::legend, 9.0, paint::legend);
}

void draw_setting_drum(cairo_t* cr) {
    set_colour(cr, paint::drawn_black);
    cairo_paint(cr);
    // The window shows the drum's left columns; its figures are centred there.
    const double figure_x = DRUM_WINDOW_SIZE_PX / 2.0;
    // The added half rounds to the nearest whole step. Tenths are not exact in binary, so a
    // quotient can land just below a whole number: 0.3 / 0.1 gives 2.9999999999999996, which the
    // cast alone would cut to 2, losing the last figure.
    const int steps = static_cast<int>((ALTIMETER_SETTING_MAX_INHG - ALTIMETER_SETTING_MIN_INHG) / DRUM_STEP_INHG + 0.5);
    for (int step = 0; step <= steps; ++step) {
        // Computed afresh from the minimum, so rounding errors do not build up along the drum.
        const double inhg = ALTIMETER_SETTING_MIN_INHG + step * DRUM_STEP_INHG;
        char figure[8];
        std::snprintf(figure, sizeof figure, "%.1f", inhg);
        // Condensed, as drum figures are, to fit four characters across the window.
        cairo_save(cr);
        // Moving before scaling condenses the figure about its own centre. The other way round,
        // the offset would shrink too and the figure would sit at x = 8 instead of 10. The save
        // and restore keep one figure's transform from carrying into the next.
        cairo_translate(cr, figure_x, drum_y_px(inhg));
        cairo_scale(cr, DRUM_FIGURE_CONDENSING, 1.0);
        centred_text(cr, {0.0, 0.0}, figure, Typeface::figures, 9.5, paint::marking);
        cairo_restore(cr);
    }
}

// The whole mask is the window.
void draw_nothing(cairo_t*) {}

// Pointers are drawn pointing right from their pivot, white on black.
void draw_ten_thousands_pointer(cairo_t* cr) {
    const Point pivot = centre_of(ALTIMETER_TEN_THOUSANDS_REFERENCE);
    // Half a pixel inside the right edge of the 69-pixel bitmap registered below; lengthening the
    // pointer means widening that bitmap as well.
    constexpr double tip_x = 68.5;
    constexpr double wedge_from_x = 55.0;
    fill_polygon(cr, {{pivot.x, pivot.y - 0.8}, {wedge_from_x, pivot.y - 0.8}, {wedge_from_x, pivot.y + 0.8},
                      {pivot.x, pivot.y + 0.8}},
                 paint::marking);
    fill_polygon(cr, {{wedge_from_x, pivot.y - 6.5}, {tip_x, pivot.y}, {wedge_from_x, pivot.y + 6.5}}, paint::marking);
}

void draw_thousands_pointer(cairo_t* cr) {
    const Point pivot = centre_of(ALTIMETER_THOUSANDS_REFERENCE);
    constexpr double tip_x = 51.5;
    fill_polygon(cr, {{pivot.x, pivot.y - 3.5}, {tip_x - 14.0, pivot.y - 5.0}, {tip_x, pivot.y},
                      {tip_x - 14.0, pivot.y + 5.0}, {pivot.x, pivot.y + 3.5}},
                 paint::marking);
    // Painted last to round off the blunt end at the pivot: its radius of 4.5 covers the 3.5-pixel
    // half width there.
    fill_circle(cr, pivot, 4.5, paint::marking);
}

void draw_hundreds_pointer(cairo_t* cr) {
    const Point pivot = centre_of(ALTIMETER_HUNDREDS_REFERENCE);
    constexpr double tip_x = 90.5;
    // The grey tail runs left from the pivot to the counterweight disc, opposite the white blade.
    // The hub circles come last because they hide the seam where tail and blade meet.
    fill_polygon(cr, {{5.0, pivot.y - 1.2}, {pivot.x, pivot.y - 1.5}, {pivot.x, pivot.y + 1.5}, {5.0, pivot.y + 1.2}},
                 paint::hub_grey);
    fill_circle(cr, {6.0, pivot.y}, 4.5, paint::hub_grey);
    fill_polygon(cr, {{pivot.x, pivot.y - 2.0}, {tip_x - 12.0, pivot.y - 1.6}, {tip_x, pivot.y},
                      {tip_x - 12.0, pivot.y + 1.6}, {pivot.x, pivot.y + 2.0}},
                 paint::marking);
    fill_circle(cr, pivot, 4.5, paint::hub_dark);
    fill_circle(cr, pivot, 2.0, paint::hub_grey);
}

void draw_bezel(cairo_t* cr) {
    bezel_ring(cr, DIAL_CENTRE, DIAL_RADIUS_PX, BEZEL_OUTER_RADIUS_PX);
    // The lit rim takes the outer 1.5 pixels of the recess and the flat floor fills the remaining
    // radius of 13. draw_knob_beneath repeats that floor, so its colour and radius have to change
    // together with these.
    fill_lit_ring(cr, KNOB_PIVOT, KNOB_RECESS_RADIUS_PX - 1.5, KNOB_RECESS_RADIUS_PX, {{18, 18, 20}, {96, 96, 102}});
    fill_circle(cr, KNOB_PIVOT, KNOB_RECESS_RADIUS_PX - 1.5, {22, 22, 24});
}

// A knurled knob with a white index, drawn pointing right like every needle.
void draw_knob(cairo_t* cr) {
    const Point centre = centre_of(ALTIMETER_KNOB_REFERENCE);
    constexpr double radius_px = 12.5;
    fill_circle(cr, centre, radius_px, {40, 40, 44});
    for (int tooth = 0; tooth < 24; ++tooth) {
        // Twenty-four teeth 15 degrees apart make the full circle. The 7.5 degree offset puts
        // teeth at 82.5 and 97.5, leaving the index at 90 midway between two of them.
        radial_mark(cr, centre, tooth * 15.0 + 7.5, radius_px - 2.5, radius_px, 1.2, {124, 124, 130});
    }
    // The dome ends at radius 9.5, just inside the teeth, which start at 10. The index has to
    // follow it, since it lies wholly on the dome.
    fill_dome(cr, centre, radius_px - 3.0, {176, 176, 182}, {86, 86, 92}, {40, 40, 44});
    radial_mark(cr, centre, 90.0, 2.0, radius_px - 3.5, 1.8, paint::marking);
}

void draw_knob_beneath(cairo_t* cr) {
    fill_case_front(cr);
    fill_circle(cr, centre_of(ALTIMETER_KNOB_REFERENCE), KNOB_RECESS_RADIUS_PX - 1.5, {22, 22, 24});
}

}  // namespace

void add_altimeter_art(ModuleArtwork& instrument) {
    instrument.bitmaps.push_back({BITMAP_ALTIMETER_FACE, "altimeter_face.bmp", FACE_SIZE_PX, FACE_SIZE_PX, draw_face, {}});
    instrument.bitmaps.push_back({BITMAP_ALTIMETER_SETTING_DRUM, "altimeter_setting_drum.bmp", DRUM_WIDTH_PX,
                                  DRUM_HEIGHT_PX, draw_setting_drum, {}});
    instrument.bitmaps.push_back({BITMAP_ALTIMETER_SETTING_DRUM_MASK, "altimeter_setting_drum_mask.bmp",
                                  DRUM_WINDOW_SIZE_PX, DRUM_WINDOW_SIZE_PX, draw_nothing, draw_nothing});
    // The literal sizes go with the tip constants in the drawing functions: 91, 52 and 69 pixels
    // wide for tips at 90.5, 51.5 and 68.5.
    instrument.bitmaps.push_back({BITMAP_ALTIMETER_HUNDREDS_POINTER, "altimeter_hundreds_pointer.bmp", 91, 11,
                                  draw_hundreds_pointer, dial_paint_backdrop});
    instrument.bitmaps.push_back({BITMAP_ALTIMETER_THOUSANDS_POINTER, "altimeter_thousands_pointer.bmp", 52, 17,
                                  draw_thousands_pointer, dial_paint_backdrop});
    instrument.bitmaps.push_back({BITMAP_ALTIMETER_TEN_THOUSANDS_POINTER, "altimeter_ten_thousands_pointer.bmp", 69,
                                  15, draw_ten_thousands_pointer, dial_paint_backdrop});
    instrument.bitmaps.push_back({BITMAP_ALTIMETER_BEZEL, "altimeter_bezel.bmp", FACE_SIZE_PX, FACE_SIZE_PX, draw_bezel,
                                  draw_face});
    instrument.bitmaps.push_back({BITMAP_ALTIMETER_KNOB, "altimeter_knob.bmp", KNOB_SIZE_PX, KNOB_SIZE_PX, draw_knob,
                                  draw_knob_beneath});
    const auto view = [](const char* name, double feet, double knob) {
        // All three pointers receive the same altitude in feet, not a digit each; what differs is
        // the table and the reference point passed with it.
        const auto pointer = [feet](unsigned bitmap, PIXPOINT reference, const auto& table) {
            return Layer{bitmap, ALTIMETER_POINTER_POSITION, NeedleTurn{reference, table, feet}};
        };
        // The face fills the whole area and so comes first, while the bezel and knob follow the
        // pointers.
        return GaugeView{name,
                         {{BITMAP_ALTIMETER_FACE, {0, 0}, {}},
                          pointer(BITMAP_ALTIMETER_TEN_THOUSANDS_POINTER, ALTIMETER_TEN_THOUSANDS_REFERENCE,
                                  ALTIMETER_TEN_THOUSANDS_TABLE),
                          pointer(BITMAP_ALTIMETER_THOUSANDS_POINTER, ALTIMETER_THOUSANDS_REFERENCE,
                                  ALTIMETER_THOUSANDS_TABLE),
                          pointer(BITMAP_ALTIMETER_HUNDREDS_POINTER, ALTIMETER_HUNDREDS_REFERENCE,
                                  ALTIMETER_HUNDREDS_TABLE),
                          {BITMAP_ALTIMETER_BEZEL, {0, 0}, {}},
                          {BITMAP_ALTIMETER_KNOB, ALTIMETER_KNOB_POSITION,
                           NeedleTurn{ALTIMETER_KNOB_REFERENCE, ALTIMETER_KNOB_TABLE, knob}}}};
    };
    instrument.views.push_back(view("Altimeter_3250ft", 3250.0, 1013.0));
    instrument.views.push_back(view("Altimeter_12700ft", 12700.0, 1040.0));
}

}  // namespace artgen
