// `panelhost run PANEL_CFG SCENARIO -o DIR [--frame-rate F] [--modules DIR]`: runs a
// scenario on the simulated clock and writes what the panel did into DIR:
//   frames/windowNN_FFFFFF.png  every window, frame i at (i + 1) / F s of simulated time
//   frames.csv                  every frame file's time, and the frame it repeats
//   audio.wav                   what the sound device played over the run
//   events.jsonl                key events, sound starts, mouse actions and failures
//   windowNN.webm               every window's frames as a film, with the sound
//   windowNN_contact_sheet.png  a dozen of its frames on one picture
//   index.html                  a page that plays the films
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "host/catalogue/nearest_names.h"
#include "host/cli/animation.h"
#include "host/cli/input_error.h"
#include "host/cli/json_output.h"
#include "host/cli/panel_setup.h"
#include "host/cli/run_files.h"
#include "host/cli/scenario_actions.h"
#include "host/cli/scenario_player.h"
#include "host/cli/staged_output.h"
#include "host/cli/verb_errors.h"
#include "host/cli/verbs.h"
#include "host/formats/format_error.h"
#include "host/formats/scenario.h"
#include "host/formats/text_input.h"
#include "host/render/contact_sheet.h"
#include "host/render/frame_writer.h"
#include "host/quoted.h"

namespace panelhost::cli {

namespace {

// duration_s x F at most: each frame is a PNG file of every window.
constexpr double MAX_FRAMES = 1e6;

struct RunOptions : PanelOptions {
    std::string scenario;
    std::string output;
    // The help text of --frame-rate names this default too; change both together.
    double frame_rate_hz = 6.0;
};

// A line on standard error, while it is a terminal, that says how far the run is and how
// long the rest will take at the pace so far.
class ProgressLine {
public:
    ProgressLine(long frames, double total_s)
        : frames_(frames), total_s_(total_s), shown_(isatty(STDERR_FILENO) != 0), start_(Clock::now()) {}
    // Ends the line that was redrawn in place, so later output starts on a line of its own. This
    // also happens when an exception leaves ScenarioRun::run().
    ~ProgressLine() {
        if (shown_ && drawn_) std::fputc('\n', stderr);
    }
    // A copy's destructor would end the line a second time.
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // The estimate takes the pace so far as the pace of the rest. With 2 of 8 simulated seconds
    // done after 10 s of real time, fraction is 0.25 and the rest takes 10 x 0.75 / 0.25 = 30 s.
    void show(long frames_done, double done_s) {
        if (!shown_) return;
        const Clock::time_point now = Clock::now();
        // Redraws at most five times a second, however short the updates are. The first call
        // passes, because nothing is drawn yet.
        if (drawn_ && now - drawn_at_ < std::chrono::milliseconds(200)) return;
        drawn_ = true;
        drawn_at_ = now;
        const double elapsed_s = std::chrono::duration<double>(now - start_).count();
        // A run of zero length counts as done, which avoids a division by zero.
        const double fraction = total_s_ > 0.0 ? done_s / total_s_ : 1.0;
        std::fprintf(stderr, "\r%ld/%ld frames, %.1f/%.1f s simulated, ", frames_done, frames_, done_s, total_s_);
        // At fraction 0 there is no pace to go by, and the estimate would divide by zero.
        if (fraction > 0.0) {
            std::fprintf(stderr, "about %.0f s left   ", elapsed_s * (1.0 - fraction) / fraction);
        }
    }

