// The bitmaps of each module: resource id, file name, size and how each is drawn.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "palette_image.h"
#include "preview.h"

namespace artgen {

using Drawing = std::function<void(cairo_t*)>;

struct BitmapArt {
    unsigned id;
    std::string file_name;  // as the module's resource script names it
    int width_px;
    int height_px;
    Drawing draw;
    // Empty for a background, which is opaque. Otherwise the bitmap is drawn over others:
    // what it leaves undrawn becomes black, the see-through colour, and its soft edges are
    // blended with this drawing of what usually lies beneath.
    Drawing beneath;
    // 8: a 256-colour palette; 4: a 16-colour one; 24: the drawn colours as they are.
    int bits_per_pixel = PALETTE_BITS;
};

struct ModuleArtwork {
    std::string name;  // folder under resources/, and of its drawings here
    std::vector<BitmapArt> bitmaps;
    std::vector<GaugeView> views;  // for previews only
};

ModuleArtwork velmora_artwork();
ModuleArtwork engine_artwork();
ModuleArtwork instrument_artwork();

// What artgen draws, module by module.
inline std::vector<ModuleArtwork> every_module_artwork() {
    return {velmora_artwork(), engine_artwork(), instrument_artwork()};
}

// The bitmap's pixels as drawn, before quantisation.
RgbImage render(const BitmapArt& art);

}  // namespace artgen
