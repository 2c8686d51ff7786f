// The token numbers and key events the instrument gauges read and send.
#pragma once

#include "frame/gauge_records.h"
#include "frame/token_declarations.h"

// The dials are lettered in feet; the tokens are metres.
inline constexpr FLOAT64 FEET_PER_METRE = 3.28084;
// Converts a dial marking to the token's unit: 100 feet gives 100 / 3.28084, about 30.48 metres.
// The altimeter's token 74 is already in feet and must not go through it.
constexpr FLOAT64 metres_from_feet(FLOAT64 feet) { return feet / FEET_PER_METRE; }

// Radio altimeter
inline constexpr SINT32 TOKEN_RADIO_HEIGHT = 614;             // metres above ground
// Has the same unit as token 614, so the two compare directly. A setting of 200 feet on the dial
// is about 60.96 here.
inline constexpr SINT32 TOKEN_DECISION_HEIGHT = 615;          // metres, the DH setting
inline constexpr SINT32 TOKEN_DECISION_HEIGHT_LAMP = 616;     // lamp frame: 0 yellow, 1 red
// Divide by 256 for metres per second: -1280 is a descent of 5 m/s, or about 984 feet per minute.
inline constexpr SINT32 TOKEN_VERTICAL_SPEED = 65;            // 1/256 m/s, negative descending
// Two gauges use this token with different limits. The HSI's NAV flag needs 10 and the callouts
// need 20, so a reading of 15 satisfies the HSI while the callouts stay silent. A change in its
// meaning affects both.
inline constexpr SINT32 TOKEN_CALLOUT_PERMISSION = 755;       // callouts at 20 and above
// Which of a pair has the lower number varies. Here up is 66321 and down is 66322, while gear up
// is 66079 and gear down 66080, so take an event by its constant and never by adding one to its
// partner.
inline constexpr UINT32 EVENT_DECISION_HEIGHT_DOWN = 0x10312;  // 66322, knob's left half
inline constexpr UINT32 EVENT_DECISION_HEIGHT_UP = 0x10311;    // 66321, knob's right half

// Clock and timer
inline constexpr SINT32 TOKEN_CLOCK_HOURS = 3;
inline constexpr SINT32 TOKEN_CLOCK_MINUTES = 4;
inline constexpr SINT32 TOKEN_CLOCK_SECONDS = 5;
// The value is in volts, shown with two decimals, although its line events sit among those of the
// clock.
inline constexpr SINT32 TOKEN_VOLTS = 336;                    // the clocks' upper or lower line
inline constexpr SINT32 TOKEN_ELAPSED_SECONDS = 604;
inline constexpr UINT32 EVENT_CLOCK_HOURS_LEFT = 0x10079;     // 65657
inline constexpr UINT32 EVENT_CLOCK_HOURS_RIGHT = 0x1007a;    // 65658
inline constexpr UINT32 EVENT_CLOCK_MINUTES_LEFT = 0x1007b;   // 65659
inline constexpr UINT32 EVENT_CLOCK_MINUTES_RIGHT = 0x1007c;  // 65660
inline constexpr UINT32 EVENT_CLOCK_SECONDS = 0x1007d;        // 65661
inline constexpr UINT32 EVENT_VOLTS_LINE_RIGHT = 0x100fd;    // 65789
inline constexpr UINT32 EVENT_VOLTS_LINE_LEFT = 0x100fe;     // 65790

// Power levers
inline constexpr SINT32 TOKEN_THROTTLE_LEVER = 128;          // 0 closed to 16384 full
inline constexpr SINT32 TOKEN_PROPELLER_LEVER = 129;
inline constexpr SINT32 TOKEN_MIXTURE_LEVER = 130;
// The three lever events carry a position, 0 to 16384, on the same scale as tokens 128 to 130, so
// a lever's reading can be sent back without conversion. Half travel is 8192.
inline constexpr UINT32 EVENT_THROTTLE_SET = 0x100a1;        // 65697
inline constexpr UINT32 EVENT_PROPELLER_SET = 0x100e7;       // 65767
inline constexpr UINT32 EVENT_MIXTURE_SET = 0x100ed;         // 65773

