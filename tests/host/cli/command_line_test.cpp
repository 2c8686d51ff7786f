// The panelhost program as a user runs it: its usage and help, exit codes, and one
// clear message for bad input to any verb.
#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/host/cli/program_run.h"
#include "tests/host/cli/test_panels.h"

namespace panelhost::cli {
namespace {

std::string load_line(const std::string& module) { return R"({"command": "load", "module": ")" + module + "\"}\n"; }

// Counts newline characters: "a\nb" gives 1, and text without a newline gives 0. The cast is there
// because ranges::count returns a signed number.
std::size_t line_count(const std::string& text) { return static_cast<std::size_t>(std::ranges::count(text, '\n')); }

// Each of `parts` in `text`, in that order.
::testing::AssertionResult holds_in_order(const std::string& text, const std::vector<std::string>& parts) {
    // Holds the place where the last part was found. The next search starts there and not behind
    // that part, so parts may overlap but cannot go backwards: "b" followed by "a" is not found in
    // "ab". An empty list of parts succeeds.
    std::size_t at = 0;
    for (const std::string& part : parts) {
        at = text.find(part, at);
        // Returning at the first part not found also keeps npos from becoming the start of another
        // search. The failure carries the part and the whole text, since a plain bool would show
        // the caller's EXPECT_TRUE nothing but "false".
        if (at == std::string::npos) return ::testing::AssertionFailure() << "no \"" << part << "\" in: " << text;
    }
    return ::testing::AssertionSuccess();
}

// One call of the program that has to be refused. The cases set their members by name, and
// designated initialisers must follow the order of declaration, so moving a member here breaks the
// cases that set it. Members with a default may be left out: a case with just arguments and
// message_parts writes no file, sends no input and expects nothing on standard output.
struct BadInput {
    // Becomes the last part of the test's name, so GoogleTest needs it to be unique in the table
    // and made of letters, digits and underscores.
    const char* name;
    // In every text of a case "{in}" stands for the folder of its input files and "{out}"
    // for the folder its outputs go to.
    std::vector<std::string> arguments;
    // Only the text has its marks replaced. The name is taken relative to {in} already and needs
    // none.
    std::vector<std::pair<std::string, std::string>> files{};  // written into {in} first: name, text
    // A std::string and not a C string, because one case has a NUL byte inside its input. That
    // case passes the length 30: 21 characters of JSON, the NUL, 7 of "garbage" and the newline.
    // Without the length the text would end at the NUL and the case would test nothing new.
    std::string input{};                                       // standard input
    // Parts instead of the whole message, because some messages go on with text the table cannot
    // fix, such as the folder searched for a module.
    std::vector<std::string> message_parts{};                  // in the message, in this order
    int result_line = 0;  // eval: the line of its last result, the error, after those of the lines before it;
                          // 0: it prints nothing
};

// Makes a test's full name end in, say, /dump_of_a_folder where GoogleTest would put a running
// index, so a filter can pick out one case and keeps doing so when cases are added before it.
std::string bad_input_name(const ::testing::TestParamInfo<BadInput>& info) { return info.param.name; }
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadInput. Otherwise a failing case would be shown as the raw bytes of the struct.
void PrintTo(const BadInput& bad, std::ostream* out) { *out << bad.name; }

// ProgramTest is already a fixture, so the parameter is added through WithParamInterface.
// TestWithParam would bring in a second ::testing::Test base.
class BadInputs : public ProgramTest, public ::testing::WithParamInterface<BadInput> {
protected:
    // Takes the text by value and edits that copy, so the table's cases stay as written while each
    // test puts in the folders of its own fixture. Text without a mark comes back unchanged.
    std::string resolved(std::string text) const {
        for (const auto& [mark, folder] : {std::pair{"{in}", in("")}, std::pair{"{out}", out("")}}) {
            // A path joined with an empty name ends in a separator, and parent_path() takes it
            // off. "{in}/panel.cfg" thus becomes the folder, a single slash and panel.cfg; a
            // doubled slash would turn up in the program's messages as well.
            const std::string path = folder.parent_path().string();
            // The next search starts behind the path just put in. What was inserted is not
            // searched again, so the loop ends even if a folder's own path contained the mark.
            for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + path.size()))
                text.replace(at, std::string_view(mark).size(), path);
        }
        return text;
    }
};

