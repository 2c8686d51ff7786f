/*
 * Turns a scenario's timed actions into calls on an engine and into JSON records of what happened,
 * and checks a scenario against a panel before it is played. A failure or mouse action goes to the
 * engine and comes back as one record; key events the engine sends are recorded separately and
 * then change tokens through the scenario's mappings. The functions keep no state of their own:
 * what lasts between calls lives in the engine and its token store. check_scenario takes the
 * engine as const and sorts problems into errors, thrown at once, and warnings, collected and
 * returned.
 */
#include "host/cli/scenario_actions.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "host/cli/catalogue_json.h"
#include "host/cli/panel_setup.h"
#include "host/cli/token_checks.h"
#include "host/engine/element_tree.h"
#include "host/formats/format_error.h"

namespace panelhost::cli {

// Rounds to nine decimals, so a clock that has added 0.1 and 0.2 into 0.30000000000000004 is
// logged as 0.3. Used for the records alone; the engine is not handed the rounded time.
double logged_s(double time_s) { return std::round(time_s * 1e9) / 1e9; }

MouseAction engine_mouse_action(formats::MouseKind kind) {
    // The switch has no default, so a compiler that warns of unhandled enumerators points here
    // when a kind is added. The return after it is reached only by a value outside the
    // enumeration.
    switch (kind) {
        case formats::MouseKind::press: return MouseAction::press;
        case formats::MouseKind::repeat: return MouseAction::repeat;
        case formats::MouseKind::drag: return MouseAction::drag;
        case formats::MouseKind::release: return MouseAction::release;
    }
    return MouseAction::release;
}

Json apply_action(Engine& engine, const formats::TimedAction& timed) {
    const double time_s = logged_s(timed.time_s);
    if (const auto* failure = std::get_if<formats::FailureAction>(&timed.action)) {
        engine.set_failure(failure->key, failure->on);
        return {{"time_s", time_s}, {"kind", "failure"}, {"key", failure->key}, {"on", failure->on}};
    }
    // An action that is not a failure is taken to be a mouse action; std::get would throw
    // std::bad_variant_access for any other alternative.
    const auto& mouse = std::get<formats::MouseAction>(timed.action);
    const MouseOutcome outcome = engine.mouse(placement_id(mouse.placement.window, mouse.placement.gauge),
                                              engine_mouse_action(mouse.kind), {mouse.x_px, mouse.y_px});
    // The record reports the position asked for, and "area" starts as null so that the key is
    // present even when nothing was hit.
    Json line{{"time_s", time_s},
              {"kind", "mouse"},
              {"action", formats::mouse_kind_name(mouse.kind)},
              {"window", mouse.placement.window},
              {"gauge", mouse.placement.gauge},
              {"x", mouse.x_px},
              {"y", mouse.y_px},
              {"area", nullptr}};
    // Without a record no area acted: "area" stays null and the keys below are left out rather
    // than given empty values. "event" and "event_name" come as a pair, and only when the outcome
    // carries an event.
    if (outcome.record) {
        line["area"] = *outcome.record;
        line["flags"] = outcome.flags;
        line["help_id"] = outcome.help_id;
        if (outcome.event) {
            line["event"] = *outcome.event;
            line["event_name"] = event_name_json(*outcome.event);
        }
        line["handler"] = outcome.handler_called;
    }
    return line;
}

void apply_event_mappings(TokenStore& tokens, std::span<const formats::EventMapping> mappings,
                          const KeyEventRecord& event) {
    // Mappings work on the value as a signed 32-bit number, so a sent 0xFFFFFFFF counts as -1.
    // key_event_record logs the value without this cast.
    const auto sent = static_cast<SINT32>(event.value);
    // Mappings run in their listed order and each works on what the earlier ones left: for one
    // event, a set to 5 followed by an add of 2 on the same token leaves 7.
    for (const formats::EventMapping& mapping : mappings) {
        if (mapping.event != event.event) continue;
        // A value written in the mapping wins over the one the event carried; the sent value is
        // used when the mapping has none.
        const double value = mapping.value.value_or(sent);
        switch (mapping.operation) {
            case formats::TokenOperation::set: tokens.set(mapping.token, value); break;
            case formats::TokenOperation::add: tokens.set(mapping.token, tokens.value(mapping.token) + value); break;
            // Toggle ignores the value: 0 becomes 1, and anything else, 0.5 or -3 included,
            // becomes 0.
            case formats::TokenOperation::toggle:
                tokens.set(mapping.token, tokens.value(mapping.token) == 0.0 ? 1.0 : 0.0);
                break;
        }
    }
}

Json key_event_record(const KeyEventRecord& event, const formats::PlacementRef& gauge) {
    return {{"time_s", logged_s(event.time_s)},
            {"kind", "key_event"},
            {"event", event.event},
            {"event_name", event_name_json(event.event)},
            {"value", event.value},
            {"window", gauge.window},
            {"gauge", gauge.gauge}};
}

Json sound_start_record(const SoundStart& start) {
    return {{"time_s", logged_s(start.time_s)}, {"kind", "sound_start"}, {"resource", start.resource_id}};
}

std::set<SINT32> listed_failure_keys(const Placement& placement) {
    std::set<SINT32> keys;
    // Must come before the records are read below; the sheet verb's study keeps the same order.
    placement.module().records_as_stored();
    for (const ModuleGauge& gauge : placement.module().gauges()) {
        // The module may hold gauges other than the placed one, and their failure keys must not
        // count for this placement.
        if (gauge.header->name != placement.gauge_name()) continue;
        for (const TreeElement& element : gauge.elements) {
            for (const FAILURE_RECORD& row : failure_rows(*element.record)) keys.insert(row.key);
        }
    }
    return keys;
}

std::vector<formats::Warning> check_scenario(const formats::Scenario& scenario, const std::string& scenario_file,
                                             const std::string& panel_file, const Engine& engine,
                                             std::span<const std::set<SINT32>> tokens_read) {
    // Warnings gather in the order of the scenario's actions, with the token warnings after them.
    // A thrown FormatError drops those gathered so far.
    std::vector<formats::Warning> warnings;
    std::set<SINT32> listed;
    // Joins the keys of all placements, since a failure action names a key and no gauge. A key
    // that two placements list is kept once.
    for (const auto& placement : engine.placements()) listed.merge(listed_failure_keys(*placement));
    for (const formats::TimedAction& action : scenario.actions) {
        if (const auto* failure = std::get_if<formats::FailureAction>(&action.action)) {
            // An unlisted key is merely warned of, whether the action turns it on or off;
            // apply_action still hands it to the engine.
            if (!listed.contains(failure->key)) {
                warnings.push_back({scenario_file, action.line,
                                    "failure " + std::to_string(failure->key) + ": no element of " + panel_file +
                                        "'s placed gauges lists this failure key"});
            }
            continue;
        }
        const auto& mouse = std::get<formats::MouseAction>(action.action);
        const std::string gauge_name = "gauge" + std::to_string(mouse.placement.gauge) + " in [Window" +
                                       std::to_string(mouse.placement.window) + "]";
        const std::string id = placement_id(mouse.placement.window, mouse.placement.gauge);
        // Looks the placement up by the same id that apply_action builds from window and gauge
        // number, so a mouse action that passes here names a placement the engine has. This is
        // checked for all mouse kinds, before the ones other than press are let go.
        const auto placed = std::ranges::find(engine.placements(), id, [](const auto& p) { return p->id(); });
        if (placed == engine.placements().end()) {
            throw formats::FormatError(scenario_file, action.line, "no " + gauge_name + " of " + panel_file);
        }
        const PIXPOINT size = (*placed)->background_size();
        const std::string point = std::to_string(mouse.x_px) + ", " + std::to_string(mouse.y_px);
        if (mouse.kind != formats::MouseKind::press) continue;  // these act on the held area, wherever the hand is
        // The far edges are exclusive: on a gauge of 100 by 50 pixels a press at 99, 49 is inside,
        // and one at 100, 49 is refused.
        const bool inside = mouse.x_px >= 0 && mouse.y_px >= 0 && mouse.x_px < size.x && mouse.y_px < size.y;
        if (!inside) {
            throw formats::FormatError(scenario_file, action.line,
                                       "press at " + point + ": outside " + gauge_name +
                                           ", whose pixels run from 0, 0 to " + std::to_string(size.x - 1) + ", " +
                                           std::to_string(size.y - 1));
        }
        // A press inside the gauge that meets no mouse area is allowed, as it does no harm to the
        // run; apply_action would record it with a null area.
        if (!engine.hover(id, {mouse.x_px, mouse.y_px}).child) {
            warnings.push_back({scenario_file, action.line,
                                "press at " + point + ": no mouse area of " + gauge_name +
                                    " is there, so nothing acts"});
        }
    }
    std::optional<InputStart> tracks;
    // Left empty without tracks, which makes token_warnings skip its report of tokens that are
    // read but never set. With tracks, that report points at the track file's header line.
    if (!scenario.tracks.tracks.empty()) tracks = InputStart{scenario.tracks.file, scenario.tracks.header_line};
    std::ranges::move(token_warnings(settings_of(scenario, scenario_file), tokens_read, tracks),
                      std::back_inserter(warnings));
    return warnings;
}

}  // namespace panelhost::cli
