// "Flaps", "Rudder_Trim", "Vertical_Trim" and "Cowl_Flaps": the flap selector with its
// handle and position pointer, the rudder and elevator trim wheels with their position
// marks, and the cowl-flap lever. Each wheel is drawn turning: six frames stepped by
// the trim position. Flaps, rudder trim and cowl flaps are data alone, the host sending
// their events from the areas; the elevator trim wheel works out the new trim itself,
// a fine step a click and a coarse one while the button is held.
//
// Tokens read: 328 (flap handle) and 329 (flap position) by the flap sliders, 787
// (rudder trim, radians) by its wheel and mark, 783 (elevator trim, radians) by its
// wheel and mark and by the elevator trim handlers through lookup_var, 362 (cowl flaps,
// 0 closed to 1 open) by the lever.
// Key events sent: 65706 with the new elevator trim by the elevator trim handlers; the
// host sends 65759 and 65758 (flaps), 66278 and 66279 (rudder trim), 66243 and 66244
// (cowl flaps) from the areas.
// Module-wide state: none.
#pragma once

#include "frame/gauge_declare.h"
#include "instrument_module/instrument_tokens.h"
#include "resources/instrument/instrument_bitmaps.h"

// Flaps: 16384 (full) lowers the handle and the pointer 50 px, 100/32768.
inline constexpr FLOAT64 FLAPS_TRAVEL_SCALE_PX = 0.0030517578125;
inline constexpr FLOAT64 FLAPS_FULL = 16384.0;
inline constexpr PIXPOINT FLAPS_HANDLE_POSITION = {17, 14};
inline constexpr PIXPOINT FLAPS_POINTER_POSITION = {43, 12};
inline constexpr PIXBOX FLAPS_UPPER_HALF = {0, 0, 52, 37};
inline constexpr PIXBOX FLAPS_LOWER_HALF = {0, 37, 52, 37};

// Rudder trim: the mark moves 4.6 px a degree of trim (4.6 x 180/pi a radian); its y
// axis has no token and never moves.
inline constexpr FLOAT64 RUDDER_TRIM_MARK_SCALE_PX = 263.5605857601787;
inline constexpr FLOAT64 RUDDER_TRIM_MARK_IDLE_SCALE = 85.94366926962348;  // 1.5 x 180/pi
inline constexpr PIXPOINT RUDDER_TRIM_WHEEL_POSITION = {30, 36};
inline constexpr PIXPOINT RUDDER_TRIM_MARK_POSITION = {120, 25};
inline constexpr PIXBOX RUDDER_TRIM_WHEEL_BOX = {30, 36, 200, 40};

// Elevator trim: the mark moves 1.525 px a degree (1.525 x 180/pi a radian), nose up
// downwards; its x axis never moves.
inline constexpr FLOAT64 ELEVATOR_TRIM_MARK_SCALE_PX = 87.37606375745054;
inline constexpr FLOAT64 ELEVATOR_TRIM_MARK_IDLE_SCALE = 42.97183463481174;  // 0.75 x 180/pi
inline constexpr PIXPOINT ELEVATOR_TRIM_WHEEL_POSITION = {14, 14};
inline constexpr PIXPOINT ELEVATOR_TRIM_MARK_POSITION = {64, 106};
inline constexpr PIXBOX ELEVATOR_TRIM_WHEEL_BOX = {14, 14, 25, 230};
// The trim's full travel either way: 20 degrees, which the trim event counts as 16383.
inline constexpr FLOAT64 ELEVATOR_TRIM_LIMIT_RAD = 0.3490658503988659;
inline constexpr SINT32 ELEVATOR_TRIM_LIMIT_STEPS = 16383;
inline constexpr FLOAT64 ELEVATOR_TRIM_STEPS_PER_RAD = 46933.83778814138;  // 16383 x 9/pi
inline constexpr SINT32 ELEVATOR_TRIM_CLICK_STEPS = 32;
inline constexpr SINT32 ELEVATOR_TRIM_HELD_STEPS = 320;

// Cowl flaps: open (1.0) raises the knob 134 px, from y 151 to 17; its x axis never moves.
inline constexpr FLOAT64 COWL_FLAPS_TRAVEL_SCALE_PX = -134.0;
inline constexpr FLOAT64 COWL_FLAPS_IDLE_SCALE = -60.0;
inline constexpr PIXPOINT COWL_FLAPS_LEVER_POSITION = {0, 151};
inline constexpr PIXBOX COWL_FLAPS_SLOT = {0, 17, 60, 188};

inline constexpr SINT32 TRIM_WHEEL_FRAMES = 6;

FLOAT64 FRAME_CALL rudder_trim_wheel_frame(ELEMENT_ICON* wheel);
FLOAT64 FRAME_CALL vertical_trim_wheel_frame(ELEMENT_ICON* wheel);
BOOL FRAME_CALL vertical_trim_upper_mouse(PIXPOINT* point, FLAGS32 flags);
BOOL FRAME_CALL vertical_trim_lower_mouse(PIXPOINT* point, FLAGS32 flags);
// Looks up the elevator trim, moves it one step towards nose down (direction -1) or
// nose up (+1), coarse while the button is held, within the limits, and sends it; a
// trim that reads as no number sends nothing.
BOOL vertical_trim_step(FLAGS32 flags, SINT32 direction);

