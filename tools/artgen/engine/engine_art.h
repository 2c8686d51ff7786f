// The engine module's bitmaps, one instrument family per source file.
#pragma once

#include "artwork.h"

namespace artgen {

void add_tit_egt_art(ModuleArtwork& engine);
void add_temperatures_art(ModuleArtwork& engine);
void add_egt_1700_art(ModuleArtwork& engine);
void add_manifold_fuel_flow_art(ModuleArtwork& engine);
void add_suction_art(ModuleArtwork& engine);

}  // namespace artgen
