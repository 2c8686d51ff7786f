// Device-independent bitmap files, uncompressed, rows bottom-up and padded to four bytes,
// as the resource compilers take them: 8 bits per pixel with a 256-entry palette, 4 bits
// with 16 entries (the first pixel of a byte in its high half), or 24 bits with none.
#pragma once

#include <cstdint>
#include <vector>

#include "palette_image.h"

namespace artgen {

std::vector<std::uint8_t> bmp_file_bytes(const PaletteImage& image);
std::vector<std::uint8_t> bmp_file_bytes(const RgbImage& image);

}  // namespace artgen
