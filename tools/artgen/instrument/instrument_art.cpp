#include "instrument_art.h"

namespace artgen {

ModuleArtwork instrument_artwork() {
    ModuleArtwork instrument{"instrument", {}, {}};
    add_thrust_controls_art(instrument);
    add_trim_flap_controls_art(instrument);
    add_gear_fuel_selector_art(instrument);
    return instrument;
}

}  // namespace artgen
