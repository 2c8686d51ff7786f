// "Clock" and "Timer": two digital time gauges. The clock shows the host's time of day
// and, above it, token 336; click areas over its digits set the host's clock. The timer
// is a chronometer with reset, mode and start/stop buttons: in clock mode it shows the
// time of day in 12- or 24-hour form and its digit areas set the clock; in timer mode it
// shows the time it has counted itself from token 604 while running, and its digit areas
// start and stop it. Its lower line shows token 336.
//
// Tokens read: 3, 4, 5 (hours, minutes, seconds) and 336 by the strings, 604 by the
// timer's gauge callback through lookup_var.
// Key events sent: 65657 to 65661 by the timer's digit handlers in clock mode; the host
// sends the same from the clock's digit areas, and 65789 and 65790 from the volts lines.
// Module-wide state: the timer's mode, running flag, elapsed time, the previous reading
// of token 604 and the clock form; two "Timer" gauges share them.
#pragma once

#include "frame/gauge_declare.h"
#include "instrument_module/instrument_tokens.h"
#include "resources/instrument/instrument_bitmaps.h"

extern SINT32 timer_mode;            // 0 clock mode, 1 timer mode
extern SINT32 timer_running;         // 1 while the elapsed time accumulates
extern FLOAT64 timer_elapsed;        // seconds of token 604 counted while running
extern FLOAT64 timer_previous_time;  // token 604 before the latest lookup
extern SINT32 clock_twelve_hour;     // 1 12-hour form, 0 24-hour form

FLOAT64 FRAME_CALL clock_upper_text(ELEMENT_STRING* string);
FLOAT64 FRAME_CALL clock_time_text(ELEMENT_STRING* string);
FLOAT64 FRAME_CALL timer_lower_text(ELEMENT_STRING* string);
FLOAT64 FRAME_CALL timer_time_text(ELEMENT_STRING* string);
void FRAME_CALL timer_gauge_callback(GAUGEHDR* header, SINT32 service_id, UINT32 extra);
BOOL FRAME_CALL timer_reset_mouse(PIXPOINT* point, FLAGS32 flags);
BOOL FRAME_CALL timer_mode_mouse(PIXPOINT* point, FLAGS32 flags);
BOOL FRAME_CALL timer_start_stop_mouse(PIXPOINT* point, FLAGS32 flags);
BOOL FRAME_CALL timer_hours_left_mouse(PIXPOINT* point, FLAGS32 flags);
BOOL FRAME_CALL timer_hours_right_mouse(PIXPOINT* point, FLAGS32 flags);
BOOL FRAME_CALL timer_minutes_left_mouse(PIXPOINT* point, FLAGS32 flags);
BOOL FRAME_CALL timer_minutes_right_mouse(PIXPOINT* point, FLAGS32 flags);
BOOL FRAME_CALL timer_seconds_mouse(PIXPOINT* point, FLAGS32 flags);

// Both displays are green LCD lines in the host's "Quartz" face, red on green on the
// clock and near-black on white on the timer.
inline constexpr const char* CLOCK_FONT = "Quartz";
inline constexpr COLORREF CLOCK_TEXT_COLOUR = 0x0000ff;
inline constexpr COLORREF CLOCK_BACKGROUND = 0x00ff00;
inline constexpr COLORREF TIMER_TEXT_COLOUR = 0x080808;
inline constexpr COLORREF TIMER_BACKGROUND = 0xffffff;

// Display lines: position and size in the face's pixels, as the artwork cuts their windows.
struct DisplayLine {
    PIXPOINT position;
    PIXPOINT size;
    UINT32 chars;
};
inline constexpr DisplayLine CLOCK_VOLTS_LINE = {{17, 23}, {54, 13}, 6};
inline constexpr DisplayLine CLOCK_TIME_LINE = {{11, 39}, {66, 18}, 8};
inline constexpr DisplayLine TIMER_VOLTS_LINE = {{8, 42}, {75, 12}, 8};
inline constexpr DisplayLine TIMER_TIME_LINE = {{8, 29}, {75, 12}, 8};

// The timer's three buttons, 9 pixels square.
inline constexpr PIXBOX TIMER_RESET_BUTTON = {26, 71, 9, 9};
inline constexpr PIXBOX TIMER_MODE_BUTTON = {45, 80, 9, 9};
inline constexpr PIXBOX TIMER_START_STOP_BUTTON = {64, 71, 9, 9};

