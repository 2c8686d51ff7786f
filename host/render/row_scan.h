// What the PNG encoder needs to know of each row of a frame before it codes it: which
// pixels repeat the one above or the one to the left, and the sums of the row's bytes
// that its Adler-32 checksum takes. A row is scanned sixteen pixels at a time; a group
// the same as the one above it takes that one's sums without reading its bytes.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace panelhost::render {

// Pixels as cairo's RGB24 holds them: four bytes, 0x00RRGGBB in native order, the top
// byte unused. Their bytes in the encoded stream are R, G, B, after a filter byte of zero
// at each row's start.
constexpr std::uint32_t COLOUR = 0x00FFFFFFu;

// The colour of the pixel at `at`, wherever it lies in memory.
inline std::uint32_t load_pixel(const unsigned char* at) {
    std::uint32_t pixel;
    std::memcpy(&pixel, at, sizeof pixel);
    return pixel & COLOUR;
}

constexpr int GROUP_PIXELS = 16;

struct RowScan {
    // Bit x (of word x / 64) set where pixel x is the same as the one above it, and where
    // it is the same as the one to its left; the bit after the row's last pixel is clear.
    std::vector<std::uint64_t> same_above;
    std::vector<std::uint64_t> same_left;
    // Each whole group's sum of bytes, and their sum weighted by the byte's place in the
    // row's stream counted from the group's first pixel's first byte, which is 1.
    struct GroupSums {
        std::uint32_t bytes;
        std::uint32_t weighted;
    };
    std::vector<GroupSums> groups;
    // The row's sum of bytes, and their sum weighted by place (the filter byte is place 0).
    std::uint64_t bytes = 0;
    std::uint64_t weighted = 0;
};

// Scans `row` of `width` pixels into `scan`. `above` is the row above with its scan, or
// null for a row with no row above it in reach of a match.
void scan_row(const unsigned char* row, int width, const unsigned char* above, const RowScan* above_scan,
              RowScan& scan);

// How many pixels from `x` on are marked; none when `x` is not.
inline int marked_run(const std::vector<std::uint64_t>& mask, int x) {
    int end = x;
    for (;;) {
        const int bit = end & 63;
        const int ones = std::countr_one(mask[static_cast<std::size_t>(end) >> 6] >> bit);
        end += ones;
        if (ones < 64 - bit) return end - x;
    }
}

// Where the next pixel from `x` on marked in either mask is, or `width`.
inline int next_marked(const std::vector<std::uint64_t>& one, const std::vector<std::uint64_t>& other, int x,
                       int width) {
    for (int at = x; at < width; at = (at | 63) + 1) {
        const std::size_t word = static_cast<std::size_t>(at) >> 6;
        const std::uint64_t marks = (one[word] | other[word]) >> (at & 63);
        if (marks != 0) return std::min(width, at + std::countr_zero(marks));
    }
    return width;
}

// Adler-32 of a stream of rows, taken a row at a time from their sums.
class Adler32 {
public:
    // A row of `width` pixels whose sums `scan` holds.
    void add_row(const RowScan& scan, int width);
    std::uint32_t value() const { return static_cast<std::uint32_t>(second_ << 16 | first_); }

private:
    std::uint64_t first_ = 1;
    std::uint64_t second_ = 0;
};

}  // namespace panelhost::render
