// Each eval command on the host's test gauges, read back from its result lines.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/cli/eval_script.h"

namespace panelhost::cli {
namespace {

using Json = nlohmann::json;

// Serves as the single search folder for scripts, and is quoted in the error expected for a module
// that is not found.
const std::filesystem::path MODULE_FOLDER = std::filesystem::path(TEST_GAUGES_MODULE).parent_path();

ScriptOutcome outcome_of(const std::vector<std::string>& lines) {
    std::string script = R"({"command": "load", "module": ")" + std::string(TEST_GAUGES_MODULE) + "\"}\n";
    for (const std::string& line : lines) script += line + "\n";
    std::istringstream in(script);
    const std::filesystem::path search[] = {MODULE_FOLDER};
    // The script is read from the stream; the name given here is what error messages start with,
    // as in "commands.jsonl:3: ".
    return run_eval_script(in, "commands.jsonl", search);
}

// Json::parse throws on malformed text, so this also checks that each result line is a complete
// JSON value.
std::vector<Json> results_of(const ScriptOutcome& outcome) {
    std::vector<Json> results;
    for (const std::string& line : outcome.lines) results.push_back(Json::parse(line));
    return results;
}

// For scripts that should succeed. It uses EXPECT because ASSERT cannot be used in a function that
// returns a value; a failed script therefore still returns its results so far, and callers that
// index far in check the size first.
std::vector<Json> run(const std::vector<std::string>& lines) {
    const ScriptOutcome outcome = outcome_of(lines);
    EXPECT_EQ(outcome.exit_code, 0) << outcome.message;
    return results_of(outcome);
}

// The slider's y callback doubles its token: 1e308 doubled is past the doubles.
TEST(EvalCommands, AReportNamesValuesPastTheDoublesAndHoldsTheirOffsets) {
    const auto results = run({
        R"({"command": "place", "gauge": "Elements", "id": "e"})",
        R"({"command": "tokens", "set": {"112": 1e308}})",
        R"({"command": "update"})",
        R"({"command": "report", "id": "e"})",
    });
    const Json& slider = results.back()["placements"][0]["elements"][4];
    // Makes sure index 4 is still the slider before its values are read.
    ASSERT_EQ(slider["row"], "1.4");
    // JSON has no number for infinity, so the report writes it as a string. The largest double is
    // about 1.8e308, and the callback makes 2e308.
    EXPECT_EQ(slider["values"], Json::parse(R"([1e308, "infinity"])"));
    // Both the finite 1e308 and the infinite value end at the same limit of 1000000.
    EXPECT_EQ(slider["shows"]["offset"], Json::parse("[1000000.0, 1000000.0]"));
}

TEST(EvalCommands, MouseActionsSendEventsThatTheNextReportLists) {
    const auto results = run({
        R"({"command": "place", "gauge": "Mouse", "id": "m", "position": [5, 5], "size": [80, 40]})",
        R"({"command": "update", "count": 2})",
        R"({"command": "mouse", "id": "m", "action": "hover", "at": [20, 10]})",
        R"({"command": "mouse", "id": "m", "action": "press", "at": [20, 10]})",
        R"({"command": "mouse", "id": "m", "action": "repeat", "at": [20, 10]})",
        R"({"command": "mouse", "id": "m", "action": "drag", "at": [22, 10]})",
        R"({"command": "mouse", "id": "m", "action": "release", "at": [20, 10]})",
        R"({"command": "report"})",
        R"({"command": "report"})",
    });
    // One result for the load and one for each of the nine lines, so the numbers below follow the
    // script's order.
    ASSERT_EQ(results.size(), 10u);
    EXPECT_EQ(results[1]["box"], Json::parse("[5, 5, 80, 40]"));
    EXPECT_EQ(results[3]["cursor"], 2);
    EXPECT_EQ(results[3]["help"], 0x1234);
    EXPECT_EQ(results[4]["event"], 0x11100);
    EXPECT_EQ(results[4]["flags"], 0x20000000);
    EXPECT_EQ(results[4]["point"], Json::parse("[10, 5]"));
    // The repeat carries the press flag 0x20000000 with 0x00200000 added.
    EXPECT_EQ(results[5]["flags"], 0x20200000);
    EXPECT_TRUE(results[6]["record"].is_null()) << "the area asks for no drags";
    const Json& events = results[8]["key_events"];
    // Five mouse actions leave only two events: hovering and the refused drag are among those that
    // send none.
    ASSERT_EQ(events.size(), 2u);
    // The time is 2/18 s, since the two updates before the press advance the clock by 1/18 s each.
    // Event 69888 is the 0x11100 that the press returned.
    EXPECT_EQ(events[0], Json::parse(R"({"time_s": 0.1111111111111111, "event": 69888, "event_name": null, "value": 0, "placement": "m"})"));
    EXPECT_EQ(results[9]["key_events"], Json::array()) << "only events since the last report";
}

TEST(EvalCommands, FailuresTokensAndKillShowInTheReport) {
    const auto results = run({
        R"({"command": "place", "gauge": "Elements", "id": "e"})",
        R"({"command": "tokens", "integer": [114], "set": {"114": 50.9, "111": -1}})",
        R"({"command": "failure", "key": 3, "on": true})",
        R"({"command": "update"})",
        R"({"command": "report", "id": "e"})",
        R"({"command": "failure", "key": 3, "on": false})",
        R"({"command": "kill", "id": "e"})",
        R"({"command": "report"})",
    });
    ASSERT_EQ(results.size(), 9u);
    // The reply to a failure command lists the keys that are on after it, so switching key 3 off
    // below gives an empty list.
    EXPECT_EQ(results[3]["failures_on"], Json::parse("[3]"));
    const Json& rows = results[5]["placements"][0]["elements"];
    EXPECT_EQ(rows[3]["shows"], Json::parse(R"({"frame": null})"));
    EXPECT_EQ(rows[3]["visible"], false);
    // Token 114 was set to 50.9 after being declared an integer; rounding would have given 51.
    EXPECT_EQ(rows[6]["values"], Json::parse("[50.0]")) << "an integer token keeps the value cut toward zero";
    // The angle is still worked out and reported for a row that a failure hides.
    EXPECT_EQ(rows[6]["shows"]["angle_deg"], 45.0);
    EXPECT_EQ(rows[6]["visible"], false) << "failure 3 hides row 1.6";
    EXPECT_EQ(results[6]["failures_on"], Json::array());
    // A report without an id covers the placements that are left, and the only one was killed.
    EXPECT_EQ(results[8]["placements"], Json::array());
}

TEST(EvalCommands, TheReportListsTheSoundsStarted) {
    const auto results = run({
        R"({"command": "place", "gauge": "Sound", "id": "s"})",
        R"({"command": "tokens", "set": {"120": 1}})",
        R"({"command": "update"})",
        R"({"command": "report"})",
    });
    ASSERT_EQ(results.size(), 5u);
    // The token is set before the single update, so the sound is stamped 1/18 s.
    EXPECT_EQ(results[4]["sounds"], Json::parse(R"([{"time_s": 0.05555555555555555, "resource": 60}])"));
}

std::string upper(std::string text) {
    // std::toupper is undefined for negative values other than EOF, and char may be signed, hence
    // the cast to unsigned char first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

const std::string MODULE_NAME = std::filesystem::path(TEST_GAUGES_MODULE).stem().string();

struct NamedLoad {
    const char* name;
    std::string module;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NamedLoad. Without it a failure would print the raw bytes of the struct.
void PrintTo(const NamedLoad& load, std::ostream* out) { *out << load.name; }

class LoadByName : public ::testing::TestWithParam<NamedLoad> {};

TEST_P(LoadByName, FindsTheModuleInTheSearchFolders) {
    // This is a second load in the same script, after the load by full path that outcome_of adds;
    // the test compares the replies to both.
    const auto results = run({Json{{"command", "load"}, {"module", GetParam().module}}.dump()});
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1]["module"], MODULE_NAME) << "the module already loaded from its file";
    EXPECT_EQ(results[1]["gauges"], results[0]["gauges"]);
}

// The last argument turns each name into part of a test name, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Names, LoadByName,
                         ::testing::Values(NamedLoad{"its_name", MODULE_NAME},
                                           NamedLoad{"its_name_in_capitals", upper(MODULE_NAME)},
                                           NamedLoad{"its_file_name", MODULE_NAME + ".so"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FailingLine {
    const char* name;
    std::string line;     // run after the load and an update, as line 3
    std::string message;  // how the error starts
};
void PrintTo(const FailingLine& failing, std::ostream* out) { *out << failing.name; }

class FailingLines : public ::testing::TestWithParam<FailingLine> {};

TEST_P(FailingLines, RefuseTheLineAfterTheResultsOfTheLinesBeforeIt) {
    const ScriptOutcome outcome =
        outcome_of({R"({"command": "update"})", GetParam().line, R"({"command": "update"})"});
    EXPECT_EQ(outcome.exit_code, 2);
    EXPECT_TRUE(outcome.message.starts_with("commands.jsonl:3: " + GetParam().message)) << outcome.message;
    const auto results = results_of(outcome);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0]["command"], "load");
    // Exact equality works because the number is written with enough digits to read back as the
    // same double.
    EXPECT_EQ(results[1]["time_s"], 1.0 / 18);
    EXPECT_EQ(results[2]["line"], 3);
    // The result line holds the message without the script name and line number. value() falls
    // back to an empty text, so a missing field fails the comparison instead of throwing.
    EXPECT_EQ("commands.jsonl:3: " + results[2].value("error", ""), outcome.message);
}

// A near miss gets a suggestion, such as "cout" for count, while "action" resembles no field of
// report and gets only the list of fields. The last case shows that ".so" is added to a bare
// module name before the search.
INSTANTIATE_TEST_SUITE_P(
    Lines, FailingLines,
    ::testing::Values(
        FailingLine{"a_misspelt_field", R"({"command": "update", "cout": 18})",
                    R"(unknown field "cout" of update (did you mean 'count'?); its fields: count)"},
        FailingLine{"a_field_of_another_command", R"({"command": "report", "action": "press"})",
                    R"(unknown field "action" of report; its fields: id)"},
        FailingLine{"a_misspelt_field_beside_good_ones",
                    R"({"command": "failure", "key": 3, "on": true, "of": false})",
                    R"(unknown field "of" of failure (did you mean 'on'?); its fields: key, on)"},
        FailingLine{"a_misspelt_command", R"({"command": "updte"})",
                    R"(unknown command "updte" (did you mean 'update'?))"},
        FailingLine{"a_module_by_a_name_nowhere", R"({"command": "load", "module": "no_such_gauges"})",
                    "no module file \"no_such_gauges.so\" in \"" + MODULE_FOLDER.string() + "\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace panelhost::cli
