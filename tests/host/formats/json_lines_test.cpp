/*
 * Checks how places in a JSON text are turned into line numbers, both for values found by a JSON
 * pointer and for faults met while parsing. One shared text serves the pointer lookups and the
 * parser, so that both can be held to the same choice where a key occurs twice.
 */
#include "host/formats/json_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/host/formats/format_error_assertions.h"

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
    {"", 1},       {"/a", 2},     {"/a/b", 2},       {"/a/b/0", 2}, {"/a/b/1", 3}, {"/a/b/1/c", 3},
    {"/a/b/2", 3}, {"/a/b/3", 3}, {"/a/d~1e~0f", 4}, {"/g", 7},  // the later of two, as the parser keeps it
    {"/h", 8},     {"/h/0", 9},   {"/h/0/0", 10},    {"/a/b/4", 0}, {"/z", 0},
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

const FaultCase fault_cases[] = {
    {"fault on a later line", "[1,\n 2,\n x]", 3, "column 2: syntax error"},
    {"end of input after the last newline", "{\n  \"a\": 1\n", 3, "unexpected end of input"},
    {"a newline inside a text belongs to its line", "[\"ab\ncd\"]", 1, "control character"},
    {"empty text", "", 1, "unexpected end of input"},
    {"a number out of range", "[\n1e999]", 2, "number overflow parsing '1e999'"},
    {"a number out of range after the same digits in a text", "[\"1e400\",\n\n -1e400]", 3, "number overflow"},
};

TEST(ParseJson, FaultsNameTheLineAndTheReasonWithoutTheLibrarysPrefix) {
    expect_faults(fault_cases, "d.json", parse_json);
    for (const FaultCase& c : fault_cases) {
        const auto error = format_error_of([&] { parse_json(c.text, "d.json"); });
        ASSERT_TRUE(error) << c.label;
        EXPECT_EQ(error->message().find("json.exception"), std::string::npos) << c.label << ": " << error->what();
    }
    // Of the two "g" values, 1 and null, the parser keeps the later, which the "/g" pointer case
    // relies on.
    EXPECT_EQ(parse_json(document, "d.json")["g"], nullptr);
}

TEST(ParseJson, ANulByteIsAFaultNotTheEndOfTheInput) {
    using namespace std::string_literals;
    // The s suffix keeps the bytes after the NUL; made from a plain C string, the text would end
    // before it and parse without a fault.
    const std::string text = "{\"a\": 1}\n\0garbage"s;
    EXPECT_TRUE(throws_format_error([&] { parse_json(text, "d.json"); }, "d.json", 2, "a NUL byte"));
}

}  // namespace
}  // namespace panelhost::formats