inline constexpr UINT32 HELP_CLOCK_DIGITS = 0xAB16;
inline constexpr UINT32 HELP_VOLTS_LINE = 0xAB60;

struct ClockRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE face;     // row 1
    frame::ElementList<1> face_next;
    ELEMENT_STRING volts_line;     // row 1.1
    frame::ElementList<1> volts_line_next;
    ELEMENT_STRING time_line;      // row 1.1.1
    frame::HighlightList<1> volts_highlights;
    frame::FailureList<1> display_failures;  // both lines
    frame::MouseList<12> mouse;
};

constexpr ClockRecords clock_records(ClockRecords& self) {
    return {
        .header = frame::gauge_header_700({.name = "Clock", .root = self.root, .size_x_mm = 100, .mouse = self.mouse}),
        .root = frame::list(self.face),
        .face = frame::static_image(self.header, {
            .bitmap = BITMAP_CLOCK_FACE, .position = {0, 0}, .image_flags = 0x3, .next = self.face_next}),
        .face_next = frame::list(self.volts_line),
        .volts_line = frame::string(self.header, {
            .position = CLOCK_VOLTS_LINE.position, .tokens = {TOKEN_VOLTS, 0, 0}, .callback = clock_upper_text,
            .size = CLOCK_VOLTS_LINE.size, .text_color = CLOCK_TEXT_COLOUR, .background_color = CLOCK_BACKGROUND,
            .font = CLOCK_FONT, .chars = CLOCK_VOLTS_LINE.chars, .highlights = self.volts_highlights,
            .failures = self.display_failures, .image_flags = 0x7, .next = self.volts_line_next}),
        .volts_line_next = frame::list(self.time_line),
        .time_line = frame::string(self.header, {
            .position = CLOCK_TIME_LINE.position,
            .tokens = {TOKEN_CLOCK_HOURS, TOKEN_CLOCK_MINUTES, TOKEN_CLOCK_SECONDS}, .callback = clock_time_text,
            .size = CLOCK_TIME_LINE.size, .text_color = CLOCK_TEXT_COLOUR, .background_color = CLOCK_BACKGROUND,
            .font = CLOCK_FONT, .chars = CLOCK_TIME_LINE.chars, .failures = self.display_failures,
            .image_flags = 0x7}),
        .volts_highlights = frame::highlights({{23, 0, 5}}),
        .display_failures = frame::failures({{20, 3}}),
        .mouse = frame::mouse_list({
            frame::mouse_parent({0, 0, 0, 0}, HELP_CLOCK_DIGITS),
                frame::mouse_event({19, 39, 8, 18}, 1, MOUSE_PRESS | MOUSE_REPEAT, EVENT_CLOCK_HOURS_RIGHT),
                frame::mouse_event({11, 39, 8, 18}, 2, MOUSE_PRESS | MOUSE_REPEAT, EVENT_CLOCK_HOURS_LEFT),
                frame::mouse_event({44, 39, 8, 18}, 1, MOUSE_PRESS | MOUSE_REPEAT, EVENT_CLOCK_MINUTES_RIGHT),
                frame::mouse_event({36, 39, 8, 18}, 2, MOUSE_PRESS | MOUSE_REPEAT, EVENT_CLOCK_MINUTES_LEFT),
                frame::mouse_event({61, 39, 16, 18}, 5, MOUSE_PRESS, EVENT_CLOCK_SECONDS),
                frame::mouse_parent({17, 23, 54, 13}, HELP_VOLTS_LINE),
                    frame::mouse_event({27, 0, 27, 13}, 1, MOUSE_PRESS, EVENT_VOLTS_LINE_RIGHT),
                    frame::mouse_event({0, 0, 27, 13}, 2, MOUSE_PRESS, EVENT_VOLTS_LINE_LEFT),
                frame::mouse_end_parent(),
            frame::mouse_end_parent(),
            frame::mouse_end(),
        }),
    };
}

