// The flap, trim and cowl-flap records, the trim wheels' frames and the elevator trim
// handlers; contract in trim_flap_controls.h.
#include "instrument_module/trim_flap_controls.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "instrument_module/saturating_cut.h"

constinit FlapsRecords flaps = flaps_records(flaps);
constinit TrimWheelRecords rudder_trim = trim_wheel_records(rudder_trim, RUDDER_TRIM_FACE);
constinit TrimWheelRecords vertical_trim = trim_wheel_records(vertical_trim, ELEVATOR_TRIM_FACE);
constinit CowlFlapsRecords cowl_flaps = cowl_flaps_records(cowl_flaps);

namespace {

// The rudder wheel turns one frame on in 6 across every 3 1/3 degrees of trim, the
// elevator wheel one in 6 across every 5 degrees, the other way about.
constexpr FLOAT64 RUDDER_WHEEL_PHASE_RAD = 5.729577951308232;   // 18/pi
constexpr FLOAT64 RUDDER_WHEEL_TURN_RAD = 0.05817764173314431;  // pi/54
constexpr FLOAT64 RUDDER_WHEEL_FRAMES_PER_RAD = 103.13240312354819;  // 324/pi
constexpr FLOAT64 ELEVATOR_WHEEL_PHASE_RAD = 2.864788975654116;   // 9/pi
constexpr FLOAT64 ELEVATOR_WHEEL_TURN_RAD = 0.08726646259971647;  // pi/36
constexpr FLOAT64 ELEVATOR_WHEEL_FRAMES_PER_RAD = 68.75493541569878;  // 216/pi

// The remainder of the wheel's turn, in frames. A trim so far out that the remainder
// comes out negative is wrapped into the turn, and one that is no number or infinite
// shows frame 0, so the icon always gets one of its six frames and is never hidden.
FLOAT64 wheel_frame(FLOAT64 turned_rad, FLOAT64 turn_rad, FLOAT64 frames_per_rad) {
    if (!std::isfinite(turned_rad)) return 0.0;
    FLOAT64 remainder_rad = std::fmod(turned_rad, turn_rad);
    if (remainder_rad < 0.0) remainder_rad += turn_rad;
    const FLOAT64 frame = remainder_rad * frames_per_rad;
    return frame < TRIM_WHEEL_FRAMES ? frame : 0.0;
}

}  // namespace

FLOAT64 FRAME_CALL rudder_trim_wheel_frame(ELEMENT_ICON* wheel) {
    const FLOAT64 trim_rad = wheel->source.value.n;
    return wheel_frame(trim_rad + RUDDER_WHEEL_PHASE_RAD, RUDDER_WHEEL_TURN_RAD, RUDDER_WHEEL_FRAMES_PER_RAD);
}

FLOAT64 FRAME_CALL vertical_trim_wheel_frame(ELEMENT_ICON* wheel) {
    const FLOAT64 trim_rad = wheel->source.value.n;
    return wheel_frame(ELEVATOR_WHEEL_PHASE_RAD - trim_rad, ELEVATOR_WHEEL_TURN_RAD, ELEVATOR_WHEEL_FRAMES_PER_RAD);
}

// The trim read back cuts toward zero; a reading beyond the 32-bit range, or the step
// from it, stops at the limits instead of wrapping round to the other end of the travel.
// A reading that is no number moves nothing: there is no trim to step from.
BOOL vertical_trim_step(FLAGS32 flags, SINT32 direction) {
    const FLOAT64 trim_rad = frame_lookup_var(TOKEN_ELEVATOR_TRIM).value.n;
    if (std::isnan(trim_rad)) return 0;
    const SINT32 trim_steps = saturating_cut(trim_rad * ELEVATOR_TRIM_STEPS_PER_RAD);
    const bool held = (flags & MOUSE_REPEAT) == MOUSE_REPEAT;
    const SINT32 step = direction * (held ? ELEVATOR_TRIM_HELD_STEPS : ELEVATOR_TRIM_CLICK_STEPS);
    const std::int64_t moved = std::int64_t{trim_steps} + step;
    const std::int64_t limited = std::clamp<std::int64_t>(moved, -ELEVATOR_TRIM_LIMIT_STEPS, ELEVATOR_TRIM_LIMIT_STEPS);
    frame_panels()->trigger_key_event(EVENT_ELEVATOR_TRIM_SET, static_cast<UINT32>(static_cast<SINT32>(limited)));
    return 0;
}

BOOL FRAME_CALL vertical_trim_upper_mouse(PIXPOINT*, FLAGS32 flags) {
    vertical_trim_step(flags, -1);
    return 0;
}

BOOL FRAME_CALL vertical_trim_lower_mouse(PIXPOINT*, FLAGS32 flags) {
    vertical_trim_step(flags, +1);
    return 0;
}
