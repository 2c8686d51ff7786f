// The instrument module's bitmaps, one gauge family per source file.
// The instrument module's bitmaps, one instrument family per source file.
#pragma once

#include <cairo.h>

#include <cstddef>

#include "artwork.h"
#include "dial.h"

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
void add_attitude_art(ModuleArtwork& instrument);
void add_turn_coordinator_art(ModuleArtwork& instrument);
void add_heading_art(ModuleArtwork& instrument);

// Sets up the bitmap of a needle pivoting at `reference`, with `table_rows` rows in its
// calibration table, so that what is drawn next about (0, 0), upright with y negative
// ahead, shows upright when the host turns the needle to 0 degrees.
void draw_upright_about(cairo_t* cr, PIXPOINT reference, std::size_t table_rows);

}  // namespace artgen
