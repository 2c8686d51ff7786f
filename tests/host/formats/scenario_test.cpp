/*
 * Checks how a scenario in JSON becomes a Scenario that can be sampled, and how its faults are
 * reported. Well-formed documents go through parse_scenario as text, or through read_scenario when
 * a track file has to be found on disk; the tests then look at the parsed fields and at what
 * values_at and actions_due return. Faulty documents must throw a format error that gives the
 * file, the line and an expected piece of the message. The disk tests share a fixture that makes a
 * temporary folder with a runs subfolder and puts the working folder back afterwards.
 */
#include "host/formats/scenario.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/host/formats/format_error_assertions.h"

namespace panelhost::formats {
namespace {

namespace fs = std::filesystem;

// A folder of its own per test, for scenarios that name a track file.
class ScenarioFiles : public ::testing::Test {
protected:
    // The folder name joins the test's name and the process id, for example
    // formats_UnreadableTrackFileIsNamed_4711, so tests run side by side in separate processes do
    // not write into each other's files.
    void SetUp() override {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ =
            fs::temp_directory_path() / ("formats_" + std::string(test->name()) + "_" + std::to_string(::getpid()));
        fs::create_directories(folder_ / "runs");
        // Kept because the working folder belongs to the whole process: a test that changes it
        // would otherwise pass the change on to the tests after it.
        working_folder_ = fs::current_path();
    }
    void TearDown() override {
        // Leave the folder before deleting it. In the other order the process could be left in a
        // directory that no longer exists, where relative paths stop resolving. GoogleTest calls
        // TearDown after a failed ASSERT too, so the working folder is restored in that case as
        // well.
        fs::current_path(working_folder_);
        fs::remove_all(folder_);
    }

    // The name is taken relative to folder_ and may begin with runs/, which SetUp has made;
    // opening a file for writing creates no directories.
    fs::path write(const std::string& name, const std::string& text) const {
        fs::path path = folder_ / name;
        // The unnamed stream dies at the end of this statement, which flushes and closes the file
        // before a test reads it. Binary mode keeps line ends as given, and a file already there
        // is overwritten.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    fs::path folder_;
    fs::path working_folder_;
};

// The document lists its actions at 5, 1.5, 1.5, 2, 1.5 and 20 s, so file order and time order
// differ and three actions share one time.
TEST_F(ScenarioFiles, ReadsTracksMappingsAndActionsInTimeOrder) {
    write("runs/climb.csv", "time_s,614,755:int\n0,0,28\n10,100,\n");
    fs::path json = write("runs/climb.json", R"({
      "tracks": "climb.csv",
      "duration_s": 20,
      "placements": {"switch": {"window": 0, "gauge": 4}},
      "events": [
        {"event": "0x100aa", "token": 783, "operation": "set"},
        {"event": 66243, "token": 362, "operation": "add", "value": -1638},
        {"event": "0X1021F", "token": 331, "operation": "toggle"}
      ],
      "actions": [
        {"time_s": 5, "failure_on": 21},
        {"time_s": 1.5, "press": {"placement": "switch", "x": 15, "y": 18}},
        {"time_s": 1.5, "drag": {"window": 1, "gauge": 2, "x": -3, "y": 40}},
        {"time_s": 2, "release": {"placement": "switch", "x": 15, "y": 18}},
        {"time_s": 1.5, "repeat": {"placement": "switch", "x": 0, "y": 0}},
        {"time_s": 20, "failure_off": 21}
      ]
    })");
    fs::current_path(folder_);  // the track path starts from the scenario's folder, not here
    // The track file lies in runs beside the JSON file, and folder_ itself holds no climb.csv, so
    // a lookup from the working folder would throw here.
    Scenario scenario = read_scenario(json);

    EXPECT_EQ(scenario.duration_s, 20);
    EXPECT_EQ(scenario.updates_per_s, default_updates_per_s);
    std::vector<TokenValue> values = scenario.values_at(5);
    // Token 614 runs from 0 at 0 s to 100 at 10 s, which gives 50 at 5 s. Token 755 has its only
    // key frame at 0 s, yet still counts as the second value. The ASSERT stops the test before a
    // short list is indexed.
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].token, 614);
    EXPECT_DOUBLE_EQ(values[0].value, 50);
    EXPECT_EQ(values[1].kind, TokenKind::integer);

