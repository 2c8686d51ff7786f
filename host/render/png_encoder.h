// PNG files of frames, encoded for speed: zlib's fastest level and no row filter. A panel
// frame is mostly flat colour, which that level packs about as small as the default one
// does in a fifth of the time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace panelhost::render {

// An RGB24 image as cairo keeps it: four bytes a pixel, 0x00RRGGBB in native order,
// rows `stride` bytes apart.
struct Rgb24View {
    std::span<const unsigned char> bytes;
    int width;
    int height;
    int stride;
};

// Throws std::runtime_error when libpng fails.
std::vector<unsigned char> encode_png(const Rgb24View& image);
// Writes the PNG of `image` to `file`; throws std::runtime_error naming the file.
void write_png_file(const Rgb24View& image, const std::filesystem::path& file);

}  // namespace panelhost::render