// Every case of the table goes through this one body. The files are written, the marks replaced
// and the program run once; then exit code, standard error, standard output and the output folder
// are checked. Most checks are EXPECTs, so a single run shows everything that is wrong with a
// case.
TEST_P(BadInputs, ExitTwoWithOneMessageNamingFileAndLineAndWriteNothing) {
    const BadInput& bad = GetParam();
    // The inputs must exist before the program starts. A file that the arguments name but the case
    // does not list is simply absent, which is how render_of_a_missing_panel gets its error.
    for (const auto& [name, text] : bad.files) write_file(in(name), resolved(text));
    std::vector<std::string> arguments;
    for (const std::string& argument : bad.arguments) arguments.push_back(resolved(argument));
    std::vector<std::string> parts;
    // The expected parts go through the same replacement as the arguments, because the program
    // repeats a path as it was given: "{in}/bad.jsonl:2:" can match only once the real folder
    // stands in it.
    for (const std::string& part : bad.message_parts) parts.push_back(resolved(part));

    const ProgramRun run = panelhost(arguments, resolved(bad.input));
    EXPECT_EQ(run.exit_code, 2) << run.err;
    // front() is the verb. A case therefore needs at least one argument, as front() of an empty
    // vector is undefined.
    EXPECT_TRUE(run.err.starts_with("panelhost " + arguments.front() + ": ")) << run.err;
    // The single newline is the one that ends the message. This is what catches a path printed
    // raw: "odd\nname" would add a second newline, while its escaped form odd\x0aname leaves the
    // count at 1.
    EXPECT_EQ(line_count(run.err), 1u) << run.err;
    EXPECT_TRUE(holds_in_order(run.err, parts));
    if (bad.result_line > 0) {
        // Every line before it had its result; each case's lines are all written out.
        std::istringstream printed(run.out);
        std::vector<nlohmann::json> results;
        // parse() throws on text that is not JSON, which fails the test, so this also checks that
        // nothing but JSON lines was printed.
        for (std::string line; std::getline(printed, line);) results.push_back(nlohmann::json::parse(line));
        // Asserted because back() below needs at least one result. The number of results equals
        // the line number only while a case has a command on each of its lines: a blank line is
        // counted as a line but gives no result.
        ASSERT_EQ(results.size(), static_cast<std::size_t>(bad.result_line)) << run.out;
        for (std::size_t i = 0; i + 1 < results.size(); ++i) {
            EXPECT_FALSE(results[i].contains("error")) << run.out;
            EXPECT_EQ(results[i]["line"], i + 1) << run.out;
        }
        EXPECT_TRUE(results.back().contains("error")) << run.out;
        EXPECT_EQ(results.back()["line"], bad.result_line);
    } else {
        EXPECT_EQ(run.out, "");
    }
    // The output paths of the table lie under {out}, so a refused command must leave neither its
    // output nor the beginning of one.
    EXPECT_TRUE(out_is_empty());
}

// Written under names such as text.gau and bogus.so, to show that the ending of a file's name does
// not make it a module.
const std::string TEXT_FILE = "not a module\n";
// As a std::string the path can be joined to literals with +, as in "<stdin>:2: " + VELMORA.
const std::string VELMORA = VELMORA_MODULE;
// The shared beginning of the render cases. It names the panel but does not create it: a case
// lists panel.cfg among its files, with DIAL_PANEL or a text of its own, or leaves it out to get
// the error for a missing panel.
const std::vector<std::string> RENDER_DIAL = {"render", "{in}/panel.cfg", "-o", "{out}/frame.png"};
// This command reads two files, so the expected message has to tell which one is at fault: with
// only the panel written, it must name scenario.json.
const std::vector<std::string> RUN_DIAL = {"run", "{in}/panel.cfg", "{in}/scenario.json", "-o", "{out}/run"};
// Port 0 asks the system for any free port, so these cases do not depend on a certain port being
// unused on the machine.
const std::vector<std::string> SERVE_DIAL = {"serve", "{in}/panel.cfg", "--port", "0"};

