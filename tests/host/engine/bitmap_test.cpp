/*
 * Builds small bitmap resources in memory and checks what decode_bitmap makes of them. One helper
 * lays out header, palette and rows, so that each test states only the geometry and pixel data it
 * is about. Decoded pixels are compared as 0xAARRGGBB with (0, 0) at the top left, whichever row
 * the resource stores first. Input that cannot be decoded must end in a std::invalid_argument that
 * names the bitmap.
 */
#include "host/engine/bitmap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace panelhost {
namespace {

// A bitmap resource: information header, palette, pixel rows as given (already padded).
std::vector<unsigned char> resource(std::int32_t width, std::int32_t height, std::uint16_t bits,
                                    const std::vector<std::uint32_t>& palette_bgr0,
                                    const std::vector<unsigned char>& rows, std::uint32_t compression = 0) {
    std::vector<unsigned char> bytes(40);
    // The type of `value` decides how many bytes are written, hence the explicit std::uint16_t and
    // std::uint32_t below. The bytes go out in the machine's own order, which matches the format
    // on a little-endian machine.
    const auto put = [&](std::size_t at, auto value) { std::memcpy(bytes.data() + at, &value, sizeof value); };
    put(0, std::uint32_t{40});
    put(4, width);
    put(8, height);
    put(12, std::uint16_t{1});
    put(14, bits);
    put(16, compression);
    put(32, static_cast<std::uint32_t>(palette_bgr0.size()));
    for (std::uint32_t colour : palette_bgr0) {
        const auto* p = reinterpret_cast<const unsigned char*>(&colour);
        bytes.insert(bytes.end(), p, p + 4);
    }
    bytes.insert(bytes.end(), rows.begin(), rows.end());
    return bytes;
}

// Palette entries are stored blue, green, red, reserved: 0x00RRGGBB read little-endian.
const std::vector<std::uint32_t> PALETTE = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};

// The bottom row's indices 3, 0, 1 come out at y = 1 as blue, transparent, red; the fourth byte of
// each row is padding and becomes no pixel.
TEST(DecodeBitmap, ExpandsThePaletteBottomRowFirstAndMakesBlackTransparent) {
    // 3 x 2 at 8 bits: each row padded to 4 bytes; the bottom row comes first.
    const auto bytes = resource(3, 2, 8, PALETTE, {3, 0, 1, 0, /* top: */ 1, 2, 3, 0});
    const DecodedBitmap bitmap = decode_bitmap(7, bytes);
    EXPECT_EQ(bitmap.info.id, 7u);
    EXPECT_EQ(bitmap.info.width, 3);
    EXPECT_EQ(bitmap.info.height, 2);
    EXPECT_EQ(bitmap.info.bits, 8);
    EXPECT_EQ(bitmap.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(bitmap.pixel(1, 0), 0xFF00FF00u);
    EXPECT_EQ(bitmap.pixel(2, 0), 0xFF0000FFu);
    EXPECT_EQ(bitmap.pixel(0, 1), 0xFF0000FFu);
    EXPECT_EQ(bitmap.pixel(1, 1), 0x00000000u);  // black
    EXPECT_EQ(bitmap.pixel(2, 1), 0xFFFF0000u);
}

TEST(DecodeBitmap, ReadsFourBitAndTopDownTrueColour) {
    // The high four bits are the left pixel: 0x12, 0x30 gives the indices 1, 2, 3, and the last 0
    // lies past the width.
    const DecodedBitmap nibbles = decode_bitmap(1, resource(3, 1, 4, PALETTE, {0x12, 0x30, 0, 0}));
    EXPECT_EQ(nibbles.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(nibbles.pixel(1, 0), 0xFF00FF00u);
    EXPECT_EQ(nibbles.pixel(2, 0), 0xFF0000FFu);

    // A negative height stores the top row first; 24-bit pixels are blue, green, red.
    const DecodedBitmap rgb = decode_bitmap(2, resource(1, -2, 24, {}, {0x30, 0x20, 0x10, 0, 0, 0, 0, 0}));
    // Bytes 0x30, 0x20, 0x10 give 0x102030 with full alpha, and the fourth byte pads the row. The
    // second row is all zeros: black is transparent without a palette too.
    EXPECT_EQ(rgb.pixel(0, 0), 0xFF102030u);
    EXPECT_EQ(rgb.pixel(0, 1), 0x00000000u);
}

TEST(DecodeBitmap, RefusesWhatItCannotRead) {
    // The 4 x 4 case needs 16 bytes of rows and has 4. INT32_MIN has no positive counterpart in 32
    // bits, so its size cannot be had by changing the sign.
    const std::vector<std::pair<std::string, std::vector<unsigned char>>> cases = {
        {"shorter than its information header", std::vector<unsigned char>(12)},
        {"unsupported depth", resource(1, 1, 16, {}, {0, 0, 0, 0})},
        {"compressed", resource(1, 1, 8, PALETTE, {0, 0, 0, 0}, 1)},
        {"pixel rows run past the end", resource(4, 4, 8, PALETTE, {0, 0, 0, 0})},
        {"bad size", resource(0, 4, 8, PALETTE, {})},
        {"height INT32_MIN", resource(1, INT32_MIN, 8, PALETTE, {0, 0, 0, 0})},
        {"height -65537", resource(1, -65537, 8, PALETTE, {0, 0, 0, 0})},
        {"width INT32_MIN", resource(INT32_MIN, 1, 8, PALETTE, {0, 0, 0, 0})},
    };
    for (const auto& [problem, bytes] : cases) {
        try {
            decode_bitmap(9, bytes);
            // Reached only if nothing was thrown; without it a bitmap wrongly accepted would pass.
            ADD_FAILURE() << problem << ": decoded";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("bitmap 9"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace panelhost