// Flaps, trims and cowl flaps
inline constexpr SINT32 TOKEN_FLAPS_HANDLE = 328;            // 0 up to 16384 full
// Shares the handle's scale, so handle and surface can be compared directly: a handle at 8192 with
// a position of 4096 means the flaps are halfway to the selected setting.
inline constexpr SINT32 TOKEN_FLAPS_POSITION = 329;
inline constexpr SINT32 TOKEN_RUDDER_TRIM = 787;             // radians
inline constexpr SINT32 TOKEN_ELEVATOR_TRIM = 783;           // radians, nose up positive
// Runs from 0 to 1 and not to 16384 as the flaps do, so half open is 0.5. Code shared with the
// flaps or the levers has to rescale it.
inline constexpr SINT32 TOKEN_COWL_FLAPS = 362;              // 0 closed to 1 open
// Decrement moves the flaps towards 0, which is up, and increment towards 16384. Neither carries a
// position.
inline constexpr UINT32 EVENT_FLAPS_DECREMENT = 0x100df;     // 65759, upper half
inline constexpr UINT32 EVENT_FLAPS_INCREMENT = 0x100de;     // 65758, lower half
inline constexpr UINT32 EVENT_RUDDER_TRIM_LEFT = 0x102e6;    // 66278
inline constexpr UINT32 EVENT_RUDDER_TRIM_RIGHT = 0x102e7;   // 66279
// The event's range is not the unit of token 783, which is in radians, so a trim reading cannot be
// sent back as it stands. Half travel nose up or down is about 8191 with the matching sign.
inline constexpr UINT32 EVENT_ELEVATOR_TRIM_SET = 0x100aa;   // 65706, -16383 to 16383
inline constexpr UINT32 EVENT_COWL_FLAPS_OPEN = 0x102c3;     // 66243, upper half
inline constexpr UINT32 EVENT_COWL_FLAPS_CLOSE = 0x102c4;    // 66244, lower half

// Landing gear and fuel selector
inline constexpr SINT32 TOKEN_GEAR_HANDLE = 331;             // 0 up to 16383 down
// The gear's full travel is 16383, one less than the 16384 of flaps and levers. A test for a leg
// fully down has to use the gear's own figure, since a comparison with 16384 would never succeed
// within this range.
inline constexpr SINT32 TOKEN_GEAR_NOSE = 332;               // each leg 0 up to 16383 down
inline constexpr SINT32 TOKEN_GEAR_LEFT = 333;
inline constexpr SINT32 TOKEN_GEAR_RIGHT = 334;
// Positions count from 1, so 0 names none of them and a picture index counted from 0 is the value
// less one. Read it through value.i.
inline constexpr SINT32 TOKEN_FUEL_SELECTOR = 307;           // 32-bit integer: 1 both, 2 left, 3 right
inline constexpr UINT32 EVENT_GEAR_UP = 0x1021f;             // 66079
inline constexpr UINT32 EVENT_GEAR_DOWN = 0x10220;           // 66080
// The three events follow the token's order, both, left, right, and not the order of the positions
// on the placard, where left comes first.
inline constexpr UINT32 EVENT_FUEL_SELECTOR_BOTH = 0x101a4;  // 65956
inline constexpr UINT32 EVENT_FUEL_SELECTOR_LEFT = 0x101a5;  // 65957
inline constexpr UINT32 EVENT_FUEL_SELECTOR_RIGHT = 0x101a6; // 65958
// Airspeed
inline constexpr SINT32 TOKEN_INDICATED_AIRSPEED = 61;           // knots
// One unit turns the ring 2 radians, about 114.6 degrees, so a reading of 0.5 turns it by 1
// radian.
inline constexpr SINT32 TOKEN_TRUE_AIRSPEED_CALIBRATION = 62;    // turns the ring, slides the strip
inline constexpr UINT32 EVENT_TRUE_AIRSPEED_KNOB_LEFT = 0x1015e;   // 65886
inline constexpr UINT32 EVENT_TRUE_AIRSPEED_KNOB_RIGHT = 0x1015d;  // 65885

