// Bitmaps of "Radio_Alt": the dial with its height scale, unlit DH lamp and knob, the
// height needle, the decision-height marker, the DH lamp lit yellow and red, and the bezel
// with the knob over them.
//
// The scale opens out below 500 ft as the table does; both needles turn by that table
// about the needle position, so every mark is placed through it. From 2500 ft round to
// the zero the needle never goes: the lamp, the OFF mark and the lettering live there.
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "dial.h"
#include "instrument_art.h"
#include "instrument_module/radio_alt.h"
#include "paint.h"
#include "resources/instrument/instrument_bitmaps.h"

namespace artgen {

namespace {

constexpr int DIAL_SIZE_PX = 302;
const Scale HEIGHT_SCALE{RADIO_ALT_NEEDLE_POSITION, RADIO_HEIGHT_TABLE};
const Point DIAL_CENTRE = HEIGHT_SCALE.centre();
constexpr double DIAL_RADIUS_PX = 130.0;
constexpr double BEZEL_OUTER_RADIUS_PX = 143.0;

// The height needle's tip reaches 105 px, into the marks; the marker rides from 112 to
// 125 px, outside them.
constexpr double MARK_OUTER_RADIUS_PX = 110.0;
constexpr double LONG_MARK_PX = 15.0;
constexpr double SHORT_MARK_PX = 8.0;
constexpr double FIGURE_RADIUS_PX = 82.0;
constexpr double MARKER_INNER_X_PX = 118.5;

constexpr Rgb POINTER_YELLOW{250, 204, 36};
constexpr Rgb LAMP_YELLOW{255, 196, 28};

double angle_at_feet(double feet) { return HEIGHT_SCALE.angle_deg(metres_from_feet(feet)); }

void height_mark(cairo_t* cr, double feet, double length_px, double width_px) {
    scale_mark(cr, HEIGHT_SCALE, metres_from_feet(feet), MARK_OUTER_RADIUS_PX - length_px, MARK_OUTER_RADIUS_PX,
               width_px, paint::marking);
}

void draw_height_scale(cairo_t* cr) {
    for (int feet = 10; feet < 100; feet += 10) height_mark(cr, feet, SHORT_MARK_PX, 1.8);
    for (int feet = 150; feet < 500; feet += 100) height_mark(cr, feet, SHORT_MARK_PX, 1.8);
    for (int feet = 600; feet < 2500; feet += 100) {
        if (feet % 500 != 0) height_mark(cr, feet, SHORT_MARK_PX, 1.8);
    }
    // Every row is a long mark, and every whole hundred a figure, but the last row, which
    // only carries the needle on to its stop.
    for (const NONLINEARITY& row : std::span(RADIO_HEIGHT_TABLE).first(RADIO_HEIGHT_TABLE.size() - 1)) {
        const long feet = std::lround(row.value * FEET_PER_METRE);
        height_mark(cr, static_cast<double>(feet), LONG_MARK_PX, 3.0);
        if (feet % 100 == 0) {
            centred_text(cr, HEIGHT_SCALE.at(row.value, FIGURE_RADIUS_PX), std::to_string(feet / 100),
                         Typeface::figures, 18.0, paint::marking);
        }
    }
}

// The needle rests on the zero when the set is off: the zero is lettered OFF as well,
// just short of it, where neither needle goes.
void draw_off_mark(cairo_t* cr) {
    centred_small_text(cr, polar(DIAL_CENTRE, angle_at_feet(0.0) - 8.0, MARK_OUTER_RADIUS_PX - 4.0), "OFF",
                       Typeface::legend_bold, 8.7, paint::marking);
}

// Lamp drawings are centred in a lamp frame's own pixels.
constexpr int LAMP_SIZE_PX = 34;
const Point LAMP_CENTRE{LAMP_SIZE_PX / 2.0, LAMP_SIZE_PX / 2.0};
constexpr double LAMP_RIM_RADIUS_PX = 16.0;
constexpr double LAMP_LENS_RADIUS_PX = 12.0;

void draw_lamp_rim(cairo_t* cr) {
    fill_lit_ring(cr, LAMP_CENTRE, LAMP_LENS_RADIUS_PX + 1.0, LAMP_RIM_RADIUS_PX,
                  {{168, 168, 172}, {84, 84, 90}, {34, 34, 38}});
}

// A domed lens in a black seat, lettered DH.
void draw_lens(cairo_t* cr, Rgb highlight, Rgb colour, Rgb letters) {
    fill_circle(cr, LAMP_CENTRE, LAMP_LENS_RADIUS_PX + 1.0, paint::drawn_black);
    const auto darker = [](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * 6 / 10); };
    fill_dome(cr, LAMP_CENTRE, LAMP_LENS_RADIUS_PX, highlight, colour,
              {darker(colour.r), darker(colour.g), darker(colour.b)});
    centred_text(cr, {LAMP_CENTRE.x, LAMP_CENTRE.y + 0.5}, "DH", Typeface::legend_bold, 11.0, letters);
}

void draw_unlit_lamp(cairo_t* cr) {
    draw_lamp_rim(cr);
    draw_lens(cr, {110, 96, 70}, {62, 52, 32}, {150, 144, 130});
}

void draw_lamp_yellow(cairo_t* cr) {
    draw_lamp_rim(cr);
    draw_lens(cr, {255, 246, 200}, LAMP_YELLOW, {40, 28, 6});
}

void draw_lamp_red(cairo_t* cr) {
    draw_lamp_rim(cr);
    draw_lens(cr, {255, 208, 196}, paint::lens_lit, {44, 8, 6});
}

void draw_unlit_lamp_beneath(cairo_t* cr) {
    dial_paint_backdrop(cr);
    draw_unlit_lamp(cr);
}

// The knob fills the two halves of its mouse area, turning down on the left and up on
// the right.
Point knob_centre() {
    return {(RADIO_ALT_KNOB_LEFT_BOX.x + RADIO_ALT_KNOB_RIGHT_BOX.x + RADIO_ALT_KNOB_RIGHT_BOX.width) / 2.0,
            RADIO_ALT_KNOB_LEFT_BOX.y + RADIO_ALT_KNOB_LEFT_BOX.height / 2.0};
}
constexpr double KNOB_RADIUS_PX = RADIO_ALT_KNOB_LEFT_BOX.height / 2.0 - 3.0;

void draw_knob(cairo_t* cr) {
    const Point centre = knob_centre();
    // A soft shadow on the case, then a fluted grip.
    fill_circle(cr, {centre.x + 1.5, centre.y + 2.0}, KNOB_RADIUS_PX + 0.5, {24, 24, 27});
    fill_circle(cr, centre, KNOB_RADIUS_PX, {92, 92, 98});
    for (int ridge = 0; ridge < 30; ++ridge) {
        radial_mark(cr, centre, ridge * 12.0, KNOB_RADIUS_PX - 3.5, KNOB_RADIUS_PX, 2.2, {30, 30, 33});
    }
    fill_dome(cr, centre, KNOB_RADIUS_PX - 4.0, {136, 136, 142}, {68, 68, 73}, {30, 30, 33});
    radial_mark(cr, centre, 0.0, 4.0, KNOB_RADIUS_PX - 5.5, 2.4, paint::marking);
}

void draw_knob_legend(cairo_t* cr) {
    const Point centre = knob_centre();
    centred_small_text(cr, {centre.x, centre.y + KNOB_RADIUS_PX + 10.0}, "DH", Typeface::legend_bold, 8.7,
                       paint::legend);
}

void draw_case(cairo_t* cr) {
    bezel_ring(cr, DIAL_CENTRE, DIAL_RADIUS_PX, BEZEL_OUTER_RADIUS_PX);
    for (Corner corner : {Corner::top_left, Corner::top_right, Corner::bottom_right}) corner_screw(cr, corner, 14.0, 7.0);
    draw_knob(cr);
}

void draw_lamp_on_face(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, RADIO_ALT_DH_LAMP_POSITION.x, RADIO_ALT_DH_LAMP_POSITION.y);
    draw_unlit_lamp(cr);
    cairo_restore(cr);
}