    void say(const std::string& stage) {
        if (!shown_) return;
        // Set here as well, so the destructor ends the line even if show() never drew.
        drawn_ = true;
        // Padding to 72 columns covers what a longer text left on the same line.
        std::fprintf(stderr, "\r%-72s", stage.c_str());
    }

private:
    using Clock = std::chrono::steady_clock;
    long frames_;
    double total_s_;
    bool shown_;
    Clock::time_point start_;
    Clock::time_point drawn_at_;
    bool drawn_ = false;
};

struct RunWindow {
    PlacedWindow placed;
    render::PanelRenderer renderer;
};

// One run, from placing the gauges to the finished files. The constructor places the panel and
// opens the logs; run() is then called once, and written() gives the right list after it, since
// run() sets the frame count and the mark that films exist. The options are held by reference and
// must outlive the object, which must also stay where it was built, because the player's callback
// captures `this`.
class ScenarioRun {
public:
    // `tokens_read`: by each of the panel's gauges, as tokens_read_by_gauge gives them.
    ScenarioRun(const RunOptions& options, const formats::PanelConfig& config, formats::Scenario scenario,
                const std::filesystem::path& directory, std::span<const std::set<SINT32>> tokens_read)
        : options_(options),
          scenario_(std::move(scenario)),
          directory_(directory),
          engine_(EngineOptions{.update_rate_hz = scenario_.updates_per_s}),
          audio_(directory_ / run_files::AUDIO, engine_.sound().output_rate_hz()),
          fonts_(render::fonts_config_beside_executable()),
          frame_writer_(render::encoding_workers()) {
        // The gauges are placed before the scenario is checked, because check_scenario is given
        // the engine they were placed in.
        PlacedPanel panel = place_panel(engine_, config, config.windows, module_directories(options_));
        // The scenario's warnings join the panel's, so both are printed together before any
        // simulated time passes.
        std::ranges::move(check_scenario(scenario_, options_.scenario, options_.panel, engine_, tokens_read),
                          std::back_inserter(panel.warnings));
        print_warnings(panel.warnings);
        gauges_ = std::move(panel.gauges);
        for (PlacedWindow& window : panel.windows) {
            // The renderer is made while `window` still has its contents; the next statement moves
            // them out.
            render::PanelRenderer renderer = window_renderer(engine_, window, bitmaps_, fonts_);
            windows_.push_back(std::make_unique<RunWindow>(RunWindow{std::move(window), std::move(renderer)}));
        }
        // Needs gauges_ filled, so it follows the move above. The log is opened further down, so a
        // line handed to the callback before then would not reach the file.
        player_.emplace(engine_, scenario_, gauges_,
                        [this](const Json& line) { write(line); });
        // Has to exist before write_frames puts the first picture in it.
        std::filesystem::create_directory(directory_ / run_files::FRAMES);
        log_.open(log_file());
        // Checked straight after opening, so a directory that cannot be written stops the run
        // before the simulation starts.
        check_log();
        frame_list_.open(frame_list_file());
        // The columns are in the order write_frames writes them; change both together.
        frame_list_ << "window,frame,file,time_s,same_as\n";
    }

    // At each reading of the engine's clock the frames of times from it to the next
    // reading are drawn, as the updates so far left the panel; then the player acts and
    // advances to the next reading. Frame i shows time (i + 1) / F s, so a run shorter
    // than one update still has its frames, all of reading 0.
    void run() {
        const long frames = whole_periods(scenario_.duration_s, options_.frame_rate_hz);
        frame_count_ = frames;
        ProgressLine progress(frames, scenario_.duration_s);
        long frame = 0;
        for (long reading = 0;; ++reading) {
            // `frame` keeps its place from one reading to the next, so a pass may draw no frame,
            // one or several. At 18 updates and 6 frames a second, about one reading in three
            // draws a frame. Drawing comes before act(), so a frame does not show what the player
            // does at that same reading.
            for (; frame < frames && player_->reading_at(frame_time_s(frame)) <= reading; ++frame) write_frames(frame);
            player_->act(reading);
            // The way out of a loop that has no condition: the last reading is acted on but not
            // advanced from. The test is for equality, so the last reading must not be below 0.
            if (reading == player_->last_reading()) break;
            player_->advance(reading);
            // No advance follows the last reading, so the pass before it hands over the end of the
            // sound.
            engine_.sound().stream_output_to(audio_);
            progress.show(frame, player_->reading_s(reading + 1));
        }
        // The sound file must be complete before write_films, which gives it to the encoder.
        audio_.finish();
        // Closing writes out what is still buffered, and a stream keeps its failed state, so one
        // check afterwards catches an earlier failed write too, such as one on a full disk.
        log_.close();
        check_log();
        frame_list_.close();
        if (!frame_list_) throw std::runtime_error(frame_list_file().string() + ": cannot be written");
        progress.say("writing the last frames");
        // write_films reads the pictures back from disk, so all of them have to be written by
        // then.
        frame_writer_.finish();
        write_films(frames, progress);
    }