// Altimeter
inline constexpr SINT32 TOKEN_ALTITUDE = 74;                   // feet
// Not in the unit of token 76: half a turn covers 1013 to 1070, which is 57 units for 180 degrees,
// or about 3.16 degrees a unit. The setting itself has to be taken from token 76.
inline constexpr SINT32 TOKEN_ALTIMETER_KNOB = 75;             // the setting knob's turn
inline constexpr SINT32 TOKEN_ALTIMETER_SETTING = 76;          // inches of mercury
inline constexpr UINT32 EVENT_ALTIMETER_KNOB_LEFT = 0x1015c;   // 65884
inline constexpr UINT32 EVENT_ALTIMETER_KNOB_RIGHT = 0x1015b;  // 65883
// Tachometer, outside-air temperature, fuel quantity
inline constexpr SINT32 TOKEN_ENGINE_RPM = 390;
// Hours are this value over 3600, so 4500 seconds read as 1.25 hours.
inline constexpr SINT32 TOKEN_HOUR_METER_SECONDS = 607;       // engine running time
inline constexpr SINT32 TOKEN_OUTSIDE_AIR_TEMPERATURE = 341;  // degrees C
// Left has the higher number, 304, and right the lower, 303. A loop that counts upwards from the
// first tank meets the right one first.
inline constexpr SINT32 TOKEN_FUEL_LEFT = 304;                // US gallons
inline constexpr SINT32 TOKEN_FUEL_RIGHT = 303;               // US gallons
// Attitude indicator
inline constexpr SINT32 TOKEN_PITCH = 78;
inline constexpr SINT32 TOKEN_BANK = 80;
// Decides whether the two command tokens matter at all. While it is non-zero, 793 and 794 are in
// degrees as pitch and bank are, so the difference between command and attitude needs no
// conversion.
inline constexpr SINT32 TOKEN_COMMAND_BARS_ON = 792;          // 0 parks the bars
inline constexpr SINT32 TOKEN_COMMAND_PITCH = 793;
inline constexpr SINT32 TOKEN_COMMAND_BANK = 794;

// Turn coordinator
inline constexpr SINT32 TOKEN_SLIP_BALL = 69;                 // -128 to 128 across the tube
// A standard-rate turn is 3 degrees a second, so one degree a second is 384 and a half-rate turn
// 576.
inline constexpr SINT32 TOKEN_TURN_RATE = 70;                 // 1152 for a standard-rate turn
// The limit is strict: exactly 20 leaves the flag hidden, whereas the callouts on token 755
// already speak at 20.
inline constexpr SINT32 TOKEN_TURN_FLAG = 753;                // above 20 the warning flag shows

// Heading instruments
inline constexpr SINT32 TOKEN_MAGNETIC_COMPASS = 83;          // degrees
// The HSI's callbacks subtract this from the bug and the course, so all three have to stay in
// degrees. The standby compass reads token 83 instead and does not depend on it.
inline constexpr SINT32 TOKEN_HEADING = 84;                   // degrees, the gyro card
inline constexpr SINT32 TOKEN_HEADING_BUG = 855;              // degrees
inline constexpr SINT32 TOKEN_COURSE = 854;                   // degrees, the selected course
// The HSI compares with 0 and -1 exactly, so a host has to send those whole values; -0.9 would be
// drawn as TO.
inline constexpr SINT32 TOKEN_TO_FROM = 853;                  // 0 off, 1 to, -1 from
inline constexpr SINT32 TOKEN_COURSE_DEVIATION = 849;         // -1 to 1, full scale
inline constexpr SINT32 TOKEN_NAV_SIGNAL = 851;               // above 0.5 a usable signal
// Works in reverse of what its name suggests: a non-zero value makes the HSI ignore tokens 285 and
// 755, leaving the signal and the gyro to decide the NAV flag.
inline constexpr SINT32 TOKEN_NAV_RECEIVER = 848;             // 0: the receiver's own checks count
inline constexpr SINT32 TOKEN_GLIDESLOPE_DEVIATION = 850;     // -1 to 1, full scale
inline constexpr SINT32 TOKEN_GLIDESLOPE_VALID = 852;         // 0.5 and above shows the pointers
inline constexpr SINT32 TOKEN_COURSE_KNOB = 45;               // degrees the knob has turned
// A non-zero value forces the HDG flag on and zeroes the NAV signal, so the NAV flag shows too,
// whatever token 848 holds. The integer32 form in the table has to agree with the callbacks, which
// read value.i.
inline constexpr SINT32 TOKEN_GYRO_FAILED = 279;              // 32-bit integer: both flags show
inline constexpr SINT32 TOKEN_HEADING_FAILED = 282;           // 32-bit integer: the HDG flag shows
inline constexpr SINT32 TOKEN_NAV_FAILED = 285;               // 32-bit integer: no signal
// For the heading bug left is the higher number, while for the course below left is the lower.
inline constexpr UINT32 EVENT_HEADING_BUG_LEFT = 0x10158;     // 65880
inline constexpr UINT32 EVENT_HEADING_BUG_RIGHT = 0x10157;    // 65879
inline constexpr UINT32 EVENT_COURSE_LEFT = 0x1007e;          // 65662
inline constexpr UINT32 EVENT_COURSE_RIGHT = 0x1007f;         // 65663

