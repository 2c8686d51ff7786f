// Bitmaps of the flap selector, the rudder and elevator trim wheels and the cowl-flap
// lever. Each trim wheel is a knurled rim seen edge-on in six frames, one sixth of a
// ridge apart, so that stepping the frames turns it; its housing's cover leaves windows
// for the wheel and for the trim mark, which slides over a scale in degrees of trim.
#include <cmath>
#include <numbers>
#include <string>

#include "control_parts.h"
#include "instrument_art.h"
#include "instrument_module/trim_flap_controls.h"
#include "paint.h"

namespace artgen {

namespace {

// Builds the bitmaps and sample views of four controls: flaps, two trim wheels and cowl flaps.
// Each control has small functions that turn a setting into a pixel offset, and its panel and its
// views share them, so slots, marks and moving parts agree. The two trim gauges run through the
// same code, told apart by the TrimArt constants RUDDER and ELEVATOR. A trim gauge is a stack of
// housing, wheel, mark and cover, in which the cover's cleared windows let the wheel and the mark
// show.
constexpr double RAD_PER_DEG = std::numbers::pi / 180.0;
constexpr Rgb POINTER_WHITE = paint::marking;

// ---------------------------------------------------------------------------------------
// Flaps

constexpr int FLAPS_WIDTH_PX = 52;
// The panel's size is also its bitmap's size, and the positions taken from the instrument's header
// are pixels within it.
constexpr int FLAPS_HEIGHT_PX = 75;
constexpr int FLAPS_HANDLE_WIDTH_PX = 24;
constexpr int FLAPS_HANDLE_HEIGHT_PX = 9;
constexpr int FLAPS_POINTER_WIDTH_PX = 8;
constexpr int FLAPS_POINTER_HEIGHT_PX = 14;

// One labelled stop of the flap handle, placed on the strip by pointer_tip_y.
struct FlapDetent {
    double setting;  // of 16384, full
    const char* label;
};
// The last row holds FLAPS_FULL itself and not a computed fraction, so the exact comparison that
// picks the smaller lettering holds. With 16384 as full, the middle rows are about 5461.3 and
// 10922.7.
const FlapDetent FLAP_DETENTS[] = {
    {0.0, "UP"}, {FLAPS_FULL / 3.0, "10°"}, {FLAPS_FULL * 2.0 / 3.0, "20°"}, {FLAPS_FULL, "FULL"}};

// Zero at flaps up. The handle, the pointer, the slot and the detent marks all take their travel
// from here.
double flaps_offset_px(double setting) { return setting * FLAPS_TRAVEL_SCALE_PX; }
// The row on the panel that the pointer's tip touches. The tip is half way down the pointer's
// bitmap, 7 px below its top, hence the half height added to the position.
double pointer_tip_y(double setting) {
    return FLAPS_POINTER_POSITION.y + FLAPS_POINTER_HEIGHT_PX / 2.0 + flaps_offset_px(setting);
}

void draw_flaps_panel(cairo_t* cr) {
    panel_plate(cr);
    centred_text(cr, {FLAPS_WIDTH_PX / 2.0, 5.5}, "WING FLAPS", Typeface::figures, 8.0, paint::marking);
    // Middle of the handle, 12 px in from its left edge.
    const double slot_x = FLAPS_HANDLE_POSITION.x + FLAPS_HANDLE_WIDTH_PX / 2.0;
    // Both ends of the slot stop 2 px inside the handle's outermost edges, so the handle covers
    // the slot's end at either limit of its travel.
    lever_slot(cr, slot_x, FLAPS_HANDLE_POSITION.y + 2.0,
               FLAPS_HANDLE_POSITION.y + flaps_offset_px(FLAPS_FULL) + FLAPS_HANDLE_HEIGHT_PX - 2.0, 4.0);
    // The speed strip the pointer runs down: white for the flaps' range, the lowered
    // settings marked across it.
    const double strip_x = FLAPS_POINTER_POSITION.x - 3.0;
    // The strip is 2 px wide and ends 1 px short of the pointer's bitmap, so the pointer never
    // hides it.
    fill_rect(cr, strip_x, pointer_tip_y(0.0), 2.0, pointer_tip_y(FLAPS_FULL) - pointer_tip_y(0.0), paint::marking);
    for (const FlapDetent& detent : FLAP_DETENTS) {
        const double y = pointer_tip_y(detent.setting);
        // Begins 3 px left of the strip and crosses its 2 px. Taking 0.75 off y centres the 1.5 px
        // mark on the tip's row. UP gets a mark like the other detents.
        fill_rect(cr, strip_x - 3.0, y - 0.75, 5.0, 1.5, paint::marking);
        // FULL is set a size smaller so that it keeps clear of the handle at full flap.
        const bool longest = detent.setting == FLAPS_FULL;
        centred_text(cr, {longest ? 8.0 : 8.5, y}, detent.label, Typeface::figures, longest ? 7.3 : 8.0, paint::marking);
    }
}

void draw_flaps_handle(cairo_t* cr) {
    cairo_pattern_t* shading = cairo_pattern_create_linear(0.0, 0.0, 0.0, FLAPS_HANDLE_HEIGHT_PX);
    cairo_pattern_add_color_stop_rgb(shading, 0.0, 0.95, 0.95, 0.93);
    cairo_pattern_add_color_stop_rgb(shading, 0.5, 0.72, 0.72, 0.70);
    cairo_pattern_add_color_stop_rgb(shading, 1.0, 0.36, 0.36, 0.36);
    // Inset by half a pixel on each side, which leaves the rounded corners whole inside the 24 by
    // 9 bitmap.
    rounded_rect_path(cr, 0.5, 0.5, FLAPS_HANDLE_WIDTH_PX - 1.0, FLAPS_HANDLE_HEIGHT_PX - 1.0, 3.0);
    cairo_set_source(cr, shading);
    cairo_fill(cr);
    cairo_pattern_destroy(shading);
    // Shaped like a flap section, to tell it from the other levers by touch.
    fill_rect(cr, 4.0, FLAPS_HANDLE_HEIGHT_PX / 2.0 - 0.5, FLAPS_HANDLE_WIDTH_PX - 8.0, 1.0, {90, 90, 90});
}

void draw_flaps_pointer(cairo_t* cr) {
    // A triangle pointing left at the strip. Its tip is at half height, which pointer_tip_y
    // depends on.
    fill_polygon(cr, {{0.5, FLAPS_POINTER_HEIGHT_PX / 2.0}, {FLAPS_POINTER_WIDTH_PX, 1.0},
                      {FLAPS_POINTER_WIDTH_PX, FLAPS_POINTER_HEIGHT_PX - 1.0}},
                 POINTER_WHITE);
}

// ---------------------------------------------------------------------------------------
// Trim wheels

constexpr int TRIM_RIDGES = 36;  // around the whole rim
// Both scales run over the elevator trim's full travel either way.
constexpr double TRIM_SCALE_LIMIT_DEG = ELEVATOR_TRIM_LIMIT_RAD / RAD_PER_DEG;
// Spacing of the scale's marks; the number of marks follows from it and the limit.
constexpr double TRIM_SCALE_STEP_DEG = 5.0;

// A knurled rim turning about an axis across the bitmap's long side: ridges seen
// edge-on, crowded towards the ends, the middle lit.
void draw_trim_wheel(cairo_t* cr, int length_px, int breadth_px, bool along_x, int frame) {
    // The rim's diameter is the bitmap's whole length, so ridges at the extreme left and right of
    // the turn reach its ends.
    const double radius_px = length_px / 2.0;
    cairo_save(cr);
    if (!along_x) {
        // Drawn along x, then turned onto the long y side with x running up: the elevator
        // wheel's frames step the other way round, so that its rim moves down with the
        // mark as the trim goes nose up.
        cairo_translate(cr, 0.0, length_px);
        // Cairo applies the later call first: a point (x, y) turns to (y, -x) and is then moved to
        // (y, length - x). For the 230 px elevator wheel, x = 0 lands at the bottom and x = 230 at
        // the top.
        cairo_rotate(cr, -std::numbers::pi / 2.0);
    }
    // Laid along the length in the axes just set, so on the elevator wheel the shading turns with
    // the ridges.
    cairo_pattern_t* shading = cairo_pattern_create_linear(0.0, 0.0, length_px, 0.0);
    cairo_pattern_add_color_stop_rgb(shading, 0.0, 0.05, 0.05, 0.05);
    cairo_pattern_add_color_stop_rgb(shading, 0.35, 0.34, 0.34, 0.35);
    cairo_pattern_add_color_stop_rgb(shading, 0.5, 0.42, 0.42, 0.43);
    cairo_pattern_add_color_stop_rgb(shading, 0.65, 0.30, 0.30, 0.31);
    cairo_pattern_add_color_stop_rgb(shading, 1.0, 0.05, 0.05, 0.05);
    // Leaves a 1 px line unpainted along each long side; the ridges stop 1 px further in.
    cairo_rectangle(cr, 0.0, 1.0, length_px, breadth_px - 2.0);
    cairo_set_source(cr, shading);
    cairo_fill(cr);
    cairo_pattern_destroy(shading);

    // 36 ridges stand 10 degrees apart.
    const double ridge_rad = 2.0 * std::numbers::pi / TRIM_RIDGES;
    for (int ridge = 0; ridge < TRIM_RIDGES; ++ridge) {
        // A frame moves every ridge on by its share of one pitch: with six frames, frame 3 puts
        // ridge 0 at 5 degrees. The step after the last frame would put each ridge where its
        // neighbour stood in frame 0, so the cycle closes without a jump. The cast matters, since
        // whole-number division would give 0 for every frame.
        const double around = (ridge + frame / static_cast<double>(TRIM_WHEEL_FRAMES)) * ridge_rad;
        // Cosine of the angle away from the viewer: 1 in the middle of the rim, 0 at its edge and
        // negative round the back.
        const double facing = std::cos(around);
        // Skips the ridges behind the rim and those within about 3 degrees of its edge, too thin
        // to see. It also keeps the grey below between 47 and 190, within a byte.
        if (facing <= 0.05) continue;
        // Sine crowds the ridges towards the ends: on the 200 px rudder wheel, 0 and 10 degrees
        // are 17.4 px apart, 70 and 80 degrees only 4.5.
        const double x = radius_px + radius_px * std::sin(around);
        const double width_px = 2.6 * facing;
        const std::uint8_t light = static_cast<std::uint8_t>(40 + 150 * facing);
        fill_rect(cr, x - width_px / 2.0, 2.0, width_px, breadth_px - 4.0, {light, light, light});
        // A dark groove against the ridge's far side along x, narrowing with it.
        fill_rect(cr, x + width_px / 2.0, 2.0, 0.8 * facing, breadth_px - 4.0, {12, 12, 12});
    }
    // Undoes the quarter turn, so the caller gets its own axes back.
    cairo_restore(cr);
}

// What the art takes from a trim gauge's declaration, and the sizes of its bitmaps.
struct TrimGeometry {
    UINT32 housing;
    // Identifier of frame 0. The other frames must follow it without a gap, because they are
    // reached by adding the frame number.
    UINT32 wheel;
    PIXPOINT wheel_position;
    UINT32 mark;
    // Top left corner of the mark at zero trim.
    PIXPOINT mark_position;
    bool mark_moves_along_x;
    FLOAT64 mark_scale_px;  // a radian of trim
    UINT32 cover;
};

// An x token other than 0 means that the mark is driven along x, and the scale is then the x one.
// Otherwise the mark is taken to move along y.
constexpr TrimGeometry geometry(const TrimWheelFace& face) {
    const bool along_x = face.mark_x.token != 0;
    return {face.housing, face.wheel, face.wheel_position, face.mark, face.mark_position, along_x,
            along_x ? face.mark_x.scale : face.mark_y.scale, face.cover};
}

// Everything the shared trim code needs to know of one gauge. The sizes of the wheel and the mark
// serve both for their bitmaps and for the windows cut for them.
struct TrimArt {
    TrimGeometry face;
    int width_px;
    int height_px;
    const char* housing_file;
    const char* cover_file;
    // The frame number and ".bmp" are added to it, giving for example "rudder_trim_wheel_0.bmp".
    const char* wheel_file_stem;
    int wheel_width_px;
    int wheel_height_px;
    // Tells which side of the wheel's bitmap is its length. It is separate from the mark's
    // direction, which comes from the face.
    bool wheel_along_x;
    int mark_width_px;
    int mark_height_px;
};

// A single object whose address counts: draw_housing compares it to choose the lettering, and the
// stored drawings refer to it after the registration is over.
constexpr TrimArt RUDDER{geometry(RUDDER_TRIM_FACE), 250, 85, "rudder_trim_housing.bmp", "rudder_trim_cover.bmp",
                     "rudder_trim_wheel_", 200, 40, true, 4, 15};
constexpr TrimArt ELEVATOR{geometry(ELEVATOR_TRIM_FACE), 100, 270, "elevator_trim_housing.bmp", "elevator_trim_cover.bmp",
                       "elevator_trim_wheel_", 35, 230, false, 15, 3};

// The mark's offset along its moving axis for a trim in degrees.
double mark_offset_px(const TrimArt& trim, double trim_deg) {
    // The scale is per radian, so the degrees are converted first.
    return trim_deg * RAD_PER_DEG * trim.face.mark_scale_px;
}

// The window the mark slides in: its whole travel across the scale.
PIXBOX mark_window(const TrimArt& trim) {
    // Travel to one side of centre. It has to be positive, as a negative one would shrink the
    // window instead of widening it.
    const double travel_px = mark_offset_px(trim, TRIM_SCALE_LIMIT_DEG);
    const PIXPOINT at = trim.face.mark_position;
    if (trim.face.mark_moves_along_x) {
        // Adds 2 px beyond the mark at either end. With a travel of 50 px and a 4 px mark at x =
        // 123, the window runs from 71 to 179 and the mark from 73 to 177. The casts each drop
        // less than a pixel, which this margin takes up.
        return {static_cast<SINT32>(at.x - travel_px - 2), at.y,
                static_cast<SINT32>(2 * travel_px + trim.mark_width_px + 4), trim.mark_height_px};
    }
    return {at.x, static_cast<SINT32>(at.y - travel_px - 2), trim.mark_width_px,
            static_cast<SINT32>(2 * travel_px + trim.mark_height_px + 4)};
}

// Exactly the rectangle in which a view places the wheel, so the opening in the cover shows the
// whole frame.
PIXBOX wheel_window(const TrimArt& trim) {
    return {trim.face.wheel_position.x, trim.face.wheel_position.y, trim.wheel_width_px, trim.wheel_height_px};
}

void draw_trim_scale(cairo_t* cr, const TrimArt& trim) {
    const PIXPOINT at = trim.face.mark_position;
    const bool along_x = trim.face.mark_moves_along_x;
    // Rounded, not cut off, because the limit comes back from radians and may fall a hair short:
    // 5.9999 steps must count as 6.
    const int steps = static_cast<int>(std::lround(TRIM_SCALE_LIMIT_DEG / TRIM_SCALE_STEP_DEG));
    // Counting in whole steps makes the middle one exactly 0, so the comparison that picks the
    // long green mark is reliable.
    for (int step = -steps; step <= steps; ++step) {
        const double deg = step * TRIM_SCALE_STEP_DEG;
        const double offset = mark_offset_px(trim, deg);
        const bool centre = deg == 0.0;
        const double length_px = centre ? 7.0 : 4.0;
        if (along_x) {
            // Measured from the middle of the mark, not from its corner, so the mark is centred on
            // a line when the trim has that value.
            const double x = at.x + trim.mark_width_px / 2.0 + offset;
            // Stands above the window, its foot 1 px clear of the mark's top; the centre line
            // grows upwards from the same foot.
            fill_rect(cr, x - 0.75, at.y - length_px - 1.0, 1.5, length_px, centre ? paint::band_green : paint::marking);
        } else {
            const double y = at.y + trim.mark_height_px / 2.0 + offset;
            // For a mark moving up and down, the scale stands to its right, 1 px clear.
            const double x = at.x + trim.mark_width_px + 1.0;
            fill_rect(cr, x, y - 0.75, length_px, 1.5, centre ? paint::band_green : paint::marking);
        }
    }
}

void draw_rudder_lettering(cairo_t* cr) {
    lettering(cr, {RUDDER.width_px / 2.0, 8.0}, "RUDDER TRIM", 9.0);
    centred_text(cr, {30.0, 10.0}, "NOSE LEFT", Typeface::legend_bold, 7.5, paint::legend);
    centred_text(cr, {RUDDER.width_px - 30.0, 10.0}, "NOSE RIGHT", Typeface::legend_bold, 7.5, paint::legend);
    // Arrows under the wheel show which way each half turns it.
    const double y = RUDDER.face.wheel_position.y + RUDDER.wheel_height_px + 4.5;
    // The arrows keep 8 px inside the wheel's ends and point outwards, left and right.
    const double left = RUDDER.face.wheel_position.x;
    const double right = left + RUDDER.wheel_width_px;
    fill_polygon(cr, {{left + 8.0, y}, {left + 16.0, y - 3.5}, {left + 16.0, y + 3.5}}, paint::legend);
    fill_polygon(cr, {{right - 8.0, y}, {right - 16.0, y - 3.5}, {right - 16.0, y + 3.5}}, paint::legend);
}

void draw_elevator_lettering(cairo_t* cr) {
    const double x = ELEVATOR.face.wheel_position.x + ELEVATOR.wheel_width_px / 2.0;
    centred_text(cr, {x + 4.0, 6.5}, "NOSE DOWN", Typeface::legend_bold, 8.0, paint::legend);
    centred_text(cr, {x + 4.0, ELEVATOR.height_px - 12.0}, "NOSE UP", Typeface::legend_bold, 8.0, paint::legend);
    // The plate beside the wheel, below the mark's window.
    const PIXBOX window = mark_window(ELEVATOR);
    // Starts 6 px from the wheel, 3 px beyond the edge of its recess, and the width below fills
    // what is left of the panel less a 4 px margin.
    const double plate_x = ELEVATOR.face.wheel_position.x + ELEVATOR.wheel_width_px + 6.0;
    const double plate_width = ELEVATOR.width_px - plate_x - 4.0;
    // Far enough below the window for the "UP" lettering, centred 10 px under it, to fit between.
    const double plate_y = window.y + window.height + 24.0;
    fill_rounded_rect(cr, plate_x, plate_y, plate_width, 30.0, 3.0, {52, 52, 56});
    centred_text(cr, {plate_x + plate_width / 2.0, plate_y + 9.5}, "ELEVATOR", Typeface::figures, 8.5, paint::marking);
    centred_text(cr, {plate_x + plate_width / 2.0, plate_y + 20.5}, "TRIM", Typeface::figures, 8.5, paint::marking);
    // Rows grow downwards, and so "DN" stands at the end where the elevator's offset is negative
    // and "UP" where it is positive.
    lettering(cr, {plate_x + plate_width / 2.0, window.y - 10.0}, "DN", 8.0);
    lettering(cr, {plate_x + plate_width / 2.0, window.y + window.height + 10.0}, "UP", 8.0);
}

// The housing: the wheel's recess, the mark's window, the scale and the lettering. The
// cover is the same picture with both windows open.
void draw_housing(cairo_t* cr, const TrimArt& trim, bool open_windows) {
    // Must come first, as it lays the ground that the recesses, scale and lettering are drawn on.
    panel_plate(cr);
    const PIXBOX wheel = wheel_window(trim);
    // The recess reaches 3 px beyond the wheel on every side, so a sunken edge stays visible round
    // the cover's opening.
    recess(cr, {wheel.x - 3, wheel.y - 3, wheel.width + 6, wheel.height + 6}, 4.0);
    recess(cr, mark_window(trim), 1.5);
    draw_trim_scale(cr, trim);
    // Compares addresses, not contents: a copy of RUDDER would be given the elevator's lettering.
    if (&trim == &RUDDER) {
        draw_rudder_lettering(cr);
    } else {
        draw_elevator_lettering(cr);
    }
    // The closed housing is finished here. Sharing all the steps above is what makes the cover
    // match it outside the windows.
    if (!open_windows) return;
    // This operator empties the pixels whatever the source colour is, where painting over them
    // could not make a hole.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, wheel.x, wheel.y, wheel.width, wheel.height);
    const PIXBOX mark = mark_window(trim);
    cairo_rectangle(cr, mark.x, mark.y, mark.width, mark.height);
    cairo_fill(cr);
    // Back to cairo's default, or anything drawn later on this context would erase as well.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void draw_rudder_mark(cairo_t* cr) {
    // Keeps the edges hard, so the narrow mark has no blended pixels at its sides.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    fill_rect(cr, 0.0, 0.0, RUDDER.mark_width_px, RUDDER.mark_height_px, {255, 140, 20});
    // Covers the middle 2 of the 4 columns, leaving a 1 px orange edge left and right.
    fill_rect(cr, 1.0, 0.0, RUDDER.mark_width_px - 2.0, RUDDER.mark_height_px, paint::marking);
}

void draw_elevator_mark(cairo_t* cr) {
    fill_rect(cr, 0.0, 0.0, ELEVATOR.mark_width_px, ELEVATOR.mark_height_px, {255, 140, 20});
    // The middle one of three rows; the orange stays above and below it, along the line of travel.
    fill_rect(cr, 0.0, 1.0, ELEVATOR.mark_width_px, 1.0, paint::marking);
}

// Adds the housing, one bitmap for each wheel frame, the mark and the cover. The stored drawings
// keep a reference to trim, so it must outlive this call, as the namespace-scope RUDDER and
// ELEVATOR do.
void add_trim_art(ModuleArtwork& instrument, const TrimArt& trim, Drawing draw_mark, int mark_bits) {
    instrument.bitmaps.push_back({trim.face.housing, trim.housing_file, trim.width_px, trim.height_px,
                                  [&trim](cairo_t* cr) { draw_housing(cr, trim, false); }, {}});
    for (int frame = 0; frame < TRIM_WHEEL_FRAMES; ++frame) {
        instrument.bitmaps.push_back(
            {trim.face.wheel + frame, trim.wheel_file_stem + std::to_string(frame) + ".bmp", trim.wheel_width_px,
             trim.wheel_height_px,
             [&trim, frame](cairo_t* cr) {
                 // Length comes first, then breadth: 200 and 40 for the rudder, 230 and 35 for the
                 // elevator, whose bitmap is 35 wide and 230 high.
                 draw_trim_wheel(cr, trim.wheel_along_x ? trim.wheel_width_px : trim.wheel_height_px,
                                 trim.wheel_along_x ? trim.wheel_height_px : trim.wheel_width_px, trim.wheel_along_x,
                                 frame);
             },
             panel_plate});
    }
    // Every mark but the rudder's gets the elevator's file name, so a third trim gauge would need
    // a name of its own here.
    instrument.bitmaps.push_back({trim.face.mark, trim.face.mark == BITMAP_RUDDER_TRIM_MARK ? "rudder_trim_mark.bmp"
                                                                                            : "elevator_trim_mark.bmp",
                                  trim.mark_width_px, trim.mark_height_px, draw_mark, panel_plate, mark_bits});
    instrument.bitmaps.push_back({trim.face.cover, trim.cover_file, trim.width_px, trim.height_px,
                                  [&trim](cairo_t* cr) { draw_housing(cr, trim, true); },
                                  [&trim](cairo_t* cr) { draw_housing(cr, trim, false); }});
}

// Takes the trim in radians. The frame is added straight to the wheel's first identifier and so
// must stay below TRIM_WHEEL_FRAMES.
GaugeView trim_view(const TrimArt& trim, const std::string& name, double trim_rad, unsigned frame) {
    const double trim_deg = trim_rad / RAD_PER_DEG;
    PIXPOINT mark = trim.face.mark_position;
    if (trim.face.mark_moves_along_x) {
        // The cast cuts towards zero, so equal trims either way move the mark equally: 3.7 gives 3
        // and -3.7 gives -3.
        mark.x += static_cast<SINT32>(mark_offset_px(trim, trim_deg));
    } else {
        mark.y += static_cast<SINT32>(mark_offset_px(trim, trim_deg));
    }
    // The order is the stacking: wheel and mark lie on the housing, and the cover comes last to
    // hide what reaches past its windows.
    return {name,
            {{trim.face.housing, {0, 0}, {}},
             {trim.face.wheel + frame, trim.face.wheel_position, {}},
             {trim.face.mark, mark, {}},
             {trim.face.cover, {0, 0}, {}}}};
}

// ---------------------------------------------------------------------------------------
// Cowl flaps

constexpr int COWL_WIDTH_PX = 100;
constexpr int COWL_HEIGHT_PX = 220;
constexpr int COWL_LEVER_WIDTH_PX = 60;
constexpr int COWL_LEVER_HEIGHT_PX = 46;
// Fully open; 0 is closed, and the lever's position is given for closed.
constexpr double COWL_OPEN = 1.0;

// Row of the lever's middle, 23 px below its bitmap's top, for an opening from 0 to 1. The slot,
// marks, lettering and arrows are all placed from it.
double cowl_lever_middle_y(double opening) {
    return COWL_FLAPS_LEVER_POSITION.y + opening * COWL_FLAPS_TRAVEL_SCALE_PX + COWL_LEVER_HEIGHT_PX / 2.0;
}

void draw_cowl_panel(cairo_t* cr) {
    panel_plate(cr);
    const double slot_x = COWL_FLAPS_LEVER_POSITION.x + COWL_LEVER_WIDTH_PX / 2.0;
    // Open is the upper end. The slot runs 6 px past the lever's middle at both limits.
    lever_slot(cr, slot_x, cowl_lever_middle_y(COWL_OPEN) - 6.0, cowl_lever_middle_y(0.0) + 6.0, 8.0);
    lettering(cr, {COWL_WIDTH_PX / 2.0, 8.0}, "COWL FLAP", 9.0);
    const double label_x = COWL_LEVER_WIDTH_PX + (COWL_WIDTH_PX - COWL_LEVER_WIDTH_PX) / 2.0;
    // Steps of a quarter are exact in binary, so the loop reaches 1.0 and the comparisons with
    // both ends hold; the result is five marks, the end ones 9 px long and the rest 5. A step such
    // as 0.1 would not add up exactly.
    for (double opening = 0.0; opening <= COWL_OPEN; opening += 0.25) {
        const double y = cowl_lever_middle_y(opening);
        fill_rect(cr, COWL_LEVER_WIDTH_PX + 1.0, y - 0.75, opening == 0.0 || opening == COWL_OPEN ? 9.0 : 5.0, 1.5,
                  paint::marking);
    }
    // Both words stand between the end marks, "OPEN" below the upper one and "CLOSED" above the
    // lower one.
    lettering(cr, {label_x + 4.0, cowl_lever_middle_y(COWL_OPEN) + 12.0}, "OPEN", 8.5);
    lettering(cr, {label_x + 4.0, cowl_lever_middle_y(0.0) - 12.0}, "CLOSED", 8.5);
    // Tip above base, pointing up towards open; the next triangle is its mirror image, pointing
    // down towards closed.
    fill_polygon(cr, {{label_x + 4.0, cowl_lever_middle_y(COWL_OPEN) + 22.0}, {label_x, cowl_lever_middle_y(COWL_OPEN) + 28.0},
                      {label_x + 8.0, cowl_lever_middle_y(COWL_OPEN) + 28.0}},
                 paint::legend);
    fill_polygon(cr, {{label_x + 4.0, cowl_lever_middle_y(0.0) - 22.0}, {label_x, cowl_lever_middle_y(0.0) - 28.0},
                      {label_x + 8.0, cowl_lever_middle_y(0.0) - 28.0}},
                 paint::legend);
}

void draw_cowl_lever(cairo_t* cr) {
    const double middle_x = COWL_LEVER_WIDTH_PX / 2.0;
    const double middle_y = COWL_LEVER_HEIGHT_PX / 2.0;
    // Drawn before the grip, which covers its middle, so the arm shows only above and below.
    fill_rect(cr, middle_x - 3.0, 4.0, 6.0, COWL_LEVER_HEIGHT_PX - 8.0, {140, 140, 146});
    cairo_pattern_t* shading = cairo_pattern_create_linear(0.0, middle_y - 11.0, 0.0, middle_y + 11.0);
    cairo_pattern_add_color_stop_rgb(shading, 0.0, 0.62, 0.62, 0.64);
    cairo_pattern_add_color_stop_rgb(shading, 0.5, 0.30, 0.30, 0.32);
    cairo_pattern_add_color_stop_rgb(shading, 1.0, 0.12, 0.12, 0.13);
    rounded_rect_path(cr, 4.0, middle_y - 11.0, COWL_LEVER_WIDTH_PX - 8.0, 22.0, 6.0);
    cairo_set_source(cr, shading);
    cairo_fill(cr);
    cairo_pattern_destroy(shading);
    // Five ridges, 3 px apart, at y = 17, 20, 23, 26 and 29 in the 46 px bitmap.
    for (double ridge_y = middle_y - 6.0; ridge_y <= middle_y + 6.0; ridge_y += 3.0) {
        fill_rect(cr, 10.0, ridge_y - 0.5, COWL_LEVER_WIDTH_PX - 20.0, 1.0, {20, 20, 22});
    }
}

}  // namespace

void add_trim_flap_controls_art(ModuleArtwork& instrument) {
    instrument.bitmaps.push_back({BITMAP_FLAPS_PANEL, "flaps_panel.bmp", FLAPS_WIDTH_PX, FLAPS_HEIGHT_PX, draw_flaps_panel, {}});
    instrument.bitmaps.push_back({BITMAP_FLAPS_HANDLE, "flaps_handle.bmp", FLAPS_HANDLE_WIDTH_PX, FLAPS_HANDLE_HEIGHT_PX,
                                  draw_flaps_handle, panel_plate});
    instrument.bitmaps.push_back({BITMAP_FLAPS_POINTER, "flaps_pointer.bmp", FLAPS_POINTER_WIDTH_PX,
                                  FLAPS_POINTER_HEIGHT_PX, draw_flaps_pointer, panel_plate});
    // The rudder's mark alone is given 4 bits; the elevator's gets PALETTE_BITS.
    add_trim_art(instrument, RUDDER, draw_rudder_mark, 4);
    add_trim_art(instrument, ELEVATOR, draw_elevator_mark, PALETTE_BITS);
    instrument.bitmaps.push_back({BITMAP_COWL_FLAPS_PANEL, "cowl_flaps_panel.bmp", COWL_WIDTH_PX, COWL_HEIGHT_PX,
                                  draw_cowl_panel, {}});
    instrument.bitmaps.push_back({BITMAP_COWL_FLAPS_LEVER, "cowl_flaps_lever.bmp", COWL_LEVER_WIDTH_PX,
                                  COWL_LEVER_HEIGHT_PX, draw_cowl_lever, panel_plate});

    // Handle and pointer take separate settings, so a view can show flaps still on their way to
    // where the handle stands.
    const auto flaps_view = [](const char* name, double handle, double position) {
        const auto at = [](PIXPOINT p, double setting) {
            return PIXPOINT{p.x, p.y + static_cast<SINT32>(flaps_offset_px(setting))};
        };
        return GaugeView{name,
                         {{BITMAP_FLAPS_PANEL, {0, 0}, {}},
                          {BITMAP_FLAPS_HANDLE, at(FLAPS_HANDLE_POSITION, handle), {}},
                          {BITMAP_FLAPS_POINTER, at(FLAPS_POINTER_POSITION, position), {}}}};
    };
    instrument.views.push_back(flaps_view("Flaps_up", 0.0, 0.0));
    // Handle at full while the pointer has come only two thirds of the way, level with the "20°"
    // mark.
    instrument.views.push_back(flaps_view("Flaps_full_running", FLAPS_FULL, FLAPS_FULL * 2.0 / 3.0));
    instrument.views.push_back(trim_view(RUDDER, "Rudder_Trim_centre", 0.0, 2));
    // The wheel frames in these views are picked by hand and are not worked out from the trim.
    instrument.views.push_back(trim_view(RUDDER, "Rudder_Trim_right_15deg", 15.0 * RAD_PER_DEG, 4));
    instrument.views.push_back(trim_view(ELEVATOR, "Vertical_Trim_centre", 0.0, 4));
    instrument.views.push_back(trim_view(ELEVATOR, "Vertical_Trim_nose_up_20deg", 20.0 * RAD_PER_DEG, 1));
    const auto cowl_view = [](const char* name, double opening) {
        return GaugeView{name,
                         {{BITMAP_COWL_FLAPS_PANEL, {0, 0}, {}},
                          {BITMAP_COWL_FLAPS_LEVER,
                           {COWL_FLAPS_LEVER_POSITION.x,
                            COWL_FLAPS_LEVER_POSITION.y + static_cast<SINT32>(opening * COWL_FLAPS_TRAVEL_SCALE_PX)},
                           {}}}};
    };
    instrument.views.push_back(cowl_view("Cowl_Flaps_closed", 0.0));
    instrument.views.push_back(cowl_view("Cowl_Flaps_open", COWL_OPEN));
}

}  // namespace artgen
