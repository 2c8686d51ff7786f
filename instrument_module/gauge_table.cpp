// The instrument module "Navrel_Instruments": the main panel's gauges.
//
// The host finds gauges by name in this table. Its order is fixed beyond naming: the
// shared gauge routines act on the root element of entry 0, "Radio_Alt", which stays
// first. The gauges keep their places relative to one another as the table grows.
// Module-wide state lives with the gauges that own it: the radio altimeter's switch,
// callouts and sound output (radio_alt.h, sound/sound_output.h) and the timer's state
// (clock_timer.h).
#include "instrument_module/gauge_table.h"

#include <type_traits>

#include "instrument_module/attitude.h"
#include "instrument_module/clock_timer.h"
#include "instrument_module/heading.h"
#include "instrument_module/radio_alt.h"
#include "instrument_module/registration.h"
#include "instrument_module/turn_coordinator.h"

extern "C" {
FRAME_EXPORT constinit GAUGESLINKAGE_OF<INSTRUMENT_GAUGE_COUNT> Linkage = frame::linkage(
    radio_alt.header,         // 0
    radio_alt_switch.header,  // 1
    attitude.header,          // 2
    turn_coordinator.header,  // 3
    whiskey_compass.header,   // 4
    clock_gauge.header,       // 5
    timer_gauge.header,       // 6
    registration.header,      // 7
    hsi.header);              // 8
}

static_assert(std::extent_v<decltype(Linkage.gauges)> == INSTRUMENT_GAUGE_COUNT + 1,
              "the gauges and the null that ends the table");
