// "Turn Coordinator": an aircraft symbol that banks with the rate of turn, a ball that
// rides a curved tube, and a cover over the warning flag painted on the dial that is
// taken away when the flag must show.
//
// Tokens read: 69 (the ball, on both axes of its slider), 70 (rate of turn), 753 (the
// flag shows above 20). The callbacks look up no other token.
// Key events sent: none. Module-wide state: none.
#pragma once

#include <array>

#include "frame/gauge_declare.h"
#include "instrument_module/instrument_tokens.h"
#include "resources/instrument/instrument_bitmaps.h"

inline constexpr PIXPOINT TURN_BALL_POSITION = {71, 100};
inline constexpr PIXPOINT TURN_FLAG_COVER_POSITION = {107, 78};
inline constexpr PIXPOINT TURN_AIRCRAFT_PIVOT = {79, 76};
inline constexpr PIXPOINT TURN_AIRCRAFT_REFERENCE = {8, 47};

// The ball moves token 69 x 15/64 sideways and token 69 squared x -3/16384 up, so its
// track is a parabola rising towards both ends of the tube.
inline constexpr FLOAT64 TURN_BALL_PX_PER_UNIT = 15.0 / 64.0;           // 0.234375
inline constexpr FLOAT64 TURN_BALL_LIFT_PX_PER_UNIT2 = -3.0 / 16384.0;  // -0.00018310546875
inline constexpr FLOAT64 TURN_RATE_PER_UNIT = 0.00390625;               // 1/256 of token 70
inline constexpr FLOAT64 TURN_FLAG_ABOVE = 20.0;

// The aircraft about (79, 76) -> rate: the L and R marks stand 45 degrees either side
// of straight up, and each end is stored twice so the symbol stops on its mark.
inline constexpr std::array<NONLINEARITY, 4> TURN_RATE_TABLE = {{
    frame::row( 46, 43, -5.0),
    frame::row( 46, 43, -4.5),
    frame::row(112, 43,  4.5),
    frame::row(112, 43,  5.0),
}};
inline constexpr FLOAT64 TURN_STANDARD_RATE = 4.5;  // on the L and R marks

FLOAT64 FRAME_CALL turn_ball_lift(ELEMENT_SLIDER* ball);
FLOAT64 FRAME_CALL turn_flag_cover_value(ELEMENT_ICON* cover);
FLOAT64 FRAME_CALL turn_rate_value(ELEMENT_NEEDLE* aircraft);

struct TurnCoordinatorRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE face;        // row 1
    frame::ElementList<1> face_next;
    ELEMENT_SLIDER ball;              // row 1.1
    frame::ElementList<1> ball_next;
    ELEMENT_STATIC_IMAGE tube_lines;  // row 1.1.1
    frame::ElementList<1> tube_lines_next;
    ELEMENT_ICON flag_cover;          // row 1.1.1.1
    frame::ElementList<1> flag_cover_next;
    ELEMENT_NEEDLE aircraft;          // row 1.1.1.1.1
    frame::ElementList<1> aircraft_next;
    ELEMENT_STATIC_IMAGE bezel;       // row 1.1.1.1.1.1
    std::array<NONLINEARITY, 4> rate_table;
    frame::FailureList<2> aircraft_failures;
    frame::MouseList<7> mouse;
};

constexpr TurnCoordinatorRecords turn_coordinator_records(TurnCoordinatorRecords& self) {
    return {
        .header = frame::gauge_header_700({
            .name = "Turn Coordinator", .root = self.root, .size_x_mm = 100, .mouse = self.mouse}),
        .root = frame::list(self.face),
        .face = frame::static_image(self.header, {
            .bitmap = BITMAP_TURN_FACE, .position = {0, 0}, .image_flags = 0x4003, .next = self.face_next}),
        .face_next = frame::list(self.ball),
        .ball = frame::slider(self.header, {
            .bitmap = BITMAP_TURN_BALL, .position = TURN_BALL_POSITION,
            .x = {.token = TOKEN_SLIP_BALL, .scale = TURN_BALL_PX_PER_UNIT},
            .y = {.token = TOKEN_SLIP_BALL, .scale = TURN_BALL_LIFT_PX_PER_UNIT2, .callback = turn_ball_lift},
            .image_flags = 0x4083, .next = self.ball_next}),
        .ball_next = frame::list(self.tube_lines),
        .tube_lines = frame::static_image(self.header, {
            .bitmap = BITMAP_TURN_TUBE_LINES, .position = {0, 0}, .image_flags = 0x3, .next = self.tube_lines_next}),
        .tube_lines_next = frame::list(self.flag_cover),
        .flag_cover = frame::icon(self.header, {
            .bitmap = BITMAP_TURN_FLAG_COVER, .position = TURN_FLAG_COVER_POSITION, .token = TOKEN_TURN_FLAG,
            .callback = turn_flag_cover_value, .frames = 1, .image_flags = 0x4003, .next = self.flag_cover_next}),
        .flag_cover_next = frame::list(self.aircraft),
        .aircraft = frame::needle(self.header, {
            .bitmap = BITMAP_TURN_AIRCRAFT, .position = TURN_AIRCRAFT_PIVOT, .reference = TURN_AIRCRAFT_REFERENCE,
            .token = TOKEN_TURN_RATE, .callback = turn_rate_value, .table = self.rate_table,
            .failures = self.aircraft_failures, .image_flags = 0x4083, .next = self.aircraft_next}),
        .aircraft_next = frame::list(self.bezel),
        .bezel = frame::static_image(self.header, {
            .bitmap = BITMAP_TURN_BEZEL, .position = {0, 0}, .image_flags = 0x3}),
        .rate_table = TURN_RATE_TABLE,
        .aircraft_failures = frame::failures({{18, 1}, {20, 2}}),
        .mouse = frame::mouse_list({
            frame::mouse_parent({0, 0, 0, 0}, 0x0),
                frame::mouse_parent({0, 0, 158, 109}, 0xAB71),
                frame::mouse_end_parent(),
                frame::mouse_parent({0, 49, 158, 49}, 0xAB61),
                frame::mouse_end_parent(),
            frame::mouse_end_parent(),
            frame::mouse_end(),
        }),
    };
}

extern TurnCoordinatorRecords turn_coordinator;
