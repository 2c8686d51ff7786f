// "Suction_Indicator_1_NS", "Suction_Indicator_1_WS", "Suction_Indicator_2_NS" and
// "Suction_Indicator_2_WS": a suction needle on a scale of 3 to 6 inches of mercury and
// two source lamps, left and right, that light red when a source is inoperative.
//
// Tokens read, always engine 1 (the gauges have no gauge callback):
//   353 (suction) by the needle; in the "_1" gauges also by both lamps, which light
//       together when the suction is low;
//   in the "_2" gauges, 288 (32-bit integer) by the left lamp, which also reads 353
//       through lookup_var, and 778 by the right lamp.
// Key events sent: none. Module-wide state: none.
//
// The "_NS" and "_WS" gauges of each pair differ only in the bezel ring: without screws
// or with four screw heads; one builder serves all four.
#pragma once

#include <array>

#include "engine_module/engine_tokens.h"
#include "frame/gauge_declare.h"
#include "resources/engine/engine_bitmaps.h"

// Lamp callbacks: each returns the lamp's icon frame, 1 lit and 0 off.
FLOAT64 FRAME_CALL suction_low_flag(ELEMENT_ICON* lamp);
FLOAT64 FRAME_CALL suction_left_source_flag(ELEMENT_ICON* lamp);
FLOAT64 FRAME_CALL suction_right_source_flag(ELEMENT_ICON* lamp);

struct SuctionLamp {
    SINT32 token;
    ICON_CALLBACK callback;
};

struct SuctionVariant {
    const char* name;
    SuctionLamp left_lamp;
    SuctionLamp right_lamp;
    UINT32 bezel_bitmap;
};

inline constexpr SuctionLamp SUCTION_LOW_LAMP = {.token = TOKEN_SUCTION, .callback = suction_low_flag};
inline constexpr SuctionLamp LEFT_SOURCE_LAMP = {.token = TOKEN_LEFT_SUCTION_SOURCE, .callback = suction_left_source_flag};
inline constexpr SuctionLamp RIGHT_SOURCE_LAMP = {.token = TOKEN_RIGHT_SUCTION_SOURCE, .callback = suction_right_source_flag};

inline constexpr SuctionVariant SUCTION_1_NS = {
    .name = "Suction_Indicator_1_NS", .left_lamp = SUCTION_LOW_LAMP, .right_lamp = SUCTION_LOW_LAMP,
    .bezel_bitmap = BITMAP_SUCTION_BEZEL_NS};
inline constexpr SuctionVariant SUCTION_1_WS = {
    .name = "Suction_Indicator_1_WS", .left_lamp = SUCTION_LOW_LAMP, .right_lamp = SUCTION_LOW_LAMP,
    .bezel_bitmap = BITMAP_SUCTION_BEZEL_WS};
inline constexpr SuctionVariant SUCTION_2_NS = {
    .name = "Suction_Indicator_2_NS", .left_lamp = LEFT_SOURCE_LAMP, .right_lamp = RIGHT_SOURCE_LAMP,
    .bezel_bitmap = BITMAP_SUCTION_BEZEL_NS};
inline constexpr SuctionVariant SUCTION_2_WS = {
    .name = "Suction_Indicator_2_WS", .left_lamp = LEFT_SOURCE_LAMP, .right_lamp = RIGHT_SOURCE_LAMP,
    .bezel_bitmap = BITMAP_SUCTION_BEZEL_WS};

inline constexpr PIXPOINT SUCTION_NEEDLE_POSITION = {100, 100};
inline constexpr PIXPOINT SUCTION_NEEDLE_REFERENCE = {12, 12};
inline constexpr PIXPOINT SUCTION_LEFT_LAMP_POSITION = {55, 133};
inline constexpr PIXPOINT SUCTION_RIGHT_LAMP_POSITION = {118, 133};

// The marks 3 to 6 stand at equal angles, so the scale reads the value itself; the point
// of 0 is the needle's rest, down towards the left lamp.
inline constexpr std::array<NONLINEARITY, 4> SUCTION_TABLE = {{
    frame::row( 69, 146, 0),
    frame::row( 46,  61, 3),
    frame::row(153,  60, 6),
    frame::row(153,  60, 7),
}};

struct SuctionRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE face;        // row 1
    frame::ElementList<1> face_next;
    ELEMENT_ICON left_lamp;           // row 1.1
    frame::ElementList<1> left_lamp_next;
    ELEMENT_ICON right_lamp;          // row 1.1.1
    frame::ElementList<1> right_lamp_next;
    ELEMENT_NEEDLE suction_needle;    // row 1.1.1.1
    frame::ElementList<1> suction_next;
    ELEMENT_STATIC_IMAGE bezel;       // row 1.1.1.1.1
    std::array<NONLINEARITY, 4> suction_table;
    frame::FailureList<2> lamp_failures;  // both lamps
    frame::FailureList<2> needle_failures;
    frame::MouseList<3> mouse;
};

constexpr SuctionRecords suction_records(SuctionRecords& self, const SuctionVariant& variant) {
    return {
        .header = frame::gauge_header_700({.name = variant.name, .root = self.root, .size_x_mm = 100, .mouse = self.mouse}),
        .root = frame::list(self.face),
        .face = frame::static_image(self.header, {
            .bitmap = BITMAP_SUCTION_FACE, .position = {0, 0}, .image_flags = 0x4003, .next = self.face_next}),
        .face_next = frame::list(self.left_lamp),
        // Frame 0 (bitmap 220) is almost all black and lets the unlit lamp of the face show.
        .left_lamp = frame::icon(self.header, {
            .bitmap = BITMAP_SUCTION_LAMP_OFF, .position = SUCTION_LEFT_LAMP_POSITION,
            .token = variant.left_lamp.token, .callback = variant.left_lamp.callback, .frames = 2,
            .failures = self.lamp_failures, .image_flags = 0x7, .next = self.left_lamp_next}),
        .left_lamp_next = frame::list(self.right_lamp),
        .right_lamp = frame::icon(self.header, {
            .bitmap = BITMAP_SUCTION_LAMP_OFF, .position = SUCTION_RIGHT_LAMP_POSITION,
            .token = variant.right_lamp.token, .callback = variant.right_lamp.callback, .frames = 2,
            .failures = self.lamp_failures, .image_flags = 0x7, .next = self.right_lamp_next}),
        .right_lamp_next = frame::list(self.suction_needle),
        .suction_needle = frame::needle(self.header, {
            .bitmap = BITMAP_SUCTION_NEEDLE, .position = SUCTION_NEEDLE_POSITION, .reference = SUCTION_NEEDLE_REFERENCE,
            .token = TOKEN_SUCTION, .table = self.suction_table,
            .failures = self.needle_failures, .image_flags = 0x4083, .next = self.suction_next}),
        .suction_next = frame::list(self.bezel),
        .bezel = frame::static_image(self.header, {
            .bitmap = variant.bezel_bitmap, .position = {0, 0}, .image_flags = 0x3}),
        .suction_table = SUCTION_TABLE,
        .lamp_failures = frame::failures({{20, 3}, {4, 0}}),
        .needle_failures = frame::failures({{2, 0}, {4, 0}}),
        .mouse = frame::help_only_mouse(0xAB66),
    };
}

extern SuctionRecords suction_indicator_1_ns;
extern SuctionRecords suction_indicator_1_ws;
extern SuctionRecords suction_indicator_2_ns;
extern SuctionRecords suction_indicator_2_ws;