// Takes the base command by value, so the shared constants are not changed. The additions go to
// the end: with(RENDER_DIAL, {"--scale", "0"}) gives the render command with its panel and output,
// followed by --scale 0.
std::vector<std::string> with(std::vector<std::string> arguments, const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// Many expected numbers follow from the input. A gauge 40 wide placed at 16370 reaches 16410, past
// 16384, and a window 2000 across at scale 16 would need 32000. At 18 updates a second, 1e308 s
// exceeds the largest double, about 1.8e308, hence "got infinity"; 10 s at a frame rate of 1e-308
// make 1e-307 frames, less than one. The counts 3000000000 and 18446744073709551615 exceed signed
// 32 and 64 bits, and must be repeated in the message without wrapping round.
INSTANTIATE_TEST_SUITE_P(
    Verbs, BadInputs,
    ::testing::Values(
        BadInput{.name = "dump_of_a_missing_file",
                 .arguments = {"dump", "/nonexistent/velmora.so"},
                 .message_parts = {"/nonexistent/velmora.so: no such file"}},
        // A path from outside reaches the message with its control bytes escaped, so the
        // message stays one line and no escape sequence reaches the terminal.
        BadInput{.name = "dump_of_a_path_with_control_bytes",
                 .arguments = {"dump", "/nonexistent/odd\nname\x1b[2J.so"},
                 .message_parts = {"/nonexistent/odd\\x0aname\\x1b[2J.so: no such file"}},
        BadInput{.name = "eval_of_a_script_path_with_control_bytes",
                 .arguments = {"eval", "--script", "{in}/odd\nscript\r.jsonl"},
                 .message_parts = {"{in}/odd\\x0ascript\\x0d.jsonl: cannot open"}},
        BadInput{.name = "dump_of_a_text_file",
                 .arguments = {"dump", "{in}/text.gau"},
                 .files = {{"text.gau", TEXT_FILE}},
                 .message_parts = {"{in}/text.gau: not a loadable library"}},
        BadInput{.name = "dump_of_a_windows_module",
                 .arguments = {"dump", "{in}/Navrel_Instruments.gau"},
                 .files = {{"Navrel_Instruments.gau", "MZ, as every Windows DLL begins"}},
                 .message_parts = {"{in}/Navrel_Instruments.gau: a Windows module, which the simulator loads; "
                                   "panelhost on Linux loads its twin, ",
                                   "Navrel_Instruments.so"}},
        BadInput{.name = "eval_of_a_missing_script",
                 .arguments = {"eval", "--script", "/nonexistent/script.jsonl"},
                 .message_parts = {"/nonexistent/script.jsonl: cannot open"}},
        BadInput{.name = "eval_of_a_folder",
                 .arguments = {"eval", "--script", "{in}"},
                 .message_parts = {"{in}: is a folder, not a file"}},
        BadInput{.name = "eval_of_a_device_without_end",
                 .arguments = {"eval", "--script", "/dev/zero"},
                 .message_parts = {"/dev/zero: not a regular file"}},
        BadInput{.name = "render_with_tokens_from_a_device",
                 .arguments = with(RENDER_DIAL, {"--tokens", "/dev/zero"}),
                 .files = {{"panel.cfg", DIAL_PANEL}},
                 .message_parts = {"/dev/zero: not a regular file"}},
        BadInput{.name = "dump_of_a_folder",
                 .arguments = {"dump", "{in}"},
                 .message_parts = {"{in}: is a folder, not a file"}},
        BadInput{.name = "dump_of_a_device",
                 .arguments = {"dump", "/dev/null"},
                 .message_parts = {"/dev/null: not a regular file"}},
        BadInput{.name = "eval_of_a_line_that_is_not_json",
                 .arguments = {"eval", "--script", "{in}/bad.jsonl"},
                 .files = {{"bad.jsonl", load_line(VELMORA) + "{\"command\": \"update\"\n"}},
                 .message_parts = {"{in}/bad.jsonl:2: not a JSON line"},
                 .result_line = 2},
        BadInput{.name = "eval_of_an_unknown_command",
                 .arguments = {"eval"},
                 .input = load_line(VELMORA) + "{\"command\": \"fly\"}\n",
                 .message_parts = {"<stdin>:2: unknown command \"fly\""},
                 .result_line = 2},
        BadInput{.name = "eval_of_a_misspelt_field",
                 .arguments = {"eval"},
                 .input = load_line(VELMORA) + R"({"command": "update", "cout": 18})" "\n",
                 .message_parts = {"<stdin>:2: unknown field \"cout\" of update (did you mean 'count'?)"},
                 .result_line = 2},
        BadInput{.name = "eval_placing_an_unknown_gauge",
                 .arguments = {"eval"},
                 .input = load_line(VELMORA) + R"({"command": "place", "gauge": "Altimeter"})" + "\n",
                 .message_parts = {"<stdin>:2: " + VELMORA + ": no gauge named \"Altimeter\""},
                 .result_line = 2},
        BadInput{.name = "eval_loading_a_file_that_is_not_a_module",
                 .arguments = {"eval"},
                 .files = {{"text.gau", TEXT_FILE}},
                 .input = load_line("{in}/text.gau"),
                 .message_parts = {"<stdin>:1: {in}/text.gau: not a loadable library"},
                 .result_line = 1},
        BadInput{.name = "eval_updating_for_hours",
                 .arguments = {"eval"},
                 .input = R"({"command": "update", "count": 2147483647})" "\n",
                 .message_parts = {"<stdin>:1: \"count\" must be from 0 to 10000000, got 2147483647"},
                 .result_line = 1},
        BadInput{.name = "eval_updating_three_billion_times",
                 .arguments = {"eval"},
                 .input = R"({"command": "update", "count": 3000000000})" "\n",
                 .message_parts = {"<stdin>:1: \"count\" must be from 0 to 10000000, got 3000000000"},
                 .result_line = 1},
        BadInput{.name = "eval_updating_two_to_the_64_less_one_times",
                 .arguments = {"eval"},
                 .input = R"({"command": "update", "count": 18446744073709551615})" "\n",
                 .message_parts = {"<stdin>:1: \"count\" must be from 0 to 10000000, got 18446744073709551615"},
                 .result_line = 1},
        BadInput{.name = "eval_updating_a_fractional_count",
                 .arguments = {"eval"},
                 .input = R"({"command": "update", "count": 3e9})" "\n",
                 .message_parts = {"<stdin>:1: \"count\" must be an integer"},
                 .result_line = 1},
        BadInput{.name = "eval_declaring_integer_token_two_to_the_64_less_one",
                 .arguments = {"eval"},
                 .input = R"({"command": "tokens", "integer": [18446744073709551615]})" "\n",
                 .message_parts = {"<stdin>:1: an integer token must be from 1 to 2147483647"},
                 .result_line = 1},
        BadInput{.name = "eval_setting_token_minus_one",
                 .arguments = {"eval"},
                 .input = R"({"command": "tokens", "set": {"-1": 5}})" "\n",
                 .message_parts = {"<stdin>:1: token \"-1\" is not a token number from 1 to 2147483647"},
                 .result_line = 1},
        BadInput{.name = "eval_setting_token_zero",
                 .arguments = {"eval"},
                 .input = R"({"command": "tokens", "set": {"0": 5}})" "\n",
                 .message_parts = {"<stdin>:1: token \"0\" is not a token number"},
                 .result_line = 1},
        BadInput{.name = "eval_failure_key_zero",
                 .arguments = {"eval"},
                 .input = R"({"command": "failure", "key": 0, "on": true})" "\n",
                 .message_parts = {"<stdin>:1: \"key\" must be from 1 to 2147483647, got 0"},
                 .result_line = 1},
        BadInput{.name = "eval_failure_key_minus_one",
                 .arguments = {"eval"},
                 .input = R"({"command": "failure", "key": -1, "on": true})" "\n",
                 .message_parts = {"<stdin>:1: \"key\" must be from 1 to 2147483647, got -1"},
                 .result_line = 1},
        BadInput{.name = "eval_placing_at_size_zero",
                 .arguments = {"eval"},
                 .input = load_line(VELMORA) + R"({"command": "place", "gauge": "velmora", "size": [0, 10]})" "\n",
                 .message_parts = {"<stdin>:2: \"size\"[0] must be from 1 to 2147483647, got 0"},
                 .result_line = 2},
        BadInput{.name = "eval_placing_at_a_position_past_32_bits",
                 .arguments = {"eval"},
                 .input = load_line(VELMORA) + R"({"command": "place", "gauge": "velmora", "position": [4294967295, 0]})" "\n",
                 .message_parts = {"<stdin>:2: \"position\"[0] must be from -2147483648 to 2147483647"},
                 .result_line = 2},
        BadInput{.name = "eval_of_a_number_past_the_doubles",
                 .arguments = {"eval"},
                 .input = load_line(VELMORA) + R"({"command": "tokens", "set": {"61": 1e400}})" "\n",
                 .message_parts = {"<stdin>:2: not a JSON line: number overflow parsing '1e400'"},
                 .result_line = 2},
        BadInput{.name = "eval_of_a_line_ended_early_by_a_nul",
                 .arguments = {"eval"},
                 .input = load_line(VELMORA) + std::string("{\"command\": \"update\"}\0garbage\n", 30),
                 .message_parts = {"<stdin>:2: not a JSON line: a NUL byte"},
                 .result_line = 2},
        BadInput{.name = "eval_of_a_line_of_raw_binary",
                 .arguments = {"eval"},
                 .input = "{\"command\": \"\xff\x01\"}\n",
                 .message_parts = {"<stdin>:1: not a JSON line: column 14:", "last read: '\\\"\\xff'"},
                 .result_line = 1},
        BadInput{.name = "eval_of_a_command_of_control_bytes",
                 .arguments = {"eval"},
                 .input = "{\"command\": \"\\u0007\\u001b[2J\"}\n",
                 .message_parts = {"<stdin>:1: unknown command \"\\x07\\x1b[2J\""},
                 .result_line = 1},
        BadInput{.name = "render_to_an_empty_path",
                 .arguments = {"render", "{in}/panel.cfg", "-o", ""},
                 .files = {{"panel.cfg", DIAL_PANEL}},
                 .message_parts = {"--output: expected a path, got ''"}},
        BadInput{.name = "run_to_an_empty_path",
                 .arguments = {"run", "{in}/panel.cfg", "{in}/scenario.json", "-o", ""},
                 .files = {{"panel.cfg", DIAL_PANEL}, {"scenario.json", "{\"duration_s\": 1}"}},
                 .message_parts = {"--output: expected a path, got ''"}},
        BadInput{.name = "run_of_no_frame",
                 .arguments = with(RUN_DIAL, {"--frame-rate", "1e-308"}),
                 .files = {{"panel.cfg", DIAL_PANEL}, {"scenario.json", "{\"duration_s\": 10}"}},
                 .message_parts = {"{in}/scenario.json: duration_s x --frame-rate is 1e-307 frames; at least 1"}},
        BadInput{.name = "run_of_more_sound_than_a_wav_file_holds",
                 .arguments = with(RUN_DIAL, {"--frame-rate", "0.001"}),
                 .files = {{"panel.cfg", DIAL_PANEL}, {"scenario.json", "{\"duration_s\": 100000}"}},
                 .message_parts = {"{in}/scenario.json: duration_s is 100000.0 s; audio.wav holds at most 97391.0 s of sound"}},
        BadInput{.name = "run_of_an_endless_duration",
                 .arguments = RUN_DIAL,
                 .files = {{"panel.cfg", DIAL_PANEL}, {"scenario.json", "{\n  \"duration_s\": 1e308\n}\n"}},
                 .message_parts = {"{in}/scenario.json:2: /duration_s: expected at most 10000000.0 updates",
                                   "got infinity"}},
        BadInput{.name = "render_of_a_missing_panel",
                 .arguments = RENDER_DIAL,
                 .message_parts = {"{in}/panel.cfg: cannot open the file"}},
        BadInput{.name = "render_of_a_panel_without_windows",
                 .arguments = RENDER_DIAL,
                 .files = {{"panel.cfg", "[Views]\n"}},
                 .message_parts = {"{in}/panel.cfg: no [WindowNN] section"}},
        BadInput{.name = "render_of_a_gauge_line_without_position",
                 .arguments = RENDER_DIAL,
                 .files = {{"panel.cfg", "[Window00]\nsize=40,40\ngauge00=render_test_gauges!Needle_Dial\n"}},
                 .message_parts = {"{in}/panel.cfg:3: gauge00: expected"}},
        BadInput{.name = "render_of_an_unknown_gauge",
                 .arguments = RENDER_DIAL,
                 .files = {{"panel.cfg", "[Window00]\nsize=40,40\ngauge00=render_test_gauges!No_Such_Gauge, 0, 0\n"}},
                 .message_parts = {"{in}/panel.cfg:3:", "No_Such_Gauge"}},
        BadInput{
            .name = "render_of_a_file_that_is_not_a_module",
            .arguments = RENDER_DIAL,
            .files = {{"panel.cfg", "[Window00]\nsize=40,40\ngauge00=bogus!Anything, 0, 0\n"}, {"bogus.so", TEXT_FILE}},
            .message_parts = {"{in}/panel.cfg:3:", "bogus.so", "not a loadable library"}},
        BadInput{.name = "render_of_a_gauge_misspelt",
                 .arguments = RENDER_DIAL,
                 .files = {{"panel.cfg", "[Window00]\nsize=40,40\ngauge00=render_test_gauges!Needle_Dail, 0, 0\n"}},
                 .message_parts = {"{in}/panel.cfg:3:", "no gauge named \"Needle_Dail\" (did you mean 'Needle_Dial'?); "
                                   "its gauges: \"", "\"Needle_Dial\""}},
        BadInput{.name = "render_of_a_module_misspelt",
                 .arguments = RENDER_DIAL,
                 .files = {{"panel.cfg", "[Window00]\nsize=40,40\ngauge00=render_test_gauge!Needle_Dial, 0, 0\n"}},
                 .message_parts = {"{in}/panel.cfg:3:", "no module file \"render_test_gauge.so\" in",
                                   "(did you mean 'render_test_gauges'?); the modules there: ", "velmora"}},
        BadInput{.name = "render_of_a_module_nowhere",
                 .arguments = RENDER_DIAL,
                 .files = {{"panel.cfg", "[Window00]\nsize=40,40\ngauge00=nowhere!Anything, 0, 0\n"}},
                 .message_parts = {"{in}/panel.cfg:3:", "no module file \"nowhere.so\" in"}},
        BadInput{.name = "render_of_a_window_too_large",
                 .arguments = RENDER_DIAL,
                 .files = {{"panel.cfg", "[Window00]\nsize=40000,40000\n"}},
                 .message_parts = {"{in}/panel.cfg:2: size: expected 'W,H' with integers from 1 to 16384"}},
        BadInput{.name = "render_of_a_gauge_scaled_too_large",
                 .arguments = RENDER_DIAL,
                 .files = {{"panel.cfg", "[Window00]\ngauge00=render_test_gauges!Lamps, 0, 0, , 16384\n"}},
                 .message_parts = {"{in}/panel.cfg:2: the gauge's size would be 49152 x 16384 pixels; at most 16384"}},
        BadInput{.name = "render_of_gauges_reaching_too_far",
                 .arguments = RENDER_DIAL,
                 .files = {{"panel.cfg", "[Window00]\ngauge00=render_test_gauges!Needle_Dial, 16370, 0\n"}},
                 .message_parts = {"{in}/panel.cfg:1: [Window0]: its gauges reach 16410 x 40 pixels; give a size"}},
        BadInput{.name = "render_of_no_such_window",
                 .arguments = with(RENDER_DIAL, {"--window", "7"}),
                 .files = {{"panel.cfg", DIAL_PANEL}},
                 .message_parts = {"{in}/panel.cfg: no [Window7] section"}},
        BadInput{.name = "render_at_no_scale",
                 .arguments = with(RENDER_DIAL, {"--scale", "0"}),
                 .files = {{"panel.cfg", DIAL_PANEL}},
                 .message_parts = {"--scale: expected a number greater than 0 and at most 16, got '0'"}},
        BadInput{.name = "render_at_a_scale_past_the_bound",
                 .arguments = with(RENDER_DIAL, {"--scale", "16.5"}),
                 .files = {{"panel.cfg", DIAL_PANEL}},
                 .message_parts = {"--scale: expected a number greater than 0 and at most 16, got '16.5'"}},
        BadInput{.name = "render_at_a_scale_that_is_no_number",
                 .arguments = with(RENDER_DIAL, {"--scale", "2x"}),
                 .files = {{"panel.cfg", DIAL_PANEL}},
                 .message_parts = {"--scale: expected a number greater than 0 and at most 16, got '2x'"}},
        BadInput{.name = "render_scaled_past_the_largest_image",
                 .arguments = with(RENDER_DIAL, {"--scale", "16"}),
                 .files = {{"panel.cfg", "[Window00]\nsize=2000,40\ngauge00=render_test_gauges!Needle_Dial, 0, 0\n"}},
                 .message_parts = {"--scale 16.0 would draw [Window0] 32000 pixels across; at most 16384"}},
        BadInput{.name = "render_with_a_failure_key_that_is_no_number",
                 .arguments = with(RENDER_DIAL, {"--failure", "lamps"}),
                 .files = {{"panel.cfg", DIAL_PANEL}},
                 .message_parts = {"--failure: expected a failure key, a whole number, got 'lamps'"}},
        BadInput{.name = "render_of_a_scenario_at_no_moment",
                 .arguments = with(RENDER_DIAL, {"--scenario", "{in}/scenario.json"}),
                 .files = {{"panel.cfg", DIAL_PANEL}, {"scenario.json", "{\"duration_s\": 1}"}},
                 .message_parts = {"--scenario requires --at"}},
        BadInput{.name = "render_at_a_moment_of_nothing",
                 .arguments = with(RENDER_DIAL, {"--at", "1"}),
                 .files = {{"panel.cfg", DIAL_PANEL}},
                 .message_parts = {"--at needs a --scenario or a track file in --tokens"}},
        BadInput{.name = "render_after_the_scenarios_end",
                 .arguments = with(RENDER_DIAL, {"--scenario", "{in}/scenario.json", "--at", "1.5"}),
                 .files = {{"panel.cfg", DIAL_PANEL}, {"scenario.json", "{\"duration_s\": 1}"}},
                 .message_parts = {"--at 1.5: after the end of {in}/scenario.json at 1.0 s"}},
        BadInput{.name = "render_before_time_0",
                 .arguments = with(RENDER_DIAL, {"--scenario", "{in}/scenario.json", "--at", "-1"}),
                 .files = {{"panel.cfg", DIAL_PANEL}, {"scenario.json", "{\"duration_s\": 1}"}},
                 .message_parts = {"--at: expected a number of seconds, 0 or more, got '-1'"}},
        BadInput{.name = "render_of_a_scenario_and_tokens",
                 .arguments = with(RENDER_DIAL, {"--scenario", "{in}/scenario.json", "--at", "0", "--tokens",
                                                 "{in}/tokens.json"}),
                 .files = {{"panel.cfg", DIAL_PANEL}, {"scenario.json", "{\"duration_s\": 1}"},
                           {"tokens.json", "{}"}},
                 .message_parts = {"excludes"}},
        BadInput{.name = "sheet_of_an_unknown_gauge",
                 .arguments = {"sheet", "render_test_gauges!Needle_Dail", "-o", "{out}/sheet.png"},
                 .message_parts = {"render_test_gauges!Needle_Dail: ", "no gauge named \"Needle_Dail\" (did you mean "
                                   "'Needle_Dial'?)"}},
        BadInput{.name = "sheet_of_a_gauge_in_no_module",
                 .arguments = {"sheet", "nowhere!Needle_Dial", "-o", "{out}/sheet.png"},
                 .message_parts = {"nowhere!Needle_Dial: no module file \"nowhere.so\" in"}},
        BadInput{.name = "sheet_of_a_gauge_without_its_module",
                 .arguments = {"sheet", "Needle_Dial", "-o", "{out}/sheet.png"},
                 .message_parts = {"\"Needle_Dial\": expected MODULE!GAUGE"}},
        BadInput{.name = "sheet_with_no_output",
                 .arguments = {"sheet", "render_test_gauges!Needle_Dial"},
                 .message_parts = {"--output is required"}},
        BadInput{.name = "dump_of_bitmaps_to_an_empty_path",
                 .arguments = {"dump", VELMORA, "--bitmaps", ""},
                 .message_parts = {"--bitmaps: expected a path, got ''"}},
        BadInput{.name = "render_with_a_token_value_that_is_no_number",
                 .arguments = with(RENDER_DIAL, {"--tokens", "{in}/tokens.json"}),
                 .files = {{"panel.cfg", DIAL_PANEL}, {"tokens.json", "{\n  \"900\": \"fast\"\n}\n"}},
                 .message_parts = {"{in}/tokens.json:2: token 900: expected a number"}},
        BadInput{.name = "render_with_a_malformed_token_object",
                 .arguments = with(RENDER_DIAL, {"--tokens", "{in}/tokens.json"}),
                 .files = {{"panel.cfg", DIAL_PANEL}, {"tokens.json", "{\n  \"900\": 1,\n  oops\n}\n"}},
                 .message_parts = {"{in}/tokens.json:3: column 3: syntax error"}},
        BadInput{.name = "render_with_a_malformed_track_file",
                 .arguments = with(RENDER_DIAL, {"--tokens", "{in}/tokens.csv"}),
                 .files = {{"panel.cfg", DIAL_PANEL}, {"tokens.csv", "time_s,900\n0,abc\n"}},
                 .message_parts = {"{in}/tokens.csv:2: token 900: expected a number"}},
        BadInput{.name = "render_with_a_missing_token_file",
                 .arguments = with(RENDER_DIAL, {"--tokens", "{in}/none.csv"}),
                 .files = {{"panel.cfg", DIAL_PANEL}},
                 .message_parts = {"{in}/none.csv: cannot open the file"}},
        BadInput{.name = "run_of_a_missing_scenario",
                 .arguments = RUN_DIAL,
                 .files = {{"panel.cfg", DIAL_PANEL}},
                 .message_parts = {"{in}/scenario.json: cannot open the file"}},
        BadInput{.name = "run_of_a_malformed_scenario",
                 .arguments = RUN_DIAL,
                 .files = {{"panel.cfg", DIAL_PANEL}, {"scenario.json", "{\n  \"duration_s\": -1\n}\n"}},
                 .message_parts = {"{in}/scenario.json:2: /duration_s: expected a number greater than 0"}},
        BadInput{.name = "run_of_too_many_updates",
                 .arguments = RUN_DIAL,
                 .files = {{"panel.cfg", DIAL_PANEL}, {"scenario.json", "{\n  \"duration_s\": 1e9\n}\n"}},
                 .message_parts = {"{in}/scenario.json:2: /duration_s: expected at most 10000000.0 updates"}},
        BadInput{.name = "run_of_too_many_frames",
                 .arguments = with(RUN_DIAL, {"--frame-rate", "1e300"}),
                 .files = {{"panel.cfg", DIAL_PANEL}, {"scenario.json", "{\"duration_s\": 10}"}},
                 .message_parts = {"{in}/scenario.json: duration_s x --frame-rate is 1e+301 frames; at most 1000000.0"}},
        BadInput{.name = "run_pressing_no_gauge",
                 .arguments = RUN_DIAL,
                 .files = {{"panel.cfg", DIAL_PANEL},
                           {"scenario.json",
                            "{\n  \"duration_s\": 1,\n  \"actions\": [\n    {\"time_s\": 0.5, \"press\": "
                            "{\"window\": 0, \"gauge\": 9, \"x\": 1, \"y\": 1}}\n  ]\n}\n"}},
                 .message_parts = {"{in}/scenario.json:4: no gauge9 in [Window0] of {in}/panel.cfg"}},
        BadInput{.name = "run_of_an_unknown_gauge",
                 .arguments = RUN_DIAL,
                 .files = {{"panel.cfg", "[Window00]\ngauge00=render_test_gauges!No_Such_Gauge, 0, 0\n"},
                           {"scenario.json", "{\"duration_s\": 1}"}},
                 .message_parts = {"{in}/panel.cfg:2:", "No_Such_Gauge"}},
        // serve refuses what it cannot show before it listens.
        BadInput{.name = "serve_of_a_missing_panel",
                 .arguments = SERVE_DIAL,
                 .message_parts = {"{in}/panel.cfg: cannot open the file"}},
        BadInput{.name = "serve_of_an_unknown_gauge",
                 .arguments = SERVE_DIAL,
                 .files = {{"panel.cfg", "[Window00]\ngauge00=render_test_gauges!No_Such_Gauge, 0, 0\n"}},
                 .message_parts = {"{in}/panel.cfg:2:", "No_Such_Gauge"}},
        BadInput{.name = "serve_of_a_scenario_pressing_no_gauge",
                 .arguments = with(SERVE_DIAL, {"--scenario", "{in}/scenario.json"}),
                 .files = {{"panel.cfg", DIAL_PANEL},
                           {"scenario.json",
                            "{\n  \"duration_s\": 1,\n  \"actions\": [\n    {\"time_s\": 0.5, \"press\": "
                            "{\"window\": 0, \"gauge\": 9, \"x\": 1, \"y\": 1}}\n  ]\n}\n"}},
                 .message_parts = {"{in}/scenario.json:4: no gauge9 in [Window0] of {in}/panel.cfg"}},
        BadInput{.name = "serve_of_a_missing_scenario",
                 .arguments = with(SERVE_DIAL, {"--scenario", "{in}/none.json"}),
                 .files = {{"panel.cfg", DIAL_PANEL}},
                 .message_parts = {"{in}/none.json: cannot open the file"}}),
    bad_input_name);

using CommandLine = ProgramTest;

// A call without arguments counts as wrong use: the usage text goes to standard error, and
// standard output stays empty, so a program reading from a pipe does not take the usage for a
// result. The next test gets the same usage line with --help, there on standard output and with
// exit code 0.
TEST_F(CommandLine, WithoutAVerbItPrintsTheUsageAndExitsTwo) {
    const ProgramRun run = panelhost({});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.out, "");
    // Because the parts must come in order, the order in which the verbs are listed is checked
    // too. The text between the parts is left open, so the description of a verb can change
    // without touching this test.
    EXPECT_TRUE(holds_in_order(run.err, {"Usage: panelhost [OPTIONS] VERB", "Verbs:", "dump ", "eval ", "render ",
                                         "run ", "serve ", "Exit status: 0 success, 1 ", ", 2 bad input"}));
}

