// Bitmaps of "Attitude Indicator": the case, the bank disc, the pitch disc and the
// aircraft symbol in its window, the command bars and the fixed bank pointer.
#include <cmath>

#include "instrument_art.h"
#include "instrument_module/attitude.h"
#include "paint.h"

namespace artgen {

namespace {

constexpr Rgb SKY{42, 112, 186};
constexpr Rgb GROUND{122, 78, 38};
constexpr Rgb SYMBOL_ORANGE{245, 130, 20};
constexpr Rgb BARS_YELLOW{240, 200, 30};

constexpr int CASE_WIDTH_PX = 186;
constexpr int CASE_HEIGHT_PX = 177;
// The bank disc fills the bezel's opening; the pitch disc shows inside its bank scale.
constexpr double BEZEL_INNER_RADIUS_PX = 72.0;
constexpr double BEZEL_OUTER_RADIUS_PX = 86.0;
constexpr double BANK_DISC_RADIUS_PX = 71.0;
constexpr double BANK_SCALE_INNER_RADIUS_PX = 60.0;
constexpr double PITCH_DISC_RADIUS_PX = 57.0;  // as it shows, after the texture scale
constexpr double PITCH_LINE_HALF_WIDTH_PX[] = {0.0, 12.0, 18.0};  // for 10 and 20

const Point PIVOT = centre_of(ATTITUDE_PIVOT);

// Where a texture's centre lands: the host puts it on the pivot.
Point texture_centre(int width_px, int height_px) { return {width_px / 2.0, height_px / 2.0}; }

// The lower edge of the windows of the bank disc and the bars, in the case's pixels.
double window_bottom_px() { return ATTITUDE_DISC_WINDOW.y + 123.0; }

void draw_case(cairo_t* cr) {
    fill_case_front(cr);
    fill_circle(cr, PIVOT, BEZEL_INNER_RADIUS_PX, paint::see_through);
    // Below the windows the face is fixed: a dark apron with the caging knob.
    cairo_save(cr);
    cairo_rectangle(cr, 0, window_bottom_px(), CASE_WIDTH_PX, CASE_HEIGHT_PX);
    cairo_clip(cr);
    fill_circle(cr, PIVOT, BEZEL_INNER_RADIUS_PX, paint::dial);
    cairo_restore(cr);
    bezel_ring(cr, PIVOT, BEZEL_INNER_RADIUS_PX, BEZEL_OUTER_RADIUS_PX);
    const Point knob{PIVOT.x, window_bottom_px() + 15.0};
    fill_dome(cr, knob, 9.0, {150, 150, 156}, {70, 70, 76}, {28, 28, 32});
    centred_text(cr, {PIVOT.x - 34.0, knob.y}, "PULL", Typeface::legend_bold, 8.0, paint::legend);
    centred_text(cr, {PIVOT.x + 34.0, knob.y}, "CAGE", Typeface::legend_bold, 8.0, paint::legend);
    for (Corner corner : ALL_CORNERS) corner_screw(cr, corner, 8.0, 5.0);
}

// Sky and ground halves, the bank scale on the rim and its zero index at the top.
void draw_bank_disc(cairo_t* cr) {
    const Point centre = texture_centre(CASE_WIDTH_PX, CASE_HEIGHT_PX);
    cairo_save(cr);
    cairo_arc(cr, centre.x, centre.y, BANK_DISC_RADIUS_PX, 0.0, 2.0 * M_PI);
    cairo_clip(cr);
    set_colour(cr, SKY);
    cairo_paint(cr);
    cairo_rectangle(cr, 0, centre.y, CASE_WIDTH_PX, CASE_HEIGHT_PX);
    set_colour(cr, GROUND);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, centre.y - 1.0, CASE_WIDTH_PX, 2.0);
    set_colour(cr, paint::marking);
    cairo_fill(cr);
    cairo_restore(cr);
    for (double bank_deg : {10.0, 20.0, 30.0, 45.0, 60.0, 90.0}) {
        const bool long_mark = bank_deg == 30.0 || bank_deg == 60.0 || bank_deg == 90.0;
        for (double side : {-1.0, 1.0}) {
            radial_mark(cr, centre, side * bank_deg, BANK_SCALE_INNER_RADIUS_PX + (long_mark ? 0.0 : 4.0),
                        BANK_DISC_RADIUS_PX - 1.0, long_mark ? 2.6 : 1.8, paint::marking);
        }
    }
    const Point tip = polar(centre, 0.0, BANK_SCALE_INNER_RADIUS_PX + 1.0);
    fill_polygon(cr, {tip, {tip.x - 5.0, tip.y - 9.0}, {tip.x + 5.0, tip.y - 9.0}}, paint::marking);
}

// Drawn narrower and shorter than it shows: the host stretches it by the texture scale.
void draw_pitch_disc(cairo_t* cr) {
    const Point centre = texture_centre(134, 134);
    const double sx = ATTITUDE_PITCH_TEXTURE_SCALE_X;
    const double sy = ATTITUDE_PITCH_TEXTURE_SCALE_Y;
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_scale(cr, 1.0 / sx, 1.0 / sy);
    // From here on, pixels as the disc shows.
    cairo_arc(cr, 0, 0, PITCH_DISC_RADIUS_PX, 0.0, 2.0 * M_PI);
    cairo_clip(cr);
    set_colour(cr, SKY);
    cairo_paint(cr);
    cairo_rectangle(cr, -100, 0, 200, 100);
    set_colour(cr, GROUND);
    cairo_fill(cr);
    cairo_rectangle(cr, -100, -1.0, 200, 2.0);
    set_colour(cr, paint::marking);
    cairo_fill(cr);
    for (int tens = 1; tens <= 2; ++tens) {
        for (double side : {-1.0, 1.0}) {
            const double y = side * tens * 10.0 * ATTITUDE_PITCH_PX_PER_UNIT;
            const double half = PITCH_LINE_HALF_WIDTH_PX[tens];
            cairo_rectangle(cr, -half, y - 0.8, 2.0 * half, 1.6);
            set_colour(cr, paint::marking);
            cairo_fill(cr);
            const char* figure = tens == 1 ? "10" : "20";
            centred_text(cr, {-half - 8.0, y}, figure, Typeface::figures, 8.0, paint::marking);
            centred_text(cr, {half + 8.0, y}, figure, Typeface::figures, 8.0, paint::marking);
        }
    }
    cairo_restore(cr);
}

// The aircraft symbol over the pitch disc, and the apron that closes the window below.
void draw_pitch_mask(cairo_t* cr) {
    const Point centre{PIVOT.x - ATTITUDE_PITCH_WINDOW.x, PIVOT.y - ATTITUDE_PITCH_WINDOW.y};
    cairo_rectangle(cr, 0, 86.0, 129.0, 11.0);
    set_colour(cr, paint::dial);
    cairo_fill(cr);
    for (double side : {-1.0, 1.0}) {
        const double inner = centre.x + side * 10.0;
        const double outer = centre.x + side * 38.0;
        fill_polygon(cr, {{outer, centre.y - 1.5}, {inner, centre.y - 1.5}, {inner, centre.y + 5.0},
                          {inner - side * 3.0, centre.y + 5.0}, {inner - side * 3.0, centre.y + 1.5},
                          {outer, centre.y + 1.5}},
                     SYMBOL_ORANGE);
    }
    fill_circle(cr, centre, 2.5, SYMBOL_ORANGE);
}

void draw_black(cairo_t* cr) {
    set_colour(cr, paint::see_through);
    cairo_paint(cr);
}

// A pair of bars meeting above the centre, so that with nothing to correct they sit just
// over the aircraft symbol's wings.
void draw_command_bars(cairo_t* cr) {
    const Point centre = texture_centre(CASE_WIDTH_PX, CASE_HEIGHT_PX);
    for (double side : {-1.0, 1.0}) {
        fill_polygon(cr, {{centre.x + side * 2.0, centre.y - 13.0}, {centre.x + side * 44.0, centre.y - 2.5},
                          {centre.x + side * 44.0, centre.y + 1.0}, {centre.x + side * 2.0, centre.y - 9.5}},
                     BARS_YELLOW);
    }
}

// The tip stands just inside the bank scale, at the disc's zero index.
void draw_bank_pointer(cairo_t* cr) {
    const double tip_y = PIVOT.y - BANK_SCALE_INNER_RADIUS_PX + 1.5 - ATTITUDE_BANK_POINTER_POSITION.y;
    const double centre_x = PIVOT.x - ATTITUDE_BANK_POINTER_POSITION.x;
    fill_polygon(cr, {{centre_x, tip_y}, {centre_x + 6.0, tip_y + 10.0}, {centre_x - 6.0, tip_y + 10.0}},
                 paint::marking);
    cairo_rectangle(cr, centre_x - 1.0, tip_y + 10.0, 2.0, 32.0 - tip_y - 11.0);
    set_colour(cr, paint::marking);
    cairo_fill(cr);
}

void sky_backdrop(cairo_t* cr) {
    set_colour(cr, SKY);
    cairo_paint(cr);
}

}  // namespace

