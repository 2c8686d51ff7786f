// A descent from 3000 ft to the ground at a steady 3000 ft a minute, and the callouts
// the radio altimeter starts on the way: each at the first update at or below its
// height. Driven by `panelhost run` in one test and by eval in another.
#pragma once

#include <algorithm>

namespace instrument_host {

inline constexpr double START_M = 914.4;  // 3000 ft
inline constexpr double DESCENT_S = 60.0;
// Half a second on the ground, so that the last callout is heard, and not long enough
// for "minimums" to end and start again.
inline constexpr double RUN_S = 60.5;
inline constexpr double UPDATES_PER_S = 18.0;
// A steady 3000 ft a minute: 15.24 m/s, in token 65's 1/256 m/s.
inline constexpr double DESCENT_UNITS = -15.24 * 256.0;

inline double height_at(double time_s) { return std::max(0.0, START_M * (1.0 - time_s / DESCENT_S)); }

// The first update at or below the height, on the run's clock.
inline double crossing_s(double height_m) {
    for (int update = 1;; ++update) {
        if (height_at(update / UPDATES_PER_S) <= height_m) return update / UPDATES_PER_S;
    }
}

struct Callout {
    int resource;
    double height_m;  // feet / 3.28084
};

inline const Callout callouts[] = {
    {60, 2500 / 3.28084}, {70, 1000 / 3.28084}, {80, 500 / 3.28084}, {90, 400 / 3.28084},
    {100, 300 / 3.28084}, {110, 200 / 3.28084}, {120, 100 / 3.28084}, {130, 50 / 3.28084},
    {140, 40 / 3.28084},  {150, 30 / 3.28084},  {160, 20 / 3.28084},  {170, 10 / 3.28084},
    {180, 0.0},  // the decision height, left at 0: on touching down
};

}  // namespace instrument_host
