#include "frame/parameter_find.h"

#include <gtest/gtest.h>

#include <cstdlib>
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
        if (c.position) {
            ASSERT_NE(found, nullptr) << c.label;
            EXPECT_EQ(found - c.text, *c.position) << c.label;
        } else {
            EXPECT_EQ(found, nullptr) << c.label;
        }
    }
}

TEST(ParameterFind, MissingTextHasNoKeys) { EXPECT_EQ(parameter_find(nullptr, "1"), nullptr); }

TEST(ParameterFind, NumberAfterTheKeyReadsAsCallersReadIt) {
    EXPECT_EQ(std::atoi(parameter_find("s1", "s") + 1), 1);
    EXPECT_EQ(std::atoi(parameter_find("s", "s") + 1), 0);
    EXPECT_EQ(std::atoi(parameter_find("r 255g0", "r") + 1), 255);
}

}  // namespace
