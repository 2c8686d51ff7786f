/*
 * Checks how a number is picked out of a gauge's parameter text. parameter_find returns a pointer
 * into the text at the first occurrence of a key, or null if a '#', '/' or apostrophe stands
 * before it; the caller steps past the key and hands the rest to parameter_number, which reads a
 * signed integer and stops at the limits of int.
 */
#include "frame/parameter_find.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct KeyCase {
    const char* label;
    const char* text;
    const char* key;
    std::optional<int> position;  // where the key is found, or none
};

const KeyCase key_cases[] = {
    {"key at the start", "s1", "s", 0},
    {"hash before the key", "#s1", "s", std::nullopt},
    {"slash before the key", "/ s1", "s", std::nullopt},
    {"apostrophe before the key", "x's1", "s", std::nullopt},
    {"comment after the key", "s1 #", "s", 0},
    {"case counts", "S1", "s", std::nullopt},
    {"first occurrence only", "2 3", "2", 0},
    {"key inside a longer number", "12", "1", 0},
    {"key after other text", "12", "2", 1},
    {"later occurrence behind a comment", "a/s", "s", std::nullopt},
    {"empty text", "", "s", std::nullopt},
    {"key with nothing after it", "s", "s", 0},
    {"space as key", "t N700 f", " ", 1},
    {"absent key", "tN700", "f", std::nullopt},
};

TEST(ParameterFind, FindsTheFirstOccurrenceUnlessACommentComesFirst) {
    for (const KeyCase& c : key_cases) {
        const char* found = parameter_find(c.text, c.key);
        // This asks whether a position is given, not whether it is nonzero; 0 is a real position,
        // that of a key at the very start.
        if (c.position) {
            ASSERT_NE(found, nullptr) << c.label;
            EXPECT_EQ(found - c.text, *c.position) << c.label;
        } else {
            EXPECT_EQ(found, nullptr) << c.label;
        }
    }
}

TEST(ParameterFind, MissingTextHasNoKeys) { EXPECT_EQ(parameter_find(nullptr, "1"), nullptr); }

struct NumberCase {
    const char* label;
    const char* text;
    int number;
};

// 4294967297 is 2 to the power 32 plus 1, so a reader that wrapped around would return 1, not the
// limit. The lowest int is written as a subtraction because 2147483648 alone does not fit in an
// int.
const NumberCase number_cases[] = {
    {"digits", "1", 1},
    {"nothing after the key", "", 0},
    {"leading blanks", " \t 255g0", 255},
    {"sign", "-1", -1},
    {"plus sign", "+7x", 7},
    {"letter first", "=1", 0},
    {"sign without digits", "-", 0},
    {"beyond the range stops at the limit", "4294967297", 2147483647},
    {"far below the range stops at the limit", "-99999999999999999999", -2147483647 - 1},
};

TEST(ParameterNumber, ReadsAsTheLibraryDoesAndStopsAtTheLimits) {
    for (const NumberCase& c : number_cases) EXPECT_EQ(parameter_number(c.text), c.number) << c.label;
    EXPECT_EQ(parameter_number(parameter_find("s1", "s") + 1), 1);
}

}  // namespace
