/*
 * Renders palette images to PNG through cairo, either one bitmap enlarged or a whole gauge built
 * from its layers. Both ways first convert the indices to a cairo surface with surface_of, paint
 * it onto an opaque output surface and save that with write. For a gauge, the first layer fixes
 * the size, and needle layers are turned about their reference point to the angle their table
 * gives.
 */
#include "preview.h"

#include <cairo.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "dial.h"

namespace artgen {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Black becomes see-through except on the background, as the host draws.
Surface surface_of(const PaletteImage& image, bool black_shows) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width_px, image.height_px),
                    cairo_surface_destroy);
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    // Rows are addressed by cairo's stride, which may be larger than four bytes per pixel times
    // the width.
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < image.height_px; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.width_px; ++x) {
            const std::uint8_t index = image.indices[static_cast<std::size_t>(y) * image.width_px + x];
            const Rgb c = image.palette[index];
            const bool clear = index == BLACK_INDEX && !black_shows;
            // Each pixel is one 32-bit word with alpha on top: paint (242, 242, 236) becomes
            // 0xfff2f2ec. Cairo expects premultiplied colour, so a clear pixel is all zero and an
            // opaque one needs no scaling.
            row[x] = clear ? 0u : 0xff000000u | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
        }
    }
    // Cairo has to be told that the pixels were changed behind its back.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

void write(const std::filesystem::path& file, cairo_surface_t* surface) {
    if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

const PaletteImage& bitmap(const BitmapSet& bitmaps, unsigned id) {
    const auto found = bitmaps.find(id);
    if (found == bitmaps.end()) throw std::logic_error("preview names a bitmap the module lacks");
    return found->second;
}

}  // namespace

void write_bitmap_png(const std::filesystem::path& file, const PaletteImage& image, int scale) {
    const Surface source = surface_of(image, true);
    Surface out(cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width_px * scale, image.height_px * scale),
                cairo_surface_destroy);
    cairo_t* cr = cairo_create(out.get());
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, source.get(), 0, 0);
    // The filter belongs to the source pattern, so it must be set after the source, which installs
    // a new pattern.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_destroy(cr);
    write(file, out.get());
}

void write_gauge_png(const std::filesystem::path& file, const BitmapSet& bitmaps, const GaugeView& view, int scale) {
    // A view needs at least one layer, since the front one is read unconditionally.
    const PaletteImage& background = bitmap(bitmaps, view.layers.front().bitmap);
    Surface out(cairo_image_surface_create(CAIRO_FORMAT_RGB24, background.width_px * scale,
                                           background.height_px * scale),
                cairo_surface_destroy);
    cairo_t* cr = cairo_create(out.get());
    cairo_scale(cr, scale, scale);
    bool first = true;
    for (const Layer& layer : view.layers) {
        const Surface source = surface_of(bitmap(bitmaps, layer.bitmap), first);
        first = false;
        cairo_save(cr);
        // The half pixel moves the origin to the middle of the pixel at position, so a needle
        // turns about a pixel's centre and not its corner.
        cairo_translate(cr, layer.position.x + 0.5, layer.position.y + 0.5);
        if (layer.needle) {
            const double angle_deg = Scale(layer.position, layer.needle->table).angle_deg(layer.needle->value);
            // The table's size also helps to decide the turn, so the angle on the dial is not
            // handed to cairo directly.
            const double turn_deg = panelhost::needle_bitmap_turn_deg(
                panelhost::needle_bitmap(layer.needle->table.size()), angle_deg);
            cairo_rotate(cr, turn_deg * std::numbers::pi / 180.0);
            // Cairo applies the latest transform first: the reference pixel's centre goes to the
            // origin, the needle turns there, and the result moves to the layer's position.
            cairo_translate(cr, -layer.needle->reference.x - 0.5, -layer.needle->reference.y - 0.5);
        } else {
            // Takes back the half pixel, so that a still layer lands exactly on the pixel grid.
            cairo_translate(cr, -0.5, -0.5);
        }
        cairo_set_source_surface(cr, source.get(), 0, 0);
        // A turned needle falls between pixels and is smoothed; still layers keep their hard
        // pixels when enlarged.
        cairo_pattern_set_filter(cairo_get_source(cr), layer.needle ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        // Drops this layer's shift and turn but keeps the overall scale, which was set before the
        // save.
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    write(file, out.get());
}

}  // namespace artgen