    // What a run wrote, in the order a user looks at it.
    std::vector<std::string> written() const {
        std::vector<std::string> names;
        // Without frames write_films returns early, so there are no sheets, films or page to list.
        if (frame_count_ > 0) {
            if (films_written_) names.emplace_back(run_files::PAGE);
            for (const auto& window : windows_) {
                if (films_written_) names.push_back(run_files::window_file(window->placed.number, run_files::FILM_ENDING));
                names.push_back(run_files::window_file(window->placed.number, run_files::SHEET_ENDING));
            }
        }
        names.push_back(std::string(run_files::FRAMES) + "/");
        names.emplace_back(run_files::FRAME_LIST);
        names.emplace_back(run_files::AUDIO);
        names.emplace_back(run_files::EVENTS);
        return names;
    }

private:
    std::filesystem::path log_file() const { return directory_ / run_files::EVENTS; }

    void check_log() const {
        if (!log_) throw std::runtime_error(shown_path(log_file().string()) + ": cannot be written");
    }

    std::filesystem::path frame_list_file() const { return directory_ / run_files::FRAME_LIST; }

    // A failed write is not reported here; run() finds it with check_log() after closing the log.
    void write(const Json& line) { log_ << json_text(line) << "\n"; }

    // Counts from the end of a frame's period, so no frame shows time 0: at 2 frames a second
    // frame 0 is at 0.5 s and frame 3 at 2 s.
    double frame_time_s(long frame) const { return static_cast<double>(frame + 1) / options_.frame_rate_hz; }

    // Every window's frame, and its row of the frame list.
    void write_frames(long frame) {
        for (const auto& window : windows_) {
            const int number = window->placed.number;
            const std::string file = std::string(run_files::FRAMES) + "/" + run_files::frame_file(number, frame);
            // Draws the panel as the engine stands now; frame_view() on the next statement is then
            // the picture of this frame.
            window->renderer.draw();
            const std::optional<std::filesystem::path> repeats =
                frame_writer_.write(number, window->renderer.frame_view(), directory_ / file);
            // Built from the file name alone: the full path leads into the staged directory, while
            // the list's entries are relative to the run's own directory. Empty when the frame
            // repeats no other.
            const std::string same_as =
                repeats ? std::string(run_files::FRAMES) + "/" + repeats->filename().string() : "";
            frame_list_ << number << "," << frame << "," << file << ","
                        << formats::number_text(logged_s(frame_time_s(frame))) << "," << same_as << "\n";
        }
    }

    // Every window's contact sheet and, where ffmpeg is installed, its film with the
    // run's sound, and the page that plays them.
    void write_films(long frames, ProgressLine& progress) {
        if (frames == 0) return;
        const std::optional<std::filesystem::path> ffmpeg = find_ffmpeg();
        if (!ffmpeg) {
            // A missing ffmpeg is a notice and not an error: the run goes on and still succeeds.
            std::cerr << "panelhost run: ffmpeg is not installed, so the run has no films (.webm) and no index.html; "
                         "the frames, contact sheets and audio.wav are written\n";
        }
        for (const auto& window : windows_) {
            const int number = window->placed.number;
            std::vector<render::SheetFrame> all;
            for (long frame = 0; frame < frames; ++frame) {
                all.push_back({directory_ / run_files::FRAMES / run_files::frame_file(number, frame), frame_time_s(frame)});
            }
            render::write_contact_sheet(render::sheet_selection(all, 12), fonts_,
                                        directory_ / run_files::window_file(number, run_files::SHEET_ENDING));
            // Skips the film alone; the loop goes on so that the other windows still get their
            // contact sheets.
            if (!ffmpeg) continue;
            progress.say("encoding " + run_files::window_file(number, run_files::FILM_ENDING));
            // The film gets the rate the frames were taken at, so it runs in step with the sound:
            // 60 frames at 6 a second last 10 s, as the simulated time did.
            write_animation(*ffmpeg,
                            {directory_ / run_files::FRAMES / run_files::frame_pattern(number), options_.frame_rate_hz,
                             directory_ / run_files::AUDIO},
                            directory_ / run_files::window_file(number, run_files::FILM_ENDING));
        }
        if (ffmpeg) {
            write_page();
            // Set after every film and the page are done, since written() lists them on the
            // strength of it.
            films_written_ = true;
        }
    }

