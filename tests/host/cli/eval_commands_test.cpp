// Each eval command on the host's test gauges, read back from its result lines.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/cli/eval_script.h"

namespace panelhost::cli {
namespace {

using Json = nlohmann::json;

std::vector<Json> run(const std::vector<std::string>& lines) {
    std::string script = R"({"command": "load", "module": ")" + std::string(TEST_GAUGES_MODULE) + "\"}\n";
    for (const std::string& line : lines) script += line + "\n";
    std::istringstream in(script);
    const ScriptOutcome outcome = run_eval_script(in, "commands.jsonl");
    EXPECT_EQ(outcome.exit_code, 0) << outcome.message;
    std::vector<Json> results;
    for (const std::string& line : outcome.lines) results.push_back(Json::parse(line));
    return results;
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
    ASSERT_EQ(slider["row"], "1.4");
    EXPECT_EQ(slider["values"], Json::parse(R"([1e308, "infinity"])"));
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
    ASSERT_EQ(results.size(), 10u);
    EXPECT_EQ(results[1]["box"], Json::parse("[5, 5, 80, 40]"));
    EXPECT_EQ(results[3]["cursor"], 2);
    EXPECT_EQ(results[3]["help"], 0x1234);
    EXPECT_EQ(results[4]["event"], 0x11100);
    EXPECT_EQ(results[4]["flags"], 0x20000000);
    EXPECT_EQ(results[4]["point"], Json::parse("[10, 5]"));
    EXPECT_EQ(results[5]["flags"], 0x20200000);
    EXPECT_TRUE(results[6]["record"].is_null()) << "the area asks for no drags";
    const Json& events = results[8]["key_events"];
    ASSERT_EQ(events.size(), 2u);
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
    EXPECT_EQ(results[3]["failures_on"], Json::parse("[3]"));
    const Json& rows = results[5]["placements"][0]["elements"];
    EXPECT_EQ(rows[3]["shows"], Json::parse(R"({"frame": null})"));
    EXPECT_EQ(rows[3]["visible"], false);
    EXPECT_EQ(rows[6]["values"], Json::parse("[50.0]")) << "an integer token keeps the value cut toward zero";
    EXPECT_EQ(rows[6]["shows"]["angle_deg"], 45.0);
    EXPECT_EQ(rows[6]["visible"], false) << "failure 3 hides row 1.6";
    EXPECT_EQ(results[6]["failures_on"], Json::array());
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
    EXPECT_EQ(results[4]["sounds"], Json::parse(R"([{"time_s": 0.05555555555555555, "resource": 60}])"));
}

}  // namespace
}  // namespace panelhost::cli
