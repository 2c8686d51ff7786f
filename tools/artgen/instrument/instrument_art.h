// The instrument module's bitmaps, one instrument family per source file.
#pragma once

#include "artwork.h"

namespace artgen {

void add_vertical_speed_art(ModuleArtwork& instrument);
void add_airspeed_art(ModuleArtwork& instrument);
void add_altimeter_art(ModuleArtwork& instrument);

}  // namespace artgen
