// `panelhost run PANEL_CFG SCENARIO -o DIR [--frame-rate F] [--modules DIR]`: runs a
// scenario on the simulated clock and writes what the panel did into DIR:
//   frames/windowNN_FFFFFF.png  every window, frame i at (i + 1) / F s of simulated time
//   audio.wav                   what the sound device played over the run
//   events.jsonl                key events, sound starts, mouse actions and failures
//   windowNN.webm               every window's frames as a film, with the sound
//   windowNN_contact_sheet.png  a dozen of its frames on one picture
//   index.html                  a page that plays the films
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "host/cli/animation.h"
#include "host/cli/input_error.h"
#include "host/cli/json_output.h"
#include "host/cli/panel_setup.h"
#include "host/cli/run_files.h"
#include "host/cli/scenario_actions.h"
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

// Times within this of one another are the same instant of the simulated clock.
constexpr double SAME_INSTANT_S = 1e-9;
// duration_s x F at most: each frame is a PNG file of every window.
constexpr double MAX_FRAMES = 1e6;

struct RunOptions : PanelOptions {
    std::string scenario;
    std::string output;
    double frame_rate_hz = 6.0;
};

// How many ticks of a clock at `rate_hz` fall in (0, duration_s]; the scenario and the
// frame rate are bounded so that this fits.
long whole_periods(double duration_s, double rate_hz) {
    return static_cast<long>(std::floor(duration_s * rate_hz + SAME_INSTANT_S));
}

// A line on standard error, while it is a terminal, that says how far the run is and how
// long the rest will take at the pace so far.
class ProgressLine {
public:
    ProgressLine(long frames, double total_s)
        : frames_(frames), total_s_(total_s), shown_(isatty(STDERR_FILENO) != 0), start_(Clock::now()) {}
    ~ProgressLine() {
        if (shown_ && drawn_) std::fputc('\n', stderr);
    }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void show(long frames_done, double done_s) {
        if (!shown_) return;
        const Clock::time_point now = Clock::now();
        if (drawn_ && now - drawn_at_ < std::chrono::milliseconds(200)) return;
        drawn_ = true;
        drawn_at_ = now;
        const double elapsed_s = std::chrono::duration<double>(now - start_).count();
        const double fraction = total_s_ > 0.0 ? done_s / total_s_ : 1.0;
        std::fprintf(stderr, "\r%ld/%ld frames, %.1f/%.1f s simulated, ", frames_done, frames_, done_s, total_s_);
        if (fraction > 0.0) {
            std::fprintf(stderr, "about %.0f s left   ", elapsed_s * (1.0 - fraction) / fraction);
        }
    }

