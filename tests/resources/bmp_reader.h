// Reads the bitmap files of the resource folders, checking the form the resource
// compilers and the host take: 8 bits per pixel, 256-entry palette, uncompressed.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct PaletteColour {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    bool operator==(const PaletteColour&) const = default;
};

struct PaletteBitmap {
    int width_px = 0;
    int height_px = 0;
    int bits_per_pixel = 8;  // 8, or 4 for a 16-colour palette
    std::array<PaletteColour, 256> palette{};
    std::vector<std::uint8_t> indices;  // rows top to bottom

    std::uint8_t index_at(int x, int y) const { return indices[static_cast<std::size_t>(y) * width_px + x]; }
    PaletteColour colour_at(int x, int y) const { return palette[index_at(x, y)]; }
};

// Throws std::runtime_error saying what is wrong with a file of another form.
PaletteBitmap read_palette_bmp(const std::filesystem::path& file);

std::vector<std::uint8_t> file_bytes(const std::filesystem::path& file);
