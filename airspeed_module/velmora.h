// "velmora": where its needle turns and reads, and where its readout stands. The dial's
// scale is drawn from these, so every mark sits where the needle will point.
#pragma once

#include <array>

#include "frame/gauge_declare.h"

inline constexpr PIXPOINT VELMORA_NEEDLE_POSITION = {151, 151};
inline constexpr PIXPOINT VELMORA_NEEDLE_REFERENCE = {33, 5};
inline constexpr PIXPOINT VELMORA_READOUT_POSITION = {110, 188};
inline constexpr PIXPOINT VELMORA_READOUT_SIZE = {81, 40};

// Knots; each row's angle about the needle's position in the comment.
inline constexpr std::array<NONLINEARITY, 11> VELMORA_SPEED_TABLE = {{
    frame::row(151,  18,   0),   //   0.0 deg
    frame::row(211,  59,  40),   //  33.1 deg
    frame::row(247,  80,  60),   //  53.5 deg
    frame::row(267, 121,  80),   //  75.5 deg
    frame::row(271, 174, 100),   // 100.9 deg
    frame::row(250, 224, 120),   // 126.4 deg
    frame::row(198, 264, 140),   // 157.4 deg
    frame::row(132, 274, 160),   // 188.8 deg
    frame::row( 44, 220, 180),   // 237.2 deg
    frame::row( 27, 149, 200),   // 270.9 deg
    frame::row( 80,  60, 260),   // 322.0 deg
}};
