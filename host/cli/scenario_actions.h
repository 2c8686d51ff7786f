// What a scenario's actions and event mappings do to an engine, for every verb that
// plays a scenario, and the event records (one JSON object each) that tell of them.
#pragma once

#include <set>
#include <span>
#include <string>
#include <vector>

#include "host/cli/json_output.h"
#include "host/engine/engine.h"
#include "host/formats/format_error.h"
#include "host/formats/scenario.h"

namespace panelhost::cli {

// Times in the records, to the nanosecond: clocks that add up their steps differ from
// the scenario's times in the last bits.
double logged_s(double time_s);

MouseAction engine_mouse_action(formats::MouseKind kind);

// Switches the failure or acts with the mouse on the placement the action names, and
// returns its record: {"time_s", "kind": "failure", "key", "on"} or {"time_s", "kind":
// "mouse", "action", "window", "gauge", "x", "y", "area", and when an area acted
// "flags", "help_id", "event" and "handler"}.
Json apply_action(Engine& engine, const formats::TimedAction& action);

// Applies to the tokens every mapping of the event's number.
void apply_event_mappings(TokenStore& tokens, std::span<const formats::EventMapping> mappings,
                          const KeyEventRecord& event);

// {"time_s", "kind": "key_event", "event", "value", "window", "gauge"}.
Json key_event_record(const KeyEventRecord& event, const formats::PlacementRef& gauge);
// {"time_s", "kind": "sound_start", "resource"}.
Json sound_start_record(const SoundStart& start);

// The failure keys that the placement's elements list.
std::set<SINT32> listed_failure_keys(const Placement& placement);

// Throws formats::FormatError at the first mouse action on a gauge that the panel
// `panel_file` does not place, or at a press outside its gauge (the other actions act
// on the held area wherever the hand has gone). Warns of a press on no mouse area, of a failure key that no
// placed element lists, and of tokens the scenario sets that no gauge reads; and when
// it has a track file, of the tokens read that nothing sets (token_warnings).
std::vector<formats::Warning> check_scenario(const formats::Scenario& scenario, const std::string& scenario_file,
                                             const std::string& panel_file, const Engine& engine,
                                             std::span<const std::set<SINT32>> tokens_read);

}  // namespace panelhost::cli
