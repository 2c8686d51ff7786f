// The instrument module's bitmaps, one gauge family per source file.
#pragma once

#include "artwork.h"

namespace artgen {

void add_thrust_controls_art(ModuleArtwork& instrument);
void add_trim_flap_controls_art(ModuleArtwork& instrument);
void add_gear_fuel_selector_art(ModuleArtwork& instrument);

}  // namespace artgen
