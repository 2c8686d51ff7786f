// "TIT_EGT_Indicator_F" and "TIT_EGT_Indicator_C": one dial, two crossing needles:
// turbine-inlet temperature over the right arc, exhaust-gas temperature over the left.
//
// Tokens read: 414 (TIT) and 413 (EGT) for engine 1; the gauge callback
// engine_remap_gauge_callback moves them to another engine at service id 2.
// Key events sent: none. Module-wide state: none.
//
// The two gauges differ only in their face (degrees F or C legends) and in the two
// calibration tables that fit it; one builder serves both.
#pragma once

#include <array>

#include "engine_module/engine_tokens.h"
#include "engine_module/remap.h"
#include "frame/gauge_declare.h"
#include "resources/engine/engine_bitmaps.h"

// Each needle's arc lies on a circle about that needle's position: the needle about the
// left position sweeps the TIT arc on the right of the face, the one about the right
// position the EGT arc on the left.
inline constexpr PIXPOINT TIT_NEEDLE_POSITION = {84, 140};
inline constexpr PIXPOINT EGT_NEEDLE_POSITION = {191, 140};
inline constexpr PIXPOINT TIT_EGT_NEEDLE_REFERENCE = {50, 8};

struct TitEgtFace {
    const char* name;
    UINT32 face_bitmap;
    std::array<NONLINEARITY, 4> tit_table;
    std::array<NONLINEARITY, 4> egt_table;
};

// Each arc runs from the point of 1300 at the bottom to the point of 1800 at the top;
// the doubled end points hold the needles there beyond those values.
inline constexpr TitEgtFace TIT_EGT_FACE_F = {
    .name = "TIT_EGT_Indicator_F",
    .face_bitmap = BITMAP_TIT_EGT_FACE_F,
    .tit_table = {{  // stored from high to low values
        frame::row(176,  54, 1801),
        frame::row(176,  54, 1800),
        frame::row(176, 226, 1300),
        frame::row(176, 226,    0),
    }},
    .egt_table = {{
        frame::row( 99, 225,    0),
        frame::row( 99, 225, 1300),
        frame::row( 97,  54, 1800),
        frame::row( 97,  54, 1801),
    }},
};

// A face reading r in degrees C sits at the value 1.8 x r: the arcs run from 1260 to 1800.
inline constexpr TitEgtFace TIT_EGT_FACE_C = {
    .name = "TIT_EGT_Indicator_C",
    .face_bitmap = BITMAP_TIT_EGT_FACE_C,
    .tit_table = {{  // stored from high to low values
        frame::row(168,  44, 1801.8),
        frame::row(168,  44, 1800),
        frame::row(174, 229, 1260),
        frame::row(174, 229,    0),
    }},
    .egt_table = {{
        frame::row(105, 225,    0),
        frame::row(105, 225, 1260),
        frame::row(114,  55, 1800),
        frame::row(114,  55, 1801.8),
    }},
};

struct TitEgtRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE face;        // row 1
    frame::ElementList<1> face_next;
    ELEMENT_NEEDLE tit_needle;        // row 1.1
    frame::ElementList<1> tit_next;
    ELEMENT_NEEDLE egt_needle;        // row 1.1.1
    frame::ElementList<1> egt_next;
    ELEMENT_STATIC_IMAGE bezel;       // row 1.1.1.1
    std::array<NONLINEARITY, 4> tit_table;
    std::array<NONLINEARITY, 4> egt_table;
    frame::FailureList<1> needle_failures;  // both needles
    frame::MouseList<7> mouse;
};

constexpr TitEgtRecords tit_egt_records(TitEgtRecords& self, const TitEgtFace& face) {
    return {
        .header = frame::gauge_header_700({
            .name = face.name, .root = self.root, .size_x_mm = 100, .mouse = self.mouse,
            .callback = engine_remap_gauge_callback}),
        .root = frame::list(self.face),
        .face = frame::static_image(self.header, {
            .bitmap = face.face_bitmap, .position = {0, 0}, .image_flags = 0x4003, .next = self.face_next}),
        .face_next = frame::list(self.tit_needle),
        .tit_needle = frame::needle(self.header, {
            .bitmap = BITMAP_TIT_EGT_NEEDLE, .position = TIT_NEEDLE_POSITION,
            .reference = TIT_EGT_NEEDLE_REFERENCE,
            .token = TOKEN_TURBINE_INLET_TEMPERATURE, .table = self.tit_table,
            .failures = self.needle_failures, .image_flags = 0x4083, .next = self.tit_next}),
        .tit_next = frame::list(self.egt_needle),
        .egt_needle = frame::needle(self.header, {
            .bitmap = BITMAP_TIT_EGT_NEEDLE, .position = EGT_NEEDLE_POSITION,
            .reference = TIT_EGT_NEEDLE_REFERENCE,
            .token = TOKEN_EXHAUST_GAS_TEMPERATURE, .table = self.egt_table,
            .failures = self.needle_failures, .image_flags = 0x4083, .next = self.egt_next}),
        .egt_next = frame::list(self.bezel),
        .bezel = frame::static_image(self.header, {
            .bitmap = BITMAP_TIT_EGT_BEZEL, .position = {0, 0}, .image_flags = 0x3}),
        .tit_table = face.tit_table,
        .egt_table = face.egt_table,
        .needle_failures = frame::failures({{2, 0}}),
        .mouse = frame::mouse_list({
            frame::mouse_parent({0, 0, 0, 0}, 0),
                frame::mouse_parent({0, 0, 153, 300}, 0xAB1D),    // left half, EGT arc
                frame::mouse_end_parent(),
                frame::mouse_parent({153, 0, 153, 300}, 0xAB6F),  // right half, TIT arc
                frame::mouse_end_parent(),
            frame::mouse_end_parent(),
            frame::mouse_end(),
        }),
    };
}

extern TitEgtRecords tit_egt_indicator_f;
extern TitEgtRecords tit_egt_indicator_c;
