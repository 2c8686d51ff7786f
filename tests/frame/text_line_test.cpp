// Numbers laid out in fixed widths: the texts, their edges (zero, the widest that fits,
// negative, not finite, the rounding of exact halves) and the room never overrun.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "frame/text_line.h"

namespace {

// A character that appears in no laid-out text, which is made of digits, spaces, zeros, a point
// and dashes, so a guard that was overwritten shows.
constexpr char GUARD = '#';

// A line of `room` characters over a buffer with guard characters behind its terminator.
struct GuardedLine {
    // The widest room asked for is 30. Its terminator then lies at index 30, and nine guards
    // remain behind it.
    std::array<char, 40> bytes;
    frame::TextLine line;

    // The line points into this object's own bytes, so a copy would still write into the original;
    // keep a GuardedLine where it was built. The fill comes first and also covers the room itself.
    explicit GuardedLine(UINT32 room) : line{} {
        bytes.fill(GUARD);
        line = {.text = bytes.data(), .room = room, .length = 0, .fits = true};
    }
    std::string text() const { return bytes.data(); }
    // Index `room` belongs to the terminator, so the guards start one behind it: for a room of 6
    // they are indices 7 to 39.
    bool guard_intact() const {
        for (std::size_t i = line.room + 1; i < bytes.size(); ++i) {
            if (bytes[i] != GUARD) return false;
        }
        return true;
    }
};

// NAN without the underscore is a macro of <cmath> and cannot name a constant.
constexpr double NAN_ = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double SMALLEST = std::numeric_limits<double>::denorm_min();

// `room` and the width in `figures` are separate limits. The width is a minimum that a longer
// number may exceed, as 12345.678 does with width 6 in a room of 9; the room is the hard limit,
// past which dashes appear.
struct NumberCase {
    const char* label;
    double number;
    frame::Figures figures;
    UINT32 room;
    const char* shows;
};

constexpr frame::Figures SIX_TWO = {.width = 6, .decimals = 2, .zero_filled = false};
// The width counts the sign: -5 already takes two characters and gets no zero.
constexpr frame::Figures TWO_ZEROS = {.width = 2, .decimals = 0, .zero_filled = true};
constexpr frame::Figures ONE_DECIMAL = {.width = 0, .decimals = 1, .zero_filled = false};

// Ties are judged on the stored binary value. 0.125 is an exact half and goes to the even 0.12,
// while 1.005 is stored slightly below its half and gives 1.00. 999.995 rounds to 1000.00, seven
// characters for a room of six, hence dashes. 1e18 would fit its room of 30, but in hundredths it
// is 1e20, past the 64-bit limit of about 1.8e19.
const NumberCase number_cases[] = {
    {"zero", 0.0, SIX_TWO, 6, "  0.00"},
    {"negative_zero", -0.0, SIX_TWO, 6, " -0.00"},
    {"negative_rounding_to_zero", -0.004, SIX_TWO, 6, " -0.00"},
    {"negative", -28.25, SIX_TWO, 6, "-28.25"},
    {"widest_that_fits", 999.99, SIX_TWO, 6, "999.99"},
    {"rounds_up_past_the_room", 999.995, SIX_TWO, 6, "------"},
    {"one_past_the_room", 1000.0, SIX_TWO, 6, "------"},
    {"wider_than_its_width", 12345.678, SIX_TWO, 9, "12345.68"},
    {"exact_half_down_to_even", 0.125, SIX_TWO, 6, "  0.12"},
    {"exact_half_up_to_even", 0.375, SIX_TWO, 6, "  0.38"},
    {"just_above_a_half", 0.125000000001, SIX_TWO, 6, "  0.13"},
    {"decimal_half_below_in_binary", 1.005, SIX_TWO, 6, "  1.00"},
    {"whole_half_to_even", 2.5, TWO_ZEROS, 2, "02"},
    {"whole_half_up_to_even", 3.5, TWO_ZEROS, 2, "04"},
    {"zero_filled_zero", 0.0, TWO_ZEROS, 2, "00"},
    {"zero_filled_after_the_sign", -5.0, {.width = 3, .decimals = 0, .zero_filled = true}, 3, "-05"},
    {"zero_filled_negative_fills_nothing", -5.0, TWO_ZEROS, 2, "-5"},
    {"smallest_subnormal", SMALLEST, SIX_TWO, 6, "  0.00"},
    {"negative_subnormal", -SMALLEST, SIX_TWO, 6, " -0.00"},
    {"below_two_to_minus_sixty", 0x1p-61, ONE_DECIMAL, 6, "0.0"},
    {"one_decimal", 2.25, ONE_DECIMAL, 6, "2.2"},
    {"whole_beyond_two_to_fifty_three", 0x1p60, {.width = 0, .decimals = 0, .zero_filled = false}, 20,
     "1152921504606846976"},
    {"too_wide_for_64_bits", 1e18, SIX_TWO, 30, "------------------------------"},
    {"not_a_number", NAN_, SIX_TWO, 6, "------"},
    {"infinite", INF, SIX_TWO, 6, "------"},
    {"negative_infinite", -INF, SIX_TWO, 6, "------"},
    {"no_room", 1.0, SIX_TWO, 0, ""},
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.label; }

class Number : public ::testing::TestWithParam<NumberCase> {};

TEST_P(Number, ShowsItsText) {
    const NumberCase& c = GetParam();
    GuardedLine guarded(c.room);
    frame::append(guarded.line, c.number, c.figures);
    // The text may be read only after finish(). For a room of 0 it must be empty, with the guards
    // intact from index 1.
    frame::finish(guarded.line);
    EXPECT_EQ(guarded.text(), c.shows);
    EXPECT_TRUE(guarded.guard_intact());
}

INSTANTIATE_TEST_SUITE_P(Cases, Number, ::testing::ValuesIn(number_cases),
                         [](const auto& info) { return std::string(info.param.label); });

struct IntegerCase {
    const char* label;
    SINT32 number;
    UINT32 room;
    const char* shows;
};

// The smallest SINT32 has no positive counterpart in 32 bits, so it tests how the sign is split
// off. It takes 11 characters, and a room of 10 is one too few.
const IntegerCase integer_cases[] = {
    {"zero", 0, 3, "000"},
    {"one_figure", 7, 3, "007"},
    {"widest", 999, 3, "999"},
    {"negative", -5, 3, "-05"},
    {"widest_negative", -99, 3, "-99"},
    {"too_wide", 1000, 3, "---"},
    {"most_negative", std::numeric_limits<SINT32>::min(), 11, "-2147483648"},
    {"most_negative_too_wide", std::numeric_limits<SINT32>::min(), 10, "----------"},
};

void PrintTo(const IntegerCase& c, std::ostream* os) { *os << c.label; }

class Integer : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(Integer, ShowsItsText) {
    const IntegerCase& c = GetParam();
    GuardedLine guarded(c.room);
    frame::append(guarded.line, c.number, {.width = 3, .decimals = 0, .zero_filled = true});
    frame::finish(guarded.line);
    EXPECT_EQ(guarded.text(), c.shows);
    EXPECT_TRUE(guarded.guard_intact());
}

INSTANTIATE_TEST_SUITE_P(Cases, Integer, ::testing::ValuesIn(integer_cases),
                         [](const auto& info) { return std::string(info.param.label); });

// Nine digits do not fit a room of 8. The ":" would fit by itself, but a line that has failed once
// takes nothing more, and finish() fills the whole room with dashes.
TEST(TextLine, PiecesAfterOneThatDidNotFitStayOut) {
    GuardedLine guarded(8);
    frame::append(guarded.line, 123456789.0, TWO_ZEROS);
    frame::append(guarded.line, ":");
    EXPECT_FALSE(guarded.line.fits);
    frame::finish(guarded.line);
    EXPECT_EQ(guarded.text(), "--------");
}

// The zeroed string claims 6 characters but has no buffer, so each call must cope with a line that
// has nowhere to write.
TEST(TextLine, WithoutABufferWritesNothing) {
    ELEMENT_STRING string{};
    string.chars = 6;
    frame::TextLine line = frame::text_line(string);
    frame::append(line, "x");
    frame::append(line, 1.0, SIX_TWO);
    frame::finish(line);
    EXPECT_FALSE(line.fits);
}

// Against the C library's formatted printing over many magnitudes, both signs and the
// exact halves of every hundredth near them; both builds must agree with it.
TEST(TextLine, SameAsFormattedPrinting) {
    const struct {
        const char* format;
        frame::Figures figures;
    } layouts[] = {{"%6.2f", SIX_TWO}, {"%8.2f", {.width = 8, .decimals = 2, .zero_filled = false}},
                   {"%02.0f", TWO_ZEROS}, {"%2.0f", {.width = 2, .decimals = 0, .zero_filled = false}},
                   {"%.1f", ONE_DECIMAL}};
    for (const auto& layout : layouts) {
        // Odd eighths are exact halves of a hundredth, and their nextafter neighbours lie just
        // beside the tie. In the ldexp term i / 800 is an integer division, giving powers of two
        // from -50 to 50.
        for (int i = -40000; i <= 40000; ++i) {
            for (const double number : {i / 8.0, i / 400.0, i * 0.01, i * 2.5, std::ldexp(1.0 + i * 1e-5, i / 800),
                                        std::nextafter(i / 8.0, INF), std::nextafter(i / 8.0, -INF)}) {
                char expected[64];
                std::snprintf(expected, sizeof expected, layout.format, number);
                GuardedLine guarded(30);
                frame::append(guarded.line, number, layout.figures);
                frame::finish(guarded.line);
                // Asserted, so that a systematic difference stops at its first number instead of
                // reporting up to 2.8 million.
                ASSERT_EQ(guarded.text(), expected) << layout.format << " " << number;
            }
        }
    }
}

}  // namespace
