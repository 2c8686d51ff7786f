// "Attitude Indicator": a gyro horizon of three stacked sprites under a fixed bank
// pointer. The bank disc turns with bank; the pitch disc turns with bank and rides up
// and down with pitch, stopped at 43; the command bars follow the difference between
// the aircraft's attitude and the commanded one, and are parked out of their window
// while the command is off.
//
// Tokens read: 80 (bank) by the bank and pitch discs, 78 (pitch) by the pitch disc,
// 792, 793, 794 (command on, pitch, bank) by the bars; the bars' callbacks look up
// 792, 78 and 80.
// Key events sent: none. Module-wide state: none.
#pragma once

#include <bit>

#include "frame/gauge_declare.h"
#include "instrument_module/instrument_tokens.h"
#include "resources/instrument/instrument_bitmaps.h"

// Every sprite turns about one point of the case, the centre of the horizon.
inline constexpr PIXPOINT ATTITUDE_PIVOT = {93, 94};
inline constexpr PIXPOINT ATTITUDE_DISC_WINDOW = {11, 12};   // of the bank disc and the bars
inline constexpr PIXPOINT ATTITUDE_PITCH_WINDOW = {30, 35};
inline constexpr PIXPOINT ATTITUDE_BANK_POINTER_POSITION = {86, 24};

inline constexpr FLOAT64 ATTITUDE_PITCH_PX_PER_UNIT = 1.5;   // of token 78
inline constexpr FLOAT64 ATTITUDE_PITCH_LIMIT = 43.0;
// The bars, parked this many pixels below the centre, lie outside their window.
inline constexpr FLOAT64 ATTITUDE_BARS_PARKED_PX = 90.0;
// The pitch disc is drawn narrower and taller than it shows.
inline constexpr FLOAT32 ATTITUDE_PITCH_TEXTURE_SCALE_X = std::bit_cast<FLOAT32>(0x3f8ccccdu);  // 1.1f
inline constexpr FLOAT32 ATTITUDE_PITCH_TEXTURE_SCALE_Y = std::bit_cast<FLOAT32>(0x3f6d40e8u);  // 0.92677164f

FLOAT64 FRAME_CALL attitude_pitch_limit(ELEMENT_SPRITE* disc);
FLOAT64 FRAME_CALL attitude_bars_pitch(ELEMENT_SPRITE* bars);
FLOAT64 FRAME_CALL attitude_bars_bank(ELEMENT_SPRITE* bars);

struct AttitudeRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE case_image;  // row 1
    frame::ElementList<1> case_next;
    ELEMENT_SPRITE bank_disc;         // row 1.1
    frame::ElementList<1> bank_disc_next;
    ELEMENT_SPRITE pitch_disc;        // row 1.1.1
    frame::ElementList<1> pitch_disc_next;
    ELEMENT_SPRITE command_bars;      // row 1.1.1.1
    frame::ElementList<1> command_bars_next;
    ELEMENT_STATIC_IMAGE bank_pointer;  // row 1.1.1.1.1
    frame::FailureList<3> bank_disc_failures;
    frame::FailureList<3> pitch_disc_failures;
    frame::FailureList<3> command_bars_failures;
    frame::MouseList<3> mouse;
};

constexpr frame::FailureList<3> attitude_sprite_failures() { return frame::failures({{8, 0}, {2, 0}, {4, 0}}); }

constexpr AttitudeRecords attitude_records(AttitudeRecords& self) {
    return {
        .header = frame::gauge_header_700({
            .name = "Attitude Indicator", .root = self.root, .size_x_mm = 100, .mouse = self.mouse}),
        .root = frame::list(self.case_image),
        .case_image = frame::static_image(self.header, {
            .bitmap = BITMAP_ATTITUDE_CASE, .position = {0, 0}, .image_flags = 0x3, .next = self.case_next}),
        .case_next = frame::list(self.bank_disc),
        .bank_disc = frame::sprite(self.header, {
            .bitmap = BITMAP_ATTITUDE_BANK_DISC, .position = ATTITUDE_DISC_WINDOW, .reference = ATTITUDE_PIVOT,
            .x = {.token = 0, .scale = 0.0}, .y = {.token = 0, .scale = 1.0},
            .rotation = {.token = TOKEN_BANK, .scale = -1.0},
            .failures = self.bank_disc_failures, .image_flags = 0x4083, .next = self.bank_disc_next}),
        .bank_disc_next = frame::list(self.pitch_disc),
        .pitch_disc = frame::sprite(self.header, {
            .bitmap = BITMAP_ATTITUDE_PITCH_DISC, .position = ATTITUDE_PITCH_WINDOW, .reference = ATTITUDE_PIVOT,
            .x = {.token = 0, .scale = 0.0},
            .y = {.token = TOKEN_PITCH, .scale = ATTITUDE_PITCH_PX_PER_UNIT, .callback = attitude_pitch_limit},
            .rotation = {.token = TOKEN_BANK, .scale = -1.0},
            .texture_scale_x = ATTITUDE_PITCH_TEXTURE_SCALE_X, .texture_scale_y = ATTITUDE_PITCH_TEXTURE_SCALE_Y,
            .failures = self.pitch_disc_failures, .image_flags = 0x4083, .next = self.pitch_disc_next}),
        .pitch_disc_next = frame::list(self.command_bars),
        .command_bars = frame::sprite(self.header, {
            .bitmap = BITMAP_ATTITUDE_COMMAND_BARS, .position = ATTITUDE_DISC_WINDOW, .reference = ATTITUDE_PIVOT,
            .x = {.token = TOKEN_COMMAND_BARS_ON, .scale = 0.0},
            .y = {.token = TOKEN_COMMAND_PITCH, .scale = 1.0, .callback = attitude_bars_pitch},
            .rotation = {.token = TOKEN_COMMAND_BANK, .scale = -1.0, .callback = attitude_bars_bank},
            .failures = self.command_bars_failures, .image_flags = 0x4083, .next = self.command_bars_next}),
        .command_bars_next = frame::list(self.bank_pointer),
        .bank_pointer = frame::static_image(self.header, {
            .bitmap = BITMAP_ATTITUDE_BANK_POINTER, .position = ATTITUDE_BANK_POINTER_POSITION,
            .image_flags = 0x4003}),
        .bank_disc_failures = attitude_sprite_failures(),
        .pitch_disc_failures = attitude_sprite_failures(),
        .command_bars_failures = attitude_sprite_failures(),
        .mouse = frame::help_only_mouse(0xAB0D),
    };
}

extern AttitudeRecords attitude;