TEST_F(CommandLine, EveryVerbHasHelpWithAnExampleAndTheExitStatus) {
    const ProgramRun top = panelhost({"--help"});
    EXPECT_EQ(top.exit_code, 0);
    // Help that was asked for is the result of the call, so it belongs on standard output.
    EXPECT_TRUE(holds_in_order(top.out, {"Usage: panelhost [OPTIONS] VERB", "panelhost VERB --help", "Exit status"}));
    // The element type is std::string because the list holds C strings, and "Usage: panelhost " +
    // verb below needs a string on one side. A new verb is covered only once it is added to this
    // list.
    for (const std::string verb : {"dump", "eval", "render", "run", "serve", "tokens"}) {
        const ProgramRun run = panelhost({verb, "--help"});
        EXPECT_EQ(run.exit_code, 0) << verb;
        EXPECT_EQ(run.err, "") << verb;
        // The example must come after the usage and call the verb itself. "panelhost dump" is
        // searched from "Example:" onwards, so the same words in the usage line above do not
        // satisfy it.
        EXPECT_TRUE(holds_in_order(run.out, {"Usage: panelhost " + verb + " [OPTIONS]", "Example:\n  ",
                                             "panelhost " + verb, "Exit status: 0 success, 1 ", ", 2 bad input"}))
            << verb;
    }
}