struct FlapsRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE panel;  // row 1
    frame::ElementList<1> panel_next;
    ELEMENT_SLIDER handle;       // row 1.1
    frame::ElementList<1> handle_next;
    ELEMENT_SLIDER pointer;      // row 1.1.1
    frame::MouseList<5> mouse;
};

constexpr FlapsRecords flaps_records(FlapsRecords& self) {
    return {
        .header = frame::gauge_header_700({.name = "Flaps", .root = self.root, .size_x_mm = 33, .mouse = self.mouse}),
        .root = frame::list(self.panel),
        .panel = frame::static_image(self.header, {
            .bitmap = BITMAP_FLAPS_PANEL, .position = {0, 0}, .image_flags = 0x3, .next = self.panel_next}),
        .panel_next = frame::list(self.handle),
        .handle = frame::slider(self.header, {
            .bitmap = BITMAP_FLAPS_HANDLE, .position = FLAPS_HANDLE_POSITION, .x = {.token = 0, .scale = 0.0},
            .y = {.token = TOKEN_FLAPS_HANDLE, .scale = FLAPS_TRAVEL_SCALE_PX}, .image_flags = 0x3,
            .next = self.handle_next}),
        .handle_next = frame::list(self.pointer),
        .pointer = frame::slider(self.header, {
            .bitmap = BITMAP_FLAPS_POINTER, .position = FLAPS_POINTER_POSITION, .x = {.token = 0, .scale = 0.0},
            .y = {.token = TOKEN_FLAPS_POSITION, .scale = FLAPS_TRAVEL_SCALE_PX}, .image_flags = 0x3}),
        .mouse = frame::mouse_list({
            frame::mouse_parent({0, 0, 0, 0}, 0xAB7D),
                frame::mouse_event(FLAPS_UPPER_HALF, 2, MOUSE_PRESS, EVENT_FLAPS_DECREMENT),
                frame::mouse_event(FLAPS_LOWER_HALF, 1, MOUSE_PRESS, EVENT_FLAPS_INCREMENT),
            frame::mouse_end_parent(),
            frame::mouse_end(),
        }),
    };
}

// Both trim gauges: housing, turning wheel, position mark, and the housing's cover
// drawn over the wheel.
struct TrimWheelRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE housing;  // row 1
    frame::ElementList<1> housing_next;
    ELEMENT_ICON wheel;            // row 1.1
    frame::ElementList<1> wheel_next;
    ELEMENT_SLIDER mark;           // row 1.1.1
    frame::ElementList<1> mark_next;
    ELEMENT_STATIC_IMAGE cover;    // row 1.1.1.1
    frame::MouseList<7> mouse;
};

// What differs between the rudder and the elevator trim.
struct TrimWheelFace {
    const char* name;
    UINT32 housing;
    UINT32 wheel;
    PIXPOINT wheel_position;
    SINT32 token;
    ICON_CALLBACK wheel_frame;
    UINT32 mark;
    PIXPOINT mark_position;
    frame::ScaledAxis<SLIDER_CALLBACK> mark_x;
    frame::ScaledAxis<SLIDER_CALLBACK> mark_y;
    UINT32 cover;
    UINT32 help_id;
    PIXBOX wheel_box;
    MOUSERECT first_half;
    MOUSERECT second_half;
};

inline constexpr TrimWheelFace RUDDER_TRIM_FACE = {
    .name = "Rudder_Trim",
    .housing = BITMAP_RUDDER_TRIM_HOUSING,
    .wheel = BITMAP_RUDDER_TRIM_WHEEL,
    .wheel_position = RUDDER_TRIM_WHEEL_POSITION,
    .token = TOKEN_RUDDER_TRIM,
    .wheel_frame = rudder_trim_wheel_frame,
    .mark = BITMAP_RUDDER_TRIM_MARK,
    .mark_position = RUDDER_TRIM_MARK_POSITION,
    .mark_x = {.token = TOKEN_RUDDER_TRIM, .scale = RUDDER_TRIM_MARK_SCALE_PX},
    .mark_y = {.token = 0, .scale = RUDDER_TRIM_MARK_IDLE_SCALE},
    .cover = BITMAP_RUDDER_TRIM_COVER,
    .help_id = 0xAB78,
    .wheel_box = RUDDER_TRIM_WHEEL_BOX,
    .first_half = frame::mouse_event({0, 0, 100, 40}, 2, MOUSE_PRESS | MOUSE_REPEAT, EVENT_RUDDER_TRIM_LEFT),
    .second_half = frame::mouse_event({100, 0, 100, 40}, 1, MOUSE_PRESS | MOUSE_REPEAT, EVENT_RUDDER_TRIM_RIGHT),
};

