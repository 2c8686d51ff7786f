#include "host/cli/scenario_actions.h"

#include <cmath>

#include "host/cli/catalogue_json.h"
#include "host/cli/panel_setup.h"
#include "host/formats/format_error.h"

namespace panelhost::cli {

double logged_s(double time_s) { return std::round(time_s * 1e9) / 1e9; }

MouseAction engine_mouse_action(formats::MouseKind kind) {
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
    const auto& mouse = std::get<formats::MouseAction>(timed.action);
    const MouseOutcome outcome = engine.mouse(placement_id(mouse.placement.window, mouse.placement.gauge),
                                              engine_mouse_action(mouse.kind), {mouse.x_px, mouse.y_px});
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
    const auto sent = static_cast<SINT32>(event.value);
    for (const formats::EventMapping& mapping : mappings) {
        if (mapping.event != event.event) continue;
        const double value = mapping.value.value_or(sent);
        switch (mapping.operation) {
            case formats::TokenOperation::set: tokens.set(mapping.token, value); break;
            case formats::TokenOperation::add: tokens.set(mapping.token, tokens.value(mapping.token) + value); break;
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

void check_action_placements(const formats::Scenario& scenario, const std::string& scenario_file,
                             const std::string& panel_file,
                             const std::function<bool(const formats::PlacementRef&)>& placed) {
    for (const formats::TimedAction& action : scenario.actions) {
        const auto* mouse = std::get_if<formats::MouseAction>(&action.action);
        if (mouse == nullptr || placed(mouse->placement)) continue;
        throw formats::FormatError(scenario_file, action.line,
                                   "no gauge" + std::to_string(mouse->placement.gauge) + " in [Window" +
                                       std::to_string(mouse->placement.window) + "] of " + panel_file);
    }
}

}  // namespace panelhost::cli
