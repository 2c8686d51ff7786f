// "Manifold_Fuel_Flow_NS" and "Manifold_Fuel_Flow_WS": one dial, two needles about its
// centre: manifold pressure over the left half, fuel flow over the right.
//
// Tokens read: 391 (manifold pressure) and 421 (fuel flow) for engine 1; the gauge
// callback engine_remap_gauge_callback moves them to another engine at service id 2.
// Key events sent: none. Module-wide state: none.
//
// The two gauges differ only in the bezel ring: without screws ("_NS") or with four
// screw heads ("_WS"); one builder serves both.
#pragma once

#include <array>

#include "engine_module/engine_tokens.h"
#include "engine_module/remap.h"
#include "frame/gauge_declare.h"
#include "resources/engine/engine_bitmaps.h"

struct ManifoldFuelFlowVariant {
    const char* name;
    UINT32 bezel_bitmap;
};

inline constexpr ManifoldFuelFlowVariant MANIFOLD_FUEL_FLOW_NS = {
    .name = "Manifold_Fuel_Flow_NS", .bezel_bitmap = BITMAP_MANIFOLD_FUEL_FLOW_BEZEL_NS};
inline constexpr ManifoldFuelFlowVariant MANIFOLD_FUEL_FLOW_WS = {
    .name = "Manifold_Fuel_Flow_WS", .bezel_bitmap = BITMAP_MANIFOLD_FUEL_FLOW_BEZEL_WS};

// Both needles turn about the centre of the dial.
inline constexpr PIXPOINT MANIFOLD_FUEL_FLOW_NEEDLE_POSITION = {150, 150};
inline constexpr PIXPOINT MANIFOLD_FUEL_FLOW_NEEDLE_REFERENCE = {8, 11};

// A reading of r inches of mercury sits at this many times r.
inline constexpr FLOAT64 MANIFOLD_VALUE_PER_INHG = 70.7328;

// The marks 10 and 40 at 707.328 and 2829.312; the doubled ends hold the needle on them
// beyond.
inline constexpr std::array<NONLINEARITY, 4> MANIFOLD_TABLE = {{
    frame::row(122, 253, 0),
    frame::row(122, 253, 707.328),
    frame::row(124,  51, 2829.312),
    frame::row(124,  51, 2900.0448),
}};

// Stored from high to low values; the mark m (tens of pounds per hour) sits at 10 x m,
// from 22 (row 3) down to 4 (row 12). Rows 1 and 2 point straight up.
inline constexpr std::array<NONLINEARITY, 14> FUEL_FLOW_TABLE = {{
    frame::row(150,  55, 240),
    frame::row(150,  55, 230),
    frame::row(175,  58, 220),
    frame::row(207,  75, 200),
    frame::row(231,  99, 180),
    frame::row(243, 131, 160),
    frame::row(245, 160, 140),
    frame::row(241, 187, 120),
    frame::row(227, 206, 100),
    frame::row(215, 221,  80),
    frame::row(204, 236,  60),
    frame::row(189, 239,  40),
    frame::row(180, 241,  20),
    frame::row(175, 241,   0),
}};

struct ManifoldFuelFlowRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE face;            // row 1
    frame::ElementList<1> face_next;
    ELEMENT_NEEDLE manifold_needle;       // row 1.1
    frame::ElementList<1> manifold_next;
    ELEMENT_NEEDLE fuel_flow_needle;      // row 1.1.1
    frame::ElementList<1> fuel_flow_next;
    ELEMENT_STATIC_IMAGE bezel;           // row 1.1.1.1
    std::array<NONLINEARITY, 4> manifold_table;
    std::array<NONLINEARITY, 14> fuel_flow_table;
    frame::FailureList<1> manifold_failures;
    frame::FailureList<3> fuel_flow_failures;
    frame::MouseList<7> mouse;
};

constexpr ManifoldFuelFlowRecords manifold_fuel_flow_records(ManifoldFuelFlowRecords& self,
                                                             const ManifoldFuelFlowVariant& variant) {
    return {
        .header = frame::gauge_header_700({
            .name = variant.name, .root = self.root, .size_x_mm = 100, .mouse = self.mouse,
            .callback = engine_remap_gauge_callback}),
        .root = frame::list(self.face),
        .face = frame::static_image(self.header, {
            .bitmap = BITMAP_MANIFOLD_FUEL_FLOW_FACE, .position = {0, 0}, .image_flags = 0x4003,
            .next = self.face_next}),
        .face_next = frame::list(self.manifold_needle),
        .manifold_needle = frame::needle(self.header, {
            .bitmap = BITMAP_MANIFOLD_NEEDLE, .position = MANIFOLD_FUEL_FLOW_NEEDLE_POSITION,
            .reference = MANIFOLD_FUEL_FLOW_NEEDLE_REFERENCE,
            .token = TOKEN_MANIFOLD_PRESSURE, .table = self.manifold_table,
            .failures = self.manifold_failures, .image_flags = 0x4083, .next = self.manifold_next}),
        .manifold_next = frame::list(self.fuel_flow_needle),
        .fuel_flow_needle = frame::needle(self.header, {
            .bitmap = BITMAP_FUEL_FLOW_NEEDLE, .position = MANIFOLD_FUEL_FLOW_NEEDLE_POSITION,
            .reference = MANIFOLD_FUEL_FLOW_NEEDLE_REFERENCE,
            .token = TOKEN_FUEL_FLOW, .table = self.fuel_flow_table,
            .failures = self.fuel_flow_failures, .image_flags = 0x4083, .next = self.fuel_flow_next}),
        .fuel_flow_next = frame::list(self.bezel),
        .bezel = frame::static_image(self.header, {
            .bitmap = variant.bezel_bitmap, .position = {0, 0}, .image_flags = 0x3}),
        .manifold_table = MANIFOLD_TABLE,
        .fuel_flow_table = FUEL_FLOW_TABLE,
        .manifold_failures = frame::failures({{2, 0}}),
        .fuel_flow_failures = frame::failures({{2, 0}, {10, 2}, {20, 2}}),
        .mouse = frame::mouse_list({
            frame::mouse_parent({0, 0, 0, 0}, 0),
                frame::mouse_parent({0, 0, 150, 300}, 0xAB46),    // left half, manifold pressure
                frame::mouse_end_parent(),
                frame::mouse_parent({150, 0, 150, 300}, 0xAB28),  // right half, fuel flow
                frame::mouse_end_parent(),
            frame::mouse_end_parent(),
            frame::mouse_end(),
        }),
    };
}

extern ManifoldFuelFlowRecords manifold_fuel_flow_ns;
extern ManifoldFuelFlowRecords manifold_fuel_flow_ws;