    ASSERT_EQ(scenario.event_mappings.size(), 3u);
    const EventMapping& trim = scenario.event_mappings[0];
    // An event may be a JSON number or a hex string; the third mapping shows that the prefix 0X
    // and upper-case digits are accepted too.
    EXPECT_EQ(trim.event, 0x100aau);
    EXPECT_EQ(trim.token, 783);
    EXPECT_EQ(trim.operation, TokenOperation::set);
    // A value left out stays an empty optional, which is not the same as a value of 0. The
    // comparison with -1638 below fails on an empty one as well.
    EXPECT_FALSE(trim.value);
    const EventMapping& cowl = scenario.event_mappings[1];
    EXPECT_EQ(cowl.event, 66243u);
    EXPECT_EQ(cowl.operation, TokenOperation::add);
    EXPECT_EQ(cowl.value, -1638);
    EXPECT_EQ(scenario.event_mappings[2].event, 0x1021fu);
    EXPECT_EQ(scenario.event_mappings[2].operation, TokenOperation::toggle);

    ASSERT_EQ(scenario.actions.size(), 6u);
    // The sort has to be stable. At 1.5 s the press, drag and repeat keep their order from the
    // file, and the release written between drag and repeat moves behind them to 2 s. The action
    // at 20 s shows that duration_s itself is still an allowed time.
    const double times[] = {1.5, 1.5, 1.5, 2, 5, 20};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(scenario.actions[i].time_s, times[i]) << i;
    // std::get throws when the variant holds another alternative, so an action parsed as the wrong
    // sort ends the test here.
    const auto& press = std::get<MouseAction>(scenario.actions[0].action);
    EXPECT_EQ(press.kind, MouseKind::press);
    // The placement name "switch" has been resolved through the placements object to window 0 and
    // gauge 4. The drag below gives its window and gauge directly instead.
    EXPECT_EQ(press.placement.window, 0);
    EXPECT_EQ(press.placement.gauge, 4);
    EXPECT_EQ(press.x_px, 15);
    EXPECT_EQ(press.y_px, 18);
    // Lines count from 1 at the opening brace of the document. The press is second in the file's
    // list but first after sorting, so the line has to travel with the action.
    EXPECT_EQ(scenario.actions[0].line, 12);
    const auto& drag = std::get<MouseAction>(scenario.actions[1].action);
    EXPECT_EQ(drag.kind, MouseKind::drag);
    EXPECT_EQ(drag.placement.window, 1);
    EXPECT_EQ(drag.placement.gauge, 2);
    // Mouse coordinates may be negative, unlike the window of a placement, which must be 0 or
    // more.
    EXPECT_EQ(drag.x_px, -3);
    EXPECT_EQ(std::get<MouseAction>(scenario.actions[2].action).kind, MouseKind::repeat);
    EXPECT_EQ(std::get<MouseAction>(scenario.actions[3].action).kind, MouseKind::release);
    const auto& failure = std::get<FailureAction>(scenario.actions[4].action);
    EXPECT_EQ(failure.key, 21);
    EXPECT_TRUE(failure.on);
    EXPECT_FALSE(std::get<FailureAction>(scenario.actions[5].action).on);
}

// A round trip: each verb is spliced in as the field name of an action, parsed to a MouseKind and
// turned back into text, so the parser and mouse_kind_name cannot drift apart on these four names.
TEST(Scenario, MouseKindsGoByTheNamesTheScenarioGivesThem) {
    // The loop variable is a std::string because the pieces around it are string literals, and two
    // plain character pointers cannot be joined with +.
    for (const std::string name : {"press", "repeat", "drag", "release"}) {
        const Scenario scenario = parse_scenario(R"({"duration_s": 1, "actions": [{"time_s": 0, ")" + name +
                                                     R"(": {"window": 0, "gauge": 0, "x": 0, "y": 0}}]})",
                                                 "s.json");
        EXPECT_EQ(mouse_kind_name(std::get<MouseAction>(scenario.actions.at(0).action).kind), name);
    }
}

