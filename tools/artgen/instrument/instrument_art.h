// The instrument module's bitmaps, one gauge family per source file.
// The instrument module's bitmaps, one instrument family per source file.
#pragma once

#include "artwork.h"

namespace artgen {

void add_radio_alt_art(ModuleArtwork& instrument);
void add_radio_alt_switch_art(ModuleArtwork& instrument);
void add_engine_fuel_indicators_art(ModuleArtwork& instrument);
void add_clock_timer_art(ModuleArtwork& instrument);
void add_registration_art(ModuleArtwork& instrument);
void add_thrust_controls_art(ModuleArtwork& instrument);
void add_trim_flap_controls_art(ModuleArtwork& instrument);
void add_gear_fuel_selector_art(ModuleArtwork& instrument);
void add_vertical_speed_art(ModuleArtwork& instrument);
void add_airspeed_art(ModuleArtwork& instrument);
void add_altimeter_art(ModuleArtwork& instrument);

}  // namespace artgen
