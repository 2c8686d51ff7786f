/*
 * Steps an engine through a scenario by alternating act, which applies the actions due at a
 * reading, with advance, which sets the tokens and updates the engine. Both end by draining the
 * engine's key events, which are recorded and then fed through the scenario's mappings. The
 * engine, scenario and gauge map are held by reference and must outlive the player.
 */
#include "host/cli/scenario_player.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "host/cli/panel_setup.h"
#include "host/cli/scenario_actions.h"

namespace panelhost::cli {

// The small addition saves a tick when the product rounds just below a whole number: 0.29 s at 100
// Hz multiplies to 28.999999999999996 and must count as 29.
long whole_periods(double duration_s, double rate_hz) {
    return static_cast<long>(std::floor(duration_s * rate_hz + SAME_INSTANT_S));
}

ScenarioPlayer::ScenarioPlayer(Engine& engine, const formats::Scenario& scenario,
                               const std::map<std::string, formats::PlacementRef>& gauges, Record record)
    : engine_(engine),
      scenario_(scenario),
      gauges_(gauges),
      record_(std::move(record)),
      last_reading_(whole_periods(scenario.duration_s, scenario.updates_per_s)) {}

long ScenarioPlayer::reading_at(double time_s) const {
    return std::min(last_reading_, whole_periods(time_s, scenario_.updates_per_s));
}

void ScenarioPlayer::act(long reading) {
    // Actions of the first reading include those at time 0.
    const double after_s = reading == 0 ? -std::numeric_limits<double>::infinity() : reading_s(reading - 1);
    for (const formats::TimedAction& action : scenario_.actions_due(after_s, reading_s(reading))) {
        record_(apply_action(engine_, action));
    }
    record_key_events();
}

void ScenarioPlayer::advance(long reading) {
    // Tracks are sampled at the next reading and set before the update, so the update works from
    // the values that hold where it arrives.
    set_tokens(engine_.tokens(), scenario_.values_at(reading_s(reading + 1)));
    engine_.update();
    record_key_events();
    for (const SoundStart& start : engine_.take_sound_starts()) record_(sound_start_record(start));
}

void ScenarioPlayer::play_to(long reading) {
    SoundDevice& sound = engine_.sound();
    // For reading 2 this runs act(0), advance(0), act(1), advance(1); for reading 0 it does
    // nothing.
    for (long earlier = 0; earlier < reading; ++earlier) {
        act(earlier);
        advance(earlier);
        // A moment's picture needs none of the sound played before it.
        sound.discard_output_before(sound.output_sample_count());
    }
}

// The key events sent since the last call, and what the scenario's mappings make of them.
void ScenarioPlayer::record_key_events() {
    for (const KeyEventRecord& event : engine_.take_key_events()) {
        record_(key_event_record(event, gauges_.at(event.placement)));
        apply_event_mappings(engine_.tokens(), scenario_.event_mappings, event);
    }
}

}  // namespace panelhost::cli
