// Device-independent bitmap files: 8 bits per pixel and a 256-entry palette, or 4 bits
// and 16 entries, the first pixel of a byte in its high half; uncompressed, rows
// bottom-up and padded to four bytes, as the resource compilers take them.
#pragma once

#include <cstdint>
#include <vector>

#include "palette_image.h"

namespace artgen {

std::vector<std::uint8_t> bmp_file_bytes(const PaletteImage& image);

}  // namespace artgen
