// Module bitmaps as cairo surfaces, converted once per module and kept for the
// renderer's lifetime: every frame draws from these.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <tuple>

#include "host/engine/gauge_module.h"
#include "host/render/cairo_handles.h"

namespace panelhost::render {

enum class BitmapLook {
    transparent,       // black is see-through, as the module's bitmap decodes
    opaque,            // black drawn black
    transparent_dark,  // dimmed, for a failed element
    opaque_dark,
};

// What a dark element keeps of each colour channel.
inline constexpr double DARK_BRIGHTNESS = 0.35;

class BitmapSurfaces {
public:
    // Converts every bitmap of the module, once; later calls for it do nothing.
    void add_module(const GaugeModule& module);

    // The bitmap in the look asked for, made on first use from the converted one; null
    // when the module has no bitmap of that id.
    cairo_surface_t* find(const GaugeModule& module, UINT32 id, BitmapLook look);

private:
    using Key = std::tuple<const GaugeModule*, UINT32, BitmapLook>;
    std::map<Key, Surface> surfaces_;
};

// A surface of the decoded pixels in the given look.
Surface bitmap_surface(const DecodedBitmap& bitmap, BitmapLook look);

// The decoded pixels as a PNG file, black see-through as the renderer draws them.
// Throws std::runtime_error naming the file when it cannot be written.
void write_bitmap_png(const DecodedBitmap& bitmap, const std::filesystem::path& file);

int surface_width(cairo_surface_t* surface);
int surface_height(cairo_surface_t* surface);

}  // namespace panelhost::render
