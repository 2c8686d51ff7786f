// "Altimeter": three pointers on one pivot read the altitude in hundreds, thousands and
// ten-thousands of feet; a drum in a window shows the setting, 28.1 to 31.5 inches of
// mercury, and the knob at the lower left turns as the setting is changed.
//
// Tokens read: 74 (altitude, feet) by the three pointers, 75 by the knob, 76 (setting,
// inches of mercury) by the drum, held within the drum by `altimeter_setting_limit`.
// Key events sent: none by code; the host sends 65884 and 65883 from the knob's halves.
// Module-wide state: none.
#pragma once

#include <array>

#include "frame/gauge_declare.h"
#include "instrument_module/instrument_tokens.h"
#include "resources/instrument/instrument_bitmaps.h"

inline constexpr PIXPOINT ALTIMETER_POINTER_POSITION = {79, 78};
inline constexpr PIXPOINT ALTIMETER_TEN_THOUSANDS_REFERENCE = {5, 7};
inline constexpr PIXPOINT ALTIMETER_THOUSANDS_REFERENCE = {5, 8};
inline constexpr PIXPOINT ALTIMETER_HUNDREDS_REFERENCE = {29, 5};
inline constexpr PIXPOINT ALTIMETER_DRUM_WINDOW_POSITION = {112, 68};
// The drum's ends, inches of mercury: the top of the strip shows the first.
inline constexpr FLOAT64 ALTIMETER_SETTING_MIN_INHG = 28.1;
inline constexpr FLOAT64 ALTIMETER_SETTING_MAX_INHG = 31.5;
inline constexpr PIXPOINT ALTIMETER_KNOB_POSITION = {21, 136};
inline constexpr PIXPOINT ALTIMETER_KNOB_REFERENCE = {13, 13};
inline constexpr PIXBOX ALTIMETER_KNOB_BOX = {8, 123, 27, 27};

// Each pointer's table holds half a turn, straight up to straight down; the host carries
// the rate on past the last row, so the hundreds pointer turns once a thousand feet.
constexpr std::array<NONLINEARITY, 2> altimeter_half_turn(FLOAT64 feet) {
    return {{frame::row(79, 28, 0), frame::row(79, 128, feet)}};
}
inline constexpr std::array<NONLINEARITY, 2> ALTIMETER_TEN_THOUSANDS_TABLE = altimeter_half_turn(50000);
inline constexpr std::array<NONLINEARITY, 2> ALTIMETER_THOUSANDS_TABLE = altimeter_half_turn(5000);
inline constexpr std::array<NONLINEARITY, 2> ALTIMETER_HUNDREDS_TABLE = altimeter_half_turn(500);
// Points either side of the knob's pivot: half a turn from 1013 to 1070.
inline constexpr std::array<NONLINEARITY, 2> ALTIMETER_KNOB_TABLE = {{
    frame::row(34, 136, 1013),
    frame::row( 8, 136, 1070),
}};

// The drum's y value: token 76 held within the element's own minimum and maximum; a
// value that is not a number gives the minimum.
FLOAT64 FRAME_CALL altimeter_setting_limit(ELEMENT_MOVING_IMAGE* drum);

struct AltimeterRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE face;                // row 1
    frame::ElementList<1> face_next;
    ELEMENT_MOVING_IMAGE setting_drum;        // row 1.1
    frame::ElementList<1> setting_drum_next;
    ELEMENT_NEEDLE ten_thousands_pointer;     // row 1.1.1
    frame::ElementList<1> ten_thousands_next;
    ELEMENT_NEEDLE thousands_pointer;         // row 1.1.1.1
    frame::ElementList<1> thousands_next;
    ELEMENT_NEEDLE hundreds_pointer;          // row 1.1.1.1.1
    frame::ElementList<1> hundreds_next;
    ELEMENT_STATIC_IMAGE bezel;               // row 1.1.1.1.1.1
    frame::ElementList<1> bezel_next;
    ELEMENT_NEEDLE knob;                      // row 1.1.1.1.1.1.1
    std::array<NONLINEARITY, 2> ten_thousands_table;
    std::array<NONLINEARITY, 2> thousands_table;
    std::array<NONLINEARITY, 2> hundreds_table;
    std::array<NONLINEARITY, 2> knob_table;
    frame::FailureList<2> pointer_failures;   // all three pointers
    frame::MouseList<7> mouse;
};

