/*
 * Turns decoded module bitmaps into cairo image surfaces, either as decoded, with black made
 * solid, or dimmed. bitmap_surface does the pixel work. The cache calls it on the first request
 * for a module, id and look, while the PNG writer calls it for a surface it drops after saving.
 * Cached surfaces belong to the map, so callers of find hold borrowed pointers.
 */
#include "host/render/bitmap_surfaces.h"

#include <cstring>
#include <stdexcept>

namespace panelhost::render {

namespace {

constexpr std::uint32_t ALPHA = 0xFF000000u;

bool is_dark(BitmapLook look) { return look == BitmapLook::transparent_dark || look == BitmapLook::opaque_dark; }
bool is_opaque(BitmapLook look) { return look == BitmapLook::opaque || look == BitmapLook::opaque_dark; }

// Alpha passes through and each colour rounds to the nearest value: 0xFF804020 has channels 128,
// 64 and 32, which become 45, 22 and 11.
std::uint32_t dimmed(std::uint32_t argb) {
    const auto channel = [&](int shift) {
        const auto value = static_cast<double>((argb >> shift) & 0xFFu);
        return static_cast<std::uint32_t>(value * DARK_BRIGHTNESS + 0.5) << shift;
    };
    return (argb & ALPHA) | channel(16) | channel(8) | channel(0);
}

}  // namespace

Surface bitmap_surface(const DecodedBitmap& bitmap, BitmapLook look) {
    const int width = bitmap.info.width;
    const int height = bitmap.info.height;
    Surface surface = make_image_surface(width, height);
    // Cairo wants a flush before its pixel memory is touched directly, and mark_dirty once the
    // writes are done.
    cairo_surface_flush(surface.get());
    unsigned char* rows = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    // Every decoded pixel is either fully transparent black or opaque, so it is already
    // in cairo's premultiplied form.
    for (int y = 0; y < height; ++y) {
        // The stride counts bytes, so it is applied to the byte pointer before the cast; source
        // rows are packed, `width` pixels each.
        auto* row = reinterpret_cast<std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * stride);
        const std::uint32_t* source = &bitmap.argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
        if (look == BitmapLook::transparent) {
            std::memcpy(row, source, static_cast<std::size_t>(width) * sizeof(std::uint32_t));
            continue;
        }
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel = source[x];
            if (is_opaque(look)) pixel |= ALPHA;
            if (is_dark(look)) pixel = dimmed(pixel);
            row[x] = pixel;
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

void BitmapSurfaces::add_module(const GaugeModule& module) {
    for (const BitmapInfo& info : module.bitmaps()) find(module, info.id, BitmapLook::transparent);
}

cairo_surface_t* BitmapSurfaces::find(const GaugeModule& module, UINT32 id, BitmapLook look) {
    // The module's address is part of the key, so a module must stay where it is while its
    // surfaces are in use.
    const Key key{&module, id, look};
    if (const auto known = surfaces_.find(key); known != surfaces_.end()) return known->second.get();
    // An unknown id is not remembered. Every look is made from the decoded pixels, not from the
    // cached transparent surface.
    const DecodedBitmap* bitmap = module.bitmap(id);
    if (bitmap == nullptr) return nullptr;
    return surfaces_.emplace(key, bitmap_surface(*bitmap, look)).first->second.get();
}

void write_bitmap_png(const DecodedBitmap& bitmap, const std::filesystem::path& file) {
    const Surface surface = bitmap_surface(bitmap, BitmapLook::transparent);
    if (const cairo_status_t status = cairo_surface_write_to_png(surface.get(), file.c_str());
        status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(file.string() + ": cannot be written: " + cairo_status_to_string(status));
    }
}

int surface_width(cairo_surface_t* surface) { return cairo_image_surface_get_width(surface); }
int surface_height(cairo_surface_t* surface) { return cairo_image_surface_get_height(surface); }

}  // namespace panelhost::render
