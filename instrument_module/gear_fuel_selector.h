// "Landing_Gear" and "Fuel Selector". The gear panel: a handle whose halves send gear
// up and gear down and whose picture follows the handle token, an amber GEAR UNSAFE
// lamp lit while any leg is between up and down, and a green GEAR LOCKED lamp lit while
// all three are down. Pressing a lamp tests it: it stays lit while held and for 17 of
// its updates after. The fuel selector shows its handle on BOTH, LEFT or RIGHT and
// sends one event a position.
//
// Tokens read: 331 (gear handle) by the handle; 332, 333, 334 (nose, left and right
// legs, 0 up to 16383 down) by the lamps through lookup_var; 307 (fuel selector, a
// 32-bit integer) by the selector.
// Key events sent: none by code; the host sends 66079 and 66080 from the handle's
// halves and 65956, 65957, 65958 from the selector's positions.
// Module-wide state: `gear_unsafe_test_count` and `gear_locked_test_count`, the lamps'
// press-to-test counts, shared by every gear panel.
#pragma once

#include "frame/gauge_declare.h"
#include "instrument_module/instrument_tokens.h"
#include "resources/instrument/instrument_bitmaps.h"

inline constexpr FLOAT64 GEAR_DOWN = 16383.0;  // handle and legs
inline constexpr SINT32 GEAR_LAMP_TEST_COUNT = 18;

inline constexpr PIXPOINT GEAR_UNSAFE_LAMP_POSITION = {5, 37};
inline constexpr PIXPOINT GEAR_LOCKED_LAMP_POSITION = {5, 73};
inline constexpr PIXPOINT GEAR_HANDLE_POSITION = {34, 25};
inline constexpr PIXBOX GEAR_HANDLE_BOX = {34, 25, 33, 110};
inline constexpr PIXBOX GEAR_LAMP_SIZE = {0, 0, 28, 28};

inline constexpr PIXBOX FUEL_SELECTOR_LEFT_BOX = {0, 36, 60, 54};
inline constexpr PIXBOX FUEL_SELECTOR_BOTH_BOX = {60, 0, 110, 36};
inline constexpr PIXBOX FUEL_SELECTOR_RIGHT_BOX = {170, 36, 60, 54};

// A count above 1 is a lamp test under way; a test ends with its count at 1.
extern SINT32 gear_unsafe_test_count;
extern SINT32 gear_locked_test_count;

FLOAT64 FRAME_CALL gear_unsafe_lamp_value(ELEMENT_ICON* lamp);
FLOAT64 FRAME_CALL gear_locked_lamp_value(ELEMENT_ICON* lamp);
FLOAT64 FRAME_CALL gear_handle_frame(ELEMENT_ICON* handle);
BOOL FRAME_CALL gear_unsafe_test_mouse(PIXPOINT* point, FLAGS32 flags);
BOOL FRAME_CALL gear_locked_test_mouse(PIXPOINT* point, FLAGS32 flags);
FLOAT64 FRAME_CALL fuel_selector_frame(ELEMENT_ICON* selector);

struct LandingGearRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE panel;  // row 1
    frame::ElementList<3> panel_next;
    ELEMENT_ICON unsafe_lamp;    // row 1.1
    ELEMENT_ICON locked_lamp;    // row 1.2
    ELEMENT_ICON handle;         // row 1.3
    frame::FailureList<1> lamp_failures;  // both lamps
    frame::MouseList<13> mouse;
};

