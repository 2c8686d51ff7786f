// `panelhost render` and `panelhost run` as a user runs them: what they write, and how
// they refuse bad input (exit 2, one message naming the file and line, nothing written).
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <cairo.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/engine/wave_info.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t GREEN = 0x00B400;
constexpr std::uint32_t RED = 0xC80000;

std::string read_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

std::string quoted(const std::string& text) { return "'" + text + "'"; }

struct Outcome {
    int exit_code;
    std::string message;  // standard error
};

// A scratch folder per test: inputs in in/, outputs in out/, the program's streams apart.
class VerbTest : public ::testing::Test {
protected:
    VerbTest() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() / ("panelhost_render_verbs_" + std::to_string(getpid())) /
                (std::string(test->test_suite_name()) + "." + test->name());
        for (const char* part : {"in", "out", "streams"}) fs::create_directories(root_ / part);
    }
    ~VerbTest() override { fs::remove_all(root_); }

    fs::path in(const std::string& name) const { return root_ / "in" / name; }
    fs::path out(const std::string& name) const { return root_ / "out" / name; }

    Outcome panelhost(const std::vector<std::string>& arguments) const {
        std::string command = quoted(PANELHOST);
        for (const std::string& argument : arguments) command += " " + quoted(argument);
        command += " >" + quoted(root_ / "streams" / "stdout") + " 2>" + quoted(root_ / "streams" / "stderr");
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(root_ / "streams" / "stderr")};
    }

    bool out_is_empty() const { return fs::is_empty(root_ / "out"); }

private:
    fs::path root_;
};

// 0x00RRGGBB of a pixel of a PNG file.
class Png {
public:
    explicit Png(const fs::path& file) : surface_(cairo_image_surface_create_from_png(file.c_str())) {}
    ~Png() { cairo_surface_destroy(surface_); }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;

    bool read() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface_); }
    int height() const { return cairo_image_surface_get_height(surface_); }
    std::uint32_t pixel(int x, int y) const {
        const unsigned char* row =
            cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0x00FFFFFFu;
    }

private:
    cairo_surface_t* surface_;
};

const std::string DIAL_PANEL =
    "[Window00]\n"
    "size=40,40\n"
    "gauge00=render_test_gauges!Needle_Dial, 0, 0\n";

struct TokenFile {
    const char* name;
    const char* text;
    int x, y;  // a pixel of the needle's white pointer at that value
};

class RenderVerb : public VerbTest, public ::testing::WithParamInterface<TokenFile> {};

