// Bitmaps of the power quadrant: the panel with its three lettered slots and the
// throttle, propeller and mixture knobs, each a knob on a shaft that runs down the slot.
#include "control_parts.h"
#include "instrument_art.h"
#include "instrument_module/thrust_controls.h"
#include "paint.h"

namespace artgen {

namespace {

// Draws the quadrant's panel and its knobs as separate bitmaps, then lists sample views that set
// the knobs on the panel. The LEVERS table feeds all of it, so a knob's size, place, legend and
// colours are stated once. head_top_y turns a setting into a panel row for both the printed marks
// and the views, which keeps a knob's head level with its marks. The drawing functions are only
// stored with their bitmaps here, not called.
constexpr int QUADRANT_WIDTH_PX = 201;
constexpr int QUADRANT_HEIGHT_PX = 82;
constexpr double SLOT_WIDTH_PX = 7.0;
// Shared by the panel and the knobs: the marks stand half of this, 10 px, below the head's top, so
// a change moves both together.
constexpr double KNOB_HEAD_HEIGHT_PX = 20.0;
constexpr double SHAFT_WIDTH_PX = 5.0;

struct Lever {
    unsigned bitmap;
    const char* file_name;
    int width_px;
    int height_px;
    // Top left corner of the knob's bitmap on the quadrant at setting 0.
    PIXPOINT position;
    const char* legend;
    Rgb body;
    Rgb highlight;
};

// The order throttle, propeller, mixture is relied on by the views, which pair settings with these
// rows by index.
const Lever LEVERS[] = {
    {BITMAP_THROTTLE_KNOB, "thrust_throttle_knob.bmp", 55, 57, THROTTLE_KNOB_POSITION, "THROT", {200, 200, 194}, {250, 250, 246}},
    {BITMAP_PROPELLER_KNOB, "thrust_propeller_knob.bmp", 56, 56, PROPELLER_KNOB_POSITION, "PROP", {30, 30, 32}, {120, 120, 126}},
    {BITMAP_MIXTURE_KNOB, "thrust_mixture_knob.bmp", 54, 59, MIXTURE_KNOB_POSITION, "MIX", {196, 30, 26}, {255, 130, 120}},
};

// The knob's head stands at the top of its bitmap; the shaft runs from it to the foot.
double slot_centre_x(const Lever& lever) { return lever.position.x + lever.width_px / 2.0; }

// The lever's full travel: the head's top at the top of its travel and at rest.
double head_top_y(const Lever& lever, double setting) {
    // Linear in the setting, so setting 0 gives position.y itself.
    return lever.position.y + setting * THRUST_KNOB_SCALE_PX;
}

void draw_quadrant(cairo_t* cr) {
    panel_plate(cr);
    for (const Lever& lever : LEVERS) {
        // The knob is drawn about the middle of its own bitmap, so this x puts the slot under its
        // shaft: 27.5 px right of position.x for the 55 px throttle.
        const double x = slot_centre_x(lever);
        lever_slot(cr, x, head_top_y(lever, THRUST_LEVER_FULL) + KNOB_HEAD_HEIGHT_PX / 2.0, QUADRANT_HEIGHT_PX - 3.0,
                   SLOT_WIDTH_PX);
        lettering(cr, {x, 6.5}, lever.legend, 9.0);
        // Full and idle marks either side of the slot, level with the knob's middle.
        for (double setting : {THRUST_LEVER_FULL, 0.0}) {
            const double y = head_top_y(lever, setting) + KNOB_HEAD_HEIGHT_PX / 2.0;
            fill_rect(cr, x - 14.0, y - 0.75, 5.0, 1.5, paint::legend);
            fill_rect(cr, x + 9.0, y - 0.75, 5.0, 1.5, paint::legend);
        }
    }
}

void draw_knob(cairo_t* cr, const Lever& lever) {
    const double x = lever.width_px / 2.0;
    // Starts at y = 18, just inside the head's lower edge at 19, so no gap shows. The height is
    // the whole bitmap's and overruns the foot, 18 + 57 = 75 in a 57 px bitmap, where the surface
    // clips it.
    fill_rect(cr, x - SHAFT_WIDTH_PX / 2.0, KNOB_HEAD_HEIGHT_PX - 2.0, SHAFT_WIDTH_PX, lever.height_px, {150, 150, 156});
    fill_rect(cr, x - SHAFT_WIDTH_PX / 2.0, KNOB_HEAD_HEIGHT_PX - 2.0, 1.5, lever.height_px, {210, 210, 214});
    const double head_width_px = lever.width_px - 10.0;
    cairo_pattern_t* shading = cairo_pattern_create_linear(0.0, 0.0, 0.0, KNOB_HEAD_HEIGHT_PX);
    cairo_pattern_add_color_stop_rgb(shading, 0.0, lever.highlight.r / 255.0, lever.highlight.g / 255.0,
                                     lever.highlight.b / 255.0);
    cairo_pattern_add_color_stop_rgb(shading, 0.45, lever.body.r / 255.0, lever.body.g / 255.0, lever.body.b / 255.0);
    const Rgb shaded = shade(lever.body, 0.55);
    cairo_pattern_add_color_stop_rgb(shading, 1.0, shaded.r / 255.0, shaded.g / 255.0, shaded.b / 255.0);
    rounded_rect_path(cr, x - head_width_px / 2.0, 1.0, head_width_px, KNOB_HEAD_HEIGHT_PX - 2.0, 7.0);
    cairo_set_source(cr, shading);
    // Keeps the path, so that the outline stroked below follows the same rounded head.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shading);
    set_colour(cr, {70, 70, 74});
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // Grip ridges across the knob's face.
    for (double ridge_x : {-8.0, 0.0, 8.0}) {
        fill_rect(cr, x + ridge_x - 0.5, 5.0, 1.0, KNOB_HEAD_HEIGHT_PX - 10.0, shade(lever.body, 0.5));
    }
}

}  // namespace

void add_thrust_controls_art(ModuleArtwork& instrument) {
    instrument.bitmaps.push_back(
        {BITMAP_THRUST_QUADRANT, "thrust_quadrant.bmp", QUADRANT_WIDTH_PX, QUADRANT_HEIGHT_PX, draw_quadrant, {}});
    for (const Lever& lever : LEVERS) {
        // The reference captured stays good after this function returns, because it names an
        // element of the namespace-scope LEVERS and not a local.
        instrument.bitmaps.push_back({lever.bitmap, lever.file_name, lever.width_px, lever.height_px,
                                      [&lever](cairo_t* cr) { draw_knob(cr, lever); }, panel_plate});
    }

    const auto view = [](const char* name, double throttle, double propeller, double mixture) {
        GaugeView v{name, {{BITMAP_THRUST_QUADRANT, {0, 0}, {}}}};
        const double settings[] = {throttle, propeller, mixture};
        for (std::size_t i = 0; i < std::size(LEVERS); ++i) {
            const Lever& lever = LEVERS[i];
            // The cast drops the fraction of a pixel, so a knob can sit just under one pixel off
            // its printed mark.
            v.layers.push_back({lever.bitmap, {lever.position.x, static_cast<SINT32>(head_top_y(lever, settings[i]))}, {}});
        }
        return v;
    };
    instrument.views.push_back(view("Thrust_Controls_full_forward", THRUST_LEVER_FULL, THRUST_LEVER_FULL, THRUST_LEVER_FULL));
    instrument.views.push_back(view("Thrust_Controls_cruise", 10000.0, 12000.0, 8000.0));
    instrument.views.push_back(view("Thrust_Controls_idle_cut_off", 0.0, THRUST_LEVER_FULL, 0.0));
}

}  // namespace artgen
