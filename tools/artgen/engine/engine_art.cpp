/*
 * Builds the engine module's artwork by handing one ModuleArtwork to each instrument family's
 * function in turn.
 */
#include "artwork.h"
#include "engine_art.h"

namespace artgen {

ModuleArtwork engine_artwork() {
    ModuleArtwork engine{"engine", {}, {}};
    add_tit_egt_art(engine);
    add_temperatures_art(engine);
    add_egt_1700_art(engine);
    add_manifold_fuel_flow_art(engine);
    add_suction_art(engine);
    return engine;
}

}  // namespace artgen
