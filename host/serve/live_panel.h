// A panel configuration set up on an engine that runs in real time for `serve`: one
// update every 1/18 s, the mouse, tokens, failures and a scenario's playing applied
// between updates, and what each update brought (event records, frames, sound) handed
// out for the browser. Not thread-safe: the server holds a lock around every call.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/cli/json_output.h"
#include "host/cli/panel_setup.h"
#include "host/formats/scenario.h"
#include "host/render/panel_renderer.h"

namespace panelhost::serve {

using cli::Json;

// A request the panel cannot carry out: an unknown window, a point outside any bound.
class LiveRequestError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// What one update brought.
struct LiveUpdate {
    std::vector<Json> records;  // key events, sound starts, the scenario's actions: as run logs them
    std::vector<std::int16_t> audio;  // the sound device's output of this update, at audio_rate_hz
    std::size_t audio_first = 0;      // the index of its first sample since the start
    bool audio_silent = true;
};

struct LiveFrame {
    int window;
    std::string png;
};

class LivePanel {
public:
    static constexpr double UPDATE_RATE_HZ = 18.0;
    // A held button's areas that ask for repeats act again after this, then at every
    // REPEAT_PERIOD_UPDATES update.
    static constexpr int REPEAT_DELAY_UPDATES = 6;
    static constexpr int REPEAT_PERIOD_UPDATES = 2;

    // `scenario_file` empty: no scenario. Throws what place_window and the readers throw.
    LivePanel(const cli::PanelOptions& options, const std::string& scenario_file);
    ~LivePanel();
    LivePanel(const LivePanel&) = delete;
    LivePanel& operator=(const LivePanel&) = delete;

    // The windows, their gauges and mouse areas in window pixels, the tokens the
    // elements read, the failure keys their records list, the scenario.
    const Json& description() const { return description_; }
    // The clock, the tokens the elements read and their values, the failures on, the
    // held gauge and the scenario's progress.
    Json status() const;
    // The status and what every placement's elements show.
    Json state() const;

    // `x`, `y` in the window's pixels. A press acts on the topmost gauge under the
    // point and holds it; drags and the release go to the held gauge.
    Json mouse(int window, MouseAction action, int x, int y);
    // The cursor and help id of the gauge under the point.
    Json hover(int window, int x, int y) const;
    // The token's number, its catalogue name and unit (null when it knows none) and
    // whether the store keeps it as a 32-bit integer.
    Json token(SINT32 token) const;
    void set_token(SINT32 token, double value, bool integer);
    void set_failure(SINT32 key, bool on);
    // Throws LiveRequestError without a scenario.
    void play_scenario(bool playing);
    void restart_scenario();

    // Acts the scenario's due actions, sets its tokens, repeats a held button, updates
    // once and collects what happened.
    LiveUpdate update();
    std::uint32_t audio_rate_hz() const;

    // The windows that changed since the last call, or all of them with `every`, as PNG.
    std::vector<LiveFrame> frames(bool every);

private:
    struct Window {
        std::string title;
        cli::PlacedWindow placed;
        render::PanelRenderer renderer;
    };
    struct Held {
        std::string placement;
        int window;
        PIXPOINT point;  // the gauge's pixels
        bool repeats;
        int updates_held = 0;
    };
    struct ScenarioClock {
        formats::Scenario scenario;
        double time_s = 0.0;
        double acted_until_s;
        bool playing = false;
    };

    const Window& window(int number) const;
    Json description_json() const;
    void collect_key_events(LiveUpdate& update);
    PIXPOINT gauge_point(const std::string& placement, int x, int y) const;

    Engine engine_;
    render::FontLibrary fonts_;
    render::BitmapSurfaces bitmaps_;
    std::vector<std::unique_ptr<Window>> windows_;
    std::map<std::string, formats::PlacementRef> gauges_;
    std::optional<ScenarioClock> scenario_;
    std::string scenario_file_;
    std::optional<Held> held_;
    std::size_t audio_sent_ = 0;
    Json description_;
};

}  // namespace panelhost::serve
