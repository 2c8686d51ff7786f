// Bitmap resources: a BITMAP resource holds a bitmap file without its 14-byte file
// header, that is an information header, a palette and the pixel rows.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace panelhost {

struct BitmapInfo {
    std::uint32_t id = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t bits = 0;  // bits per pixel as stored: 1, 4, 8, 24 or 32
};

// Pixels top row first, each 0xAARRGGBB. Black is transparent: it decodes to
// 0x00000000 and every other colour is opaque, so the pixels read the same whether
// the reader takes them as premultiplied or not.
struct DecodedBitmap {
    BitmapInfo info;
    std::vector<std::uint32_t> argb;

    std::uint32_t pixel(std::int32_t x, std::int32_t y) const {
        return argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(info.width) + static_cast<std::size_t>(x)];
    }
};

// Both throw std::invalid_argument naming what is wrong (short header, unsupported
// depth or compression, rows past the end of the resource).
BitmapInfo read_bitmap_info(std::uint32_t id, std::span<const unsigned char> resource);
DecodedBitmap decode_bitmap(std::uint32_t id, std::span<const unsigned char> resource);

}  // namespace panelhost
