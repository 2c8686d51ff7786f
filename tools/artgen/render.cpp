/*
 * Rasterises a bitmap's drawing callbacks with cairo and returns its pixels row by row from the
 * top left as RGB triples. Art with nothing beneath it is copied straight from an opaque surface.
 * Otherwise the art and its backdrop are drawn on separate surfaces and merged per pixel, because
 * the result has no alpha channel: a pixel is either the see-through colour or fully blended.
 */
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "artwork.h"
#include "fonts.h"
#include "paint.h"

namespace artgen {

namespace {

// Pixels of a bitmap drawn over others turn see-through below this coverage (of 255).
constexpr std::uint32_t SEE_THROUGH_BELOW_ALPHA = 72;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface drawn_surface(cairo_format_t format, int width_px, int height_px, const Drawing& drawing) {
    Surface surface(cairo_image_surface_create(format, width_px, height_px), cairo_surface_destroy);
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    set_fixed_font_options(cr);
    drawing(cr);
    // Cairo errors stick to the context, so this one check also covers a failed surface creation.
    // It must be read before the context is destroyed.
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
    return surface;
}

std::uint32_t pixel_word(cairo_surface_t* surface, int x, int y) {
    // Stride is in bytes and may exceed four times the width, so rows are stepped in bytes before
    // the cast to words.
    const unsigned char* row = cairo_image_surface_get_data(surface) +
                               static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface);
    // Cairo stores each pixel as a native-endian word, so shifts of 24, 16, 8 and 0 give alpha,
    // red, green and blue on any host.
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

std::uint8_t byte_of(std::uint32_t word, int shift) { return static_cast<std::uint8_t>(word >> shift); }

}  // namespace

RgbImage render(const BitmapArt& art) {
    RgbImage image{art.width_px, art.height_px, {}};
    image.pixels.reserve(static_cast<std::size_t>(art.width_px) * art.height_px);

    if (!art.beneath) {
        const Surface face = drawn_surface(CAIRO_FORMAT_RGB24, art.width_px, art.height_px, art.draw);
        for (int y = 0; y < art.height_px; ++y) {
            for (int x = 0; x < art.width_px; ++x) {
                const std::uint32_t w = pixel_word(face.get(), x, y);
                image.pixels.push_back({byte_of(w, 16), byte_of(w, 8), byte_of(w, 0)});
            }
        }
        return image;
    }

    const Surface over = drawn_surface(CAIRO_FORMAT_ARGB32, art.width_px, art.height_px, art.draw);
    const Surface under = drawn_surface(CAIRO_FORMAT_RGB24, art.width_px, art.height_px, art.beneath);
    for (int y = 0; y < art.height_px; ++y) {
        for (int x = 0; x < art.width_px; ++x) {
            const std::uint32_t o = pixel_word(over.get(), x, y);
            const std::uint32_t alpha = o >> 24;
            // Alpha 71 becomes see-through, while 72 is blended and stored opaque.
            if (alpha < SEE_THROUGH_BELOW_ALPHA) {
                image.pixels.push_back(paint::see_through);
                continue;
            }
            const std::uint32_t u = pixel_word(under.get(), x, y);
            // Cairo keeps colour premultiplied by coverage: add what shows of the backdrop.
            const auto blend = [&](int shift) {
                // The 127 rounds to nearest. With alpha 128, a drawn channel of 64 over 200 gives
                // 64 + (200 * 127 + 127) / 255 = 164.
                const std::uint32_t mixed = byte_of(o, shift) + (byte_of(u, shift) * (255 - alpha) + 127) / 255;
                return static_cast<std::uint8_t>(mixed > 255 ? 255 : mixed);
            };
            Rgb colour{blend(16), blend(8), blend(0)};
            // What is drawn must never read as see-through.
            if (colour.r < paint::drawn_black.r && colour.g < paint::drawn_black.g && colour.b < paint::drawn_black.b) {
                // One channel at or above its limit is enough to leave the colour unchanged.
                colour = paint::drawn_black;
            }
            image.pixels.push_back(colour);
        }
    }
    return image;
}

}  // namespace artgen
