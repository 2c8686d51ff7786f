// `panelhost run` as a user runs it: the frames, sound and events it writes over a
// scenario, and the directory it replaces.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/engine/wave_info.h"
#include "tests/host/cli/png_file.h"
#include "tests/host/cli/program_run.h"
#include "tests/host/cli/test_panels.h"

namespace panelhost::cli {
namespace {

namespace fs = std::filesystem;

using RunVerb = ProgramTest;

// Three windows; a press on the lamps sends 0x11300, which the scenario maps to the
// two-frame icon's token, failure 20 goes on and off, and a test gauge of the engine's
// tests plays WAVE resource 60 while token 120 is above 0.
TEST_F(RunVerb, WritesFramesAudioAndEventsForItsDuration) {
    // Section order sets the window numbers used from here on: 0 is the lamps, 1 the dial and 2
    // the sound gauge. They return in the scenario's presses, the file names and the rows of
    // frames.csv.
    write_file(in("panel.cfg"),
               "[Window00]\nsize=30,10\ngauge00=render_test_gauges!Lamps, 0, 0\n"
               "[Window01]\ngauge00=render_test_gauges!Needle_Dial, 0, 0\n"
               "[Window02]\ngauge00=host_test_gauges!Sound, 0, 0\n");
    // Token 120 rises above 0 just after 1 s: from then on the "Sound" gauge plays its tick.
    write_file(in("needle.csv"), "time_s,900,120\n0,0,0\n1,90,0\n2,180,1\n");
    // The scenario names its track file without a folder, and both are written to the same input
    // folder. The press at 0.5 s falls between the frames at 0.4 s and 0.6 s, so the frame checks
    // below have one frame clearly before it and one clearly after.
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
    const ProgramRun run =
        panelhost({"run", in("panel.cfg"), in("scenario.json"), "-o", out("run"), "--frame-rate", "5"});
    // An assertion rather than an expectation: after a failed run the files read below may not
    // exist, and the program's own message says more than the errors that would follow.
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string directory = out("run").string() + "/";
    std::string listed;
    for (const char* name : {"index.html", "window00.webm", "window00_contact_sheet.png", "window01.webm",
                             "window01_contact_sheet.png", "window02.webm", "window02_contact_sheet.png", "frames/",
                             "frames.csv", "audio.wav", "events.jsonl"}) {
        // The list is compared with standard output as a whole, so a missing line, an extra one or
        // a changed order fails, even when each file exists.
        listed += directory + name + "\n";
        EXPECT_TRUE(fs::exists(directory + name)) << name;
    }
    EXPECT_EQ(run.out, listed) << "where the results are, the page to watch first";

    // 2 s at 5 frames a second: frames at 0.2, 0.4 ... 2.0 s, for each window.
    std::vector<std::string> frames;
    // Directory iteration has no set order, so the names are sorted before any is picked by
    // position. The zero-padded numbers make that order window first, then frame: entries 0 to 9
    // are window 0, and entry 29 is the last frame of window 2.
    for (const auto& entry : fs::directory_iterator(out("run") / "frames")) frames.push_back(entry.path().filename());
    std::ranges::sort(frames);
    ASSERT_EQ(frames.size(), 30u);
    EXPECT_EQ(frames.front(), "window00_000000.png");
    EXPECT_EQ(frames[9], "window00_000009.png");
    EXPECT_EQ(frames.back(), "window02_000009.png");
    // Frame n shows the time (n + 1) / 5 s, so frame 1 is 0.4 s and frame 4 is 1.0 s. The pixel
    // read is the point that the scenario presses.
    EXPECT_EQ(PngFile(out("run") / "frames" / "window00_000001.png").pixel(5, 5), GREEN);    // 0.4 s
    EXPECT_EQ(PngFile(out("run") / "frames" / "window00_000004.png").pixel(5, 5), RED);      // 1.0 s, after the press
    // The track takes token 900 from 0 to 180 over the 2 s, and the last frame falls exactly on
    // its end. The needle turns about (20, 20), so at 180 degrees it points straight down and
    // covers (20, 29).
    EXPECT_EQ(PngFile(out("run") / "frames" / "window01_000009.png").pixel(20, 29), WHITE);  // 180 degrees at 2 s

    // One row a frame file, window by window within each frame; a repeated frame names
    // the file it is a link of, and the still "Sound" gauge repeats its first frame.
    std::istringstream frame_list(read_file(out("run") / "frames.csv"));
    std::string row;
    std::getline(frame_list, row);
    EXPECT_EQ(row, "window,frame,file,time_s,same_as");
    std::vector<std::string> listed_frames;
    int repeats = 0;
    for (int frame = 0; frame < 10; ++frame) {
        for (int window = 0; window < 3; ++window) {
            // The loops run in the order the rows must have, frame outside and window inside, so
            // each row read is held against one expected row.
            ASSERT_TRUE(std::getline(frame_list, row));
            char file[64];
            std::snprintf(file, sizeof file, "frames/window%02d_%06d.png", window, frame);
            // The time goes through the JSON writer so that it has the same shortest decimal form
            // as the row: frame 0 gives 0.2 and frame 4 gives 1.0, not 1. The closing comma leaves
            // only the same_as field after the compared part.
            const std::string fields = std::to_string(window) + "," + std::to_string(frame) + "," + file + "," +
                                       nlohmann::json((frame + 1) / 5.0).dump() + ",";
            ASSERT_TRUE(row.starts_with(fields)) << row << " is not " << fields;
            listed_frames.push_back(fs::path(file).filename());
            const std::string same_as = row.substr(fields.size());
            if (same_as.empty()) continue;
            ++repeats;
            // Equivalent means that both paths lead to one file on disk. A copy with the same
            // bytes would fail here.
            EXPECT_TRUE(fs::equivalent(out("run") / file, out("run") / same_as)) << row;
        }
    }
    // Thirty rows have been read by now, and one more would be a row without a frame file.
    EXPECT_FALSE(std::getline(frame_list, row)) << row;
    std::ranges::sort(listed_frames);
    // Equal sorted lists show both directions at once: no file lacks its row, and no row names a
    // file that is not there.
    EXPECT_EQ(listed_frames, frames);
    // Window 2 has ten frames, of which nine follow the first. It is a lower bound because frames
    // of the other windows may repeat too.
    EXPECT_GE(repeats, 9) << "window02's frames after its first";

    const std::string wav = read_file(out("run") / "audio.wav");
    const WaveInfo audio = read_wave_info(0, std::span(reinterpret_cast<const unsigned char*>(wav.data()), wav.size()));
    // Bytes divided by the size of one sample across all channels give the samples per channel.
    // The cast comes first so that the division keeps a fraction, which the tolerance of one
    // sample below then judges.
    const double samples = static_cast<double>(audio.data_bytes) / (audio.bits / 8 * audio.channels);
    EXPECT_NEAR(samples, 2.0 * audio.rate_hz, 1.0);
    // The samples are found by counting back from the end of the file, which holds only while the
    // sample data is the last thing in it. They are read as 16-bit values, hence the division of
    // the byte count by 2 further down.
    const auto* pcm = reinterpret_cast<const std::int16_t*>(wav.data() + wav.size() - audio.data_bytes);
    const std::size_t one_second = audio.rate_hz;
    // Token 120 is still 0 at 1 s, so the gauge has no reason to play before then, and the whole
    // first second must be digital silence rather than merely quiet.
    EXPECT_TRUE(std::all_of(pcm, pcm + one_second, [](std::int16_t v) { return v == 0; }));
    EXPECT_TRUE(std::any_of(pcm + one_second, pcm + audio.data_bytes / 2, [](std::int16_t v) { return v != 0; }));

    std::vector<nlohmann::json> events;
    std::istringstream lines(read_file(out("run") / "events.jsonl"));
    // Each line is a JSON document of its own. A line that does not parse throws, which fails the
    // test.
    for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
    // Finds the first record of a kind that also matches. The kind is tested first because the
    // conditions read fields that other kinds of record may not have, and reading an absent key of
    // a constant JSON object is not allowed.
    const auto find = [&](const std::string& kind, auto&& matches) {
        return std::ranges::find_if(events, [&](const nlohmann::json& e) { return e["kind"] == kind && matches(e); });
    };
    const auto press = find("mouse", [](const auto& e) { return e["action"] == "press"; });
    // The iterator is dereferenced next, so the test has to stop here if nothing was found.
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
    // Two update periods at 18 a second are about 0.111 s, so the start must lie after 1.0 s and
    // no later than about 1.111 s.
    EXPECT_LE((*tick)["time_s"].get<double>(), 1.0 + 2.0 / 18.0);
    // Records with equal times pass, as only a step back in time breaks the order.
    EXPECT_TRUE(std::ranges::is_sorted(events, {}, [](const nlohmann::json& e) { return e["time_s"].get<double>(); }))
        << read_file(out("run") / "events.jsonl");

    EXPECT_EQ(std::distance(fs::directory_iterator(out("")), fs::directory_iterator()), 1);  // no leftovers
}

// The "Mouse" test gauge: a group with help id 0x1234 at (10, 5) within an outer group
// without one, and an area over the whole gauge.
TEST_F(RunVerb, AMouseActionsRecordCarriesTheHelpIdOfTheAreaActedOn) {
    write_file(in("panel.cfg"), "[Window00]\ngauge00=host_test_gauges!Mouse, 0, 0\n");
    // The first press, at (12, 7), lies inside the group that begins at (10, 5). The second, at
    // (35, 15), is meant to reach only the area over the whole gauge.
    write_file(in("scenario.json"), R"({
  "duration_s": 1,
  "actions": [
    {"time_s": 0.1, "press": {"window": 0, "gauge": 0, "x": 12, "y": 7}},
    {"time_s": 0.2, "release": {"window": 0, "gauge": 0, "x": 12, "y": 7}},
    {"time_s": 0.3, "press": {"window": 0, "gauge": 0, "x": 35, "y": 15}}
  ]
})");
    const ProgramRun run = panelhost({"run", in("panel.cfg"), in("scenario.json"), "-o", out("run")});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    std::vector<nlohmann::json> presses;
    std::istringstream lines(read_file(out("run") / "events.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        // The release is a mouse record as well, so the action has to be checked too, or three
        // records would be collected instead of two.
        if (event["kind"] == "mouse" && event["action"] == "press") presses.push_back(event);
    }
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0]["help_id"], 0x1234) << presses[0];
    // The field must be there with the value 0. An absent one would read as null, which does not
    // equal 0.
    EXPECT_EQ(presses[1]["help_id"], 0) << presses[1];
}