void draw_face(cairo_t* cr) {
    fill_case_front(cr);
    draw_knob_legend(cr);
    dial_disc(cr, DIAL_CENTRE, DIAL_RADIUS_PX);
    draw_height_scale(cr);
    draw_off_mark(cr);
    centred_text(cr, {100.0, 121.0}, "RADAR ALT", Typeface::legend_bold, 11.0, paint::marking);
    centred_text(cr, {100.0, 136.0}, "X 100 FEET", Typeface::legend, 9.0, paint::legend);
    draw_lamp_on_face(cr);
    // The needle's cap sits on a small boss.
    fill_circle(cr, DIAL_CENTRE, 10.0, paint::hub_dark);
    draw_case(cr);
}

void draw_height_needle(cairo_t* cr) {
    const Point pivot = centre_of(RADIO_ALT_NEEDLE_REFERENCE);
    constexpr double tip_x = 111.5;
    fill_polygon(cr,
                 {{pivot.x, pivot.y - 3.4}, {tip_x - 16.0, pivot.y - 2.2}, {tip_x, pivot.y}, {tip_x - 16.0, pivot.y + 2.2},
                  {pivot.x, pivot.y + 3.4}},
                 POINTER_YELLOW);
    fill_circle(cr, pivot, 6.0, paint::hub_dark);
    fill_circle(cr, pivot, 3.5, paint::hub_grey);
}

