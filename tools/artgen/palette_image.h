// 8-bit palette images and the quantiser that makes them from drawn colour.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <vector>

namespace artgen {

struct Rgb {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    auto operator<=>(const Rgb&) const = default;
};

struct RgbImage {
    int width_px;
    int height_px;
    std::vector<Rgb> pixels;  // rows top to bottom
};

inline constexpr int PALETTE_SIZE = 256;
inline constexpr int PALETTE_BITS = 8;
// Black always has this index; on overlays, needles and lamps it is the see-through colour.
inline constexpr std::uint8_t BLACK_INDEX = 0;

struct PaletteImage {
    int width_px;
    int height_px;
    int bits_per_pixel;  // 8, or 4 for a 16-colour bitmap whose indices stay below 16
    std::array<Rgb, PALETTE_SIZE> palette;
    std::vector<std::uint8_t> indices;  // rows top to bottom
};

// Quantises to 256 colours, or to 16 for 4 bits per pixel. Black goes to BLACK_INDEX and
// nothing else does. Colours that cover large areas (the paints the art is drawn with)
// are kept exactly; the rest of the palette comes from a median cut over the remaining
// colours, the anti-aliased blends.
// The result depends on the pixels alone.
PaletteImage quantise(const RgbImage& image, int bits_per_pixel = PALETTE_BITS);

}  // namespace artgen