// Names and units, each beside the number it belongs to, for hosts that show them.
inline constexpr frame::TokenDeclaration INSTRUMENT_TOKENS[] = {
    {TOKEN_RADIO_HEIGHT, "radio_height", "metres above ground"},
    {TOKEN_DECISION_HEIGHT, "decision_height", "metres"},
    {TOKEN_DECISION_HEIGHT_LAMP, "decision_height_lamp", "lamp frame: 0 yellow, 1 red"},
    {TOKEN_VERTICAL_SPEED, "vertical_speed", "1/256 metre per second, negative descending"},
    {TOKEN_CALLOUT_PERMISSION, "callout_permission", "callouts from 20, the NAV receiver from 10"},
    {TOKEN_CLOCK_HOURS, "clock_hours", "hours"},
    {TOKEN_CLOCK_MINUTES, "clock_minutes", "minutes"},
    {TOKEN_CLOCK_SECONDS, "clock_seconds", "seconds"},
    {TOKEN_VOLTS, "volts", "volts, shown with two decimals"},
    {TOKEN_ELAPSED_SECONDS, "elapsed_seconds", "seconds of simulated time"},
    {TOKEN_THROTTLE_LEVER, "throttle_lever", "0 closed to 16384 full"},
    {TOKEN_PROPELLER_LEVER, "propeller_lever", "0 back to 16384 full forward"},
    {TOKEN_MIXTURE_LEVER, "mixture_lever", "0 cut-off to 16384 full rich"},
    {TOKEN_FLAPS_HANDLE, "flaps_handle", "0 up to 16384 full"},
    {TOKEN_FLAPS_POSITION, "flaps_position", "0 up to 16384 full"},
    {TOKEN_RUDDER_TRIM, "rudder_trim", "radians"},
    {TOKEN_ELEVATOR_TRIM, "elevator_trim", "radians, nose up positive"},
    {TOKEN_COWL_FLAPS, "cowl_flaps", "0 closed to 1 open"},
    {TOKEN_GEAR_HANDLE, "gear_handle", "0 up to 16383 down"},
    {TOKEN_GEAR_NOSE, "gear_nose", "0 up to 16383 down"},
    {TOKEN_GEAR_LEFT, "gear_left", "0 up to 16383 down"},
    {TOKEN_GEAR_RIGHT, "gear_right", "0 up to 16383 down"},
    {TOKEN_FUEL_SELECTOR, "fuel_selector", "1 both, 2 left, 3 right", frame::TokenForm::integer32},
    {TOKEN_INDICATED_AIRSPEED, "indicated_airspeed", "knots"},
    {TOKEN_TRUE_AIRSPEED_CALIBRATION, "true_airspeed_calibration", "the ring turns 2 radians a unit"},
    {TOKEN_ALTITUDE, "altitude", "feet"},
    {TOKEN_ALTIMETER_KNOB, "altimeter_knob", "the knob turns half a turn from 1013 to 1070"},
    {TOKEN_ALTIMETER_SETTING, "altimeter_setting", "inches of mercury"},
    {TOKEN_ENGINE_RPM, "engine_rpm", "revolutions per minute"},
    {TOKEN_HOUR_METER_SECONDS, "hour_meter_seconds", "seconds of engine running"},
    {TOKEN_OUTSIDE_AIR_TEMPERATURE, "outside_air_temperature", "degrees Celsius"},
    {TOKEN_FUEL_LEFT, "fuel_left", "US gallons"},
    {TOKEN_FUEL_RIGHT, "fuel_right", "US gallons"},
    {TOKEN_PITCH, "pitch", "degrees"},
    {TOKEN_BANK, "bank", "degrees"},
    {TOKEN_COMMAND_BARS_ON, "command_bars_on", "0 parks the bars"},
    {TOKEN_COMMAND_PITCH, "command_pitch", "degrees, as pitch"},
    {TOKEN_COMMAND_BANK, "command_bank", "degrees, as bank"},
    {TOKEN_SLIP_BALL, "slip_ball", "-128 to 128 across the tube"},
    {TOKEN_TURN_RATE, "turn_rate", "1152 a standard-rate turn"},
    {TOKEN_TURN_FLAG, "turn_flag", "above 20 the warning flag shows"},
    {TOKEN_MAGNETIC_COMPASS, "magnetic_compass", "degrees"},
    {TOKEN_HEADING, "heading", "degrees"},
    {TOKEN_HEADING_BUG, "heading_bug", "degrees"},
    {TOKEN_COURSE, "course", "degrees"},
    {TOKEN_TO_FROM, "to_from", "0 off, 1 to, -1 from"},
    {TOKEN_COURSE_DEVIATION, "course_deviation", "-1 to 1, full scale"},
    {TOKEN_NAV_SIGNAL, "nav_signal", "above 0.5 a usable signal"},
    {TOKEN_NAV_RECEIVER, "nav_receiver", "0: the receiver's own checks count"},
    {TOKEN_GLIDESLOPE_DEVIATION, "glideslope_deviation", "-1 to 1, full scale"},
    {TOKEN_GLIDESLOPE_VALID, "glideslope_valid", "0.5 and above shows the pointers"},
    {TOKEN_COURSE_KNOB, "course_knob", "degrees the knob has turned"},
    {TOKEN_GYRO_FAILED, "gyro_failed", "non-zero: both flags show", frame::TokenForm::integer32},
    {TOKEN_HEADING_FAILED, "heading_failed", "non-zero: the HDG flag shows", frame::TokenForm::integer32},
    {TOKEN_NAV_FAILED, "nav_failed", "non-zero: no signal", frame::TokenForm::integer32},
};

