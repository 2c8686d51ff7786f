#include "host/formats/json_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace panelhost::formats {
namespace {

const char* const document =
    "{\n"
    "  \"a\": {\"b\": [1,\n"
    "    {\"c\": \"x,]}\\\" {\"}, [], {}],\n"
    "  \"d/e~f\": true},\n"
    "  \"g\": 1,\n"
    "  \"g\":\n"
    "    null,\n"
    "  \"\\u0068\": [\n"
    "    [\n"
    "      2.5e1]]\n"
    "}\n";

struct LineCase {
    const char* pointer;
    int line;
};

const LineCase line_cases[] = {
    {"", 1},
    {"/a", 2},
    {"/a/b", 2},
    {"/a/b/0", 2},
    {"/a/b/1", 3},
    {"/a/b/1/c", 3},
    {"/a/b/2", 3},
    {"/a/b/3", 3},
    {"/a/d~1e~0f", 4},
    {"/g", 7},  // the later of two, as the parser keeps it
    {"/h", 8},
    {"/h/0", 9},
    {"/h/0/0", 10},
    {"/a/b/4", 0},
    {"/z", 0},
};

TEST(JsonValueLine, FindsTheLineWhereEachValueBegins) {
    for (const LineCase& c : line_cases) EXPECT_EQ(json_value_line(document, c.pointer), c.line) << c.pointer;
}

TEST(JsonElementLines, GivesTheLineOfEachElement) {
    EXPECT_EQ(json_element_lines(document, "/a/b"), (std::vector<int>{2, 3, 3, 3}));
    EXPECT_EQ(json_element_lines(document, "/h/0"), (std::vector<int>{10}));
    EXPECT_TRUE(json_element_lines(document, "/a/b/3").empty()) << "an empty object";
    EXPECT_TRUE(json_element_lines(document, "/g").empty()) << "not an array";
    EXPECT_TRUE(json_element_lines(document, "/z").empty()) << "no value";
}

TEST(JsonValueLine, StepsOverDeepNestingWithoutDeepCalls) {
    std::string deep = "[" + std::string(100000, '[') + std::string(100000, ']') + ",\n7]";
    EXPECT_EQ(json_value_line(deep, "/1"), 2);
}

}  // namespace
}  // namespace panelhost::formats