constexpr AltimeterRecords altimeter_records(AltimeterRecords& self) {
    return {
        .header = frame::gauge_header_700({
            .name = "Altimeter", .root = self.root, .size_x_mm = 100, .mouse = self.mouse}),
        .root = frame::list(self.face),
        .face = frame::static_image(self.header, {
            .bitmap = BITMAP_ALTIMETER_FACE, .position = {0, 0}, .image_flags = 0x4003, .next = self.face_next}),
        .face_next = frame::list(self.setting_drum),
        .setting_drum = frame::moving_image(self.header, {
            .bitmap = BITMAP_ALTIMETER_SETTING_DRUM, .position = ALTIMETER_DRUM_WINDOW_POSITION,
            .x = {.token = 0, .min = 0.0, .max = 0.0},
            .y = {.token = TOKEN_ALTIMETER_SETTING, .min = ALTIMETER_SETTING_MIN_INHG,
                  .max = ALTIMETER_SETTING_MAX_INHG, .callback = altimeter_setting_limit},
            .image_flags = 0x4003, .next = self.setting_drum_next}),
        .setting_drum_next = frame::list(self.ten_thousands_pointer),
        .ten_thousands_pointer = frame::needle(self.header, {
            .bitmap = BITMAP_ALTIMETER_TEN_THOUSANDS_POINTER, .position = ALTIMETER_POINTER_POSITION,
            .reference = ALTIMETER_TEN_THOUSANDS_REFERENCE, .token = TOKEN_ALTITUDE,
            .table = self.ten_thousands_table, .failures = self.pointer_failures, .image_flags = 0x4083,
            .next = self.ten_thousands_next}),
        .ten_thousands_next = frame::list(self.thousands_pointer),
        .thousands_pointer = frame::needle(self.header, {
            .bitmap = BITMAP_ALTIMETER_THOUSANDS_POINTER, .position = ALTIMETER_POINTER_POSITION,
            .reference = ALTIMETER_THOUSANDS_REFERENCE, .token = TOKEN_ALTITUDE,
            .table = self.thousands_table, .failures = self.pointer_failures, .image_flags = 0x4083,
            .next = self.thousands_next}),
        .thousands_next = frame::list(self.hundreds_pointer),
        .hundreds_pointer = frame::needle(self.header, {
            .bitmap = BITMAP_ALTIMETER_HUNDREDS_POINTER, .position = ALTIMETER_POINTER_POSITION,
            .reference = ALTIMETER_HUNDREDS_REFERENCE, .token = TOKEN_ALTITUDE,
            .table = self.hundreds_table, .failures = self.pointer_failures, .image_flags = 0x4083,
            .next = self.hundreds_next}),
        .hundreds_next = frame::list(self.bezel),
        .bezel = frame::static_image(self.header, {
            .bitmap = BITMAP_ALTIMETER_BEZEL, .position = {0, 0}, .image_flags = 0x3, .next = self.bezel_next}),
        .bezel_next = frame::list(self.knob),
        .knob = frame::needle(self.header, {
            .bitmap = BITMAP_ALTIMETER_KNOB, .position = ALTIMETER_KNOB_POSITION,
            .reference = ALTIMETER_KNOB_REFERENCE, .token = TOKEN_ALTIMETER_KNOB, .table = self.knob_table,
            .image_flags = 0x83}),
        .ten_thousands_table = ALTIMETER_TEN_THOUSANDS_TABLE,
        .thousands_table = ALTIMETER_THOUSANDS_TABLE,
        .hundreds_table = ALTIMETER_HUNDREDS_TABLE,
        .knob_table = ALTIMETER_KNOB_TABLE,
        .pointer_failures = frame::failures({{3, 1}, {7, 1}}),
        .mouse = frame::mouse_list({
            frame::mouse_parent({0, 0, 0, 0}, 0xAB07),
                frame::mouse_parent(ALTIMETER_KNOB_BOX, 0xAB3A),
                    frame::mouse_event({0, 0, 13, 27}, 2, MOUSE_PRESS | MOUSE_REPEAT, EVENT_ALTIMETER_KNOB_LEFT),
                    frame::mouse_event({13, 0, 13, 27}, 1, MOUSE_PRESS | MOUSE_REPEAT, EVENT_ALTIMETER_KNOB_RIGHT),
                frame::mouse_end_parent(),
            frame::mouse_end_parent(),
            frame::mouse_end(),
        }),
    };
}

extern AltimeterRecords altimeter;
