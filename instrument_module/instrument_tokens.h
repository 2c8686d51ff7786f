// The token numbers and key events the instrument gauges read and send.
#pragma once

#include "frame/gauge_records.h"

// Radio altimeter
inline constexpr SINT32 TOKEN_RADIO_HEIGHT = 614;             // metres above ground
inline constexpr SINT32 TOKEN_DECISION_HEIGHT = 615;          // metres, the DH setting
inline constexpr SINT32 TOKEN_DECISION_HEIGHT_LAMP = 616;     // lamp frame: 0 yellow, 1 red
inline constexpr SINT32 TOKEN_VERTICAL_SPEED = 65;            // 1/256 m/s, negative descending
inline constexpr SINT32 TOKEN_CALLOUT_PERMISSION = 755;       // callouts at 20 and above
inline constexpr UINT32 EVENT_DECISION_HEIGHT_DOWN = 0x10312;  // 66322, knob's left half
inline constexpr UINT32 EVENT_DECISION_HEIGHT_UP = 0x10311;    // 66321, knob's right half

// Clock and timer
inline constexpr SINT32 TOKEN_CLOCK_HOURS = 3;
inline constexpr SINT32 TOKEN_CLOCK_MINUTES = 4;
inline constexpr SINT32 TOKEN_CLOCK_SECONDS = 5;
inline constexpr SINT32 TOKEN_VOLTS = 336;                    // the clocks' upper or lower line
inline constexpr SINT32 TOKEN_ELAPSED_SECONDS = 604;
inline constexpr UINT32 EVENT_CLOCK_HOURS_LEFT = 0x10079;     // 65657
inline constexpr UINT32 EVENT_CLOCK_HOURS_RIGHT = 0x1007a;    // 65658
inline constexpr UINT32 EVENT_CLOCK_MINUTES_LEFT = 0x1007b;   // 65659
inline constexpr UINT32 EVENT_CLOCK_MINUTES_RIGHT = 0x1007c;  // 65660
inline constexpr UINT32 EVENT_CLOCK_SECONDS = 0x1007d;        // 65661
inline constexpr UINT32 EVENT_VOLTS_LINE_RIGHT = 0x100fd;    // 65789
inline constexpr UINT32 EVENT_VOLTS_LINE_LEFT = 0x100fe;     // 65790

// Attitude indicator
inline constexpr SINT32 TOKEN_PITCH = 78;
inline constexpr SINT32 TOKEN_BANK = 80;
inline constexpr SINT32 TOKEN_COMMAND_BARS_ON = 792;          // 0 parks the bars
inline constexpr SINT32 TOKEN_COMMAND_PITCH = 793;
inline constexpr SINT32 TOKEN_COMMAND_BANK = 794;

// Turn coordinator
inline constexpr SINT32 TOKEN_SLIP_BALL = 69;                 // -128 to 128 across the tube
inline constexpr SINT32 TOKEN_TURN_RATE = 70;                 // 1152 for a standard-rate turn
inline constexpr SINT32 TOKEN_TURN_FLAG = 753;                // above 20 the warning flag shows

// Heading instruments
inline constexpr SINT32 TOKEN_MAGNETIC_COMPASS = 83;          // degrees
inline constexpr SINT32 TOKEN_HEADING = 84;                   // degrees, the gyro card
inline constexpr SINT32 TOKEN_HEADING_BUG = 855;              // degrees
inline constexpr SINT32 TOKEN_COURSE = 854;                   // degrees, the selected course
inline constexpr SINT32 TOKEN_TO_FROM = 853;                  // 0 off, 1 to, -1 from
inline constexpr SINT32 TOKEN_COURSE_DEVIATION = 849;         // -1 to 1, full scale
inline constexpr SINT32 TOKEN_NAV_SIGNAL = 851;               // above 0.5 a usable signal
inline constexpr SINT32 TOKEN_NAV_RECEIVER = 848;             // 0: the receiver's own checks count
inline constexpr SINT32 TOKEN_GLIDESLOPE_DEVIATION = 850;     // -1 to 1, full scale
inline constexpr SINT32 TOKEN_GLIDESLOPE_VALID = 852;         // 0.5 and above shows the pointers
inline constexpr SINT32 TOKEN_COURSE_KNOB = 45;               // degrees the knob has turned
inline constexpr SINT32 TOKEN_GYRO_FAILED = 279;              // 32-bit integer: both flags show
inline constexpr SINT32 TOKEN_HEADING_FAILED = 282;           // 32-bit integer: the HDG flag shows
inline constexpr SINT32 TOKEN_NAV_FAILED = 285;               // 32-bit integer: no signal
inline constexpr UINT32 EVENT_HEADING_BUG_LEFT = 0x10158;     // 65880
inline constexpr UINT32 EVENT_HEADING_BUG_RIGHT = 0x10157;    // 65879
inline constexpr UINT32 EVENT_COURSE_LEFT = 0x1007e;          // 65662
inline constexpr UINT32 EVENT_COURSE_RIGHT = 0x1007f;         // 65663
