// The clock's and the timer's records, texts and buttons; contract in clock_timer.h.
#include "instrument_module/clock_timer.h"

#include <cmath>

#include "frame/text_line.h"

constinit ClockRecords clock_gauge = clock_records(clock_gauge);
constinit TimerRecords timer_gauge = timer_records(timer_gauge);

SINT32 timer_mode = 0;
SINT32 timer_running = 0;
FLOAT64 timer_elapsed = 0.0;
FLOAT64 timer_previous_time = 0.0;
SINT32 clock_twelve_hour = 1;

namespace {

// Kept from update to update, shared by every "Timer": it holds the latest reading.
MODULE_VAR elapsed_seconds_var = frame::token(TOKEN_ELAPSED_SECONDS);

constexpr FLOAT64 HALF_DAY_HOURS = 12.0;

FLOAT64 value(const ELEMENT_STRING* string, int source) { return string->sources[source].value.n; }

constexpr frame::Figures TWO_DECIMALS_IN_SIX = {.width = 6, .decimals = 2, .zero_filled = false};
constexpr frame::Figures TWO_DECIMALS_IN_EIGHT = {.width = 8, .decimals = 2, .zero_filled = false};
constexpr frame::Figures TWO_ZERO_FILLED = {.width = 2, .decimals = 0, .zero_filled = true};
constexpr frame::Figures TWO_SPACE_FILLED = {.width = 2, .decimals = 0, .zero_filled = false};

void write_number(ELEMENT_STRING* string, const char* before, FLOAT64 number, frame::Figures figures) {
    frame::TextLine line = frame::text_line(*string);
    frame::append(line, before);
    frame::append(line, number, figures);
    frame::finish(line);
}

// hh:mm:ss, minutes and seconds zero-filled, the hours as `hour_figures` lay them out;
// returns h + m + s, the value the host keeps, with the hours as they came.
FLOAT64 write_time(ELEMENT_STRING* string, FLOAT64 shown_h, frame::Figures hour_figures) {
    const FLOAT64 m = value(string, 1);
    const FLOAT64 s = value(string, 2);
    frame::TextLine line = frame::text_line(*string);
    frame::append(line, shown_h, hour_figures);
    frame::append(line, ":");
    frame::append(line, m, TWO_ZERO_FILLED);
    frame::append(line, ":");
    frame::append(line, s, TWO_ZERO_FILLED);
    frame::finish(line);
    return value(string, 0) + m + s;
}

FLOAT64 write_time_of_day(ELEMENT_STRING* string) { return write_time(string, value(string, 0), TWO_ZERO_FILLED); }

// Afternoon hours on the 12-hour dial: 13 to 23 read 1 to 11; noon reads 12 and
// midnight 0. The hours are space-filled.
FLOAT64 write_twelve_hour_time(ELEMENT_STRING* string) {
    const FLOAT64 h = value(string, 0);
    return write_time(string, h > HALF_DAY_HOURS ? std::fmod(h, HALF_DAY_HOURS) : h, TWO_SPACE_FILLED);
}

void flip(SINT32& flag) { flag = flag == 0 ? 1 : 0; }

// In timer mode a digit area starts and stops the timer; in clock mode it sets the clock.
BOOL digit_area(UINT32 clock_event) {
    if (timer_mode == 1) {
        flip(timer_running);
    } else {
        frame_panels()->trigger_key_event(clock_event, 0);
    }
    return 0;
}

}  // namespace

FLOAT64 FRAME_CALL clock_upper_text(ELEMENT_STRING* string) {
    write_number(string, "", value(string, 0), TWO_DECIMALS_IN_SIX);
    return value(string, 0);
}

FLOAT64 FRAME_CALL clock_time_text(ELEMENT_STRING* string) { return write_time_of_day(string); }

FLOAT64 FRAME_CALL timer_lower_text(ELEMENT_STRING* string) {
    write_number(string, "  ", value(string, 0), TWO_DECIMALS_IN_SIX);
    return value(string, 0);
}

FLOAT64 FRAME_CALL timer_time_text(ELEMENT_STRING* string) {
    if (timer_mode == 1) {
        write_number(string, "", timer_elapsed, TWO_DECIMALS_IN_EIGHT);
        return timer_elapsed;
    }
    return clock_twelve_hour == 0 ? write_time_of_day(string) : write_twelve_hour_time(string);
}

// Token 604 is read at every update, running or not, so that a start counts from then on.
void FRAME_CALL timer_gauge_callback(GAUGEHDR*, SINT32 service_id, UINT32) {
    if (service_id != SERVICE_PRE_UPDATE) return;
    timer_previous_time = elapsed_seconds_var.value.n;
    frame_panels()->lookup_var(&elapsed_seconds_var);
    if (timer_running == 1) timer_elapsed = (elapsed_seconds_var.value.n - timer_previous_time) + timer_elapsed;
}

BOOL FRAME_CALL timer_reset_mouse(PIXPOINT*, FLAGS32) {
    if (timer_mode == 1) timer_elapsed = 0.0;
    return 0;
}

BOOL FRAME_CALL timer_mode_mouse(PIXPOINT*, FLAGS32) {
    flip(timer_mode);
    return 0;
}

BOOL FRAME_CALL timer_start_stop_mouse(PIXPOINT*, FLAGS32) {
    flip(timer_mode == 1 ? timer_running : clock_twelve_hour);
    return 0;
}

BOOL FRAME_CALL timer_hours_left_mouse(PIXPOINT*, FLAGS32) { return digit_area(EVENT_CLOCK_HOURS_LEFT); }
BOOL FRAME_CALL timer_hours_right_mouse(PIXPOINT*, FLAGS32) { return digit_area(EVENT_CLOCK_HOURS_RIGHT); }
BOOL FRAME_CALL timer_minutes_left_mouse(PIXPOINT*, FLAGS32) { return digit_area(EVENT_CLOCK_MINUTES_LEFT); }
BOOL FRAME_CALL timer_minutes_right_mouse(PIXPOINT*, FLAGS32) { return digit_area(EVENT_CLOCK_MINUTES_RIGHT); }
BOOL FRAME_CALL timer_seconds_mouse(PIXPOINT*, FLAGS32) { return digit_area(EVENT_CLOCK_SECONDS); }
