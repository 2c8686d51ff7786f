#include "bmp_reader.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

std::uint32_t u32_at(const std::vector<std::uint8_t>& b, std::size_t at) {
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
    if (b.size() < headers + 256 * 4 || b[0] != 'B' || b[1] != 'M') throw fail("not a bitmap file");
    if (u32_at(b, 2) != b.size()) throw fail("file size field disagrees with the file");
    if (u32_at(b, 14) != 40) throw fail("not a BITMAPINFOHEADER");
    const auto width = static_cast<std::int32_t>(u32_at(b, 18));
    const auto height = static_cast<std::int32_t>(u32_at(b, 22));
    if (width <= 0 || height <= 0) throw fail("not a bottom-up bitmap");
    if (u16_at(b, 26) != 1 || u16_at(b, 28) != 8) throw fail("not 8 bits per pixel");
    if (u32_at(b, 30) != 0) throw fail("compressed");
    const std::uint32_t colours = u32_at(b, 46);
    if (colours != 0 && colours != 256) throw fail("palette is not 256 entries");
    const std::uint32_t pixel_offset = u32_at(b, 10);
    if (pixel_offset != headers + 256 * 4) throw fail("pixels do not follow the palette");
    const std::size_t row_bytes = (static_cast<std::size_t>(width) + 3) / 4 * 4;
    if (b.size() != pixel_offset + row_bytes * height) throw fail("pixel rows do not fill the file");

    PaletteBitmap bitmap;
    bitmap.width_px = width;
    bitmap.height_px = height;
    for (std::size_t i = 0; i < 256; ++i) {
        const std::size_t at = headers + 4 * i;
        bitmap.palette[i] = {b[at + 2], b[at + 1], b[at]};
    }
    bitmap.indices.reserve(static_cast<std::size_t>(width) * height);
    for (int row = height - 1; row >= 0; --row) {
        const auto first = b.begin() + static_cast<std::ptrdiff_t>(pixel_offset + row * row_bytes);
        bitmap.indices.insert(bitmap.indices.end(), first, first + width);
    }
    return bitmap;
}
