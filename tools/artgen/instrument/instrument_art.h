// The instrument module's bitmaps, one gauge family per source file.
#pragma once

#include "artwork.h"

namespace artgen {

void add_radio_alt_art(ModuleArtwork& instrument);
void add_radio_alt_switch_art(ModuleArtwork& instrument);
void add_engine_fuel_indicators_art(ModuleArtwork& instrument);
void add_clock_timer_art(ModuleArtwork& instrument);
void add_registration_art(ModuleArtwork& instrument);

}  // namespace artgen