struct TimerRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE face;     // row 1
    frame::ElementList<1> face_next;
    ELEMENT_STRING volts_line;     // row 1.1
    frame::ElementList<1> volts_line_next;
    ELEMENT_STRING time_line;      // row 1.1.1
    frame::HighlightList<1> volts_highlights;
    frame::HighlightList<3> time_highlights;  // hours, minutes, seconds
    frame::FailureList<1> display_failures;   // both lines
    frame::MouseList<15> mouse;
};

constexpr TimerRecords timer_records(TimerRecords& self) {
    return {
        .header = frame::gauge_header_700({
            .name = "Timer", .root = self.root, .size_x_mm = 100, .mouse = self.mouse,
            .callback = timer_gauge_callback}),
        .root = frame::list(self.face),
        .face = frame::static_image(self.header, {
            .bitmap = BITMAP_TIMER_FACE, .position = {0, 0}, .image_flags = 0x4003, .next = self.face_next}),
        .face_next = frame::list(self.volts_line),
        .volts_line = frame::string(self.header, {
            .position = TIMER_VOLTS_LINE.position, .tokens = {TOKEN_VOLTS, TOKEN_ELAPSED_SECONDS, 0},
            .callback = timer_lower_text, .size = TIMER_VOLTS_LINE.size, .text_color = TIMER_TEXT_COLOUR,
            .background_color = TIMER_BACKGROUND, .font = CLOCK_FONT, .chars = TIMER_VOLTS_LINE.chars,
            .highlights = self.volts_highlights, .failures = self.display_failures, .image_flags = 0x7,
            .next = self.volts_line_next}),
        .volts_line_next = frame::list(self.time_line),
        .time_line = frame::string(self.header, {
            .position = TIMER_TIME_LINE.position,
            .tokens = {TOKEN_CLOCK_HOURS, TOKEN_CLOCK_MINUTES, TOKEN_CLOCK_SECONDS}, .callback = timer_time_text,
            .size = TIMER_TIME_LINE.size, .text_color = TIMER_TEXT_COLOUR, .background_color = TIMER_BACKGROUND,
            .font = CLOCK_FONT, .chars = TIMER_TIME_LINE.chars, .highlights = self.time_highlights,
            .failures = self.display_failures, .image_flags = 0x7}),
        .volts_highlights = frame::highlights({{23, 0, 7}}),
        .time_highlights = frame::highlights({{24, 0, 1}, {25, 3, 4}, {26, 6, 7}}),
        .display_failures = frame::failures({{20, 3}}),
        .mouse = frame::mouse_list({
            frame::mouse_parent({0, 0, 0, 0}, HELP_CLOCK_DIGITS),
                frame::mouse_handler({16, 29, 8, 12}, 1, MOUSE_PRESS | MOUSE_REPEAT, timer_hours_right_mouse),
                frame::mouse_handler({8, 29, 8, 12}, 2, MOUSE_PRESS | MOUSE_REPEAT, timer_hours_left_mouse),
                frame::mouse_handler({41, 29, 8, 12}, 1, MOUSE_PRESS | MOUSE_REPEAT, timer_minutes_right_mouse),
                frame::mouse_handler({33, 29, 8, 12}, 2, MOUSE_PRESS | MOUSE_REPEAT, timer_minutes_left_mouse),
                frame::mouse_handler({58, 29, 16, 12}, 5, MOUSE_PRESS, timer_seconds_mouse),
                frame::mouse_parent({8, 42, 75, 12}, HELP_VOLTS_LINE),
                    frame::mouse_event({37, 0, 37, 12}, 1, MOUSE_PRESS, EVENT_VOLTS_LINE_RIGHT),
                    frame::mouse_event({0, 0, 37, 12}, 2, MOUSE_PRESS, EVENT_VOLTS_LINE_LEFT),
                frame::mouse_end_parent(),
                frame::mouse_handler(TIMER_RESET_BUTTON, 5, MOUSE_PRESS, timer_reset_mouse),
                frame::mouse_handler(TIMER_MODE_BUTTON, 5, MOUSE_PRESS, timer_mode_mouse),
                frame::mouse_handler(TIMER_START_STOP_BUTTON, 5, MOUSE_PRESS, timer_start_stop_mouse),
            frame::mouse_end_parent(),
            frame::mouse_end(),
        }),
    };
}

extern ClockRecords clock_gauge;
extern TimerRecords timer_gauge;
