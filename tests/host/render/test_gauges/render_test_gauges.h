// What the render tests' gauges (render_test_gauges.cpp) and their tests share: the
// tokens the gauges read, the failure and key event of their lamps, and the colours of
// their art (make_test_art.py), as 0x00RRGGBB like a drawn frame's pixels.
#pragma once

#include <cstdint>

namespace render_test_gauges {

inline constexpr std::int32_t TOKEN_NEEDLE = 900;
inline constexpr std::int32_t TOKEN_FRAME = 910;
inline constexpr std::int32_t TOKEN_BRIGHT_LAMP = 911;
inline constexpr std::int32_t TOKEN_PLAIN_LAMP = 912;
inline constexpr std::int32_t TOKEN_STRIP = 920;
inline constexpr std::int32_t TOKEN_POINTER = 921;
inline constexpr std::int32_t TOKEN_DOT = 922;
inline constexpr std::int32_t TOKEN_READOUT = 930;

inline constexpr std::int32_t FAILURE_LAMPS = 20;
inline constexpr std::uint32_t EVENT_LAMPS_PRESSED = 0x11300;

inline constexpr std::uint32_t BLACK = 0x000000;
inline constexpr std::uint32_t WHITE = 0xFFFFFF;
inline constexpr std::uint32_t BLUE = 0x0000A0;
inline constexpr std::uint32_t RED = 0xC80000;
inline constexpr std::uint32_t GREEN = 0x00B400;
inline constexpr std::uint32_t YELLOW = 0xDCDC00;
inline constexpr std::uint32_t SLATE = 0x646464;
inline constexpr std::uint32_t DARK_GREEN = 0x004000;

}  // namespace render_test_gauges