// Here the message is compared as a whole, with its newline, and not in parts as in BadInput. That
// works because these messages contain no folder that differs from run to run.
struct UsageError {
    std::vector<std::string> arguments;
    std::string message;  // the whole of standard error
};

// The test creates none of the files it names, such as panel.cfg. The arguments must be refused
// for their form, before it matters whether the files exist.
TEST_F(CommandLine, WrongUseOfAVerbExitsTwoWithOneMessagePointingToItsHelp) {
    // The first two calls fail before a verb is known, so their messages have no verb in front and
    // point to the general help; the others name the verb in both places. Three values test the
    // edges of options: "-1" must be read as the value of --window and not as another option, 0 is
    // the excluded bound of the frame rate, and 70000 is past the highest port, 65535.
    const std::vector<UsageError> errors = {
        {{"fly"}, "panelhost: unknown verb \"fly\" (see panelhost --help)\n"},
        {{"--fly"}, "panelhost: the first argument must be a verb (see panelhost --help)\n"},
        {{"dump"}, "panelhost dump: MODULE is required (see panelhost dump --help)\n"},
        {{"render", "panel.cfg"}, "panelhost render: --output is required (see panelhost render --help)\n"},
        {{"render", "panel.cfg", "-o", "x.png", "--window", "-1"},
         "panelhost render: --window: expected a window number, got '-1' (see panelhost render --help)\n"},
        {{"run", "panel.cfg", "scenario.json", "-o", "run", "--frame-rate", "0"},
         "panelhost run: --frame-rate: expected a number greater than 0, got '0' (see panelhost run --help)\n"},
        {{"serve", "panel.cfg", "--port", "70000"},
         "panelhost serve: --port: expected a port from 0 to 65535, got '70000' (see panelhost serve --help)\n"},
    };
    // EXPECT lets the loop go on after a wrong message, so one run shows all that differ. The
    // expected message serves as the label that tells the calls apart.
    for (const UsageError& error : errors) {
        const ProgramRun run = panelhost(error.arguments);
        EXPECT_EQ(run.exit_code, 2) << error.message;
        EXPECT_EQ(run.err, error.message);
        EXPECT_EQ(run.out, "") << error.message;
    }
}