TEST_P(RenderVerb, WritesTheWindowAtTheTokensValues) {
    write_file(in("panel.cfg"), DIAL_PANEL);
    write_file(in(GetParam().name), GetParam().text);
    const Outcome outcome =
        panelhost({"render", in("panel.cfg"), "--tokens", in(GetParam().name), "-o", out("dial.png")});
    ASSERT_EQ(outcome.exit_code, 0) << outcome.message;
    const Png png(out("dial.png"));
    ASSERT_TRUE(png.read());
    EXPECT_EQ(png.width(), 40);
    EXPECT_EQ(png.height(), 40);
    EXPECT_EQ(png.pixel(GetParam().x, GetParam().y), WHITE);
    EXPECT_EQ(std::distance(fs::directory_iterator(out("")), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(Tokens, RenderVerb,
                         ::testing::Values(TokenFile{"tokens.json", "{\"900\": 90}", 29, 20},
                                           TokenFile{"tokens.csv", "time_s,900\n0,180\n10,0\n", 20, 29}));

struct BadInput {
    const char* name;
    const char* verb;
    std::string panel;                                       // empty: no panel file at all
    std::vector<std::pair<std::string, std::string>> files;  // more inputs: name, text
    std::vector<std::string> options;                        // after the panel (and scenario)
    std::vector<std::string> message_parts;                  // in the message, in order
};

std::string bad_input_name(const ::testing::TestParamInfo<BadInput>& info) { return info.param.name; }

class BadInputs : public VerbTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadInputs, ExitTwoWithOneMessageNamingFileAndLineAndWriteNothing) {
    const BadInput& bad = GetParam();
    if (!bad.panel.empty()) write_file(in("panel.cfg"), bad.panel);
    for (const auto& [name, text] : bad.files) write_file(in(name), text);
    std::vector<std::string> arguments{bad.verb, in("panel.cfg")};
    const bool run = std::string(bad.verb) == "run";
    if (run) arguments.push_back(in("scenario.json"));
    for (const std::string& option : bad.options)
        arguments.push_back(option.starts_with("in/") ? in(option.substr(3)).string() : option);
    arguments.insert(arguments.end(), {"-o", out(run ? "run" : "frame.png")});

    const Outcome outcome = panelhost(arguments);
    EXPECT_EQ(outcome.exit_code, 2) << outcome.message;
    EXPECT_TRUE(outcome.message.starts_with("panelhost " + std::string(bad.verb) + ": ")) << outcome.message;
    EXPECT_EQ(std::count(outcome.message.begin(), outcome.message.end(), '\n'), 1) << outcome.message;
    std::size_t at = 0;
    for (const std::string& part : bad.message_parts) {
        at = outcome.message.find(part, at);
        EXPECT_NE(at, std::string::npos) << "\"" << part << "\" in: " << outcome.message;
        if (at == std::string::npos) break;
    }
    EXPECT_TRUE(out_is_empty());
}

const std::string GOOD_SCENARIO = "{\"duration_s\": 1}";

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputs,
    ::testing::Values(BadInput{"missing_panel", "render", "", {}, {}, {"panel.cfg"}},
                      BadInput{"gauge_line_without_position",
                               "render",
                               "[Window00]\nsize=40,40\ngauge00=render_test_gauges!Needle_Dial\n",
                               {},
                               {},
                               {"panel.cfg:3:"}},
                      BadInput{"unknown_gauge",
                               "render",
                               "[Window00]\nsize=40,40\ngauge00=render_test_gauges!No_Such_Gauge, 0, 0\n",
                               {},
                               {},
                               {"panel.cfg:3:", "No_Such_Gauge"}},
                      BadInput{"not_a_module",
                               "render",
                               "[Window00]\nsize=40,40\ngauge00=bogus!Anything, 0, 0\n",
                               {{"bogus.so", "this is no shared library\n"}},
                               {},
                               {"panel.cfg:3:", "bogus.so"}},
                      BadInput{"module_nowhere",
                               "render",
                               "[Window00]\nsize=40,40\ngauge00=nowhere!Anything, 0, 0\n",
                               {},
                               {},
                               {"panel.cfg:3:", "nowhere.so"}},
                      BadInput{"no_such_window", "render", DIAL_PANEL, {}, {"--window", "7"}, {"panel.cfg", "Window7"}},
                      BadInput{"token_json_not_a_number",
                               "render",
                               DIAL_PANEL,
                               {{"tokens.json", "{\n  \"900\": \"fast\"\n}\n"}},
                               {"--tokens", "in/tokens.json"},
                               {"tokens.json:2:", "900"}},
                      BadInput{"token_json_malformed",
                               "render",
                               DIAL_PANEL,
                               {{"tokens.json", "{\n  \"900\": 1,\n  oops\n}\n"}},
                               {"--tokens", "in/tokens.json"},
                               {"tokens.json:3:"}},
                      BadInput{"token_csv_malformed",
                               "render",
                               DIAL_PANEL,
                               {{"tokens.csv", "time_s,900\n0,abc\n"}},
                               {"--tokens", "in/tokens.csv"},
                               {"tokens.csv:2:"}},
                      BadInput{
                          "missing_token_file", "render", DIAL_PANEL, {}, {"--tokens", "in/none.csv"}, {"none.csv"}},
                      BadInput{"scenario_malformed",
                               "run",
                               DIAL_PANEL,
                               {{"scenario.json", "{\n  \"duration_s\": -1\n}\n"}},
                               {},
                               {"scenario.json:2:"}},
                      BadInput{"scenario_presses_no_gauge",
                               "run",
                               DIAL_PANEL,
                               {{"scenario.json",
                                 "{\n  \"duration_s\": 1,\n  \"actions\": [\n    {\"time_s\": 0.5, \"press\": "
                                 "{\"window\": 0, \"gauge\": 9, \"x\": 1, \"y\": 1}}\n  ]\n}\n"}},
                               {},
                               {"scenario.json:4:", "gauge9"}},
                      BadInput{"run_with_unknown_gauge",
                               "run",
                               "[Window00]\ngauge00=render_test_gauges!No_Such_Gauge, 0, 0\n",
                               {{"scenario.json", GOOD_SCENARIO}},
                               {},
                               {"panel.cfg:2:", "No_Such_Gauge"}}),
    bad_input_name);

using RunVerb = VerbTest;

// Three windows; a press on the lamps sends 0x11300, which the scenario maps to the
// two-frame icon's token, failure 20 goes on and off, and a test gauge of the engine's
// tests plays WAVE resource 60 while token 120 is above 0.
TEST_F(RunVerb, WritesFramesAudioAndEventsForItsDuration) {
    write_file(in("panel.cfg"),
               "[Window00]\nsize=30,10\ngauge00=render_test_gauges!Lamps, 0, 0\n"
               "[Window01]\ngauge00=render_test_gauges!Needle_Dial, 0, 0\n"
               "[Window02]\ngauge00=host_test_gauges!Sound, 0, 0\n");
    // Token 120 rises above 0 just after 1 s: from then on the "Sound" gauge plays its tick.
    write_file(in("needle.csv"), "time_s,900,120\n0,0,0\n1,90,0\n2,180,1\n");
    write_file(in("scenario.json"), R"({
  "tracks": "needle.csv",
  "duration_s": 2,
  "updates_per_s": 18,
  "events": [{"event": "0x11300", "token": 910, "operation": "set", "value": 1}],
  "actions": [
    {"time_s": 0.5, "press": {"window": 0, "gauge": 0, "x": 5, "y": 5}},
    {"time_s": 0.6, "release": {"window": 0, "gauge": 0, "x": 5, "y": 5}},
    {"time_s": 1.0, "failure_on": 20},
    {"time_s": 1.5, "failure_off": 20}
  ]
})");
    const Outcome outcome =
        panelhost({"run", in("panel.cfg"), in("scenario.json"), "-o", out("run"), "--frame-rate", "5"});
    ASSERT_EQ(outcome.exit_code, 0) << outcome.message;

    // 2 s at 5 frames a second: frames at 0.2, 0.4 ... 2.0 s, for each window.
    std::vector<std::string> frames;
    for (const auto& entry : fs::directory_iterator(out("run") / "frames")) frames.push_back(entry.path().filename());
    std::ranges::sort(frames);
    ASSERT_EQ(frames.size(), 30u);
    EXPECT_EQ(frames.front(), "window00_000000.png");
    EXPECT_EQ(frames[9], "window00_000009.png");
    EXPECT_EQ(frames.back(), "window02_000009.png");
    EXPECT_EQ(Png(out("run") / "frames" / "window00_000001.png").pixel(5, 5), GREEN);    // 0.4 s
    EXPECT_EQ(Png(out("run") / "frames" / "window00_000004.png").pixel(5, 5), RED);      // 1.0 s, after the press
    EXPECT_EQ(Png(out("run") / "frames" / "window01_000009.png").pixel(20, 29), WHITE);  // 180 degrees at 2 s

    const std::string wav = read_file(out("run") / "audio.wav");
    const panelhost::WaveInfo audio =
        panelhost::read_wave_info(0, std::span(reinterpret_cast<const unsigned char*>(wav.data()), wav.size()));
    const double samples = static_cast<double>(audio.data_bytes) / (audio.bits / 8 * audio.channels);
    EXPECT_NEAR(samples, 2.0 * audio.rate_hz, 1.0);
    const auto* pcm = reinterpret_cast<const std::int16_t*>(wav.data() + wav.size() - audio.data_bytes);
    const std::size_t one_second = audio.rate_hz;
    EXPECT_TRUE(std::all_of(pcm, pcm + one_second, [](std::int16_t v) { return v == 0; }));
    EXPECT_TRUE(std::any_of(pcm + one_second, pcm + audio.data_bytes / 2, [](std::int16_t v) { return v != 0; }));

    std::vector<nlohmann::json> events;
    std::istringstream lines(read_file(out("run") / "events.jsonl"));
    for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
    const auto find = [&](const std::string& kind, auto&& matches) {
        return std::ranges::find_if(events, [&](const nlohmann::json& e) { return e["kind"] == kind && matches(e); });
    };
    const auto press = find("mouse", [](const auto& e) { return e["action"] == "press"; });
    ASSERT_NE(press, events.end());
    EXPECT_DOUBLE_EQ((*press)["time_s"].get<double>(), 0.5);
    EXPECT_EQ((*press)["event"], 0x11300);
    EXPECT_NE(find("key_event", [](const auto& e) { return e["event"] == 0x11300 && e["window"] == 0; }), events.end());
    const auto failure_on = find("failure", [](const auto& e) { return e["key"] == 20 && e["on"] == true; });
    ASSERT_NE(failure_on, events.end());
    EXPECT_DOUBLE_EQ((*failure_on)["time_s"].get<double>(), 1.0);
    EXPECT_NE(find("failure", [](const auto& e) { return e["key"] == 20 && e["on"] == false; }), events.end());
    const auto tick = find("sound_start", [](const auto& e) { return e["resource"] == 60; });
    ASSERT_NE(tick, events.end());
    EXPECT_GT((*tick)["time_s"].get<double>(), 1.0);
    EXPECT_LE((*tick)["time_s"].get<double>(), 1.0 + 2.0 / 18.0);
    EXPECT_TRUE(std::ranges::is_sorted(events, {}, [](const nlohmann::json& e) { return e["time_s"].get<double>(); }))
        << read_file(out("run") / "events.jsonl");

    EXPECT_EQ(std::distance(fs::directory_iterator(out("")), fs::directory_iterator()), 1);  // no leftovers
}

TEST_F(RunVerb, ReplacesAnEarlierRunsDirectory) {
    write_file(in("panel.cfg"), DIAL_PANEL);
    write_file(in("scenario.json"), GOOD_SCENARIO);
    fs::create_directories(out("run"));
    write_file(out("run") / "stale.txt", "from before");
    const Outcome outcome = panelhost({"run", in("panel.cfg"), in("scenario.json"), "-o", out("run")});
    ASSERT_EQ(outcome.exit_code, 0) << outcome.message;
    EXPECT_FALSE(fs::exists(out("run") / "stale.txt"));
    EXPECT_TRUE(fs::exists(out("run") / "events.jsonl"));
}

}  // namespace
