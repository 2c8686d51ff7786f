// "Vertical_Speed": a vertical speed indicator marked in hundreds of feet per minute,
// 0 at 9 o'clock, climb above and descent below, 30 at 3 o'clock, its needle held at
// 3000 ft/min either way.
//
// Tokens read: 65 (vertical speed, 1/256 m/s) by the needle. Key events sent: none.
// Module-wide state: none.
#pragma once

#include <array>

#include "frame/gauge_declare.h"
#include "instrument_module/instrument_tokens.h"
#include "resources/instrument/instrument_bitmaps.h"

// Token 65's unit of 1/256 metre per second from feet per minute, divided and multiplied
// in this order so that every row holds the same bits on both builds.
constexpr FLOAT64 vertical_speed_units_from_fpm(FLOAT64 feet_per_minute) {
    return feet_per_minute / FEET_PER_METRE / 60.0 * 256.0;
}

inline constexpr PIXPOINT VERTICAL_SPEED_NEEDLE_POSITION = {154, 152};
inline constexpr PIXPOINT VERTICAL_SPEED_NEEDLE_REFERENCE = {35, 10};

// Point about (154, 152) -> 1/256 m/s. The needle turns clockwise with the value, so
// from -3000 to 3000 ft/min it goes the long way round, through 9 o'clock; each end is
// stored twice and the needle stops there.
inline constexpr std::array<NONLINEARITY, 4> VERTICAL_SPEED_TABLE = {{
    frame::row(257, 179, vertical_speed_units_from_fpm(-4000)),
    frame::row(257, 179, vertical_speed_units_from_fpm(-3000)),
    frame::row(257, 125, vertical_speed_units_from_fpm( 3000)),
    frame::row(257, 125, vertical_speed_units_from_fpm( 4000)),
}};

struct VerticalSpeedRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE face;    // row 1
    frame::ElementList<1> face_next;
    ELEMENT_NEEDLE needle;        // row 1.1
    frame::ElementList<1> needle_next;
    ELEMENT_STATIC_IMAGE bezel;   // row 1.1.1
    std::array<NONLINEARITY, 4> table;
    frame::FailureList<2> needle_failures;
    frame::MouseList<3> mouse;
};

constexpr VerticalSpeedRecords vertical_speed_records(VerticalSpeedRecords& self) {
    return {
        .header = frame::gauge_header_700({
            .name = "Vertical_Speed", .root = self.root, .size_x_mm = 100, .mouse = self.mouse}),
        .root = frame::list(self.face),
        .face = frame::static_image(self.header, {
            .bitmap = BITMAP_VERTICAL_SPEED_FACE, .position = {0, 0}, .image_flags = 0x8003,
            .next = self.face_next}),
        .face_next = frame::list(self.needle),
        .needle = frame::needle(self.header, {
            .bitmap = BITMAP_VERTICAL_SPEED_NEEDLE, .position = VERTICAL_SPEED_NEEDLE_POSITION,
            .reference = VERTICAL_SPEED_NEEDLE_REFERENCE, .token = TOKEN_VERTICAL_SPEED, .table = self.table,
            .failures = self.needle_failures, .image_flags = 0x4083, .next = self.needle_next}),
        .needle_next = frame::list(self.bezel),
        .bezel = frame::static_image(self.header, {
            .bitmap = BITMAP_VERTICAL_SPEED_BEZEL, .position = {0, 0}, .image_flags = 0x3}),
        .table = VERTICAL_SPEED_TABLE,
        .needle_failures = frame::failures({{19, 1}, {3, 1}}),
        .mouse = frame::help_only_mouse(0xAB76),
    };
}

extern VerticalSpeedRecords vertical_speed;