    void say(const std::string& stage) {
        if (!shown_) return;
        drawn_ = true;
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

class ScenarioRun {
public:
    ScenarioRun(const RunOptions& options, const formats::PanelConfig& config, formats::Scenario scenario,
                const std::filesystem::path& directory)
        : options_(options),
          scenario_(std::move(scenario)),
          directory_(directory),
          engine_(EngineOptions{.update_rate_hz = scenario_.updates_per_s}),
          audio_(directory_ / run_files::AUDIO, engine_.sound().output_rate_hz()),
          fonts_(render::fonts_config_beside_executable()),
          frame_writer_(render::encoding_workers()) {
        const auto search = module_directories(options_);
        std::vector<PlacedWindow> placed;
        for (const formats::PanelWindow& window : config.windows)
            placed.push_back(place_window(engine_, config, window, search));
        for (PlacedWindow& window : placed) {
            for (const WindowGauge& gauge : window.gauges) gauges_[gauge.id] = {window.number, gauge.number};
            render::PanelRenderer renderer = window_renderer(engine_, window, bitmaps_, fonts_);
            windows_.push_back(std::make_unique<RunWindow>(RunWindow{std::move(window), std::move(renderer)}));
        }
        check_action_placements();
        std::filesystem::create_directory(directory_ / run_files::FRAMES);
        log_.open(log_file());
        check_log();
    }

    // The engine's clock reads k / rate s after k updates. At each reading the frames of
    // times from it to the next reading are drawn, as the updates so far left the panel;
    // then the actions due by then act, the tokens take their values for the next reading
    // and the engine updates to it. Frame i shows time (i + 1) / F s, so a run shorter
    // than one update still has its frames, all of reading 0.
    void run() {
        const double rate_hz = scenario_.updates_per_s;
        const long updates = whole_periods(scenario_.duration_s, rate_hz);
        const long frames = whole_periods(scenario_.duration_s, options_.frame_rate_hz);
        frame_count_ = frames;
        ProgressLine progress(frames, scenario_.duration_s);
        long frame = 0;
        double acted_until_s = -std::numeric_limits<double>::infinity();
        for (long update = 0;; ++update) {
            const double now_s = static_cast<double>(update) / rate_hz;
            const double next_s = static_cast<double>(update + 1) / rate_hz;
            for (; frame < frames; ++frame) {
                const double frame_s = static_cast<double>(frame + 1) / options_.frame_rate_hz;
                if (update < updates && frame_s >= next_s - SAME_INSTANT_S) break;
                write_frames(frame);
            }
            for (const formats::TimedAction& action : scenario_.actions_due(acted_until_s, now_s)) {
                write(apply_action(engine_, action));
            }
            acted_until_s = now_s;
            log_key_events();
            if (update == updates) break;

            set_tokens(engine_.tokens(), scenario_.values_at(next_s));
            engine_.update();
            engine_.sound().stream_output_to(audio_);
            log_key_events();
            for (const SoundStart& start : engine_.take_sound_starts()) write(sound_start_record(start));
            progress.show(frame, next_s);
        }
        audio_.finish();
        log_.close();
        check_log();
        progress.say("writing the last frames");
        frame_writer_.finish();
        write_films(frames, progress);
    }

    // What a run wrote, in the order a user looks at it.
    std::vector<std::string> written() const {
        std::vector<std::string> names;
        if (frame_count_ > 0) {
            if (films_written_) names.emplace_back(run_files::PAGE);
            for (const auto& window : windows_) {
                if (films_written_) names.push_back(run_files::window_file(window->placed.number, run_files::FILM_ENDING));
                names.push_back(run_files::window_file(window->placed.number, run_files::SHEET_ENDING));
            }
        }
        names.push_back(std::string(run_files::FRAMES) + "/");
        names.emplace_back(run_files::AUDIO);
        names.emplace_back(run_files::EVENTS);
        return names;
    }

private:
    void check_action_placements() const {
        cli::check_action_placements(scenario_, options_.scenario, options_.panel, [&](const formats::PlacementRef& ref) {
            return gauges_.contains(placement_id(ref.window, ref.gauge));
        });
    }

    std::filesystem::path log_file() const { return directory_ / run_files::EVENTS; }

    void check_log() const {
        if (!log_) throw std::runtime_error(shown_path(log_file().string()) + ": cannot be written");
    }

    void write(const Json& line) { log_ << json_text(line) << "\n"; }

    // Logs the key events sent since the last call and applies the scenario's mappings.
    void log_key_events() {
        for (const KeyEventRecord& event : engine_.take_key_events()) {
            write(key_event_record(event, gauges_.at(event.placement)));
            apply_event_mappings(engine_.tokens(), scenario_.event_mappings, event);
        }
    }

    void write_frames(long frame) {
        for (const auto& window : windows_) {
            window->renderer.draw();
            frame_writer_.write(window->placed.number, window->renderer.frame_view(),
                                directory_ / run_files::FRAMES / run_files::frame_file(window->placed.number, frame));
        }
    }

    // Every window's contact sheet and, where ffmpeg is installed, its film with the
    // run's sound, and the page that plays them.
    void write_films(long frames, ProgressLine& progress) {
        if (frames == 0) return;
        const std::optional<std::filesystem::path> ffmpeg = find_ffmpeg();
        if (!ffmpeg) {
            std::cerr << "panelhost run: ffmpeg is not installed, so the run has no films (.webm) and no index.html; "
                         "the frames, contact sheets and audio.wav are written\n";
        }
        for (const auto& window : windows_) {
            const int number = window->placed.number;
            std::vector<render::SheetFrame> all;
            for (long frame = 0; frame < frames; ++frame) {
                all.push_back({directory_ / run_files::FRAMES / run_files::frame_file(number, frame),
                               static_cast<double>(frame + 1) / options_.frame_rate_hz});
            }
            render::write_contact_sheet(render::sheet_selection(all, 12), fonts_,
                                        directory_ / run_files::window_file(number, run_files::SHEET_ENDING));
            if (!ffmpeg) continue;
            progress.say("encoding " + run_files::window_file(number, run_files::FILM_ENDING));
            write_animation(*ffmpeg,
                            {directory_ / run_files::FRAMES / run_files::frame_pattern(number), options_.frame_rate_hz,
                             directory_ / run_files::AUDIO},
                            directory_ / run_files::window_file(number, run_files::FILM_ENDING));
        }
        if (ffmpeg) {
            write_page();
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
        const auto link = [](std::string_view file) {
            return "<a href=\"" + std::string(file) + "\">" + std::string(file) + "</a>";
        };
        page << "<p>" << link(run_files::AUDIO) << " &middot; " << link(run_files::EVENTS) << " &middot; "
             << link(std::string(run_files::FRAMES) + "/") << "</p>\n</body>\n</html>\n";
        if (!page) throw std::runtime_error(shown_path((directory_ / run_files::PAGE).string()) + ": cannot be written");
    }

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
    formats::Scenario scenario_;
    std::filesystem::path directory_;
    Engine engine_;
    WavFileWriter audio_;  // written as the run goes, in the staged directory
    render::FontLibrary fonts_;
    render::BitmapSurfaces bitmaps_;
    render::FrameWriter frame_writer_;
    std::vector<std::unique_ptr<RunWindow>> windows_;
    std::map<std::string, formats::PlacementRef> gauges_;
    std::ofstream log_;
    long frame_count_ = 0;
    bool films_written_ = false;
};

int run_scenario(const RunOptions& options) {
    const formats::PanelConfig config = formats::read_panel_config(options.panel);
    formats::Scenario scenario = formats::read_scenario(options.scenario);
    const double frames = scenario.duration_s * options.frame_rate_hz;
    if (frames > MAX_FRAMES) {
        throw InputError(shown_path(options.scenario) + ": duration_s x --frame-rate is " + formats::number_text(frames) +
                         " frames; at most " + formats::number_text(MAX_FRAMES));
    }
    // A run that writes no frame would look like one that succeeded.
    if (whole_periods(scenario.duration_s, options.frame_rate_hz) < 1) {
        throw InputError(shown_path(options.scenario) + ": duration_s x --frame-rate is " + formats::number_text(frames) +
                         " frames; at least 1");
    }
    constexpr double SOUND_RATE_HZ = SoundDevice::DEFAULT_OUTPUT_RATE_HZ;
    if (scenario.duration_s * SOUND_RATE_HZ > static_cast<double>(WavFileWriter::MAX_SAMPLES)) {
        throw InputError(shown_path(options.scenario) + ": duration_s is " + formats::number_text(scenario.duration_s) +
                         " s; audio.wav holds at most " +
                         formats::number_text(std::floor(static_cast<double>(WavFileWriter::MAX_SAMPLES) / SOUND_RATE_HZ)) +
                         " s of sound");
    }
    StagedOutput output(options.output, StagedOutput::Kind::directory);
    ScenarioRun run(options, config, std::move(scenario), output.path());
    run.run();
    output.commit();
    const std::filesystem::path directory(options.output);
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
        "DIR/frames/windowNN_FFFFFF.png for every window, frame i showing the panel at (i + 1) / F s; DIR/audio.wav, "
        "what the sound device played; DIR/events.jsonl, one JSON object a line for each key event, sound start, "
        "mouse action and failure with its time; for every window a film with the sound, DIR/windowNN.webm (when "
        "ffmpeg is installed), and a contact sheet of twelve frames, DIR/windowNN_contact_sheet.png; and "
        "DIR/index.html, a page that plays the films (docs/rendering.md). Lists what it wrote on standard output. DIR is replaced only when the run is complete, and only when it is empty or an earlier run's output.",
        "panelhost run examples/demo/engine_panel.cfg examples/demo/engine_climb.json -o climb --frame-rate 2");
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
                return rate_hz && *rate_hz > 0.0;
            },
            "a number greater than 0"));
    return [options] { return run_reporting_errors("run", [&] { return run_scenario(*options); }); };
}

}  // namespace panelhost::cli