    void write_page() const {
        std::ofstream page(directory_ / run_files::PAGE);
        page << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
             << "<title>" << html_text(options_.panel) << " - panelhost run</title>\n"
             << "<style>body{background:#1c1c1e;color:#ddd;font-family:sans-serif;margin:16px}"
                "video{max-width:100%;display:block;margin:8px 0 24px}a{color:#9cf}</style>\n</head>\n<body>\n"
             << "<h1>" << html_text(options_.scenario) << "</h1>\n";
        for (const auto& window : windows_) {
            const std::string film = run_files::window_file(window->placed.number, run_files::FILM_ENDING);
            page << "<h2>Window " << window->placed.number << "</h2>\n<video controls preload=\"metadata\" src=\""
                 << film << "\"></video>\n";
        }
        // The links are relative, so the page still works after the directory is moved.
        const auto link = [](std::string_view file) {
            return "<a href=\"" + std::string(file) + "\">" + std::string(file) + "</a>";
        };
        page << "<p>" << link(run_files::AUDIO) << " &middot; " << link(run_files::EVENTS) << " &middot; "
             << link(std::string(run_files::FRAMES) + "/") << "</p>\n</body>\n</html>\n";
        if (!page) throw std::runtime_error(shown_path((directory_ / run_files::PAGE).string()) + ": cannot be written");
    }

    // Goes once over the source text, so the ampersand that begins a replacement is not replaced
    // again. Other bytes pass unchanged, which keeps UTF-8 text whole for the charset the page
    // declares.
    static std::string html_text(const std::string& text) {
        std::string escaped;
        for (char c : text) {
            switch (c) {
                case '&': escaped += "&amp;"; break;
                case '<': escaped += "&lt;"; break;
                case '>': escaped += "&gt;"; break;
                case '"': escaped += "&quot;"; break;
                default: escaped += c;
            }
        }
        return escaped;
    }

