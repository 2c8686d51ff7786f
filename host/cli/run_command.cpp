// `panelhost run PANEL_CFG SCENARIO -o DIR [--frame-rate F] [--modules DIR]`: runs a
// scenario on the simulated clock and writes what the panel did into DIR:
//   frames/windowNN_FFFFFF.png  every window, frame i at (i + 1) / F s of simulated time
//   audio.wav                   what the sound device played over the run
//   events.jsonl                key events, sound starts, mouse actions and failures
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

#include "host/cli/input_error.h"
#include "host/cli/json_output.h"
#include "host/cli/panel_setup.h"
#include "host/cli/staged_output.h"
#include "host/cli/verb_errors.h"
#include "host/cli/verbs.h"
#include "host/formats/format_error.h"
#include "host/formats/scenario.h"
#include "host/formats/text_input.h"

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

// Times in the log, to the nanosecond: clocks that add up their steps differ from
// the scenario's times in the last bits.
double logged_s(double time_s) { return std::round(time_s * 1e9) / 1e9; }

// How many ticks of a clock at `rate_hz` fall in (0, duration_s]; the scenario and the
// frame rate are bounded so that this fits.
long whole_periods(double duration_s, double rate_hz) {
    return static_cast<long>(std::floor(duration_s * rate_hz + SAME_INSTANT_S));
}

MouseAction engine_mouse_action(formats::MouseKind kind) {
    switch (kind) {
        case formats::MouseKind::press: return MouseAction::press;
        case formats::MouseKind::repeat: return MouseAction::repeat;
        case formats::MouseKind::drag: return MouseAction::drag;
        case formats::MouseKind::release: return MouseAction::release;
    }
    return MouseAction::release;
}

// A bar on standard error while standard output is a terminal, so that a run's
// progress shows without getting into what is piped on.
class ProgressBar {
public:
    explicit ProgressBar(double total_s) : total_s_(total_s), shown_(isatty(STDOUT_FILENO) != 0) {}
    ~ProgressBar() {
        if (shown_ && percent_ >= 0) std::cerr << "\n";
    }
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    void show(double done_s) {
        if (!shown_) return;
        const int percent = static_cast<int>(100.0 * done_s / total_s_);
        if (percent == percent_) return;
        percent_ = percent;
        constexpr int WIDTH = 40;
        const int filled = percent * WIDTH / 100;
        std::fprintf(stderr, "\r[%s%s] %3d%% %.1f/%.1f s", std::string(static_cast<std::size_t>(filled), '#').c_str(),
                     std::string(static_cast<std::size_t>(WIDTH - filled), '.').c_str(), percent, done_s, total_s_);
    }

private:
    double total_s_;
    bool shown_;
    int percent_ = -1;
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
          fonts_(render::fonts_config_beside_executable()) {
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
        std::filesystem::create_directory(directory_ / "frames");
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
        ProgressBar progress(scenario_.duration_s);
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
            for (const formats::TimedAction& action : scenario_.actions_due(acted_until_s, now_s)) apply(action);
            acted_until_s = now_s;
            log_key_events();
            if (update == updates) break;

            set_tokens(engine_.tokens(), scenario_.values_at(next_s));
            engine_.update();
            log_key_events();
            for (const SoundStart& start : engine_.take_sound_starts()) {
                write({{"time_s", logged_s(start.time_s)}, {"kind", "sound_start"}, {"resource", start.resource_id}});
            }
            progress.show(next_s);
        }
        engine_.sound().write_wav(directory_ / "audio.wav");
        log_.close();
        check_log();
    }

