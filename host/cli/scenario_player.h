// A scenario played on an engine on the simulated clock, one reading of the clock at a
// time, for every verb that shows its moments: run draws the frames of each reading,
// render the panel at one of them.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "host/cli/json_output.h"
#include "host/engine/engine.h"
#include "host/formats/scenario.h"

namespace panelhost::cli {

// Times within this of one another are the same instant of the simulated clock.
inline constexpr double SAME_INSTANT_S = 1e-9;

// How many ticks of a clock at `rate_hz` fall in (0, duration_s]; the scenario and the
// frame rate are bounded so that this fits.
long whole_periods(double duration_s, double rate_hz);

class ScenarioPlayer {
public:
    using Record = std::function<void(const Json&)>;

    // The engine must update at the scenario's updates_per_s. `gauges` gives every placement's window
    // and gauge number by placement id; `record` is handed the record of every action,
    // key event and sound start as it happens. The scenario has been checked against the
    // panel (check_scenario).
    ScenarioPlayer(Engine& engine, const formats::Scenario& scenario,
                   const std::map<std::string, formats::PlacementRef>& gauges, Record record);

    // The engine's clock reads k / updates_per_s after k updates; the last reading is
    // the scenario's end.
    long last_reading() const { return last_reading_; }
    double reading_s(long reading) const { return static_cast<double>(reading) / scenario_.updates_per_s; }
    // The reading whose panel a moment shows: the last at or before it, at most the last.
    long reading_at(double time_s) const;

    // At reading `reading`, once its panel is shown: the actions due by then act.
    void act(long reading);
    // From reading `reading` to the next: the tokens take their values there and the
    // engine updates.
    void advance(long reading);
    // From the start to the panel of reading `reading`, its actions not yet acted.
    void play_to(long reading);

private:
    void record_key_events();

    Engine& engine_;
    const formats::Scenario& scenario_;
    const std::map<std::string, formats::PlacementRef>& gauges_;
    Record record_;
    long last_reading_;
};

}  // namespace panelhost::cli
