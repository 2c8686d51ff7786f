// A scenario: what happens during one run of the host. Token tracks (a CSV file of key
// frames), mouse actions and failures at given times, and what the key events that
// gauges send do to tokens, read from a small JSON file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "host/formats/token_tracks.h"

namespace panelhost::formats {

// A placed gauge, by the numbers of its [WindowNN] section and gaugeNN line.
struct PlacementRef {
    int window;
    int gauge;
};

enum class MouseKind { press, repeat, drag, release };

// "press", "repeat", "drag" or "release", as a scenario names it.
std::string_view mouse_kind_name(MouseKind kind);

struct MouseAction {
    MouseKind kind;
    PlacementRef placement;
    int x_px;  // in the gauge's background pixels, origin at its top left
    int y_px;
};

struct FailureAction {
    std::int32_t key;
    bool on;
};

struct TimedAction {
    double time_s;
    int line;  // in the scenario file, for messages about the action
    std::variant<MouseAction, FailureAction> action;
};

enum class TokenOperation {
    set,
    add,
    toggle,  // 0 becomes 1, anything else 0
};

// What the host does with a key event that a gauge sends.
struct EventMapping {
    std::uint32_t event;
    std::int32_t token;
    TokenOperation operation;
    std::optional<double> value;  // unset: the value sent with the event; always unset for toggle
    int line = 0;                 // in the scenario file
};

constexpr double default_updates_per_s = 18;
// duration_s x updates_per_s at most: a run's length in updates, bounded like its frames.
constexpr double max_updates = 1e7;

struct Scenario {
    double duration_s;
    double updates_per_s;
    TokenTracks tracks;                        // no tracks when the scenario names no track file
    std::vector<EventMapping> event_mappings;  // in file order
    std::vector<TimedAction> actions;          // by time; actions at one time keep their file order

    std::vector<TokenValue> values_at(double time_s) const { return tracks.values_at(time_s); }

    // The actions with after_s < time_s <= until_s, in order.
    std::span<const TimedAction> actions_due(double after_s, double until_s) const;
};

// `file` names the scenario in messages and is where a relative track path starts from.
// Throws FormatError, naming the track file for faults in it.
Scenario parse_scenario(std::string_view json_text, const std::filesystem::path& file);
Scenario read_scenario(const std::filesystem::path& path);

}  // namespace panelhost::formats