private:
    struct GaugeRef {
        int window;
        int gauge;
    };

    std::string placement_of(const formats::PlacementRef& ref) const { return placement_id(ref.window, ref.gauge); }

    void check_action_placements() const {
        for (const formats::TimedAction& action : scenario_.actions) {
            const auto* mouse = std::get_if<formats::MouseAction>(&action.action);
            if (mouse == nullptr || gauges_.contains(placement_of(mouse->placement))) continue;
            throw formats::FormatError(options_.scenario, action.line,
                                       "no gauge" + std::to_string(mouse->placement.gauge) + " in [Window" +
                                           std::to_string(mouse->placement.window) + "] of " + options_.panel);
        }
    }

    std::filesystem::path log_file() const { return directory_ / "events.jsonl"; }

    void check_log() const {
        if (!log_) throw std::runtime_error(log_file().string() + ": cannot be written");
    }

    void write(const Json& line) { log_ << json_text(line) << "\n"; }

    void apply(const formats::TimedAction& timed) {
        const double time_s = logged_s(timed.time_s);
        if (const auto* failure = std::get_if<formats::FailureAction>(&timed.action)) {
            engine_.set_failure(failure->key, failure->on);
            write({{"time_s", time_s}, {"kind", "failure"}, {"key", failure->key}, {"on", failure->on}});
            return;
        }
        const auto& mouse = std::get<formats::MouseAction>(timed.action);
        const MouseOutcome outcome =
            engine_.mouse(placement_of(mouse.placement), engine_mouse_action(mouse.kind), {mouse.x_px, mouse.y_px});
        Json line{{"time_s", time_s},
                  {"kind", "mouse"},
                  {"action", formats::mouse_kind_name(mouse.kind)},
                  {"window", mouse.placement.window},
                  {"gauge", mouse.placement.gauge},
                  {"x", mouse.x_px},
                  {"y", mouse.y_px},
                  {"area", nullptr}};
        if (outcome.record) {
            line["area"] = *outcome.record;
            line["flags"] = outcome.flags;
            if (outcome.event) line["event"] = *outcome.event;
            line["handler"] = outcome.handler_called;
        }
        write(line);
    }

    // Logs the key events sent since the last call and applies the scenario's mappings.
    void log_key_events() {
        for (const KeyEventRecord& event : engine_.take_key_events()) {
            const GaugeRef& gauge = gauges_.at(event.placement);
            write({{"time_s", logged_s(event.time_s)},
                   {"kind", "key_event"},
                   {"event", event.event},
                   {"value", event.value},
                   {"window", gauge.window},
                   {"gauge", gauge.gauge}});
            for (const formats::EventMapping& mapping : scenario_.event_mappings) {
                if (mapping.event == event.event) map_event(mapping, static_cast<SINT32>(event.value));
            }
        }
    }

    void map_event(const formats::EventMapping& mapping, SINT32 sent) {
        TokenStore& tokens = engine_.tokens();
        const double value = mapping.value.value_or(sent);
        switch (mapping.operation) {
            case formats::TokenOperation::set: tokens.set(mapping.token, value); break;
            case formats::TokenOperation::add: tokens.set(mapping.token, tokens.value(mapping.token) + value); break;
            case formats::TokenOperation::toggle:
                tokens.set(mapping.token, tokens.value(mapping.token) == 0.0 ? 1.0 : 0.0);
                break;
        }
    }

    void write_frames(long frame) {
        for (const auto& window : windows_) {
            window->renderer.draw();
            char name[64];
            std::snprintf(name, sizeof name, "window%02d_%06ld.png", window->placed.number, frame);
            window->renderer.write_png(directory_ / "frames" / name);
        }
    }

    const RunOptions& options_;
    formats::Scenario scenario_;
    std::filesystem::path directory_;
    Engine engine_;
    render::FontLibrary fonts_;
    render::BitmapSurfaces bitmaps_;
    std::vector<std::unique_ptr<RunWindow>> windows_;
    std::map<std::string, GaugeRef> gauges_;
    std::ofstream log_;
};

int run_scenario(const RunOptions& options) {
    const formats::PanelConfig config = formats::read_panel_config(options.panel);
    formats::Scenario scenario = formats::read_scenario(options.scenario);
    const double frames = scenario.duration_s * options.frame_rate_hz;
    if (frames > MAX_FRAMES) {
        throw InputError(options.scenario + ": duration_s x --frame-rate is " + formats::number_text(frames) +
                         " frames; at most " + formats::number_text(MAX_FRAMES));
    }
    // A run that writes no frame would look like one that succeeded.
    if (whole_periods(scenario.duration_s, options.frame_rate_hz) < 1) {
        throw InputError(options.scenario + ": duration_s x --frame-rate is " + formats::number_text(frames) +
                         " frames; at least 1");
    }
    StagedOutput output(options.output, StagedOutput::Kind::directory);
    ScenarioRun run(options, config, std::move(scenario), output.path());
    run.run();
    output.commit();
    return 0;
}

}  // namespace

VerbRun add_run_verb(CLI::App& app) {
    CLI::App* verb = add_verb(
        app, "run", "Run a scenario on a panel and write its frames, sound and events",
        "Places the configuration's gauges on every window and runs the scenario on the simulated clock at its "
        "updates_per_s: token tracks, mouse actions, failures and event mappings (docs/formats.md). Writes "
        "DIR/frames/windowNN_FFFFFF.png for every window, frame i showing the panel at (i + 1) / F s; DIR/audio.wav, "
        "what the sound device played; and DIR/events.jsonl, one JSON object a line for each key event, sound start, "
        "mouse action and failure with its time (docs/rendering.md). DIR is replaced only when the run is complete, and only when it is empty or an earlier run's output.",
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