// What ffprobe finds in a film: its streams, with the video's frames counted.
nlohmann::json probed_streams(const fs::path& film) {
    // Counting frames makes ffprobe decode the whole stream, so the number is of frames that can
    // really be read and not one taken from the header. The quotes keep a path with spaces
    // together as one argument.
    const std::string command = "ffprobe -v error -count_frames -show_streams -of json '" + film.string() + "'";
    std::FILE* pipe = popen(command.c_str(), "r");
    // The empty result is a JSON null, which the caller's check for an array turns into a readable
    // failure.
    if (pipe == nullptr) return {};
    std::string text;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, read);
    pclose(pipe);
    return nlohmann::json::parse(text, nullptr, false)["streams"];
}

// Four frames a second of a 3-second sweep of the needle: twelve frames, which the
// film holds with the run's sound and the contact sheet shows all of, first to last.
TEST_F(RunVerb, FilmsEachWindowWithItsSoundAndLaysOutAContactSheet) {
    write_file(in("panel.cfg"), DIAL_PANEL);
    write_file(in("sweep.csv"), "time_s,900\n0,0\n3,270\n");
    write_file(in("sweep.json"), R"({"tracks": "sweep.csv", "duration_s": 3})");
    // The needle turns 90 degrees a second, so at four frames a second it moves 22.5 degrees
    // between frames: the first frame shows 22.5 and the twelfth 270. No two frames have the same
    // angle, so a thumbnail in the wrong place can be told apart.
    const ProgramRun run = panelhost({"run", in("panel.cfg"), in("sweep.json"), "-o", out("run"), "--frame-rate", "4"});
    ASSERT_EQ(run.exit_code, 0) << run.err;

    const nlohmann::json streams = probed_streams(out("run") / "window00.webm");
    ASSERT_TRUE(streams.is_array()) << "ffprobe could not read the film";
    ASSERT_EQ(streams.size(), 2u) << streams.dump();
    EXPECT_EQ(streams[0]["codec_name"], "vp9");
    EXPECT_EQ(streams[0]["width"], 40);
    EXPECT_EQ(streams[0]["height"], 40);
    // ffprobe writes this count as a JSON string, so it is compared with text, unlike the width
    // and height.
    EXPECT_EQ(streams[0]["nb_read_frames"], "12");
    EXPECT_EQ(streams[1]["codec_name"], "opus");
    EXPECT_NE(read_file(out("run") / "index.html").find("src=\"window00.webm\""), std::string::npos);

    // Thumbnails at full size for a window this small, three to a row, 12 px apart with
    // a 22-px label under each.
    const PngFile sheet(out("run") / "window00_contact_sheet.png");
    ASSERT_TRUE(sheet.read());
    // That is 168 px across: a 12 px margin and three columns of 52. Twelve thumbnails need four
    // rows of 74, which makes the height 308.
    EXPECT_EQ(sheet.width(), 12 + 3 * (40 + 12));
    EXPECT_EQ(sheet.height(), 12 + 4 * (40 + 22 + 12));
    const PngFile first(out("run") / "frames" / "window00_000000.png");
    const PngFile last(out("run") / "frames" / "window00_000011.png");
    for (const auto& [x, y] : {std::pair{20, 10}, {29, 20}, {20, 29}, {10, 20}}) {
        EXPECT_EQ(sheet.pixel(12 + x, 12 + y), first.pixel(x, y)) << x << "," << y;
        // The twelfth thumbnail is in column 2 of row 3, counting from 0, so its corner is at (12
        // + 104, 12 + 222) = (116, 234).
        EXPECT_EQ(sheet.pixel(12 + 2 * 52 + x, 12 + 3 * 74 + y), last.pixel(x, y)) << x << "," << y;
    }
}