// The first two mappings say the same thing, once by name and once by number, and are compared
// with each other: gear_up must be 0x1021f and gear_handle must be 331.
TEST(Scenario, EventMappingsTakeCatalogueNamesForTheNumbers) {
    const Scenario scenario = parse_scenario(R"({"duration_s": 1, "events": [
        {"event": "gear_up", "token": "gear_handle", "operation": "set", "value": 0},
        {"event": "0x1021f", "token": 331, "operation": "set", "value": 0},
        {"event": "throttle_set", "token": "throttle_lever_engine2", "operation": "set"}]})",
                                             "s.json");
    ASSERT_EQ(scenario.event_mappings.size(), 3u);
    EXPECT_EQ(scenario.event_mappings[0].event, scenario.event_mappings[1].event);
    EXPECT_EQ(scenario.event_mappings[0].token, scenario.event_mappings[1].token);
    EXPECT_EQ(scenario.event_mappings[2].event, 0x100a1u);
    // The engine suffix is part of the name and selects the token, here 163.
    EXPECT_EQ(scenario.event_mappings[2].token, 128 + 35);
}

// Tracks, events and actions may all be absent. Sampling then gives an empty list rather than an
// error, and a duration need not be a whole number.
TEST(Scenario, WithoutTracksSamplesNothing) {
    Scenario scenario = parse_scenario(R"({"duration_s": 1.5, "updates_per_s": 30})", "s.json");
    EXPECT_EQ(scenario.updates_per_s, 30);
    EXPECT_TRUE(scenario.values_at(1).empty());
    EXPECT_TRUE(scenario.actions.empty());
}

// One query to actions_due, for times later than after_s and up to until_s.
struct DueCase {
    const char* label;
    double after_s;
    double until_s;
    std::vector<int> keys;  // failure keys of the actions due, in order
};

// Sorted by time, the actions in the test below have key 1 at 0 s, keys 2 and 3 at 1 s, key 4 at
// 2.5 s and key 5 at 4 s. From 0.5 to 1 therefore gives 2 and 3, and from 1 to 10 gives 4 and 5.
// An action at 0 s needs a start below 0, hence the -1.
const DueCase due_cases[] = {
    {"an action at the start", -1, 0, {1}},
    {"start excluded", 0, 0.5, {}},
    {"end included, equal times in file order", 0.5, 1, {2, 3}},
    {"nothing in between", 1, 2, {}},
    {"several intervals' worth", 1, 10, {4, 5}},
    {"after the last", 4, 100, {}},
};

// With the start left out and the end included, intervals that follow one another cover every
// moment once, so a caller stepping through time neither misses an action on a boundary nor gets
// it twice.
TEST(Scenario, ActionsDueInAnIntervalExcludeItsStartAndIncludeItsEnd) {
    Scenario scenario = parse_scenario(R"({"duration_s": 10, "actions": [
        {"time_s": 4, "failure_on": 5},
        {"time_s": 1, "failure_on": 2},
        {"time_s": 0, "failure_on": 1},
        {"time_s": 1, "failure_off": 3},
        {"time_s": 2.5, "failure_on": 4}]})",
                                       "s.json");
    for (const DueCase& c : due_cases) {
        std::vector<int> keys;
        for (const TimedAction& action : scenario.actions_due(c.after_s, c.until_s)) {
            keys.push_back(std::get<FailureAction>(action.action).key);
        }
        EXPECT_EQ(keys, c.keys) << c.label;
    }
}