void add_attitude_art(ModuleArtwork& instrument) {
    instrument.bitmaps.push_back({BITMAP_ATTITUDE_CASE, "attitude_case.bmp", CASE_WIDTH_PX, CASE_HEIGHT_PX,
                                  draw_case, {}});
    instrument.bitmaps.push_back({BITMAP_ATTITUDE_BANK_DISC, "attitude_bank_disc.bmp", CASE_WIDTH_PX,
                                  CASE_HEIGHT_PX, draw_bank_disc, draw_case});
    instrument.bitmaps.push_back({BITMAP_ATTITUDE_BANK_DISC_MASK, "attitude_bank_disc_mask.bmp", 165, 123,
                                  draw_black, {}});
    instrument.bitmaps.push_back({BITMAP_ATTITUDE_PITCH_DISC, "attitude_pitch_disc.bmp", 134, 134,
                                  draw_pitch_disc, sky_backdrop});
    instrument.bitmaps.push_back({BITMAP_ATTITUDE_PITCH_DISC_MASK, "attitude_pitch_disc_mask.bmp", 129, 97,
                                  draw_pitch_mask, sky_backdrop});
    instrument.bitmaps.push_back({BITMAP_ATTITUDE_COMMAND_BARS, "attitude_command_bars.bmp", CASE_WIDTH_PX,
                                  CASE_HEIGHT_PX, draw_command_bars, sky_backdrop});
    instrument.bitmaps.push_back({BITMAP_ATTITUDE_COMMAND_BARS_MASK, "attitude_command_bars_mask.bmp", 165, 123,
                                  draw_black, {}});
    instrument.bitmaps.push_back({BITMAP_ATTITUDE_BANK_POINTER, "attitude_bank_pointer.bmp", 16, 32,
                                  draw_bank_pointer, sky_backdrop});
}

}  // namespace artgen
