/*
 * Turns an image in memory into the bytes of an uncompressed Windows bitmap file, either with a
 * palette or in 24-bit colour. Both forms compute their row and pixel sizes first, because the
 * headers state the file size and the pixel offset before any pixel is written. A small writer
 * then appends headers, palette and rows to one vector in file order. Rows go out from the bottom
 * up, each padded to a multiple of four bytes.
 */
#include "bmp_file.h"

namespace artgen {

namespace {

constexpr std::uint32_t FILE_HEADER_BYTES = 14;
constexpr std::uint32_t INFO_HEADER_BYTES = 40;
constexpr std::int32_t PIXELS_PER_METRE = 2835;  // 72 dots per inch

// Appends integers low byte first, whatever the byte order of the machine. It holds only a
// reference, so the vector must outlive it.
class LittleEndian {
public:
    explicit LittleEndian(std::vector<std::uint8_t>& out) : out_(out) {}
    void u8(std::uint8_t v) { out_.push_back(v); }
    void u16(std::uint16_t v) {
        u8(static_cast<std::uint8_t>(v));
        u8(static_cast<std::uint8_t>(v >> 8));
    }
    void u32(std::uint32_t v) {
        u16(static_cast<std::uint16_t>(v));
        u16(static_cast<std::uint16_t>(v >> 16));
    }
    void s32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }

private:
    std::vector<std::uint8_t>& out_;
};

// The caller must follow this with exactly palette_entries four-byte colours and pixel_bytes of
// rows, or the sizes written here are wrong. The pixels start at byte 54 without a palette and at
// 54 + 256 * 4 = 1078 with 256 colours.
void file_and_info_headers(LittleEndian& out, int width_px, int height_px, std::uint16_t bits,
                           std::uint32_t palette_entries, std::uint32_t pixel_bytes) {
    const std::uint32_t pixel_offset = FILE_HEADER_BYTES + INFO_HEADER_BYTES + palette_entries * 4;
    out.u8('B');
    out.u8('M');
    out.u32(pixel_offset + pixel_bytes);
    out.u32(0);  // reserved
    out.u32(pixel_offset);

    out.u32(INFO_HEADER_BYTES);
    out.s32(width_px);
    out.s32(height_px);  // positive: bottom-up
    out.u16(1);          // planes
    out.u16(bits);
    out.u32(0);          // uncompressed
    out.u32(pixel_bytes);
    out.s32(PIXELS_PER_METRE);
    out.s32(PIXELS_PER_METRE);
    out.u32(palette_entries);  // colours used
    out.u32(0);                // all colours important
}

}  // namespace

std::vector<std::uint8_t> bmp_file_bytes(const PaletteImage& image) {
    const auto width = static_cast<std::uint32_t>(image.width_px);
    const auto height = static_cast<std::uint32_t>(image.height_px);
    const auto bits = static_cast<std::uint32_t>(image.bits_per_pixel);
    const std::uint32_t palette_entries = 1u << bits;
    // Rounds the row up to whole 32-bit words: 5 pixels of 4 bits are 20 bits and take 4 bytes, 5
    // of 8 bits take 8.
    const std::uint32_t row_bytes = (width * bits + 31) / 32 * 4;
    const std::uint32_t pixel_bytes = row_bytes * height;

    std::vector<std::uint8_t> bytes;
    bytes.reserve(FILE_HEADER_BYTES + INFO_HEADER_BYTES + palette_entries * 4 + pixel_bytes);
    LittleEndian out(bytes);
    file_and_info_headers(out, image.width_px, image.height_px, static_cast<std::uint16_t>(bits), palette_entries,
                          pixel_bytes);

    // The whole palette is written, used or not, so image.palette needs an entry for each possible
    // index.
    for (std::uint32_t i = 0; i < palette_entries; ++i) {
        const Rgb& c = image.palette[i];
        out.u8(c.b);
        out.u8(c.g);
        out.u8(c.r);
        out.u8(0);
    }

    const std::uint32_t pixels_per_byte = 8 / bits;
    // Testing before the decrement lets an unsigned counter reach row 0 and stop; a height of 0
    // writes no rows.
    for (std::uint32_t row = height; row-- > 0;) {
        std::vector<std::uint8_t> packed(row_bytes, 0);
        for (std::uint32_t x = 0; x < width; ++x) {
            // The leftmost pixel takes the high bits: at 4 bits the shifts alternate 4, 0, and at
            // 8 bits the shift is 0. An index too large for its bits would spill into its
            // neighbour.
            const std::uint32_t shift = 8 - bits - (x % pixels_per_byte) * bits;
            packed[x / pixels_per_byte] |= static_cast<std::uint8_t>(image.indices[row * width + x] << shift);
        }
        bytes.insert(bytes.end(), packed.begin(), packed.end());
    }
    return bytes;
}

std::vector<std::uint8_t> bmp_file_bytes(const RgbImage& image) {
    const auto width = static_cast<std::uint32_t>(image.width_px);
    const auto height = static_cast<std::uint32_t>(image.height_px);
    // Rounds up to a multiple of four: 5 pixels are 15 bytes and take 16.
    const std::uint32_t row_bytes = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixel_bytes = row_bytes * height;

    std::vector<std::uint8_t> bytes;
    bytes.reserve(FILE_HEADER_BYTES + INFO_HEADER_BYTES + pixel_bytes);
    LittleEndian out(bytes);
    file_and_info_headers(out, image.width_px, image.height_px, 24, 0, pixel_bytes);

    for (std::uint32_t row = height; row-- > 0;) {
        for (std::uint32_t x = 0; x < width; ++x) {
            const Rgb& c = image.pixels[row * width + x];
            out.u8(c.b);
            out.u8(c.g);
            out.u8(c.r);
        }
        // Adds 0 to 3 zero bytes, so that the row has the length the headers were given.
        bytes.insert(bytes.end(), row_bytes - width * 3, 0);
    }
    return bytes;
}

}  // namespace artgen