    const RunOptions& options_;
    // Members are initialised in the order declared here, and the constructor relies on it:
    // engine_ takes its update rate from scenario_, and audio_ needs both directory_ and engine_.
    // The windows come after the engine, fonts and bitmaps their renderers are made with, so they
    // are destroyed before them.
    formats::Scenario scenario_;
    std::filesystem::path directory_;
    Engine engine_;
    WavFileWriter audio_;  // written as the run goes, in the staged directory
    render::FontLibrary fonts_;
    render::BitmapSurfaces bitmaps_;
    render::FrameWriter frame_writer_;
    // Held by pointer, so a RunWindow keeps its address when the vector grows.
    std::vector<std::unique_ptr<RunWindow>> windows_;
    std::map<std::string, formats::PlacementRef> gauges_;
    std::optional<ScenarioPlayer> player_;  // once every gauge is placed
    std::ofstream log_;
    std::ofstream frame_list_;
    long frame_count_ = 0;
    bool films_written_ = false;
};

// Endings of the files panelhost reads and writes: -o naming one of them names a file
// where the run writes a directory.
constexpr std::string_view FILE_ENDINGS[] = {".png", ".webm", ".wav", ".jsonl", ".json", ".html", ".csv", ".cfg"};

// Input is refused before the staged output is created, where that can be told without an engine.
// Exceptions pass to the caller, which reports them.
int run_scenario(const RunOptions& options) {
    // Compared without regard to case, so climb.WEBM is refused as climb.webm is; a name with
    // another ending, or with none, goes on.
    const std::string ending = std::filesystem::path(options.output).extension().string();
    if (std::ranges::any_of(FILE_ENDINGS, [&](std::string_view file) { return same_ignoring_case(ending, file); })) {
        throw InputError("-o " + options.output + ": run writes a directory of frames, sound and events; give the "
                         "name of a directory, not of a " + ending + " file");
    }
    const formats::PanelConfig config = formats::read_panel_config(options.panel);
    formats::Scenario scenario = formats::read_scenario(options.scenario);
    const double frames = scenario.duration_s * options.frame_rate_hz;
    // Compared as a double, so a product too large for a long is refused before a whole count is
    // taken. At the limit itself the last frame is number 999999, which still fits the six digits
    // of a frame's file name.
    if (frames > MAX_FRAMES) {
        throw InputError(shown_path(options.scenario) + ": duration_s x --frame-rate is " + formats::number_text(frames) +
                         " frames; at most " + formats::number_text(MAX_FRAMES));
    }
    // A run that writes no frame would look like one that succeeded.
    if (whole_periods(scenario.duration_s, options.frame_rate_hz) < 1) {
        // The product may be above zero and still hold no whole frame: 0.1 s at 6 frames a second
        // is 0.6.
        throw InputError(shown_path(options.scenario) + ": duration_s x --frame-rate is " + formats::number_text(frames) +
                         " frames; at least 1");
    }
    const std::vector<std::set<SINT32>> read =
        tokens_read_by_gauge(config, config.windows, module_directories(options));
    // No engine exists yet, so the check uses the default rate, while the file is later opened
    // with the engine's own. An engine set to another rate would need this check to follow it.
    constexpr double SOUND_RATE_HZ = SoundDevice::DEFAULT_OUTPUT_RATE_HZ;
    if (scenario.duration_s * SOUND_RATE_HZ > static_cast<double>(WavFileWriter::MAX_SAMPLES)) {
        throw InputError(shown_path(options.scenario) + ": duration_s is " + formats::number_text(scenario.duration_s) +
                         " s; audio.wav holds at most " +
                         formats::number_text(std::floor(static_cast<double>(WavFileWriter::MAX_SAMPLES) / SOUND_RATE_HZ)) +
                         " s of sound");
    }
    StagedOutput output(options.output, StagedOutput::Kind::directory);
    // Moves the scenario away, so checks that read it belong above this line. The run is given the
    // staged path and writes there.
    ScenarioRun run(options, config, std::move(scenario), output.path(), read);
    run.run();
    // Reached when run() returned without an exception; a run that fails part way does not replace
    // the directory.
    output.commit();
    const std::filesystem::path directory(options.output);
    // The names are joined to the directory given with -o, where the files are after the commit,
    // not to the staged path.
    for (const std::string& name : run.written()) {
        std::cout << (directory / name).string() << "\n";
    }
    return 0;
}

}  // namespace

VerbRun add_run_verb(CLI::App& app) {
    CLI::App* verb = add_verb(
        app, "run", "Run a scenario on a panel and write its frames, sound and events",
        "Places the configuration's gauges on every window and runs the scenario on the simulated clock at its "
        "updates_per_s: token tracks, mouse actions, failures and event mappings (docs/formats.md). Writes "
        "DIR/frames/windowNN_FFFFFF.png for every window, frame i showing the panel at (i + 1) / F s, and "
        "DIR/frames.csv, every frame file's time and, for a frame the same as the one before, the frame its file "
        "is a link of; DIR/audio.wav, "
        "what the sound device played; DIR/events.jsonl, one JSON object a line for each key event, sound start, "
        "mouse action (with the help id of the area it acted on) and failure with its time; for every window a film with the sound, DIR/windowNN.webm (when "
        "ffmpeg is installed), and a contact sheet of twelve frames, DIR/windowNN_contact_sheet.png; and "
        "DIR/index.html, a page that plays the films (docs/rendering.md). Lists what it wrote on standard output. DIR is replaced only when the run is complete, and only when it is empty or an earlier run's output. "
        "Warns on standard error as render does, and of a press on no mouse area and a failure key no element lists; "
        "a press outside its gauge is an error (docs/formats.md, Warnings).",
        "panelhost run examples/demo/engine_panel.cfg examples/demo/engine_climb.json -o climb --frame-rate 2");
    // Parsing fills the options after this function has returned, and the verb runs later still.
    // The returned function holds a share of them, which keeps the targets of the add_option calls
    // alive.
    auto options = std::make_shared<RunOptions>();
    add_panel_options(*verb, *options);
    verb->add_option("SCENARIO", options->scenario, "The scenario (JSON)")->required()->type_name("");
    verb->add_option("-o,--output", options->output, "The directory to write (an earlier run's is replaced)")
        ->required()
        ->check(path_check())
        ->type_name("DIR");
    verb->add_option("--frame-rate", options->frame_rate_hz, "Frames a second of simulated time (default 6)")
        ->type_name("F")
        ->check(value_check(
            [](const std::string& value) {
                const std::optional<double> rate_hz = formats::parse_number(value);
                // Text that is no number, zero and negative rates are refused here, because
                // frame_time_s divides by the rate.
                return rate_hz && *rate_hz > 0.0;
            },
            "a number greater than 0"));
    return [options] { return run_reporting_errors("run", [&] { return run_scenario(*options); }); };
}

}  // namespace panelhost::cli