// The counterpart of the exit code 2 tests: the command and its input are good, but the result has
// nowhere to go, and that is reported as 1. A script can thus tell a bad panel from a bad
// destination.
TEST_F(CommandLine, AnOutputThatCannotBeWrittenFailsTheRunWithOne) {
    // Both inputs are valid, so that the output folder is the one thing left to fail. An error in
    // either of them would end the run with 2 instead.
    write_file(in("panel.cfg"), DIAL_PANEL);
    write_file(in("scenario.json"), "{\"duration_s\": 1}");
    // The folder as the message shows it is kept apart from the command, because the two differ
    // when a name holds control bytes.
    struct Case {
        std::vector<std::string> command;
        std::string folder_shown;
    };
    // This folder is named but not created. It lies inside the folder that out_is_empty() looks
    // at, so the last check would also notice if the program had made the missing folder itself.
    const std::string missing = out("missing").string();
    const std::string odd = out("odd\nfolder\x1b").string();  // shown escaped, on one line
    // The folder that must exist is the parent of the output path. For run the path is
    // "missing/run", yet the message has to name "missing". In the third case the newline and the
    // escape byte appear as \x0a and \x1b, so the expected text is put together from the real
    // folder above and the escaped name.
    const std::vector<Case> cases = {
        {{"render", in("panel.cfg"), "-o", missing + "/frame.png"}, missing},
        {{"run", in("panel.cfg"), in("scenario.json"), "-o", missing + "/run"}, missing},
        {{"render", in("panel.cfg"), "-o", odd + "/frame.png"}, out("").parent_path().string() + "/odd\\x0afolder\\x1b"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = panelhost(c.command);
        EXPECT_EQ(run.exit_code, 1) << c.command.front();
        // Compared as a whole: a render and a run must fail with the same words, and with nothing
        // printed before or after them.
        EXPECT_EQ(run.err, "panelhost " + c.command.front() + ": " + c.folder_shown + ": no such directory for the output\n");
    }
    EXPECT_TRUE(out_is_empty());
}

TEST_F(CommandLine, EvalPrintsOneResultPerCommandAndSkipsBlankLines) {
    const ProgramRun run = panelhost({"eval"}, load_line(VELMORA_MODULE) + "\n" +
                                                   R"({"command": "place", "gauge": "velmora", "id": "asi"})"
                                                   "\n" +
                                                   R"({"command": "update", "count": 18})"
                                                   "\n");
    // Asserted, with the program's message attached, because a run that failed would leave too few
    // results for the checks below.
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::istringstream lines(run.out);
    std::vector<nlohmann::json> results;
    for (std::string line; std::getline(lines, line);) results.push_back(nlohmann::json::parse(line));
    // The blank line must not yield a result of its own. The assertion also protects the indexing
    // that follows.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0]["gauges"], nlohmann::json::parse(R"(["velmora"])"));
    EXPECT_EQ(results[1]["line"], 3);
    // Each update advances the time by 1/18 s, so 18 of them make exactly one second.
    EXPECT_EQ(results[2]["time_s"], 1.0);
}

// The name of an unknown command is repeated to the user, so a huge one would flood the terminal
// and the results. The call must still end as ordinary bad input, with exit code 2.
TEST_F(CommandLine, AMegabyteLongNameIsCutShortInTheMessageAndTheResult) {
    // 1 << 20 is 1048576, the number of bytes the shortened message must state. Letters alone need
    // no escaping in JSON, so the name reaches the program at that length.
    const std::string name(1 << 20, 'x');
    const ProgramRun run = panelhost({"eval"}, R"({"command": ")" + name + "\"}\n");
    EXPECT_EQ(run.exit_code, 2);
    // The bound of 200 leaves room for the prefix, the start of the name and its size. A failure
    // prints only the first 200 characters, so that the test's own log is not flooded.
    EXPECT_LT(run.err.size(), 200u) << run.err.substr(0, 200);
    // A shortened name keeps its beginning, then shows "..." and the full size, all inside the
    // quotes.
    EXPECT_TRUE(holds_in_order(run.err, {"unknown command \"xxxx", "xxx... (1048576 bytes)\""}));
    // The error is also printed as a result on standard output, so the name has to be cut there
    // too.
    EXPECT_LT(run.out.size(), 200u);
}

// Standard output must be one JSON document and nothing else, since parse() throws on any text
// around it.
TEST_F(CommandLine, DumpPrintsTheModulesJson) {
    const ProgramRun run = panelhost({"dump", VELMORA_MODULE});
    // Asserted so that a failed dump shows the program's message, instead of a parse error on
    // empty output.
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["gauges"][0]["name"], "velmora");
}

}  // namespace
}  // namespace panelhost::cli
