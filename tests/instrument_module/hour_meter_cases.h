// What the hour meter's six drums show for chosen readings of token 607, bit for bit,
// held by the unit tests and by the Windows loader test against the .gau: both builds
// must turn the drums alike. Drums from the right, as the element tree holds them.
#pragma once

#include <cstddef>

struct HourMeterCase {
    const char* label;
    double seconds;
    double drums[6];
};

inline constexpr std::size_t HOUR_METER_DRUM_COUNT = 6;

// clang-format off
inline constexpr HourMeterCase HOUR_METER_CASES[] = {
    {"meter_at_zero",                 0,     {0, 0, 0, 0, 0, 0}},
    {"running_drum_alone",            100,   {100, 0, 0, 0, 0, 0}},
    // 359.9 s has no exact double: the tenths drum, rolling ten times as fast as the
    // rightmost, magnifies that and lands four units in the last place short of 359.
    {"tenths_rolling_into_one",       359.9, {359.9, 0x1.66ffffffffffcp+8, 0, 0, 0, 0}},
    {"tenths_resting_on_nine",        3564,  {324, 3240, 0, 0, 0, 0}},
    {"units_rolling_with_the_tenths", 3570,  {330, 3300, 600, 0, 0, 0}},
    {"units_reach_their_step",        3600,  {0, 0, 3600, 0, 0, 0}},
    {"tens_rolling_into_one",         35990, {350, 3500, 35000, 26000, 0, 0}},
    {"tens_reach_their_step",         36000, {0, 0, 0, 36000, 0, 0}},
    // Below zero every drum wraps back into its turn and carries as from the top.
    {"ten_seconds_below_zero",        -10,   {350, 3500, 35000, 350000, 3500000, 35000000}},
};
// clang-format on
