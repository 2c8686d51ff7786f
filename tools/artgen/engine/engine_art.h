// The engine module's bitmaps, one instrument family per source file.
#pragma once

#include "artwork.h"

namespace artgen {

void add_tit_egt_art(ModuleArtwork& engine);            // 10, 20, 30, 40
void add_temperatures_art(ModuleArtwork& engine);       // 50, 70, 80
void add_egt_1700_art(ModuleArtwork& engine);           // 100, 110, 120, 130
void add_manifold_fuel_flow_art(ModuleArtwork& engine); // 140, 150, 160, 170, 180
void add_suction_art(ModuleArtwork& engine);            // 200, 210, 220, 221, 230, 240

}  // namespace artgen
