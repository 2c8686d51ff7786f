// Bitmaps of the gear panel and the fuel selector: the panel with its dark lamps and
// handle slot, the lamps lit, the handle up and down; the selector placard and its
// handle pointing to each of the three positions.
#include <filesystem>
#include <numbers>
#include <string>

#include "control_parts.h"
#include "instrument_art.h"
#include "instrument_module/gear_fuel_selector.h"
#include "paint.h"

namespace artgen {

namespace {

constexpr int GEAR_WIDTH_PX = 108;
constexpr int GEAR_HEIGHT_PX = 135;
// The size of the handle's bitmap. The panel's slot and labels are worked out from it as well, so
// resizing the handle moves them too.
constexpr int HANDLE_WIDTH_PX = 33;
constexpr int HANDLE_HEIGHT_PX = 110;
constexpr double WHEEL_KNOB_RADIUS_PX = 12.0;

// The unlit shades are painted into the panel itself. The lit ones go into separate lamp bitmaps,
// which the views lay over the dark lamps.
constexpr Rgb AMBER_UNLIT{92, 60, 12};
constexpr Rgb AMBER_LIT{255, 170, 20};
constexpr Rgb GREEN_UNLIT{18, 64, 28};
constexpr Rgb GREEN_LIT{40, 230, 70};

// The lamp parts are drawn in a square at the origin, so the origin is moved to the lamp's corner
// and then restored, or the rest of the panel would shift as well. The highlight is the unlit
// shade at 1.5: amber 92, 60, 12 gives 138, 90, 18.
void draw_lamp_at(cairo_t* cr, PIXPOINT position, Rgb unlit) {
    cairo_save(cr);
    cairo_translate(cr, position.x, position.y);
    lamp_ring(cr);
    lamp_lens(cr, shade(unlit, 1.5), unlit);
    cairo_restore(cr);
}

// The middle of the handle's bitmap as placed on the panel. draw_handle sets its arm on the same
// middle line, so arm and slot stay in line.
double handle_slot_x() { return GEAR_HANDLE_POSITION.x + HANDLE_WIDTH_PX / 2.0; }

void draw_gear_panel(cairo_t* cr) {
    panel_plate(cr);
    lettering(cr, {GEAR_WIDTH_PX / 2.0, 8.0}, "LANDING GEAR", 8.5);
    draw_lamp_at(cr, GEAR_UNSAFE_LAMP_POSITION, AMBER_UNLIT);
    draw_lamp_at(cr, GEAR_LOCKED_LAMP_POSITION, GREEN_UNLIT);
    // Taken from the unsafe lamp but used for the captions of both, so the two lamps must stand in
    // one column. The captions go above the upper lamp and below the lower one.
    const double lamp_x = GEAR_UNSAFE_LAMP_POSITION.x + LAMP_PX / 2.0;
    centred_text(cr, {lamp_x, GEAR_UNSAFE_LAMP_POSITION.y - 10.0}, "GEAR", Typeface::figures, 8.0, paint::marking);
    centred_text(cr, {lamp_x, GEAR_UNSAFE_LAMP_POSITION.y - 3.0}, "UNSAFE", Typeface::figures, 8.0, paint::marking);
    centred_text(cr, {lamp_x, GEAR_LOCKED_LAMP_POSITION.y + LAMP_PX + 4.0}, "GEAR", Typeface::figures, 8.0, paint::marking);
    centred_text(cr, {lamp_x, GEAR_LOCKED_LAMP_POSITION.y + LAMP_PX + 11.0}, "LOCKED", Typeface::figures, 8.0,
                 paint::marking);

    // The slot is one knob radius shorter than the handle's bitmap at either end: it runs from 12
    // to 98 of the 110 px. The knob's centre, at 14 or 96, therefore stays 2 px inside it.
    const double top_y = GEAR_HANDLE_POSITION.y + WHEEL_KNOB_RADIUS_PX;
    const double bottom_y = GEAR_HANDLE_POSITION.y + HANDLE_HEIGHT_PX - WHEEL_KNOB_RADIUS_PX;
    lever_slot(cr, handle_slot_x(), top_y, bottom_y, 7.0);
    // Midway between the handle's right edge and the panel's right edge.
    const double label_x = (GEAR_HANDLE_POSITION.x + HANDLE_WIDTH_PX + GEAR_WIDTH_PX) / 2.0;
    // The two lines fall 1 and 11 px below the slot's top, which leaves room for the arrow between
    // 17 and 23 px.
    lettering_lines(cr, {label_x, top_y + 6.0}, {"GEAR", "UP"}, 8.0, 10.0);
    lettering_lines(cr, {label_x, bottom_y - 6.0}, {"GEAR", "DOWN"}, 8.0, 10.0);
    // Pull out and move: the arrows beside the words.
    fill_polygon(cr, {{label_x, top_y + 17.0}, {label_x - 4.0, top_y + 23.0}, {label_x + 4.0, top_y + 23.0}},
                 paint::legend);
    // The mirror image for DOWN, measured up from the slot's bottom, with the point towards the
    // words.
    fill_polygon(cr, {{label_x, bottom_y - 17.0}, {label_x - 4.0, bottom_y - 23.0}, {label_x + 4.0, bottom_y - 23.0}},
                 paint::legend);
}

// Draws the ring again along with the lens, because this bitmap covers the dark lamp's whole
// square. It needs no shift of origin, as the bitmap is just one lamp in size.
void draw_lit_lamp(cairo_t* cr, Rgb lit) {
    lamp_ring(cr);
    lamp_lens(cr, {255, 250, 230}, lit);
}

// The handle: an arm from its pivot in the middle of the slot out to a wheel-shaped knob.
void draw_handle(cairo_t* cr, bool down) {
    const double x = HANDLE_WIDTH_PX / 2.0;
    // Down puts the knob at 110 - 12 - 2 = 96, up at 14. The extra 2 px make room for the tyre,
    // whose radius is 13.5, so it ends half a pixel short of the bitmap's edge.
    const double knob_y = down ? HANDLE_HEIGHT_PX - WHEEL_KNOB_RADIUS_PX - 2.0 : WHEEL_KNOB_RADIUS_PX + 2.0;
    const double pivot_y = HANDLE_HEIGHT_PX / 2.0;
    // The arm's upper end, whichever way it points, so that the height can be given as a positive
    // length. It is 41 px in both positions, from the pivot at 55.
    const double from = std::min(knob_y, pivot_y);
    fill_rect(cr, x - 3.0, from, 6.0, std::abs(knob_y - pivot_y), {176, 176, 182});
    // A bright strip down the left side of the arm, in keeping with light from the upper left.
    fill_rect(cr, x - 3.0, from, 1.5, std::abs(knob_y - pivot_y), {226, 226, 230});
    fill_circle(cr, {x, pivot_y}, 5.0, {90, 90, 96});
    // The tyre and the white hub, as a wheel is drawn on every gear handle.
    fill_circle(cr, {x, knob_y}, WHEEL_KNOB_RADIUS_PX + 1.5, {20, 20, 22});
    // The knob is built from the outside in, tyre, rubber, hub. Painted in another order, the
    // larger discs would hide the smaller.
    fill_dome(cr, {x, knob_y}, WHEEL_KNOB_RADIUS_PX, {120, 120, 124}, {44, 44, 48}, {16, 16, 18});
    fill_dome(cr, {x, knob_y}, WHEEL_KNOB_RADIUS_PX * 0.55, {255, 255, 255}, {220, 220, 214}, {150, 150, 146});
}

// ---------------------------------------------------------------------------------------
// Fuel selector

constexpr int SELECTOR_WIDTH_PX = 220;
constexpr int SELECTOR_HEIGHT_PX = 90;
// The handle's pivot, under the middle of the BOTH ON area, level with the side areas.
const Point SELECTOR_PIVOT{FUEL_SELECTOR_BOTH_BOX.x + FUEL_SELECTOR_BOTH_BOX.width / 2.0,
                           FUEL_SELECTOR_LEFT_BOX.y + FUEL_SELECTOR_LEFT_BOX.height / 2.0};
// From the pivot to the handle's point. The placard's disc and pointers are set out from it too,
// so they follow if the handle grows.
constexpr double HANDLE_REACH_PX = 34.0;
// Degrees clockwise from straight up, the way cairo turns when y runs downwards, so -90 points to
// the left.
constexpr double BOTH_DEG = 0.0;
constexpr double LEFT_DEG = -90.0;
constexpr double RIGHT_DEG = 90.0;

void draw_placard(cairo_t* cr) {
    panel_plate(cr);
    fill_circle(cr, SELECTOR_PIVOT, HANDLE_REACH_PX + 10.0, {36, 36, 39});
    for (double deg : {BOTH_DEG, LEFT_DEG, RIGHT_DEG}) {
        // The pointers' tips lie at 43 px and their bases at 37, inside the disc's edge at 44 and
        // clear of the handle, which ends at 34.
        const Point tip = polar(SELECTOR_PIVOT, deg, HANDLE_REACH_PX + 9.0);
        const Point left = polar(SELECTOR_PIVOT, deg - 5.0, HANDLE_REACH_PX + 3.0);
        const Point right = polar(SELECTOR_PIVOT, deg + 5.0, HANDLE_REACH_PX + 3.0);
        fill_polygon(cr, {tip, left, right}, paint::marking);
    }
    lettering(cr, {SELECTOR_PIVOT.x, 6.5}, "BOTH ON", 9.0);
    const double side_y = SELECTOR_PIVOT.y;
    // The left captions hang on the left area's box, but the right ones are measured from the
    // bitmap's edge. Moving FUEL_SELECTOR_LEFT_BOX therefore shifts the left side without the
    // right.
    const double left_x = FUEL_SELECTOR_LEFT_BOX.x + 28.0;
    const double right_x = SELECTOR_WIDTH_PX - 28.0;
    lettering(cr, {left_x, side_y - 6.0}, "LEFT ON", 9.0);
    centred_text(cr, {left_x, side_y + 7.0}, "26 GAL", Typeface::legend, 8.0, paint::legend);
    lettering(cr, {right_x, side_y - 6.0}, "RIGHT ON", 9.0);
    centred_text(cr, {right_x, side_y + 7.0}, "26 GAL", Typeface::legend, 8.0, paint::legend);
    centred_text(cr, {left_x, 12.0}, "FUEL", Typeface::legend_bold, 8.0, paint::legend);
    centred_text(cr, {left_x, 21.0}, "SELECTOR", Typeface::legend_bold, 8.0, paint::legend);
}

// The handle: a tapered blade with a pointed end, its round boss on the pivot.
void draw_selector_handle(cairo_t* cr, double angle_deg) {
    cairo_save(cr);
    // The move has to come before the turn, so that the blade turns about the pivot. The other way
    // round, the pivot itself would swing about the bitmap's corner.
    cairo_translate(cr, SELECTOR_PIVOT.x, SELECTOR_PIVOT.y);
    cairo_rotate(cr, angle_deg * std::numbers::pi / 180.0);
    fill_polygon(cr, {{0.0, -HANDLE_REACH_PX}, {-8.0, -HANDLE_REACH_PX + 10.0}, {-9.0, 14.0}, {9.0, 14.0},
                      {8.0, -HANDLE_REACH_PX + 10.0}},
                 {190, 28, 24});
    fill_polygon(cr, {{0.0, -HANDLE_REACH_PX + 2.0}, {-1.2, -HANDLE_REACH_PX + 12.0}, {-1.2, 6.0}, {1.2, 6.0},
                      {1.2, -HANDLE_REACH_PX + 12.0}},
                 paint::marking);
    cairo_restore(cr);
    // The boss is drawn after the restore, in bitmap coordinates, so its shading keeps the same
    // direction in all three positions. With a radius of 8 it covers the white line's end, 6 px
    // behind the pivot.
    fill_dome(cr, SELECTOR_PIVOT, 8.0, {150, 150, 156}, {70, 70, 76}, {30, 30, 34});
}

// Repeats the placard's panel and disc without pointers or lettering. The radius and colour have
// to match draw_placard, or the handle's underlay would differ from what it is laid on.
void draw_selector_beneath(cairo_t* cr) {
    panel_plate(cr);
    fill_circle(cr, SELECTOR_PIVOT, HANDLE_REACH_PX + 10.0, {36, 36, 39});
}

}  // namespace

void add_gear_fuel_selector_art(ModuleArtwork& instrument) {
    const auto unlit_lamps = [](cairo_t* cr) {
        panel_plate(cr);
        draw_lamp_at(cr, {0, 0}, AMBER_UNLIT);
    };
    instrument.bitmaps.push_back({BITMAP_GEAR_PANEL, "gear_panel.bmp", GEAR_WIDTH_PX, GEAR_HEIGHT_PX, draw_gear_panel, {}});
    instrument.bitmaps.push_back({BITMAP_GEAR_HANDLE_UP, "gear_handle_up.bmp", HANDLE_WIDTH_PX, HANDLE_HEIGHT_PX,
                                  [](cairo_t* cr) { draw_handle(cr, false); }, panel_plate});
    instrument.bitmaps.push_back({BITMAP_GEAR_HANDLE_DOWN, "gear_handle_down.bmp", HANDLE_WIDTH_PX, HANDLE_HEIGHT_PX,
                                  [](cairo_t* cr) { draw_handle(cr, true); }, panel_plate});
    instrument.bitmaps.push_back({BITMAP_GEAR_LOCKED_LAMP, "gear_locked_lamp.bmp", LAMP_PX, LAMP_PX,
                                  [](cairo_t* cr) { draw_lit_lamp(cr, GREEN_LIT); }, unlit_lamps});
    instrument.bitmaps.push_back({BITMAP_GEAR_UNSAFE_LAMP, "gear_unsafe_lamp.bmp", LAMP_PX, LAMP_PX,
                                  [](cairo_t* cr) { draw_lit_lamp(cr, AMBER_LIT); }, unlit_lamps});
    instrument.bitmaps.push_back(
        {BITMAP_FUEL_SELECTOR_PLACARD, "fuel_selector_placard.bmp", SELECTOR_WIDTH_PX, SELECTOR_HEIGHT_PX, draw_placard, {}});
    // One row for each position, read twice: first to register the bitmaps, then to build the
    // views, so a new position needs just one more row.
    const struct {
        unsigned bitmap;
        const char* file_name;
        double angle_deg;
    } handles[] = {
        {BITMAP_FUEL_SELECTOR_BOTH, "fuel_selector_both.bmp", BOTH_DEG},
        {BITMAP_FUEL_SELECTOR_LEFT, "fuel_selector_left.bmp", LEFT_DEG},
        {BITMAP_FUEL_SELECTOR_RIGHT, "fuel_selector_right.bmp", RIGHT_DEG},
    };
    for (const auto& handle : handles) {
        // Copied so that the drawing function holds the angle itself. The handles array is local
        // and is gone once this function returns, while the drawing function stays in the
        // instrument.
        const double angle_deg = handle.angle_deg;
        // The handle's bitmap is as large as the placard and already turned to its angle, so it is
        // laid at 0, 0 in every position.
        instrument.bitmaps.push_back({handle.bitmap, handle.file_name, SELECTOR_WIDTH_PX, SELECTOR_HEIGHT_PX,
                                      [angle_deg](cairo_t* cr) { draw_selector_handle(cr, angle_deg); },
                                      draw_selector_beneath});
    }

    // Starts with the panel, adds the lamps that are lit, and puts the handle on last. A lamp left
    // out shows its dark picture from the panel.
    const auto gear_view = [](const char* name, bool unsafe, bool locked, unsigned handle) {
        GaugeView v{name, {{BITMAP_GEAR_PANEL, {0, 0}, {}}}};
        if (unsafe) v.layers.push_back({BITMAP_GEAR_UNSAFE_LAMP, GEAR_UNSAFE_LAMP_POSITION, {}});
        if (locked) v.layers.push_back({BITMAP_GEAR_LOCKED_LAMP, GEAR_LOCKED_LAMP_POSITION, {}});
        v.layers.push_back({handle, GEAR_HANDLE_POSITION, {}});
        return v;
    };
    // With the gear up neither lamp is lit; in transit the unsafe lamp is lit alone, and with the
    // gear down and locked the locked lamp alone.
    instrument.views.push_back(gear_view("Landing_Gear_up", false, false, BITMAP_GEAR_HANDLE_UP));
    instrument.views.push_back(gear_view("Landing_Gear_in_transit", true, false, BITMAP_GEAR_HANDLE_DOWN));
    instrument.views.push_back(gear_view("Landing_Gear_down_and_locked", false, true, BITMAP_GEAR_HANDLE_DOWN));
    for (const auto& handle : handles) {
        // Takes off the extension, so fuel_selector_left.bmp adds fuel_selector_left to the view's
        // name.
        const std::string stem = std::filesystem::path(handle.file_name).stem().string();
        instrument.views.push_back({"Fuel_Selector_" + stem,
                                    {{BITMAP_FUEL_SELECTOR_PLACARD, {0, 0}, {}}, {handle.bitmap, {0, 0}, {}}}});
    }
}

}  // namespace artgen
