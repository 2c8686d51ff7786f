// Bitmaps of "Radio_Alt_Switch": the toggle switch with its lever down, the gauge's
// background, and with it up, the icon frame drawn over it. Both paint the whole plate,
// so that the lever-up frame hides every pixel of the lever-down picture beneath it.
#include "dial.h"
#include "instrument_art.h"
#include "instrument_module/radio_alt.h"
#include "paint.h"
#include "resources/instrument/instrument_bitmaps.h"

namespace artgen {

namespace {

constexpr PIXBOX PLATE = RADIO_ALT_SWITCH_BOX;
const Point NUT_CENTRE{PLATE.x + PLATE.width / 2.0, PLATE.y + PLATE.height / 2.0};
constexpr double LEVER_LENGTH_PX = 7.0;

enum class Lever { down, up };

void draw_plate(cairo_t* cr) {
    // Dark anodised plate, its edge bevelled: lit above and to the left.
    cairo_pattern_t* metal = cairo_pattern_create_linear(0.0, PLATE.y, 0.0, PLATE.y + PLATE.height);
    cairo_pattern_add_color_stop_rgb(metal, 0.0, 0.27, 0.27, 0.29);
    cairo_pattern_add_color_stop_rgb(metal, 1.0, 0.17, 0.17, 0.18);
    cairo_rectangle(cr, PLATE.x, PLATE.y, PLATE.width, PLATE.height);
    cairo_set_source(cr, metal);
    cairo_fill(cr);
    cairo_pattern_destroy(metal);
    const double right = PLATE.x + PLATE.width;
    const double bottom = PLATE.y + PLATE.height;
    fill_polygon(cr, {{PLATE.x, PLATE.y}, {right, PLATE.y}, {right - 1.0, PLATE.y + 1.0}, {PLATE.x + 1.0, PLATE.y + 1.0},
                      {PLATE.x + 1.0, bottom - 1.0}, {PLATE.x, bottom}},
                 {104, 104, 110});
    fill_polygon(cr, {{right, PLATE.y}, {right, bottom}, {PLATE.x, bottom}, {PLATE.x + 1.0, bottom - 1.0},
                      {right - 1.0, bottom - 1.0}, {right - 1.0, PLATE.y + 1.0}},
                 {22, 22, 24});
    centred_small_text(cr, {NUT_CENTRE.x, PLATE.y + 4.0}, "ON", Typeface::figures, 7.3, paint::marking);
    centred_small_text(cr, {NUT_CENTRE.x, bottom - 4.0}, "OFF", Typeface::figures, 7.3, paint::marking);
}

// A bat lever seen from in front, foreshortened, out of a knurled nut.
void draw_switch(cairo_t* cr, Lever lever) {
    draw_plate(cr);
    fill_circle(cr, NUT_CENTRE, 6.0, {30, 30, 33});
    fill_lit_ring(cr, NUT_CENTRE, 2.6, 5.5, {{190, 190, 196}, {110, 110, 116}, {50, 50, 54}});
    fill_circle(cr, NUT_CENTRE, 2.6, {24, 24, 26});

    const double direction = lever == Lever::up ? -1.0 : 1.0;
    const Point tip{NUT_CENTRE.x, NUT_CENTRE.y + direction * LEVER_LENGTH_PX};
    // Its shadow falls to the lower right.
    fill_polygon(cr, {{NUT_CENTRE.x - 0.5, NUT_CENTRE.y + 1.0}, {NUT_CENTRE.x + 3.5, NUT_CENTRE.y + 1.0},
                      {tip.x + 4.0, tip.y + 2.0}, {tip.x + 0.5, tip.y + 2.0}},
                 {18, 18, 20});
    cairo_pattern_t* chrome = cairo_pattern_create_linear(NUT_CENTRE.x - 2.5, 0.0, NUT_CENTRE.x + 2.5, 0.0);
    cairo_pattern_add_color_stop_rgb(chrome, 0.0, 0.55, 0.55, 0.58);
    cairo_pattern_add_color_stop_rgb(chrome, 0.35, 0.95, 0.95, 0.96);
    cairo_pattern_add_color_stop_rgb(chrome, 1.0, 0.35, 0.35, 0.38);
    cairo_new_path(cr);
    cairo_move_to(cr, NUT_CENTRE.x - 1.6, NUT_CENTRE.y);
    cairo_line_to(cr, tip.x - 2.2, tip.y);
    cairo_line_to(cr, tip.x + 2.2, tip.y);
    cairo_line_to(cr, NUT_CENTRE.x + 1.6, NUT_CENTRE.y);
    cairo_close_path(cr);
    cairo_set_source(cr, chrome);
    cairo_fill(cr);
    cairo_pattern_destroy(chrome);
    fill_dome(cr, tip, 2.8, {250, 250, 252}, {170, 170, 176}, {80, 80, 86});
}

void draw_lever_down(cairo_t* cr) { draw_switch(cr, Lever::down); }
void draw_lever_up(cairo_t* cr) { draw_switch(cr, Lever::up); }

}  // namespace

void add_radio_alt_switch_art(ModuleArtwork& instrument) {
    instrument.bitmaps.push_back({BITMAP_RADIO_ALT_SWITCH_DOWN, "radio_alt_switch_down.bmp", PLATE.width,
                                  PLATE.height, draw_lever_down, {}});
    instrument.bitmaps.push_back({BITMAP_RADIO_ALT_SWITCH_UP, "radio_alt_switch_up.bmp", PLATE.width, PLATE.height,
                                  draw_lever_up, draw_lever_down});
    instrument.views.push_back({"Radio_Alt_Switch_off", {{BITMAP_RADIO_ALT_SWITCH_DOWN, {0, 0}, {}}}});
    instrument.views.push_back(
        {"Radio_Alt_Switch_on", {{BITMAP_RADIO_ALT_SWITCH_DOWN, {0, 0}, {}}, {BITMAP_RADIO_ALT_SWITCH_UP, {0, 0}, {}}}});
}

}  // namespace artgen
