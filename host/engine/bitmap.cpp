/*
 * Checks a bitmap resource and decodes it into ARGB pixels. Both public functions go through
 * read_layout, which tests the header, the palette size and the extent of the pixel rows before
 * any colour is read. decode_bitmap indexes the resource by the resulting layout with no further
 * bounds checks, so a new format must be checked in read_layout first.
 */
#include "host/engine/bitmap.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace panelhost {

namespace {

constexpr std::size_t INFO_HEADER_BYTES = 40;
constexpr std::int32_t MAX_SIDE = 65536;
constexpr std::uint32_t UNCOMPRESSED = 0;  // BI_RGB
constexpr std::uint32_t TRANSPARENT = 0x00000000;
constexpr std::uint32_t OPAQUE = 0xFF000000;

// The caller makes sure that `at` plus the size of T lies within `bytes`. Copying, unlike a cast
// of the pointer, works at any alignment.
template <typename T>
T read_le(std::span<const unsigned char> bytes, std::size_t at) {
    T value{};
    std::memcpy(&value, bytes.data() + at, sizeof value);  // the hosts we build for are little-endian
    return value;
}

// Where things lie in a resource that has passed the checks; positions are in bytes from its
// start, and `row_bytes` includes the padding.
struct Layout {
    BitmapInfo info;
    bool top_down;
    std::size_t palette_at;
    std::size_t palette_entries;
    std::size_t pixels_at;
    std::size_t row_bytes;
};

[[noreturn]] void fail(std::uint32_t id, const std::string& what) {
    throw std::invalid_argument("bitmap " + std::to_string(id) + ": " + what);
}

Layout read_layout(std::uint32_t id, std::span<const unsigned char> resource) {
    if (resource.size() < INFO_HEADER_BYTES) fail(id, "shorter than its information header");
    const auto header_bytes = read_le<std::uint32_t>(resource, 0);
    // A header longer than 40 bytes is accepted; its extra fields are skipped because the palette
    // is looked for after the size it declares.
    if (header_bytes < INFO_HEADER_BYTES || header_bytes > resource.size()) fail(id, "bad information header size");
    Layout layout{};
    layout.info.id = id;
    layout.info.width = read_le<std::int32_t>(resource, 4);
    const auto height = read_le<std::int32_t>(resource, 8);
    layout.info.bits = read_le<std::uint16_t>(resource, 14);
    const auto compression = read_le<std::uint32_t>(resource, 16);
    const auto colours_used = read_le<std::uint32_t>(resource, 32);
    // A negative height stores the rows top first; taken in 64 bits, since INT32_MIN has
    // no 32-bit opposite.
    layout.top_down = height < 0;
    const std::int64_t rows = height < 0 ? -std::int64_t{height} : height;
    if (layout.info.width <= 0 || rows <= 0 || layout.info.width > MAX_SIDE || rows > MAX_SIDE) {
        fail(id, "bad size " + std::to_string(layout.info.width) + " x " + std::to_string(height));
    }
    layout.info.height = static_cast<std::int32_t>(rows);
    const int bits = layout.info.bits;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) fail(id, "unsupported depth " + std::to_string(bits));
    if (compression != UNCOMPRESSED) fail(id, "compressed bitmaps are not supported");
    layout.palette_at = header_bytes;
    // A count of 0 stands for the full palette of the depth, so 4 bits give 16 entries. Above 8
    // bits the count is ignored and the pixels follow the header directly.
    layout.palette_entries = bits <= 8 ? (colours_used != 0 ? colours_used : (std::size_t{1} << bits)) : 0;
    if (layout.palette_entries > 256) fail(id, "palette of more than 256 colours");
    layout.pixels_at = layout.palette_at + 4 * layout.palette_entries;
    // Rows are padded to whole groups of 4 bytes: 10 pixels of 24 bits are 240 bits, (240 + 31) /
    // 32 = 8 groups, 32 bytes for 30 of colour.
    layout.row_bytes = ((static_cast<std::size_t>(layout.info.width) * static_cast<std::size_t>(bits) + 31) / 32) * 4;
    // This covers the palette too, since it ends where the pixels begin.
    if (layout.pixels_at + layout.row_bytes * static_cast<std::size_t>(layout.info.height) > resource.size()) {
        fail(id, "pixel rows run past the end of the resource");
    }
    return layout;
}

// Only exact black turns transparent: a blue of 1 with no green or red gives 0xFF000001.
std::uint32_t argb_of(unsigned char blue, unsigned char green, unsigned char red) {
    const std::uint32_t rgb = (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue;
    return rgb == 0 ? TRANSPARENT : (OPAQUE | rgb);
}

}  // namespace

BitmapInfo read_bitmap_info(std::uint32_t id, std::span<const unsigned char> resource) {
    return read_layout(id, resource).info;
}

DecodedBitmap decode_bitmap(std::uint32_t id, std::span<const unsigned char> resource) {
    const Layout layout = read_layout(id, resource);
    std::vector<std::uint32_t> palette(layout.palette_entries);
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const std::size_t at = layout.palette_at + 4 * i;  // blue, green, red, reserved
        palette[i] = argb_of(resource[at], resource[at + 1], resource[at + 2]);
    }
    const auto width = static_cast<std::size_t>(layout.info.width);
    const auto height = static_cast<std::size_t>(layout.info.height);
    DecodedBitmap bitmap{layout.info, std::vector<std::uint32_t>(width * height)};
    const int bits = layout.info.bits;
    for (std::size_t y = 0; y < height; ++y) {
        // Without the top-down mark the bottom row is stored first: at a height of 3, output row 0
        // comes from stored row 2.
        const std::size_t stored_row = layout.top_down ? y : height - 1 - y;
        const unsigned char* row = resource.data() + layout.pixels_at + stored_row * layout.row_bytes;
        for (std::size_t x = 0; x < width; ++x) {
            std::uint32_t argb;
            if (bits <= 8) {
                const std::size_t bit = x * static_cast<std::size_t>(bits);
                // The leftmost pixel sits in the highest bits of its byte. At 4 bits, x = 2 starts
                // at bit 8 and is shifted by 4; x = 3 starts at bit 12 and is shifted by 0, both
                // in byte 1.
                const unsigned shift = static_cast<unsigned>(8 - bits - static_cast<int>(bit % 8));
                const std::size_t index = (row[bit / 8] >> shift) & ((1u << bits) - 1);
                // A short palette can leave indexes without a colour, such as 200 with 16 entries;
                // they become transparent instead of reading past the palette.
                argb = index < palette.size() ? palette[index] : TRANSPARENT;
            } else {
                const unsigned char* p = row + x * static_cast<std::size_t>(bits / 8);
                // At 32 bits the fourth byte is passed over, so a stored alpha has no effect.
                argb = argb_of(p[0], p[1], p[2]);
            }
            bitmap.argb[y * width + x] = argb;
        }
    }
    return bitmap;
}

}  // namespace panelhost