TEST_F(RunVerb, WithoutFfmpegWritesEverythingButTheFilmsAndSaysSo) {
    write_file(in("panel.cfg"), DIAL_PANEL);
    write_file(in("short.json"), "{\"duration_s\": 1}");
    const char* path = std::getenv("PATH");
    // Copied before the variable is changed, because setenv may invalidate the pointer that getenv
    // returned.
    const std::string kept_path = path == nullptr ? "" : path;
    setenv("PATH", in("").c_str(), 1);  // a folder with no programs in it
    const ProgramRun run = panelhost({"run", in("panel.cfg"), in("short.json"), "-o", out("run"), "--frame-rate", "2"});
    // The environment belongs to the whole test process, so it is put back before the first
    // assertion, which could leave the test early and pass the empty folder on to later tests.
    setenv("PATH", kept_path.c_str(), 1);
    // A missing ffmpeg is reported on standard error but is not a failure of the run.
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.err.find("ffmpeg is not installed"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(out("run") / "window00.webm"));
    EXPECT_FALSE(fs::exists(out("run") / "index.html"));
    EXPECT_TRUE(fs::exists(out("run") / "window00_contact_sheet.png"));
    EXPECT_EQ(run.out.find("webm"), std::string::npos) << run.out;
}

// Counts every entry in the frames folder, whatever its window, so it equals the frames of a run
// only for a panel with one window. A missing folder throws.
std::size_t frame_count(const fs::path& run) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(run / "frames"), fs::directory_iterator()));
}