inline constexpr TrimWheelFace ELEVATOR_TRIM_FACE = {
    .name = "Vertical_Trim",
    .housing = BITMAP_ELEVATOR_TRIM_HOUSING,
    .wheel = BITMAP_ELEVATOR_TRIM_WHEEL,
    .wheel_position = ELEVATOR_TRIM_WHEEL_POSITION,
    .token = TOKEN_ELEVATOR_TRIM,
    .wheel_frame = vertical_trim_wheel_frame,
    .mark = BITMAP_ELEVATOR_TRIM_MARK,
    .mark_position = ELEVATOR_TRIM_MARK_POSITION,
    .mark_x = {.token = 0, .scale = ELEVATOR_TRIM_MARK_IDLE_SCALE},
    .mark_y = {.token = TOKEN_ELEVATOR_TRIM, .scale = ELEVATOR_TRIM_MARK_SCALE_PX},
    .cover = BITMAP_ELEVATOR_TRIM_COVER,
    .help_id = 0xAB53,
    .wheel_box = ELEVATOR_TRIM_WHEEL_BOX,
    .first_half = frame::mouse_handler({0, 0, 25, 115}, 1, MOUSE_PRESS | MOUSE_REPEAT, vertical_trim_upper_mouse),
    .second_half = frame::mouse_handler({0, 115, 25, 115}, 2, MOUSE_PRESS | MOUSE_REPEAT, vertical_trim_lower_mouse),
};

constexpr TrimWheelRecords trim_wheel_records(TrimWheelRecords& self, const TrimWheelFace& face) {
    return {
        .header = frame::gauge_header_700({.name = face.name, .root = self.root, .size_x_mm = 100, .mouse = self.mouse}),
        .root = frame::list(self.housing),
        .housing = frame::static_image(self.header, {
            .bitmap = face.housing, .position = {0, 0}, .image_flags = 0x3, .next = self.housing_next}),
        .housing_next = frame::list(self.wheel),
        .wheel = frame::icon(self.header, {
            .bitmap = face.wheel, .position = face.wheel_position, .token = face.token, .callback = face.wheel_frame,
            .frames = TRIM_WHEEL_FRAMES, .image_flags = 0x3, .next = self.wheel_next}),
        .wheel_next = frame::list(self.mark),
        .mark = frame::slider(self.header, {
            .bitmap = face.mark, .position = face.mark_position, .x = face.mark_x, .y = face.mark_y,
            .image_flags = 0x3, .next = self.mark_next}),
        .mark_next = frame::list(self.cover),
        .cover = frame::static_image(self.header, {.bitmap = face.cover, .position = {0, 0}, .image_flags = 0x3}),
        .mouse = frame::mouse_list({
            frame::mouse_parent({0, 0, 0, 0}, face.help_id),
                frame::mouse_parent(face.wheel_box, 0),
                    face.first_half,
                    face.second_half,
                frame::mouse_end_parent(),
            frame::mouse_end_parent(),
            frame::mouse_end(),
        }),
    };
}

struct CowlFlapsRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE panel;  // row 1
    frame::ElementList<1> panel_next;
    ELEMENT_SLIDER lever;        // row 1.1
    frame::MouseList<7> mouse;
};

constexpr CowlFlapsRecords cowl_flaps_records(CowlFlapsRecords& self) {
    return {
        .header = frame::gauge_header_700({.name = "Cowl_Flaps", .root = self.root, .size_x_mm = 100, .mouse = self.mouse}),
        .root = frame::list(self.panel),
        .panel = frame::static_image(self.header, {
            .bitmap = BITMAP_COWL_FLAPS_PANEL, .position = {0, 0}, .image_flags = 0x3, .next = self.panel_next}),
        .panel_next = frame::list(self.lever),
        .lever = frame::slider(self.header, {
            .bitmap = BITMAP_COWL_FLAPS_LEVER, .position = COWL_FLAPS_LEVER_POSITION,
            .x = {.token = 0, .scale = COWL_FLAPS_IDLE_SCALE},
            .y = {.token = TOKEN_COWL_FLAPS, .scale = COWL_FLAPS_TRAVEL_SCALE_PX}, .image_flags = 0x3}),
        .mouse = frame::mouse_list({
            frame::mouse_parent({0, 0, 0, 0}, 0xAB17),
                frame::mouse_parent(COWL_FLAPS_SLOT, 0xAB17),
                    frame::mouse_event({0, 0, 60, 94}, 1, MOUSE_PRESS | MOUSE_REPEAT, EVENT_COWL_FLAPS_OPEN),
                    frame::mouse_event({0, 94, 60, 94}, 2, MOUSE_PRESS | MOUSE_REPEAT, EVENT_COWL_FLAPS_CLOSE),
                frame::mouse_end_parent(),
            frame::mouse_end_parent(),
            frame::mouse_end(),
        }),
    };
}

extern FlapsRecords flaps;
extern TrimWheelRecords rudder_trim;
extern TrimWheelRecords vertical_trim;
extern CowlFlapsRecords cowl_flaps;
