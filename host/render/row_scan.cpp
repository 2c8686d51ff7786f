#include "host/render/row_scan.h"

#include <algorithm>
#include <array>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace panelhost::render {

namespace {

constexpr std::uint32_t WHOLE_GROUP = (1u << GROUP_PIXELS) - 1;

// What a group of pixels from x holds: bit j of each mask for pixel x + j.
struct GroupScan {
    std::uint32_t same_above = 0;
    std::uint32_t same_left = 0;
    RowScan::GroupSums sums{};
};

// What the group above a whole group held, when there is a row above.
struct GroupAbove {
    const RowScan::GroupSums* sums;
    std::uint32_t same_left;
};

// A group the same as the one above: its sums and its pixels' likeness to their left
// neighbours are the group above's, but for the first pixel, whose neighbour lies in
// the group before.
GroupScan as_above(const unsigned char* row, const GroupAbove& above, int x) {
    const bool first_as_left = x > 0 && load_pixel(row + 4 * x) == load_pixel(row + 4 * (x - 1));
    return {WHOLE_GROUP, (above.same_left & ~1u) | (first_as_left ? 1u : 0u), *above.sums};
}

// `pixels` pixels from `x`, one at a time.
GroupScan scan_plainly(const unsigned char* row, const unsigned char* above, const GroupAbove* group_above, int x,
                       int pixels) {
    GroupScan scan;
    for (int j = 0; above != nullptr && j < pixels; ++j) {
        if (load_pixel(row + 4 * (x + j)) == load_pixel(above + 4 * (x + j))) scan.same_above |= 1u << j;
    }
    if (scan.same_above == WHOLE_GROUP) return as_above(row, *group_above, x);
    for (int j = 0; j < pixels; ++j) {
        const std::uint32_t pixel = load_pixel(row + 4 * (x + j));
        if (x + j > 0 && pixel == load_pixel(row + 4 * (x + j - 1))) scan.same_left |= 1u << j;
        const std::uint32_t red = pixel >> 16;
        const std::uint32_t green = (pixel >> 8) & 0xFF;
        const std::uint32_t blue = pixel & 0xFF;
        const auto place = static_cast<std::uint32_t>(1 + 3 * j);
        scan.sums.bytes += red + green + blue;
        scan.sums.weighted += place * red + (place + 1) * green + (place + 2) * blue;
    }
    return scan;
}

#if defined(__SSE2__)
// Each byte's weight in a group's weighted sum, for the pixels' bytes as they lie in
// memory (B, G, R, unused), two pixels to a register of sixteen-bit lanes.
constexpr std::array<std::array<std::int16_t, 8>, GROUP_PIXELS / 2> BYTE_WEIGHTS = [] {
    std::array<std::array<std::int16_t, 8>, GROUP_PIXELS / 2> weights{};
    for (int j = 0; j < GROUP_PIXELS; ++j) {
        const int place = 1 + 3 * j;  // of the pixel's red byte
        auto& lanes = weights[static_cast<std::size_t>(j / 2)];
        const auto first = static_cast<std::size_t>(4 * (j % 2));
        lanes[first] = static_cast<std::int16_t>(place + 2);
        lanes[first + 1] = static_cast<std::int16_t>(place + 1);
        lanes[first + 2] = static_cast<std::int16_t>(place);
        lanes[first + 3] = 0;
    }
    return weights;
}();

__m128i load(const unsigned char* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }

// Bit k set where pixel k of the four in `a` is the same as in `b`.
std::uint32_t same_of_four(__m128i a, __m128i b) {
    const __m128i differ = _mm_and_si128(_mm_xor_si128(a, b), _mm_set1_epi32(COLOUR));
    return static_cast<std::uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(differ, _mm_setzero_si128()))));
}

// A whole group from `x`, past the row's first pixel, four pixels to a register; the
// same as scan_plainly's. Most groups are the same as the one above, which one test of
// all sixteen pixels finds.
GroupScan scan_in_fours(const unsigned char* row, const unsigned char* above, const GroupAbove* group_above, int x) {
    GroupScan scan;
    const unsigned char* first = row + 4 * x;
    constexpr int FOURS = GROUP_PIXELS / 4;
    __m128i fours[FOURS];
#pragma GCC unroll 4
    for (int k = 0; k < FOURS; ++k) fours[k] = load(first + 16 * k);
    if (above != nullptr) {
        __m128i differ[FOURS];
        __m128i any = _mm_setzero_si128();
#pragma GCC unroll 4
        for (int k = 0; k < FOURS; ++k) {
            differ[k] = _mm_and_si128(_mm_xor_si128(fours[k], load(above + 4 * x + 16 * k)), _mm_set1_epi32(COLOUR));
            any = _mm_or_si128(any, differ[k]);
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(any, _mm_setzero_si128())) == 0xFFFF) return as_above(row, *group_above, x);
#pragma GCC unroll 4
        for (int k = 0; k < FOURS; ++k) {
            scan.same_above |= static_cast<std::uint32_t>(_mm_movemask_ps(
                                   _mm_castsi128_ps(_mm_cmpeq_epi32(differ[k], _mm_setzero_si128()))))
                               << (4 * k);
        }
    }
    __m128i bytes = _mm_setzero_si128();
    __m128i weighted = _mm_setzero_si128();