constexpr LandingGearRecords landing_gear_records(LandingGearRecords& self) {
    return {
        .header = frame::gauge_header_700({.name = "Landing_Gear", .root = self.root, .size_x_mm = 100, .mouse = self.mouse}),
        .root = frame::list(self.panel),
        .panel = frame::static_image(self.header, {
            .bitmap = BITMAP_GEAR_PANEL, .position = {0, 0}, .image_flags = 0x3, .next = self.panel_next}),
        .panel_next = frame::list(self.unsafe_lamp, self.locked_lamp, self.handle),
        .unsafe_lamp = frame::icon(self.header, {
            .bitmap = BITMAP_GEAR_UNSAFE_LAMP, .position = GEAR_UNSAFE_LAMP_POSITION, .callback = gear_unsafe_lamp_value,
            .frames = 1, .failures = self.lamp_failures, .image_flags = 0x7}),
        .locked_lamp = frame::icon(self.header, {
            .bitmap = BITMAP_GEAR_LOCKED_LAMP, .position = GEAR_LOCKED_LAMP_POSITION, .callback = gear_locked_lamp_value,
            .frames = 1, .failures = self.lamp_failures, .image_flags = 0x7}),
        .handle = frame::icon(self.header, {
            .bitmap = BITMAP_GEAR_HANDLE_UP, .position = GEAR_HANDLE_POSITION, .token = TOKEN_GEAR_HANDLE,
            .callback = gear_handle_frame, .frames = 2, .image_flags = 0x3}),
        .lamp_failures = frame::failures({{20, 3}}),
        .mouse = frame::mouse_list({
            frame::mouse_parent({0, 0, 0, 0}, 0),
                frame::mouse_parent(GEAR_HANDLE_BOX, 0xAB30),
                    frame::mouse_event({0, 0, 33, 55}, 1, MOUSE_PRESS, EVENT_GEAR_UP),
                    frame::mouse_event({0, 55, 33, 55}, 2, MOUSE_PRESS, EVENT_GEAR_DOWN),
                frame::mouse_end_parent(),
                frame::mouse_parent({GEAR_UNSAFE_LAMP_POSITION.x, GEAR_UNSAFE_LAMP_POSITION.y, 28, 28}, 0xAB31),
                    frame::mouse_handler(GEAR_LAMP_SIZE, 5, MOUSE_PRESS | MOUSE_REPEAT, gear_unsafe_test_mouse),
                frame::mouse_end_parent(),
                frame::mouse_parent({GEAR_LOCKED_LAMP_POSITION.x, GEAR_LOCKED_LAMP_POSITION.y, 28, 28}, 0xAB31),
                    frame::mouse_handler(GEAR_LAMP_SIZE, 5, MOUSE_PRESS | MOUSE_REPEAT, gear_locked_test_mouse),
                frame::mouse_end_parent(),
            frame::mouse_end_parent(),
            frame::mouse_end(),
        }),
    };
}

struct FuelSelectorRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE placard;  // row 1
    frame::ElementList<1> placard_next;
    ELEMENT_ICON handle;           // row 1.1
    frame::MouseList<6> mouse;
};

constexpr FuelSelectorRecords fuel_selector_records(FuelSelectorRecords& self) {
    return {
        .header = frame::gauge_header_700({.name = "Fuel Selector", .root = self.root, .size_x_mm = 100, .mouse = self.mouse}),
        .root = frame::list(self.placard),
        .placard = frame::static_image(self.header, {
            .bitmap = BITMAP_FUEL_SELECTOR_PLACARD, .position = {0, 0}, .image_flags = 0x3, .next = self.placard_next}),
        .placard_next = frame::list(self.handle),
        .handle = frame::icon(self.header, {
            .bitmap = BITMAP_FUEL_SELECTOR_BOTH, .position = {0, 0}, .token = TOKEN_FUEL_SELECTOR,
            .callback = fuel_selector_frame, .frames = 3, .image_flags = 0x83}),
        .mouse = frame::mouse_list({
            frame::mouse_parent({0, 0, 0, 0}, 0xAB2D),
                frame::mouse_event(FUEL_SELECTOR_LEFT_BOX, 5, MOUSE_PRESS, EVENT_FUEL_SELECTOR_LEFT),
                frame::mouse_event(FUEL_SELECTOR_BOTH_BOX, 5, MOUSE_PRESS, EVENT_FUEL_SELECTOR_BOTH),
                frame::mouse_event(FUEL_SELECTOR_RIGHT_BOX, 5, MOUSE_PRESS, EVENT_FUEL_SELECTOR_RIGHT),
            frame::mouse_end_parent(),
            frame::mouse_end(),
        }),
    };
}

extern LandingGearRecords landing_gear;
extern FuelSelectorRecords fuel_selector;
