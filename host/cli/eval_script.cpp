#include "host/cli/eval_script.h"

#include <cctype>
#include <charconv>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "host/catalogue/token_catalogue.h"
#include "host/cli/catalogue_json.h"
#include "host/cli/input_error.h"
#include "host/cli/module_json.h"
#include "host/cli/report_json.h"
#include "host/cli/verb_errors.h"
#include "host/engine/engine.h"

namespace panelhost::cli {

namespace {

const Json& required(const Json& line, const char* key) {
    const auto found = line.find(key);
    if (found == line.end()) throw InputError(std::string("missing \"") + key + "\"");
    return *found;
}

std::string text_field(const Json& line, const char* key) {
    const Json& value = required(line, key);
    if (!value.is_string()) throw InputError(std::string("\"") + key + "\" must be a text");
    return value.get<std::string>();
}

FLOAT64 number_of(const Json& value, const std::string& what) {
    if (!value.is_number()) throw InputError(what + " must be a number");
    return value.get<FLOAT64>();
}

SINT32 integer_of(const Json& value, const std::string& what) {
    if (!value.is_number_integer()) throw InputError(what + " must be an integer");
    const auto n = value.get<std::int64_t>();
    if (n < INT32_MIN || n > UINT32_MAX) throw InputError(what + " does not fit 32 bits");
    return static_cast<SINT32>(n);
}

PIXPOINT pair_of(const Json& value, const std::string& what) {
    if (!value.is_array() || value.size() != 2) throw InputError(what + " must be [x, y]");
    return {integer_of(value[0], what + "[0]"), integer_of(value[1], what + "[1]")};
}

std::optional<PIXPOINT> optional_pair(const Json& line, const char* key) {
    const auto found = line.find(key);
    if (found == line.end()) return std::nullopt;
    return pair_of(*found, std::string("\"") + key + "\"");
}

// A token by its number or its catalogue name.
SINT32 token_number(const std::string& key) {
    SINT32 id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (error == std::errc{} && end == key.data() + key.size()) return id;
    if (const std::optional<catalogue::TokenMatch> match = catalogue::token_named(key)) return match->id();
    if (!key.empty() && std::isalpha(static_cast<unsigned char>(key.front())) != 0)
        throw InputError(catalogue::unknown_token_message(key));
    throw InputError("token \"" + key + "\" is not a number or a token name");
}

class Script {
public:
    Json run(const Json& line) {
        if (!line.is_object()) throw InputError("a command line must be a JSON object");
        const std::string command = text_field(line, "command");
        const auto found = commands_.find(command);
        if (found == commands_.end()) throw InputError("unknown command \"" + command + "\"");
        Json result{{"command", command}};
        found->second(line, result);
        return result;
    }

private:
    using Command = std::function<void(const Json&, Json&)>;

    void load(const Json& line, Json& result) {
        const GaugeModule& module = engine_.load(text_field(line, "module"));
        result["module"] = module.name();
        result["gauges"] = json_array(module.gauges(), [](const ModuleGauge& gauge) { return gauge.header->name; });
    }

    void place(const Json& line, Json& result) {
        PlacementRequest request;
        request.gauge = text_field(line, "gauge");
        request.id = line.contains("id") ? text_field(line, "id") : request.gauge;
        if (line.contains("module")) request.module = text_field(line, "module");
        request.position = optional_pair(line, "position").value_or(PIXPOINT{0, 0});
        request.size = optional_pair(line, "size");
        if (const auto parameters = line.find("parameters"); parameters != line.end() && !parameters->is_null()) {
            if (!parameters->is_string()) throw InputError("\"parameters\" must be a text or null");
            request.parameters = parameters->get<std::string>();
        }
        const Placement& placement = engine_.place(request);
        const PIXBOX box = placement.box();
        result["id"] = placement.id();
        result["box"] = Json::array({box.x, box.y, box.width, box.height});
        result["background"] = point_json(placement.background_size());
    }

    void tokens(const Json& line, Json& result) {
        if (const auto integer = line.find("integer"); integer != line.end()) {
            if (!integer->is_array()) throw InputError("\"integer\" must be a list of token numbers");
            for (const Json& id : *integer) {
                engine_.tokens().declare_integer(id.is_string() ? token_number(id.get<std::string>())
                                                                : integer_of(id, "an integer token"));
            }
        }
        if (const auto set = line.find("set"); set != line.end()) {
            if (!set->is_object()) throw InputError("\"set\" must map token numbers to values");
            for (const auto& [key, value] : set->items()) {
                engine_.tokens().set(token_number(key), number_of(value, "token " + key));
            }
            result["set"] = set->size();
        }
    }