// Each row gives a label, the document, the expected line and a piece of the message. A missing
// field, or a wrong number of verbs, is reported at the line where the object begins; an unknown
// field or bad value at its own line. Paths are JSON pointers, so the key a/b appears as a~1b. The
// update bound multiplies two fields: 1e6 s x 18 gives 18000000, blamed on updates_per_s when it
// is given and on duration_s when the default rate applies.
const FaultCase bad_json_cases[] = {
    {"syntax error", "{\n  \"duration_s\": 10,\n  \"actions\": [,]\n}\n", 3, "syntax error while parsing value"},
    {"unterminated document", "{\n  \"duration_s\": 10\n", 3, "unexpected end of input"},
    {"empty file", "", 1, "unexpected end of input"},
    {"number too large", "{\"duration_s\": 1e999}", 1, "number overflow"},
    {"not an object", "[1]", 1, "expected an object"},
    {"missing duration", "{\n  \"updates_per_s\": 5\n}", 1, "missing field 'duration_s'"},
    {"duration not positive", "{\"duration_s\": 0}", 1, "/duration_s: expected a number greater than 0"},
    {"too many updates", "{\"duration_s\": 1e6,\n\"updates_per_s\": 18}", 2,
     "/updates_per_s: expected at most 10000000.0 updates (duration_s x updates_per_s), got 18000000.0"},
    {"too long at the default rate", "{\n\"duration_s\": 555556}", 2, "/duration_s: expected at most 10000000.0 updates"},
    {"update rate too high", "{\"duration_s\": 1, \"updates_per_s\": 1e300}", 1, "/updates_per_s: expected at most"},
    {"update rate a string", "{\"duration_s\": 1,\n\"updates_per_s\": \"18\"}", 2, "/updates_per_s: expected a number"},
    {"misspelt field", "{\"duration_s\": 1,\n\n \"action\": []}", 3, "/action: unknown field"},
    {"tracks not a string", "{\"duration_s\": 1, \"tracks\": 5}", 1, "/tracks: expected a string"},
    {"actions not an array", "{\"duration_s\": 1, \"actions\": {}}", 1, "/actions: expected an array"},
    {"action without time", "{\"duration_s\": 1, \"actions\": [\n {\"failure_on\": 2}]}", 2,
     "/actions/0: missing field 'time_s'"},
    {"action after the end", "{\"duration_s\": 1, \"actions\": [\n {\"time_s\": 1.5, \"failure_on\": 2}]}", 2,
     "/actions/0/time_s: expected a time from 0 to duration_s (1.0)"},
    {"action before the start", "{\"duration_s\": 1, \"actions\": [{\"time_s\": -1, \"failure_on\": 2}]}", 1,
     "/actions/0/time_s: expected a time from 0"},
    {"action without a verb", "{\"duration_s\": 1, \"actions\": [{\"time_s\": 0}]}", 1,
     "/actions/0: expected exactly one of \"press\""},
    {"action with two verbs",
     "{\"duration_s\": 1, \"actions\": [{\"time_s\": 0, \"failure_on\": 2,\n \"failure_off\": 2}]}", 1,
     "/actions/0: expected exactly one of"},
    {"misspelt verb", "{\"duration_s\": 1, \"actions\": [\n\n{\"time_s\": 0,\n \"pres\": {}}]}", 4,
     "/actions/0/pres: unknown field"},
    {"failure key zero", "{\"duration_s\": 1, \"actions\": [{\"time_s\": 0, \"failure_on\": 0}]}", 1,
     "/actions/0/failure_on: expected an integer from 1 to 2147483647"},
    {"mouse point not an integer",
     "{\"duration_s\": 1, \"actions\": [\n{\"time_s\": 0, \"press\": {\"window\": 0, \"gauge\": 1,\n \"x\": 2.5, "
     "\"y\": 3}}]}",
     3, "/actions/0/press/x: expected an integer"},
    {"mouse point missing",
     "{\"duration_s\": 1, \"actions\": [{\"time_s\": 0, \"drag\": {\"window\": 0, \"gauge\": 1, \"x\": 2}}]}", 1,
     "/actions/0/drag: missing field 'y'"},
    {"mouse target missing", "{\"duration_s\": 1, \"actions\": [{\"time_s\": 0, \"press\": {\"x\": 2, \"y\": 3}}]}", 1,
     "/actions/0/press: missing field 'window'"},
    {"unknown placement",
     "{\"duration_s\": 1, \"actions\": [{\"time_s\": 0,\n \"press\": {\n\"placement\": \"knob\", \"x\": 2, \"y\": "
     "3}}]}",
     3, "/actions/0/press/placement: no such entry in /placements"},
    {"placement and window both",
     "{\"duration_s\": 1, \"placements\": {\"k\": {\"window\": 0, \"gauge\": 1}}, \"actions\": [{\"time_s\": 0, "
     "\"release\": {\"placement\": \"k\", \"window\": 0, \"x\": 2, \"y\": 3}}]}",
     1, "/actions/0/release: give either \"placement\" or \"window\" and \"gauge\""},
    {"placement with a negative window",
     "{\"duration_s\": 1, \"placements\": {\n\"a/b\": {\"window\": -1, \"gauge\": 1}}}", 2,
     "/placements/a~1b/window: expected an integer from 0"},
    {"event an unknown name",
     "{\"duration_s\": 1, \"events\": [{\"event\": \"gear_upp\", \"token\": 1, \"operation\": \"set\"}]}", 1,
     "/events/0/event: unknown key event name 'gear_upp' (did you mean 'gear_up'"},
    {"event neither number nor name",
     "{\"duration_s\": 1, \"events\": [{\"event\": \"10\", \"token\": 1, \"operation\": \"set\"}]}", 1,
     "/events/0/event: expected an integer, a hex string such as \"0x10000\" or a key event name"},
    {"event hex digits wrong",
     "{\"duration_s\": 1, \"events\": [{\"event\": \"0x10zz\", \"token\": 1, \"operation\": \"set\"}]}", 1,
     "/events/0/event: expected an integer, a hex string"},
    {"token an unknown name",
     "{\"duration_s\": 1, \"events\": [{\"event\": 1, \"token\": \"gear_handel\", \"operation\": \"set\"}]}", 1,
     "/events/0/token: unknown token name 'gear_handel' (did you mean 'gear_handle'"},
    {"event beyond 32 bits",
     "{\"duration_s\": 1, \"events\": [{\"event\": 4294967296, \"token\": 1, \"operation\": \"set\"}]}", 1,
     "/events/0/event: expected an integer from 0 to 4294967295"},
    {"token zero", "{\"duration_s\": 1, \"events\": [{\"event\": 1, \"token\": 0, \"operation\": \"set\"}]}", 1,
     "/events/0/token: expected an integer from 1"},
    {"unknown operation",
     "{\"duration_s\": 1, \"events\": [{\"event\": 1, \"token\": 2,\n \"operation\": \"multiply\"}]}", 2,
     "/events/0/operation: expected \"set\", \"add\" or \"toggle\""},
    {"toggle with a value",
     "{\"duration_s\": 1, \"events\": [{\"event\": 1, \"token\": 2, \"operation\": \"toggle\",\n \"value\": 1}]}", 2,
     "/events/0/value: a toggle takes no value"},
};

