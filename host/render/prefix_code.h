// Deflate's prefix codes: the lengths a block's symbol counts give, none longer than the
// format allows, and the canonical codes of those lengths.
#pragma once

#include <cstdint>
#include <span>

namespace panelhost::render {

// Code lengths for symbols counted `counts` times, none longer than `longest` bits: the
// most frequent get the shortest. A symbol never counted gets none, except that at
// least two symbols always get one, so that the code is complete, as every decoder
// takes it (a block with a single distance still has two distance codes). `counts`
// has room for two symbols at least, and `lengths` as many entries as it.
void limited_code_lengths(std::span<const std::uint32_t> counts, int longest, std::span<std::uint8_t> lengths);

// The canonical code of each length, bit-reversed, since deflate sends a code's first
// bit in the lowest bit of the stream's next byte.
void canonical_codes(std::span<const std::uint8_t> lengths, std::span<std::uint16_t> codes);

}  // namespace panelhost::render
