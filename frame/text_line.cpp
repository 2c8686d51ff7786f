#include "frame/text_line.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace frame {

namespace {

constexpr std::uint64_t POWERS_OF_TEN[MOST_DECIMALS + 1] = {1, 10, 100};

void put(TextLine& line, char c) {
    if (!line.fits) return;
    if (line.length == line.room) {
        line.fits = false;
        return;
    }
    line.text[line.length++] = c;
}

// The figures of `magnitude` (the number times 10 to the `decimals`), the point before
// the last `decimals` of them, the sign and the fill.
void append_figures(TextLine& line, bool negative, std::uint64_t magnitude, Figures figures) {
    char reversed[24];  // 20 figures of a 64-bit number and the point
    UINT32 count = 0;
    for (UINT32 place = 0; magnitude != 0 || place <= figures.decimals; ++place) {
        if (place == figures.decimals && place != 0) reversed[count++] = '.';
        reversed[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    const UINT32 length = count + (negative ? 1 : 0);
    const UINT32 fill = figures.width > length ? figures.width - length : 0;
    if (!figures.zero_filled) {
        for (UINT32 i = 0; i < fill; ++i) put(line, ' ');
    }
    if (negative) put(line, '-');
    if (figures.zero_filled) {
        for (UINT32 i = 0; i < fill; ++i) put(line, '0');
    }
    while (count != 0) put(line, reversed[--count]);
}

}  // namespace

TextLine text_line(ELEMENT_STRING& string) {
    return {.text = string.host_text, .room = string.chars, .length = 0, .fits = string.host_text != nullptr};
}

void append(TextLine& line, const char* characters) {
    for (; *characters != '\0'; ++characters) put(line, *characters);
}

// A finite double is a 53-bit integer over a power of two; times 100 it still fits 64
// bits, so the rounding is done on the exact value in integers, the same on every build.
void append(TextLine& line, FLOAT64 number, Figures figures) {
    if (figures.decimals > MOST_DECIMALS) figures.decimals = MOST_DECIMALS;
    const auto bits = std::bit_cast<std::uint64_t>(number);
    const bool negative = (bits >> 63) != 0;
    const auto biased_exponent = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased_exponent == 0x7ff) {
        line.fits = false;  // not a number, or infinite
        return;
    }
    if (biased_exponent != 0) significand |= std::uint64_t{1} << 52;
    // number = significand * 2^exponent
    const int exponent = (biased_exponent == 0 ? 1 : biased_exponent) - 1075;
    const std::uint64_t scale = POWERS_OF_TEN[figures.decimals];
    std::uint64_t scaled = 0;
    if (exponent > 0) {
        // A whole number of 2^53 or more: wider than any display unless it fits 64 bits.
        if (exponent > 10 || (significand << exponent) > std::numeric_limits<std::uint64_t>::max() / scale) {
            line.fits = false;
            return;
        }
        scaled = (significand << exponent) * scale;
    } else if (exponent >= -60) {
        const int shift = -exponent;
        const std::uint64_t exact = significand * scale;  // below 2^60
        scaled = exact >> shift;
        if (shift > 0) {
            const std::uint64_t rest = exact & ((std::uint64_t{1} << shift) - 1);
            const std::uint64_t half = std::uint64_t{1} << (shift - 1);
            if (rest > half || (rest == half && (scaled & 1) != 0)) ++scaled;
        }
    }
    // Below 2^-60 the scaled value is under a half and rounds to zero.
    append_figures(line, negative, scaled, figures);
}

void append(TextLine& line, SINT32 number, Figures figures) {
    figures.decimals = 0;
    const bool negative = number < 0;
    const auto magnitude = static_cast<std::uint64_t>(negative ? -std::int64_t{number} : std::int64_t{number});
    append_figures(line, negative, magnitude, figures);
}

void finish(TextLine& line) {
    if (line.text == nullptr) return;
    if (!line.fits) {
        for (line.length = 0; line.length < line.room; ++line.length) line.text[line.length] = '-';
    }
    line.text[line.length] = '\0';
}

}  // namespace frame