// A triangle pointing in at the scale.
void draw_decision_height_marker(cairo_t* cr) {
    const Point pivot = centre_of(RADIO_ALT_NEEDLE_REFERENCE);
    constexpr double base_x = 130.5;
    constexpr double half_base_px = 6.0;
    fill_polygon(cr, {{MARKER_INNER_X_PX, pivot.y}, {base_x, pivot.y - half_base_px}, {base_x, pivot.y + half_base_px}},
                 POINTER_YELLOW);
}

}  // namespace

void add_radio_alt_art(ModuleArtwork& instrument) {
    instrument.bitmaps.push_back(
        {BITMAP_RADIO_ALT_FACE, "radio_alt_face.bmp", DIAL_SIZE_PX, DIAL_SIZE_PX, draw_face, {}});
    instrument.bitmaps.push_back({BITMAP_RADIO_ALT_HEIGHT_NEEDLE, "radio_alt_height_needle.bmp", 112, 25,
                                  draw_height_needle, dial_paint_backdrop});
    instrument.bitmaps.push_back({BITMAP_RADIO_ALT_DECISION_HEIGHT_BUG, "radio_alt_decision_height_bug.bmp", 132, 21,
                                  draw_decision_height_marker, dial_paint_backdrop});
    instrument.bitmaps.push_back({BITMAP_RADIO_ALT_DH_LAMP_YELLOW, "radio_alt_dh_lamp_yellow.bmp", LAMP_SIZE_PX,
                                  LAMP_SIZE_PX, draw_lamp_yellow, draw_unlit_lamp_beneath});
    instrument.bitmaps.push_back({BITMAP_RADIO_ALT_DH_LAMP_RED, "radio_alt_dh_lamp_red.bmp", LAMP_SIZE_PX,
                                  LAMP_SIZE_PX, draw_lamp_red, draw_unlit_lamp_beneath});
    instrument.bitmaps.push_back(
        {BITMAP_RADIO_ALT_BEZEL, "radio_alt_bezel.bmp", DIAL_SIZE_PX, DIAL_SIZE_PX, draw_case, draw_face});

    struct Reading {
        double height_ft;
        double decision_height_ft;
        unsigned lamp;  // 0 for a lamp out
    };
    for (const Reading& r : {Reading{300, 200, BITMAP_RADIO_ALT_DH_LAMP_YELLOW}, Reading{150, 200, BITMAP_RADIO_ALT_DH_LAMP_RED},
                             Reading{40, 50, 0}, Reading{2200, 1000, 0}, Reading{0, 0, 0}}) {
        GaugeView view{"Radio_Alt_" + std::to_string(static_cast<int>(r.height_ft)) + "ft_dh_" +
                           std::to_string(static_cast<int>(r.decision_height_ft)),
                       {{BITMAP_RADIO_ALT_FACE, {0, 0}, {}},
                        {BITMAP_RADIO_ALT_HEIGHT_NEEDLE, RADIO_ALT_NEEDLE_POSITION,
                         NeedleTurn{RADIO_ALT_NEEDLE_REFERENCE, RADIO_HEIGHT_TABLE, metres_from_feet(r.height_ft)}},
                        {BITMAP_RADIO_ALT_DECISION_HEIGHT_BUG, RADIO_ALT_NEEDLE_POSITION,
                         NeedleTurn{RADIO_ALT_NEEDLE_REFERENCE, RADIO_HEIGHT_TABLE,
                                    metres_from_feet(r.decision_height_ft)}}}};
        if (r.lamp != 0) view.layers.push_back({r.lamp, RADIO_ALT_DH_LAMP_POSITION, {}});
        view.layers.push_back({BITMAP_RADIO_ALT_BEZEL, {0, 0}, {}});
        instrument.views.push_back(std::move(view));
    }
}

}  // namespace artgen