    void update(const Json& line, Json& result) {
        const SINT32 count = line.contains("count") ? integer_of(line["count"], "\"count\"") : 1;
        if (count < 0) throw InputError("\"count\" must not be negative");
        engine_.update(count);
        result["time_s"] = engine_.time_s();
    }

    void mouse(const Json& line, Json& result) {
        static const std::map<std::string, MouseAction> actions{{"press", MouseAction::press},
                                                                {"repeat", MouseAction::repeat},
                                                                {"drag", MouseAction::drag},
                                                                {"release", MouseAction::release}};
        const std::string id = text_field(line, "id");
        const std::string action = text_field(line, "action");
        const PIXPOINT at = pair_of(required(line, "at"), "\"at\"");
        if (action == "hover") {
            const MouseHover hover = engine_.hover(id, at);
            result["cursor"] = hover.cursor;
            result["help"] = hover.help_id;
            return;
        }
        const auto found = actions.find(action);
        if (found == actions.end()) throw InputError("unknown mouse action \"" + action + "\"");
        const MouseOutcome outcome = engine_.mouse(id, found->second, at);
        result["record"] = outcome.record ? Json(*outcome.record) : Json(nullptr);
        result["event"] = outcome.event ? Json(*outcome.event) : Json(nullptr);
        result["event_name"] = outcome.event ? event_name_json(*outcome.event) : Json(nullptr);
        result["handler"] = outcome.handler_called;
        result["flags"] = outcome.flags;
        result["point"] = point_json(outcome.area_point);
    }

    void failure(const Json& line, Json& result) {
        const Json& on = required(line, "on");
        if (!on.is_boolean()) throw InputError("\"on\" must be true or false");
        engine_.set_failure(integer_of(required(line, "key"), "\"key\""), on.get<bool>());
        result["failures_on"] = engine_.failures_on();
    }

    void report(const Json& line, Json& result) {
        result["time_s"] = engine_.time_s();
        result["placements"] =
            line.contains("id")
                ? Json::array({placement_json(engine_.placement(text_field(line, "id")))})
                : json_array(engine_.placements(), [](const auto& placement) { return placement_json(*placement); });
        result["key_events"] = json_array(engine_.take_key_events(), key_event_json);
        result["sounds"] = json_array(engine_.take_sound_starts(), [](const SoundStart& start) -> Json {
            return {{"time_s", start.time_s}, {"resource", start.resource_id}};
        });
    }

    void kill(const Json& line, Json& result) {
        const std::string id = text_field(line, "id");
        engine_.kill(id);
        result["id"] = id;
    }

    Engine engine_;
    const std::map<std::string, Command> commands_{
        {"load", [this](const Json& l, Json& r) { load(l, r); }},
        {"place", [this](const Json& l, Json& r) { place(l, r); }},
        {"tokens", [this](const Json& l, Json& r) { tokens(l, r); }},
        {"update", [this](const Json& l, Json& r) { update(l, r); }},
        {"mouse", [this](const Json& l, Json& r) { mouse(l, r); }},
        {"failure", [this](const Json& l, Json& r) { failure(l, r); }},
        {"report", [this](const Json& l, Json& r) { report(l, r); }},
        {"kill", [this](const Json& l, Json& r) { kill(l, r); }},
    };
};

}  // namespace

ScriptOutcome run_eval_script(std::istream& input, const std::string& source) {
    ScriptOutcome outcome;
    std::string text;
    std::size_t number = 0;
    try {
        Script script;
        while (std::getline(input, text)) {
            ++number;
            if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
            Json line;
            try {
                line = Json::parse(text);
            } catch (const Json::parse_error&) {
                throw InputError("not a JSON line");
            }
            Json result{{"line", number}};
            result.update(script.run(line));
            outcome.lines.push_back(result.dump());
        }
    } catch (...) {
        std::string message;
        outcome.exit_code = exit_code_of_current_exception(message);
        outcome.message = source + ":" + std::to_string(number) + ": " + message;
        outcome.lines = {Json{{"line", number}, {"error", message}}.dump()};
    }
    return outcome;
}

}  // namespace panelhost::cli
