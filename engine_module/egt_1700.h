// "EGT_1700_Indicator_NS" and "EGT_1700_Indicator_WS": a single exhaust-gas
// temperature needle over one arc at the top of the dial.
//
// Tokens read: 413 (EGT), always engine 1: the gauges have no gauge callback.
// Key events sent: none. Module-wide state: none.
//
// The two gauges differ only in the bezel overlay: without screws ("_NS") or with two
// screw heads ("_WS"); one builder serves both.
#pragma once

#include <array>

#include "engine_module/engine_tokens.h"
#include "frame/gauge_declare.h"
#include "resources/engine/engine_bitmaps.h"

struct Egt1700Variant {
    const char* name;
    UINT32 bezel_bitmap;
};

inline constexpr Egt1700Variant EGT_1700_NS = {.name = "EGT_1700_Indicator_NS", .bezel_bitmap = BITMAP_EGT_1700_BEZEL_NS};
inline constexpr Egt1700Variant EGT_1700_WS = {.name = "EGT_1700_Indicator_WS", .bezel_bitmap = BITMAP_EGT_1700_BEZEL_WS};

inline constexpr PIXPOINT EGT_1700_NEEDLE_POSITION = {135, 194};
inline constexpr PIXPOINT EGT_1700_NEEDLE_REFERENCE = {6, 5};

// The arc runs from 1300 at its left end to 1900 at its right; the point of 0 just below
// the left end is where the needle rests.
inline constexpr std::array<NONLINEARITY, 4> EGT_1700_TABLE = {{
    frame::row( 45, 133,    0),
    frame::row( 52, 122, 1300),
    frame::row(225, 120, 1900),
    frame::row(225, 120, 1901),
}};

struct Egt1700Records {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE face;      // row 1
    frame::ElementList<1> face_next;
    ELEMENT_NEEDLE egt_needle;      // row 1.1
    frame::ElementList<1> egt_next;
    ELEMENT_STATIC_IMAGE bezel;     // row 1.1.1
    std::array<NONLINEARITY, 4> egt_table;
    frame::FailureList<1> needle_failures;
    frame::MouseList<3> mouse;
};

constexpr Egt1700Records egt_1700_records(Egt1700Records& self, const Egt1700Variant& variant) {
    return {
        .header = frame::gauge_header_700({.name = variant.name, .root = self.root, .size_x_mm = 100, .mouse = self.mouse}),
        .root = frame::list(self.face),
        .face = frame::static_image(self.header, {
            .bitmap = BITMAP_EGT_1700_FACE, .position = {0, 0}, .image_flags = 0x4003, .next = self.face_next}),
        .face_next = frame::list(self.egt_needle),
        .egt_needle = frame::needle(self.header, {
            .bitmap = BITMAP_EGT_1700_NEEDLE, .position = EGT_1700_NEEDLE_POSITION,
            .reference = EGT_1700_NEEDLE_REFERENCE,
            .token = TOKEN_EXHAUST_GAS_TEMPERATURE, .table = self.egt_table,
            .failures = self.needle_failures, .image_flags = 0x4083, .next = self.egt_next}),
        .egt_next = frame::list(self.bezel),
        .bezel = frame::static_image(self.header, {
            .bitmap = variant.bezel_bitmap, .position = {0, 0}, .image_flags = 0x3}),
        .egt_table = EGT_1700_TABLE,
        .needle_failures = frame::failures({{2, 0}}),
        .mouse = frame::help_only_mouse(0xAB1D),
    };
}

extern Egt1700Records egt_1700_indicator_ns;
extern Egt1700Records egt_1700_indicator_ws;
