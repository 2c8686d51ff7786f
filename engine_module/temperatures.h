// "Temperatures_Indicator_F": two horizontal scales side by side, cylinder-head
// temperature on the left and oil temperature on the right, each with a bar pointer
// that turns about a point below its scale.
//
// Tokens read: 415 (cylinder head) and 416 (oil) for engine 1; the gauge callback
// engine_remap_gauge_callback moves them to another engine at service id 2.
// Key events sent: none. Module-wide state: none.
#pragma once

#include <array>

#include "engine_module/engine_tokens.h"
#include "engine_module/remap.h"
#include "frame/gauge_declare.h"
#include "resources/engine/engine_bitmaps.h"

// Each bar pointer turns about a point below its scale.
inline constexpr PIXPOINT CYLINDER_HEAD_POINTER_POSITION = {82, 108};
inline constexpr PIXPOINT OIL_POINTER_POSITION = {218, 108};
inline constexpr PIXPOINT BAR_POINTER_REFERENCE = {3, 4};

// The tables run in degrees Rankine: each scale reads the value less this.
inline constexpr FLOAT64 RANKINE_AT_ZERO_F = 459.67;

// Marks 200 and 460 at 659.67 and 919.67.
inline constexpr std::array<NONLINEARITY, 4> CYLINDER_HEAD_TABLE = {{
    frame::row( 39, 45, 459.67),
    frame::row( 47, 45, 659.67),
    frame::row(118, 43, 919.67),
    frame::row(118, 43, 929.67),
}};

// Marks 100 and 240 at 559.67 and 699.67.
inline constexpr std::array<NONLINEARITY, 4> OIL_TABLE = {{
    frame::row(174, 43, 459.67),
    frame::row(182, 43, 559.67),
    frame::row(254, 43, 699.67),
    frame::row(254, 43, 709.67),
}};

struct TemperaturesRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE face;                // row 1
    frame::ElementList<1> face_next;
    ELEMENT_NEEDLE cylinder_head_pointer;     // row 1.1
    frame::ElementList<1> cylinder_head_next;
    ELEMENT_NEEDLE oil_pointer;               // row 1.1.1
    frame::ElementList<1> oil_next;
    ELEMENT_STATIC_IMAGE overlay;             // row 1.1.1.1, the frame with its rivets
    std::array<NONLINEARITY, 4> cylinder_head_table;
    std::array<NONLINEARITY, 4> oil_table;
    frame::FailureList<2> pointer_failures;   // both pointers
    frame::MouseList<7> mouse;
};

constexpr TemperaturesRecords temperatures_records(TemperaturesRecords& self) {
    return {
        .header = frame::gauge_header_700({
            .name = "Temperatures_Indicator_F", .root = self.root, .size_x_mm = 100, .mouse = self.mouse,
            .callback = engine_remap_gauge_callback}),
        .root = frame::list(self.face),
        .face = frame::static_image(self.header, {
            .bitmap = BITMAP_TEMPERATURES_FACE, .position = {0, 0}, .image_flags = 0x4003, .next = self.face_next}),
        .face_next = frame::list(self.cylinder_head_pointer),
        .cylinder_head_pointer = frame::needle(self.header, {
            .bitmap = BITMAP_TEMPERATURES_POINTER, .position = CYLINDER_HEAD_POINTER_POSITION,
            .reference = BAR_POINTER_REFERENCE,
            .token = TOKEN_CYLINDER_HEAD_TEMPERATURE, .table = self.cylinder_head_table,
            .failures = self.pointer_failures, .image_flags = 0x4083, .next = self.cylinder_head_next}),
        .cylinder_head_next = frame::list(self.oil_pointer),
        .oil_pointer = frame::needle(self.header, {
            .bitmap = BITMAP_TEMPERATURES_POINTER, .position = OIL_POINTER_POSITION, .reference = BAR_POINTER_REFERENCE,
            .token = TOKEN_OIL_TEMPERATURE, .table = self.oil_table,
            .failures = self.pointer_failures, .image_flags = 0x4083, .next = self.oil_next}),
        .oil_next = frame::list(self.overlay),
        .overlay = frame::static_image(self.header, {
            .bitmap = BITMAP_TEMPERATURES_FRAME, .position = {0, 0}, .image_flags = 0x3}),
        .cylinder_head_table = CYLINDER_HEAD_TABLE,
        .oil_table = OIL_TABLE,
        .pointer_failures = frame::failures({{2, 0}, {20, 2}}),
        .mouse = frame::mouse_list({
            frame::mouse_parent({0, 0, 0, 0}, 0),
                frame::mouse_parent({0, 0, 150, 164}, 0xAB15),    // cylinder-head scale
                frame::mouse_end_parent(),
                frame::mouse_parent({150, 0, 150, 164}, 0xAB4F),  // oil scale
                frame::mouse_end_parent(),
            frame::mouse_end_parent(),
            frame::mouse_end(),
        }),
    };
}

extern TemperaturesRecords temperatures_indicator_f;