// The third column describes the value sent with an event and is filled only for the three levers
// and the elevator trim. Nothing ties this table to the constants above, so a new event compiles
// without a row here and hosts would then have no name to show for it.
inline constexpr frame::EventDeclaration INSTRUMENT_EVENTS[] = {
    {EVENT_DECISION_HEIGHT_DOWN, "decision_height_down", ""},
    {EVENT_DECISION_HEIGHT_UP, "decision_height_up", ""},
    {EVENT_CLOCK_HOURS_LEFT, "clock_hours_left", ""},
    {EVENT_CLOCK_HOURS_RIGHT, "clock_hours_right", ""},
    {EVENT_CLOCK_MINUTES_LEFT, "clock_minutes_left", ""},
    {EVENT_CLOCK_MINUTES_RIGHT, "clock_minutes_right", ""},
    {EVENT_CLOCK_SECONDS, "clock_seconds", ""},
    {EVENT_VOLTS_LINE_RIGHT, "volts_line_right", ""},
    {EVENT_VOLTS_LINE_LEFT, "volts_line_left", ""},
    {EVENT_THROTTLE_SET, "throttle_set", "0 closed to 16384 full"},
    {EVENT_PROPELLER_SET, "propeller_set", "0 back to 16384 full forward"},
    {EVENT_MIXTURE_SET, "mixture_set", "0 cut-off to 16384 full rich"},
    {EVENT_FLAPS_DECREMENT, "flaps_decrement", ""},
    {EVENT_FLAPS_INCREMENT, "flaps_increment", ""},
    {EVENT_RUDDER_TRIM_LEFT, "rudder_trim_left", ""},
    {EVENT_RUDDER_TRIM_RIGHT, "rudder_trim_right", ""},
    {EVENT_ELEVATOR_TRIM_SET, "elevator_trim_set", "-16383 to 16383, full travel either way"},
    {EVENT_COWL_FLAPS_OPEN, "cowl_flaps_open", ""},
    {EVENT_COWL_FLAPS_CLOSE, "cowl_flaps_close", ""},
    {EVENT_GEAR_UP, "gear_up", ""},
    {EVENT_GEAR_DOWN, "gear_down", ""},
    {EVENT_FUEL_SELECTOR_BOTH, "fuel_selector_both", ""},
    {EVENT_FUEL_SELECTOR_LEFT, "fuel_selector_left", ""},
    {EVENT_FUEL_SELECTOR_RIGHT, "fuel_selector_right", ""},
    {EVENT_TRUE_AIRSPEED_KNOB_LEFT, "true_airspeed_knob_left", ""},
    {EVENT_TRUE_AIRSPEED_KNOB_RIGHT, "true_airspeed_knob_right", ""},
    {EVENT_ALTIMETER_KNOB_LEFT, "altimeter_knob_left", ""},
    {EVENT_ALTIMETER_KNOB_RIGHT, "altimeter_knob_right", ""},
    {EVENT_HEADING_BUG_LEFT, "heading_bug_left", ""},
    {EVENT_HEADING_BUG_RIGHT, "heading_bug_right", ""},
    {EVENT_COURSE_LEFT, "course_left", ""},
    {EVENT_COURSE_RIGHT, "course_right", ""},
};
