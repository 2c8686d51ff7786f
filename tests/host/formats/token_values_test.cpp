/*
 * Checks how a single set of token values is read, either from a JSON object or from a track file
 * sampled at time 0. parse_token_object is tested on text, and read_token_values on files, where
 * the extension picks the format. Names, numbers and the :int mark must lead to the same tokens
 * and kinds in both forms.
 */
#include "host/formats/token_values.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/host/formats/format_error_assertions.h"

namespace panelhost::formats {
namespace {

namespace fs = std::filesystem;

TEST(TokenObject, NamesGiveTheSameValuesAsNumbers) {
    const std::vector<TokenValue> by_name =
        parse_token_object(R"({"indicated_airspeed": 100, "heading_failed": 1, "oil_temperature_engine3": 600})", "t.json");
    std::vector<TokenValue> by_number = parse_token_object(R"({"61": 100, "282:int": 1, "494": 600})", "t.json");
    ASSERT_EQ(by_name.size(), by_number.size());
    for (std::size_t i = 0; i < by_name.size(); ++i) {
        // The two lists are matched by token, since names and numbers may come out of the parser
        // in different orders.
        const auto same = std::ranges::find(by_number, by_name[i].token, &TokenValue::token);
        // Without this stop, a token missing from the second list would make the next lines
        // dereference the end iterator.
        ASSERT_NE(same, by_number.end()) << by_name[i].token;
        EXPECT_EQ(by_name[i].kind, same->kind) << by_name[i].token;
        EXPECT_EQ(by_name[i].value, same->value) << by_name[i].token;
    }
}

TEST(TokenObject, GivesEachNamedTokenItsValueAndKind) {
    std::vector<TokenValue> values = parse_token_object(R"({"61": 100, "282:int": 1, "7": -2.5})", "t.json");
    // Sorting by token gives 7, 61, 282, so the checks below do not depend on the order the parser
    // returns.
    std::ranges::sort(values, {}, &TokenValue::token);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].token, 7);
    EXPECT_EQ(values[0].kind, TokenKind::number);
    EXPECT_EQ(values[0].value, -2.5);
    EXPECT_EQ(values[1].token, 61);
    EXPECT_EQ(values[1].value, 100);
    EXPECT_EQ(values[2].token, 282);
    EXPECT_EQ(values[2].kind, TokenKind::integer);
    EXPECT_EQ(values[2].value, 1);
    EXPECT_TRUE(parse_token_object("{}", "t.json").empty());
}

// A bad name is reported at the line of the key and a bad value at the line of the value, as with
// null on the line after its key. The offending value is quoted as JSON, so a text keeps its
// quotation marks.
const FaultCase bad_object_cases[] = {
    {"not JSON", "{\n  \"900\": 1,\n  oops\n}\n", 3, "syntax error"},
    {"empty file", "", 1, "unexpected end of input"},
    {"number too large", "{\"900\": 1e999}", 1, "number overflow"},
    {"not an object", "[\n900]", 1, "expected an object of token names and values"},
    {"unknown name", "{\n\n\"airspeed\": 1}", 3, "unknown token name 'airspeed' (did you mean 'indicated_airspeed'"},
    {"token zero", "{\"0\": 1}", 1, "expected a token number, '<number>:int' or a token name, got '0'"},
    {"unknown mark", "{\"900\": 1,\n\"61:float\": 2}", 2, "got '61:float'"},
    {"name with a slash", "{\"900\": 1,\n\n\"a/b\": 2}", 3, "unknown token name 'a/b'"},
    {"value a text", "{\n  \"900\": \"fast\"\n}\n", 2, "token 900: expected a number, got \"fast\""},
    {"value null", "{\"282:int\":\nnull}", 2, "token 282:int: expected a number, got null"},
};

TEST(TokenObject, BadObjectsNameTheLine) { expect_faults(bad_object_cases, "t.json", parse_token_object); }

// One folder per test process, since ctest runs the tests side by side.
class TokenValueFiles : public ::testing::Test {
protected:
    // folder_ has its value by now, because members are initialised before the constructor's body
    // runs.
    TokenValueFiles() { fs::create_directories(folder_); }
    ~TokenValueFiles() override { fs::remove_all(folder_); }

    fs::path write(const std::string& name, const std::string& text) const {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    const fs::path folder_ = fs::temp_directory_path() / ("formats_token_values_" + std::to_string(::getpid()));
};

TEST_F(TokenValueFiles, JsonFileIsAnObjectAndAnyOtherATrackFileAtTimeZero) {
    const std::vector<TokenValue> object = read_token_values(write("cruise.json", R"({"61": 120})"));
    ASSERT_EQ(object.size(), 1u);
    EXPECT_EQ(object[0].value, 120);

    // Time 0 lies halfway between the rows at -2 and 2 s, so token 61 gives 100 and token 65 gives
    // 4.
    const std::vector<TokenValue> tracks = read_token_values(write("climb.csv", "time_s,61,65:int\n-2,0,0\n2,200,8\n"));
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(tracks[0].value, 100) << "halfway between the key frames around time 0";
    EXPECT_EQ(tracks[1].kind, TokenKind::integer);
    EXPECT_EQ(tracks[1].value, 4);

    // The extension decides, not the content: CSV text in a .json file fails as JSON on its first
    // line.
    const fs::path csv_named_json = write("tracks.json", "time_s,61\n0,1\n");
    EXPECT_TRUE(
        throws_format_error([&] { read_token_values(csv_named_json); }, csv_named_json.string(), 1, "syntax error"));
}

TEST_F(TokenValueFiles, FileThatCannotBeReadIsNamed) {
    const fs::path missing = folder_ / "none.csv";
    EXPECT_TRUE(throws_format_error([&] { read_token_values(missing); }, missing.string(), 0, "cannot open the file"));
}

}  // namespace
}  // namespace panelhost::formats