TEST_F(RunVerb, ReplacesAnEarlierRunsDirectory) {
    write_file(in("panel.cfg"), DIAL_PANEL);
    write_file(in("short.json"), "{\"duration_s\": 1}");
    write_file(in("long.json"), "{\"duration_s\": 3}");
    // The longer run comes first on purpose: it leaves three frames where the second writes one,
    // so any file that survived the replacement would raise the count.
    const ProgramRun first = panelhost({"run", in("panel.cfg"), in("long.json"), "-o", out("run"), "--frame-rate", "1"});
    ASSERT_EQ(first.exit_code, 0) << first.err;
    ASSERT_EQ(frame_count(out("run")), 3u);
    const ProgramRun again = panelhost({"run", in("panel.cfg"), in("short.json"), "-o", out("run"), "--frame-rate", "1"});
    ASSERT_EQ(again.exit_code, 0) << again.err;
    EXPECT_EQ(frame_count(out("run")), 1u) << "no frames of the earlier run are left";
    EXPECT_TRUE(fs::exists(out("run") / "events.jsonl"));
}

// One case of the duration test. The label becomes part of the test's name, so it must be unique
// and use only letters, digits and underscores. The frame rate is text because it goes to the
// command line as it stands.
struct RunLength {
    const char* label;
    const char* scenario;
    const char* frame_rate;
    std::size_t frames;  // floor(duration_s x frame rate)
};
// GoogleTest finds this by the argument's namespace and uses it to print the parameter, which
// would otherwise appear as raw bytes.
void PrintTo(const RunLength& c, std::ostream* out) { *out << c.label; }

