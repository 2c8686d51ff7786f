#include "artwork.h"
#include "instrument_art.h"

namespace artgen {

ModuleArtwork instrument_artwork() {
    ModuleArtwork instrument{"instrument", {}, {}};
    add_vertical_speed_art(instrument);
    add_airspeed_art(instrument);
    add_altimeter_art(instrument);
    return instrument;
}

}  // namespace artgen
