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

// Tachometer, outside-air temperature, fuel quantity
inline constexpr SINT32 TOKEN_ENGINE_RPM = 390;
inline constexpr SINT32 TOKEN_HOUR_METER_SECONDS = 607;       // engine running time
inline constexpr SINT32 TOKEN_OUTSIDE_AIR_TEMPERATURE = 341;  // degrees C
inline constexpr SINT32 TOKEN_FUEL_LEFT = 304;                // US gallons
inline constexpr SINT32 TOKEN_FUEL_RIGHT = 303;               // US gallons