class RunFrames : public ProgramTest, public ::testing::WithParamInterface<RunLength> {};

TEST_P(RunFrames, ARunOfDSecondsHasFloorOfDTimesFFrames) {
    write_file(in("panel.cfg"), DIAL_PANEL);
    write_file(in("scenario.json"), GetParam().scenario);
    const ProgramRun run = panelhost(
        {"run", in("panel.cfg"), in("scenario.json"), "-o", out("run"), "--frame-rate", GetParam().frame_rate});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    ASSERT_EQ(frame_count(out("run")), GetParam().frames);
    char last[32];
    // Frames are numbered from 0, so 15 frames end at window00_000014.png. A case with 0 frames
    // would wrap around here, so each case needs at least one.
    std::snprintf(last, sizeof last, "window00_%06zu.png", GetParam().frames - 1);
    const PngFile frame(out("run") / "frames" / last);
    ASSERT_TRUE(frame.read()) << last;
    EXPECT_EQ(frame.width(), 40);
    EXPECT_EQ(frame.pixel(5, 20), BLUE) << "the dial's face";
}

// The cases vary how updates and frames fall against each other. Only the second has a fraction to
// drop: 0.5 s at 3 frames a second is 1.5, so one frame. It also ends before its first update at 1
// s, yet must still draw the dial.
INSTANTIATE_TEST_SUITE_P(
    Lengths, RunFrames,
    ::testing::Values(RunLength{"shorter_than_one_update", R"({"duration_s": 0.05})", "100", 5},
                      RunLength{"no_update_at_all", R"({"duration_s": 0.5, "updates_per_s": 1})", "3", 1},
                      RunLength{"one_update", R"({"duration_s": 0.25, "updates_per_s": 4})", "20", 5},
                      RunLength{"frames_between_updates", R"({"duration_s": 1})", "6", 6},
                      RunLength{"frame_rate_above_the_update_rate", R"({"duration_s": 0.5, "updates_per_s": 2})",
                                "30", 15}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(RunVerb, ReplacesAnEmptyDirectory) {
    write_file(in("panel.cfg"), DIAL_PANEL);
    write_file(in("scenario.json"), "{\"duration_s\": 1}");
    // A folder with nothing in it has nothing to lose, so it is accepted although no earlier run
    // made it.
    fs::create_directories(out("run"));
    const ProgramRun run = panelhost({"run", in("panel.cfg"), in("scenario.json"), "-o", out("run")});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(fs::exists(out("run") / "events.jsonl"));
}

// What is at -o before the run: a directory's files, a name ending in "/" being a directory.
struct KeptOutput {
    const char* label;
    // An empty list means that the target is itself a file. Otherwise a folder must come before
    // the files inside it, since entries are created in this order.
    std::vector<std::string> files;
    const char* message;
};
void PrintTo(const KeptOutput& c, std::ostream* out) { *out << c.label; }

class RunKeepsOutput : public ProgramTest, public ::testing::WithParamInterface<KeptOutput> {};

TEST_P(RunKeepsOutput, RefusesToReplaceWhatIsNotAnEarlierRun) {
    write_file(in("panel.cfg"), DIAL_PANEL);
    write_file(in("scenario.json"), "{\"duration_s\": 1}");
    const fs::path target = out("run");
    if (GetParam().files.empty()) {
        write_file(target, "notes");
    } else {
        fs::create_directories(target);
    }
    for (const std::string& name : GetParam().files) {
        if (name.ends_with('/')) {
            fs::create_directories(target / name);
        } else {
            // Each file holds its own name, so the check after the run notices one that was
            // emptied, rewritten or swapped.
            write_file(target / name, "kept: " + name);
        }
    }
    const ProgramRun run = panelhost({"run", in("panel.cfg"), in("scenario.json"), "-o", target});
    EXPECT_EQ(run.exit_code, 2) << run.err;
    EXPECT_NE(run.err.find("panelhost run: " + target.string() + ": " + GetParam().message), std::string::npos)
        << run.err;
    if (GetParam().files.empty()) {
        EXPECT_EQ(read_file(target), "notes");
    } else {
        for (const std::string& name : GetParam().files) {
            if (name.ends_with('/')) {
                EXPECT_TRUE(fs::is_directory(target / name)) << name;
            } else {
                EXPECT_EQ(read_file(target / name), "kept: " + name);
            }
        }
    }
    // Only the target may be in the output folder, so a refused run must not leave a working
    // folder beside it either.
    EXPECT_EQ(std::distance(fs::directory_iterator(out("")), fs::directory_iterator()), 1) << "no leftovers";
}

constexpr const char* NOT_A_RUN = "holds more than an earlier run's output (frames/, frames.csv, audio.wav, events.jsonl, index.html, windowNN films and contact sheets); not replaced";

// Each case breaks one condition for being an earlier run: a strange file or folder beside known
// ones, a strange file among the frames, or a known name of the wrong kind, such as a folder
// called audio.wav or a file called frames.
INSTANTIATE_TEST_SUITE_P(
    Outputs, RunKeepsOutput,
    ::testing::Values(KeptOutput{"file", {}, "exists and is not a directory; not replaced"},
                      KeptOutput{"other_file", {"events.jsonl", "thesis.tex"}, NOT_A_RUN},
                      KeptOutput{"other_directory", {"frames/", "src/"}, NOT_A_RUN},
                      KeptOutput{"other_file_among_frames", {"frames/", "frames/window00_000000.png", "frames/notes.txt"},
                                 NOT_A_RUN},
                      KeptOutput{"directory_named_as_a_run_file", {"audio.wav/", "audio.wav/take1.wav"}, NOT_A_RUN},
                      KeptOutput{"file_named_frames", {"frames"}, NOT_A_RUN}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace panelhost::cli
