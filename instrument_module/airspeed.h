// "Airspeed": an indicated-airspeed dial to 200 knots, with a true-airspeed ring that
// turns and a pressure-altitude strip that slides as its knob is set.
//
// Tokens read: 61 (indicated airspeed, knots) by the needle; 62 by the ring, which turns
// by twice its value in radians, and by the strip, which runs across its window as the
// value goes from 0 to 90.
// Key events sent: none by code; the host sends 65886 and 65885 from the knob's halves.
// Module-wide state: none.
#pragma once

#include <array>

#include "frame/gauge_declare.h"
#include "instrument_module/instrument_tokens.h"
#include "resources/instrument/instrument_bitmaps.h"

inline constexpr PIXPOINT AIRSPEED_NEEDLE_POSITION = {79, 79};
inline constexpr PIXPOINT AIRSPEED_NEEDLE_REFERENCE = {7, 7};
// The ring turns about the dial's centre, the needle's position.
inline constexpr PIXPOINT AIRSPEED_RING_REFERENCE = AIRSPEED_NEEDLE_POSITION;
inline constexpr FLOAT64 AIRSPEED_RING_RADIANS_PER_UNIT = 2.0;
inline constexpr PIXPOINT AIRSPEED_STRIP_WINDOW_POSITION = {68, 30};
// Token 62 over which the strip runs from one end of its travel to the other.
inline constexpr FLOAT64 AIRSPEED_STRIP_MIN = 0.0;
inline constexpr FLOAT64 AIRSPEED_STRIP_MAX = 90.0;
inline constexpr PIXBOX AIRSPEED_KNOB_BOX = {12, 121, 26, 26};

// Point about (79, 79) -> knots. The last two rows share a point: the needle stops at 200.
inline constexpr std::array<NONLINEARITY, 6> AIRSPEED_TABLE = {{
    frame::row( 79,  33,   0),
    frame::row(106,  33,  40),
    frame::row( 94, 132, 100),
    frame::row( 32, 109, 140),
    frame::row( 43,  40, 200),
    frame::row( 43,  40, 201),
}};

struct AirspeedRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE face;     // row 1
    frame::ElementList<1> face_next;
    ELEMENT_SPRITE true_ring;      // row 1.1
    frame::ElementList<1> true_ring_next;
    ELEMENT_MOVING_IMAGE altitude_strip;  // row 1.1.1
    frame::ElementList<1> altitude_strip_next;
    ELEMENT_NEEDLE needle;         // row 1.1.1.1
    frame::ElementList<1> needle_next;
    ELEMENT_STATIC_IMAGE bezel;    // row 1.1.1.1.1
    std::array<NONLINEARITY, 6> table;
    frame::FailureList<2> needle_failures;
    frame::MouseList<7> mouse;
};

constexpr AirspeedRecords airspeed_records(AirspeedRecords& self) {
    return {
        .header = frame::gauge_header_700({
            .name = "Airspeed", .root = self.root, .size_x_mm = 100, .mouse = self.mouse}),
        .root = frame::list(self.face),
        .face = frame::static_image(self.header, {
            .bitmap = BITMAP_AIRSPEED_FACE, .position = {0, 0}, .image_flags = 0x4003, .next = self.face_next}),
        .face_next = frame::list(self.true_ring),
        .true_ring = frame::sprite(self.header, {
            .bitmap = BITMAP_AIRSPEED_TRUE_RING, .position = {0, 0}, .reference = AIRSPEED_RING_REFERENCE,
            .x = {.token = 0, .scale = 0.0}, .y = {.token = 0, .scale = 0.0},
            .rotation = {.token = TOKEN_TRUE_AIRSPEED_CALIBRATION, .scale = AIRSPEED_RING_RADIANS_PER_UNIT},
            .texture_scale_x = 1.0f, .texture_scale_y = 1.0f, .image_flags = 0x4083,
            .next = self.true_ring_next}),
        .true_ring_next = frame::list(self.altitude_strip),
        .altitude_strip = frame::moving_image(self.header, {
            .bitmap = BITMAP_AIRSPEED_ALTITUDE_STRIP, .position = AIRSPEED_STRIP_WINDOW_POSITION,
            .x = {.token = TOKEN_TRUE_AIRSPEED_CALIBRATION, .min = AIRSPEED_STRIP_MIN, .max = AIRSPEED_STRIP_MAX},
            .y = {.token = 0, .min = 0.0, .max = 0.0}, .image_flags = 0x4083, .next = self.altitude_strip_next}),
        .altitude_strip_next = frame::list(self.needle),
        .needle = frame::needle(self.header, {
            .bitmap = BITMAP_AIRSPEED_NEEDLE, .position = AIRSPEED_NEEDLE_POSITION,
            .reference = AIRSPEED_NEEDLE_REFERENCE, .token = TOKEN_INDICATED_AIRSPEED, .table = self.table,
            .failures = self.needle_failures, .image_flags = 0x4083, .next = self.needle_next}),
        .needle_next = frame::list(self.bezel),
        .bezel = frame::static_image(self.header, {
            .bitmap = BITMAP_AIRSPEED_BEZEL, .position = {0, 0}, .image_flags = 0x3}),
        .table = AIRSPEED_TABLE,
        .needle_failures = frame::failures({{6, 1}, {3, 2}}),
        .mouse = frame::mouse_list({
            frame::mouse_parent({0, 0, 0, 0}, 0xAB02),
                frame::mouse_parent(AIRSPEED_KNOB_BOX, 0xAB69),
                    frame::mouse_event({0, 0, 13, 26}, 2, MOUSE_PRESS | MOUSE_REPEAT, EVENT_TRUE_AIRSPEED_KNOB_LEFT),
                    frame::mouse_event({13, 0, 13, 26}, 1, MOUSE_PRESS | MOUSE_REPEAT, EVENT_TRUE_AIRSPEED_KNOB_RIGHT),
                frame::mouse_end_parent(),
            frame::mouse_end_parent(),
            frame::mouse_end(),
        }),
    };
}

extern AirspeedRecords airspeed;