#pragma GCC unroll 4
    for (int k = 0; k < FOURS; ++k) {
        scan.same_left |= same_of_four(fours[k], load(first + 16 * k - 4)) << (4 * k);
        const __m128i colour = _mm_and_si128(fours[k], _mm_set1_epi32(COLOUR));
        bytes = _mm_add_epi64(bytes, _mm_sad_epu8(colour, _mm_setzero_si128()));
        const __m128i low = _mm_unpacklo_epi8(colour, _mm_setzero_si128());
        const __m128i high = _mm_unpackhi_epi8(colour, _mm_setzero_si128());
        weighted = _mm_add_epi32(weighted, _mm_madd_epi16(low, load(reinterpret_cast<const unsigned char*>(
                                                                       BYTE_WEIGHTS[static_cast<std::size_t>(2 * k)].data()))));
        weighted = _mm_add_epi32(weighted, _mm_madd_epi16(high, load(reinterpret_cast<const unsigned char*>(
                                                                        BYTE_WEIGHTS[static_cast<std::size_t>(2 * k + 1)].data()))));
    }
    weighted = _mm_add_epi32(weighted, _mm_shuffle_epi32(weighted, _MM_SHUFFLE(1, 0, 3, 2)));
    weighted = _mm_add_epi32(weighted, _mm_shuffle_epi32(weighted, _MM_SHUFFLE(2, 3, 0, 1)));
    bytes = _mm_add_epi64(bytes, _mm_unpackhi_epi64(bytes, bytes));
    scan.sums.bytes = static_cast<std::uint32_t>(_mm_cvtsi128_si32(bytes));
    scan.sums.weighted = static_cast<std::uint32_t>(_mm_cvtsi128_si32(weighted));
    return scan;
}
#endif

GroupScan scan_group(const unsigned char* row, const unsigned char* above, const GroupAbove* group_above, int x,
                     int pixels) {
#if defined(__SSE2__)
    if (pixels == GROUP_PIXELS && x > 0) return scan_in_fours(row, above, group_above, x);
#endif
    return scan_plainly(row, above, group_above, x, pixels);
}

}  // namespace

void scan_row(const unsigned char* row, int width, const unsigned char* above, const RowScan* above_scan,
              RowScan& scan) {
    const std::size_t words = static_cast<std::size_t>(width) / 64 + 1;
    scan.same_above.assign(words, 0);
    scan.same_left.assign(words, 0);
    const auto whole_groups = static_cast<std::size_t>(width / GROUP_PIXELS);
    scan.groups.resize(whole_groups);
    std::uint64_t bytes = 0;
    std::uint64_t weighted = 0;
    const auto add = [&](const GroupScan& found, std::size_t x) {
        scan.same_above[x / 64] |= std::uint64_t{found.same_above} << (x % 64);
        scan.same_left[x / 64] |= std::uint64_t{found.same_left} << (x % 64);
        bytes += found.sums.bytes;
        // The group's first byte lies at place 1 + 3x of the row.
        weighted += 3 * x * found.sums.bytes + found.sums.weighted;
    };
    for (std::size_t group = 0; group < whole_groups; ++group) {
        const std::size_t x = group * GROUP_PIXELS;
        GroupAbove group_above{};
        if (above != nullptr) {
            group_above = {&above_scan->groups[group],
                           static_cast<std::uint32_t>(above_scan->same_left[x / 64] >> (x % 64)) & WHOLE_GROUP};
        }
        const GroupScan found =
            scan_group(row, above, above != nullptr ? &group_above : nullptr, static_cast<int>(x), GROUP_PIXELS);
        scan.groups[group] = found.sums;
        add(found, x);
    }
    if (const std::size_t x = whole_groups * GROUP_PIXELS; x < static_cast<std::size_t>(width)) {
        add(scan_group(row, above, nullptr, static_cast<int>(x), width - static_cast<int>(x)), x);
    }
    scan.bytes = bytes;
    scan.weighted = weighted;
}

void Adler32::add_row(const RowScan& scan, int width) {
    // Bytes y_0..y_{n-1} after the sums (first, second) make them (first + S, second +
    // n first + sum (n - i) y_i), that is second + n first + n S - sum i y_i.
    constexpr std::uint64_t MODULUS = 65521;
    const std::uint64_t n = (3 * static_cast<std::uint64_t>(width) + 1) % MODULUS;
    second_ = (second_ + n * first_ + n * (scan.bytes % MODULUS) + MODULUS - scan.weighted % MODULUS) % MODULUS;
    first_ = (first_ + scan.bytes) % MODULUS;
}

}  // namespace panelhost::render