TEST(Scenario, BadFilesNameTheLineAndTheField) {
    // The lambda drops the parsed scenario, since only the thrown error matters.
    expect_faults(bad_json_cases, "s.json",
                  [](const char* text, const std::string& file) { parse_scenario(text, file); });
}

// In the second line the two spaces, the quoted name, the colon and one more space fill columns 1
// to 16, so the stray brace stands in column 17.
TEST(Scenario, SyntaxErrorKeepsTheColumnButNotTheLibraryPrefix) {
    const auto error = format_error_of([] { parse_scenario("{\n  \"duration_s\": }", "s.json"); });
    // Stops here if nothing was thrown, because the lines below dereference the result.
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message().find("json.exception"), std::string::npos) << error->what();
    EXPECT_TRUE(error->message().starts_with("column 17: syntax error")) << error->what();
}

TEST_F(ScenarioFiles, FaultsInTheTrackFileNameThatFile) {
    fs::path csv = write("runs/bad.csv", "time_s,614\n0,1\n0,2\n");
    fs::path json = write("runs/bad.json", R"({"duration_s": 1, "tracks": "bad.csv"})");
    EXPECT_TRUE(throws_format_error([&] { read_scenario(json); }, csv.string(), 3, "is not after the previous row's"));
}

TEST_F(ScenarioFiles, UnreadableTrackFileIsNamed) {
    struct Case {
        const char* track;
        const char* message;
    };
    const Case cases[] = {{"nowhere.csv", "cannot open the file"}, {".", "is a folder"}, {"", "is a folder"}};
    for (const Case& c : cases) {
        // The same JSON file is overwritten in each round, so only the track name changes between
        // cases.
        fs::path json = write("runs/lost.json", std::string(R"({"duration_s": 1, "tracks": ")") + c.track + "\"}");
        EXPECT_TRUE(
            throws_format_error([&] { read_scenario(json); }, (folder_ / "runs" / c.track).string(), 0, c.message))
            << c.track;
    }
}

}  // namespace
}  // namespace panelhost::formats
