/*
 * Turns a palette bitmap file into colours and one index per pixel, or throws at the first header
 * field that breaks the accepted form. The whole file is loaded first, and each check relies on
 * those before it: sizes are computed only from a checked width, height and depth. Once the
 * computed length equals the real one, the copying loops index the bytes without further checks.
 */
#include "bmp_reader.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

std::uint32_t u32_at(const std::vector<std::uint8_t>& b, std::size_t at) {
    // Bytes promote to int, where a top byte of 0x80 or more shifted by 24 would not fit, hence
    // the cast on that one only.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t u16_at(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

}  // namespace

std::vector<std::uint8_t> file_bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

PaletteBitmap read_palette_bmp(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> b = file_bytes(file);
    const auto fail = [&](const std::string& why) { return std::runtime_error(file.filename().string() + ": " + why); };
    constexpr std::size_t headers = 14 + 40;
    // The length test must come first: the fixed-offset reads below have no bounds check of their
    // own.
    if (b.size() < headers || b[0] != 'B' || b[1] != 'M') throw fail("not a bitmap file");
    if (u32_at(b, 2) != b.size()) throw fail("file size field disagrees with the file");
    if (u32_at(b, 14) != 40) throw fail("not a BITMAPINFOHEADER");
    const auto width = static_cast<std::int32_t>(u32_at(b, 18));
    const auto height = static_cast<std::int32_t>(u32_at(b, 22));
    // A negative height marks rows stored top to bottom, which the flipping loop below would turn
    // upside down.
    if (width <= 0 || height <= 0) throw fail("not a bottom-up bitmap");
    const int bits = u16_at(b, 28);
    if (u16_at(b, 26) != 1 || (bits != 8 && bits != 4)) throw fail("not 8 or 4 bits per pixel");
    if (u32_at(b, 30) != 0) throw fail("compressed");
    const std::size_t entries = std::size_t{1} << bits;
    const std::uint32_t colours = u32_at(b, 46);
    // Zero colours used means the full palette for the depth, 256 or 16 entries.
    if (colours != 0 && colours != entries) throw fail("palette is not " + std::to_string(entries) + " entries");
    const std::uint32_t pixel_offset = u32_at(b, 10);
    // That is 54 + 1024 = 1078 at 8 bits and 54 + 64 = 118 at 4 bits.
    if (pixel_offset != headers + entries * 4) throw fail("pixels do not follow the palette");
    // Rows are padded to a multiple of four bytes: 166 pixels at 8 bits are 1328 bits, which round
    // up to 42 words, or 168 bytes.
    const std::size_t row_bytes = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    if (b.size() != pixel_offset + row_bytes * height) throw fail("pixel rows do not fill the file");

    PaletteBitmap bitmap;
    bitmap.width_px = width;
    bitmap.height_px = height;
    bitmap.bits_per_pixel = bits;
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t at = headers + 4 * i;
        // The file stores an entry as blue, green, red and a spare byte.
        bitmap.palette[i] = {b[at + 2], b[at + 1], b[at]};
    }
    bitmap.indices.reserve(static_cast<std::size_t>(width) * height);
    // The last stored row is the top of the picture, so walking backwards gives indices from top
    // to bottom.
    for (int row = height - 1; row >= 0; --row) {
        const std::size_t first = pixel_offset + row * row_bytes;
        for (int x = 0; x < width; ++x) {
            // Four-bit rows hold two pixels a byte, the left one in the high half.
            const std::uint8_t byte = b[first + (bits == 8 ? x : x / 2)];
            bitmap.indices.push_back(bits == 8 ? byte : (x % 2 == 0 ? byte >> 4 : byte & 0x0F));
        }
    }
    return bitmap;
}
