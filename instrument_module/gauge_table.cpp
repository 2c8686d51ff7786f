// The instrument module "Navrel_Instruments": the main panel's gauges.
//
// The host finds gauges by name in this table. Its order is fixed beyond naming: the
// shared gauge routines act on the root element of entry 0, "Radio_Alt", which stays
// first. The gauges keep their places relative to one another as the table grows.
// Module-wide state lives with the gauges that own it: the radio altimeter's switch,
// callouts and sound output (radio_alt.h, sound/sound_output.h) and the timer's state
// (clock_timer.h), the power levers' header (thrust_controls.h) and the gear lamps'
// test counts (gear_fuel_selector.h).
#include "instrument_module/gauge_table.h"

#include <type_traits>

#include "instrument_module/airspeed.h"
#include "instrument_module/altimeter.h"
#include "instrument_module/attitude.h"
#include "instrument_module/clock_timer.h"
#include "instrument_module/engine_fuel_indicators.h"
#include "instrument_module/gear_fuel_selector.h"
#include "instrument_module/heading.h"
#include "instrument_module/radio_alt.h"
#include "instrument_module/registration.h"
#include "instrument_module/thrust_controls.h"
#include "instrument_module/trim_flap_controls.h"
#include "instrument_module/turn_coordinator.h"
#include "instrument_module/vertical_speed.h"

extern "C" {
FRAME_EXPORT constinit GAUGESLINKAGE_OF<INSTRUMENT_GAUGE_COUNT> Linkage = frame::linkage(
    radio_alt.header,         // 0
    radio_alt_switch.header,  // 1
    vertical_speed.header,    // 2
    attitude.header,          // 3
    tachometer.header,        // 4
    airspeed.header,          // 5
    flaps.header,             // 6
    thrust_controls.header,   // 7
    turn_coordinator.header,  // 8
    whiskey_compass.header,   // 9
    altimeter.header,         // 10
    clock_gauge.header,       // 11
    timer_gauge.header,       // 12
    oat_indicator.header,     // 13
    landing_gear.header,      // 14
    rudder_trim.header,       // 15
    vertical_trim.header,     // 16
    cowl_flaps.header,        // 17
    fuel_quantity.header,     // 18
    fuel_selector.header,     // 19
    registration.header,      // 20
    hsi.header);              // 21
}

static_assert(std::extent_v<decltype(Linkage.gauges)> == INSTRUMENT_GAUGE_COUNT + 1,
              "the gauges and the null that ends the table");
