// Deflate's prefix codes: lengths that make a complete code no longer than asked, given
// to the frequent symbols first, and canonical codes as the format lays them out.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/render/prefix_code.h"

namespace panelhost::render {
namespace {

struct LengthCase {
    std::string name;
    std::vector<std::uint32_t> counts;
    int longest;
};

std::vector<std::uint32_t> fibonacci(std::size_t symbols) {
    std::vector<std::uint32_t> counts{1, 1};
    while (counts.size() < symbols) counts.push_back(counts[counts.size() - 1] + counts[counts.size() - 2]);
    return counts;
}

class CodeLengths : public ::testing::TestWithParam<LengthCase> {};

TEST_P(CodeLengths, AreCompleteWithinTheLimitAndShortestForTheFrequent) {
    const LengthCase& c = GetParam();
    std::vector<std::uint8_t> lengths(c.counts.size());
    limited_code_lengths(c.counts, c.longest, lengths);

    // Kraft's sum of a complete code is exactly one: in units of 2^-longest.
    std::uint64_t room = 0;
    int coded = 0;
    for (std::size_t s = 0; s < lengths.size(); ++s) {
        EXPECT_LE(lengths[s], c.longest) << "symbol " << s;
        if (lengths[s] != 0) {
            room += std::uint64_t{1} << (c.longest - lengths[s]);
            ++coded;
        }
        if (c.counts[s] != 0) {
            EXPECT_NE(lengths[s], 0) << "counted symbol " << s << " has no code";
        }
        for (std::size_t t = 0; t < lengths.size(); ++t) {
            if (c.counts[s] > c.counts[t] && c.counts[t] != 0) {
                EXPECT_LE(lengths[s], lengths[t]) << s << " and " << t;
            }
        }
    }
    EXPECT_EQ(room, std::uint64_t{1} << c.longest);
    EXPECT_GE(coded, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CodeLengths,
    ::testing::Values(LengthCase{"even", std::vector<std::uint32_t>(256, 7), 15},
                      LengthCase{"some_unused", {5, 0, 9, 0, 0, 1, 1, 30, 0, 2}, 15},
                      // Unlimited, these would take codes one bit longer each, down to 29 bits.
                      LengthCase{"deeper_than_deflate_allows", fibonacci(30), 15},
                      LengthCase{"deeper_than_the_code_length_code_allows", fibonacci(19), 7},
                      LengthCase{"one_symbol_counted_gets_a_partner", {0, 0, 0, 12, 0}, 15},
                      LengthCase{"none_counted", {0, 0, 0}, 7}),
    [](const auto& info) { return info.param.name; });

TEST(CanonicalCodes, AreTheFormatsOwnExampleSentFirstBitFirst) {
    // Symbols A to H with lengths 3, 3, 3, 3, 3, 2, 4, 4 have the codes 010, 011, 100,
    // 101, 110, 00, 1110, 1111; deflate sends each from its first bit, so they are held
    // bit-reversed.
    const std::vector<std::uint8_t> lengths{3, 3, 3, 3, 3, 2, 4, 4, 0};
    std::vector<std::uint16_t> codes(lengths.size());
    canonical_codes(lengths, codes);
    EXPECT_EQ(codes, (std::vector<std::uint16_t>{0b010, 0b110, 0b001, 0b101, 0b011, 0b00, 0b0111, 0b1111, 0}));
}

}  // namespace
}  // namespace panelhost::render
