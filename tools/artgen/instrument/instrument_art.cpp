#include "artwork.h"
#include "instrument_art.h"

namespace artgen {

ModuleArtwork instrument_artwork() {
    ModuleArtwork instrument{"instrument", {}, {}};
    add_radio_alt_art(instrument);
    add_radio_alt_switch_art(instrument);
    add_engine_fuel_indicators_art(instrument);
    add_clock_timer_art(instrument);
    add_registration_art(instrument);
    add_thrust_controls_art(instrument);
    add_trim_flap_controls_art(instrument);
    add_gear_fuel_selector_art(instrument);
    add_vertical_speed_art(instrument);
    add_airspeed_art(instrument);
    add_altimeter_art(instrument);
    return instrument;
}

}  // namespace artgen
