/*
 * Reads commands line by line and runs them on one engine, whose state carries over from each line
 * to the next. Each line is parsed, matched to an entry of the command table, checked for unknown
 * fields and only then handed to its handler, which validates the values, calls the engine and
 * fills in the result. The small readers at the top turn JSON values into engine types and throw
 * InputError on a mismatch. Nothing below the line loop catches for good: any exception ends the
 * script there and becomes the last result.
 */
#include "host/cli/eval_script.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "host/catalogue/nearest_names.h"
#include "host/catalogue/token_catalogue.h"
#include "host/cli/catalogue_json.h"
#include "host/cli/input_error.h"
#include "host/cli/module_json.h"
#include "host/cli/module_search.h"
#include "host/cli/report_json.h"
#include "host/cli/verb_errors.h"
#include "host/engine/engine.h"
#include "host/formats/format_error.h"
#include "host/formats/json_lines.h"
#include "host/formats/scenario.h"
#include "host/formats/text_input.h"
#include "host/quoted.h"

namespace panelhost::cli {

namespace {

// The reference points into `line`, so it must not outlive it. A field that is present but null is
// returned like any other and left for the caller's type check.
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

// Takes whole numbers as well as fractions. `what` is the value's name as it should read in the
// message.
FLOAT64 number_of(const Json& value, const std::string& what) {
    if (!value.is_number()) throw InputError(what + " must be a number");
    return value.get<FLOAT64>();
}

// Tokens and failure keys are numbered from 1, as in every other input; 0 ends a
// gauge's failure list.
constexpr SINT32 FIRST_KEY = 1;

// A whole number from `minimum` to `maximum`. An unsigned JSON number is compared as
// one, so that 2^64 - 1 is too large rather than -1.
SINT32 integer_of(const Json& value, const std::string& what, std::int64_t minimum = INT32_MIN,
                  std::int64_t maximum = INT32_MAX) {
    // Goes by how the number is written: 3 passes, while 3.0 is a floating-point value in JSON and
    // is refused.
    if (!value.is_number_integer()) throw InputError(what + " must be an integer");
    // The parser stores non-negative integers as unsigned. For 2^64 - 1 the first test already
    // fails, before the signed read could turn it into -1; for 0 with a minimum of 1 the first
    // test passes and the second refuses it. `maximum` must not be negative, because the cast
    // would make it a huge bound.
    const bool within = value.is_number_unsigned()
                            ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(maximum) &&
                                  value.get<std::int64_t>() >= minimum
                            : value.get<std::int64_t>() >= minimum && value.get<std::int64_t>() <= maximum;
    if (!within) {
        throw InputError(what + " must be from " + std::to_string(minimum) + " to " + std::to_string(maximum) +
                         ", got " + value.dump());
    }
    // The range check is what keeps this narrowing lossless, so a caller's bounds must themselves
    // fit SINT32.
    return static_cast<SINT32>(value.get<std::int64_t>());
}

// The minimum applies to both numbers, and a message names the one at fault, as in "size"[1].
PIXPOINT pair_of(const Json& value, const std::string& what, std::int64_t minimum = INT32_MIN) {
    if (!value.is_array() || value.size() != 2) throw InputError(what + " must be [x, y]");
    return {integer_of(value[0], what + "[0]", minimum), integer_of(value[1], what + "[1]", minimum)};
}

// Only a missing key gives nullopt. A null value counts as present and is refused by pair_of, as
// it is not an array.
std::optional<PIXPOINT> optional_pair(const Json& line, const char* key, std::int64_t minimum = INT32_MIN) {
    const auto found = line.find(key);
    if (found == line.end()) return std::nullopt;
    return pair_of(*found, std::string("\"") + key + "\"", minimum);
}

// A token by its number or its catalogue name.
SINT32 token_number(const std::string& key) {
    // Numbers are tried before names, so a key that parses as an integer is never looked up as a
    // name: "0" is refused here.
    if (const std::optional<SINT32> id = formats::parse_integer<SINT32>(key)) {
        if (*id < FIRST_KEY) {
            throw InputError("token " + panelhost::quoted(key) + " is not a token number from 1 to " +
                             std::to_string(INT32_MAX));
        }
        return *id;
    }
    if (const std::optional<catalogue::TokenMatch> match = catalogue::token_named(key)) return match->id();
    // A key that begins with a letter is taken for a misspelt name and gets the catalogue's
    // message; any other gets the message naming both forms. The cast matters because isalpha is
    // undefined for negative char values, which bytes outside ASCII can be.
    if (!key.empty() && std::isalpha(static_cast<unsigned char>(key.front())) != 0)
        throw InputError(catalogue::unknown_token_message(key));
    throw InputError("token " + panelhost::quoted(key) + " is not a token number from 1 to " +
                     std::to_string(INT32_MAX) + " or a token name");
}

// A line of none but its command's fields, so that a misspelt field is refused rather
// than silently left at its default.
void check_fields(const Json& line, const std::string& command, std::span<const std::string> fields) {
    // "command" is let through here, so the table's field lists need not repeat it. The first
    // unknown field throws.
    for (const auto& [key, value] : line.items()) {
        if (key == "command" || std::ranges::find(fields, key) != fields.end()) continue;
        std::string listed;
        for (const std::string& field : fields) listed += (listed.empty() ? "" : ", ") + field;
        throw InputError("unknown field " + panelhost::quoted(key) + " of " + command + did_you_mean(key, fields) +
                         "; its fields: " + listed);
    }
}

// One interpreter holds one engine for the whole script. The handlers in commands_ capture `this`,
// so an object has to stay where it was constructed.
class Script {
public:
    // The span is kept without copying the paths, so the caller's directories must outlive this
    // object.
    explicit Script(std::span<const std::filesystem::path> module_search) : module_search_(module_search) {}

    Json run(const Json& line) {
        if (!line.is_object()) throw InputError("a command line must be a JSON object");
        const std::string command = text_field(line, "command");
        const auto found = commands_.find(command);
        if (found == commands_.end())
            throw InputError("unknown command " + panelhost::quoted(command) + did_you_mean(command, command_names()));
        // Checked before the handler runs, so a line with a misspelt field changes nothing in the
        // engine.
        check_fields(line, command, found->second.fields);
        // The command's name goes in first, and the handler appends its own fields after it in the
        // order they are to be printed.
        Json result{{"command", command}};
        found->second.run(line, result);
        return result;
    }

private:
    // `run` takes the command line and the result to fill; `fields` lists every field the command
    // accepts.
    struct Command {
        std::function<void(const Json&, Json&)> run;
        std::vector<std::string> fields;
    };

    std::vector<std::string> command_names() const {
        std::vector<std::string> names;
        for (const auto& [name, command] : commands_) names.push_back(name);
        return names;
    }

    // A file there is, or else a module's name, found as render and run find a panel's.
    std::filesystem::path module_file(const std::string& text) const {
        const std::filesystem::path path(text);
        std::error_code error;
        // A path with a directory part is returned even when no such file exists, so loading it
        // fails on the path as written and no search is made. The error_code overload makes a
        // failed file check count as no file instead of throwing.
        if (std::filesystem::is_regular_file(path, error) || path.has_parent_path()) return path;
        // A bare file name ending in module_extension is cut to its stem, so it searches for the
        // same module as the plain name does.
        const std::string name = path.extension() == module_extension ? path.stem().string() : text;
        try {
            return find_module_file(name, module_search_);
        } catch (const std::invalid_argument& missing) {
            // Turned into InputError so that a module that is not found counts as bad input of
            // this line.
            throw InputError(missing.what());
        }
    }

    void load(const Json& line, Json& result) {
        const GaugeModule& module = engine_.load(module_file(text_field(line, "module")));
        result["module"] = module.name();
        result["gauges"] = json_array(module.gauges(), [](const ModuleGauge& gauge) { return gauge.header->name; });
    }

    void place(const Json& line, Json& result) {
        PlacementRequest request;
        request.gauge = text_field(line, "gauge");
        // Without an id the placement goes by its gauge's name, and later commands use that to
        // address it.
        request.id = line.contains("id") ? text_field(line, "id") : request.gauge;
        if (line.contains("module")) request.module = text_field(line, "module");
        request.position = optional_pair(line, "position").value_or(PIXPOINT{0, 0});
        // Sizes start at 1, so [0, 50] is refused, whereas a position may be negative. A missing
        // size stays unset, while a missing position becomes [0, 0].
        request.size = optional_pair(line, "size", 1);
        // An explicit null is treated like a missing field, but an empty text is passed on as
        // parameters.
        if (const auto parameters = line.find("parameters"); parameters != line.end() && !parameters->is_null()) {
            if (!parameters->is_string()) throw InputError("\"parameters\" must be a text or null");
            request.parameters = parameters->get<std::string>();
        }
        // The id, box and background printed below are read back from the placement instead of
        // echoing the request.
        const Placement& placement = engine_.place(request);
        const PIXBOX box = placement.box();
        result["id"] = placement.id();
        result["box"] = Json::array({box.x, box.y, box.width, box.height});
        result["background"] = point_json(placement.background_size());
    }

    void tokens(const Json& line, Json& result) {
        // Declarations are handled before values whatever order the line gives them in: {"set":
        // {"5": 1}, "integer": [5]} declares token 5 first and then sets it.
        if (const auto integer = line.find("integer"); integer != line.end()) {
            if (!integer->is_array()) throw InputError("\"integer\" must be a list of token numbers");
            for (const Json& id : *integer) {
                // A list entry may be a number or a text, and the text may hold a number or a
                // name, so 7 and "7" mean the same token.
                engine_.tokens().declare_integer(id.is_string() ? token_number(id.get<std::string>())
                                                                : integer_of(id, "an integer token", FIRST_KEY));
            }
        }
        if (const auto set = line.find("set"); set != line.end()) {
            if (!set->is_object()) throw InputError("\"set\" must map token numbers to values");
            // JSON keys are texts, so every token here goes through token_number. Entries take
            // effect one by one; a bad one ends the script with those before it already set.
            for (const auto& [key, value] : set->items()) {
                engine_.tokens().set(token_number(key), number_of(value, "token " + key));
            }
            result["set"] = set->size();
        }
    }

    void update(const Json& line, Json& result) {
        // As many as the longest scenario run may take.
        constexpr auto most = static_cast<std::int64_t>(formats::max_updates);
        // Without a count there is one update. A count of 0 is accepted, while a negative one is
        // refused before the engine is called.
        engine_.update(line.contains("count") ? integer_of(line["count"], "\"count\"", 0, most) : 1);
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
        // Hovering has its own engine call and its own result fields, which is why it is missing
        // from the table above and returns early.
        if (action == "hover") {
            const MouseHover hover = engine_.hover(id, at);
            result["cursor"] = hover.cursor;
            result["help"] = hover.help_id;
            return;
        }
        const auto found = actions.find(action);
        if (found == actions.end()) throw InputError("unknown mouse action " + panelhost::quoted(action));
        const MouseOutcome outcome = engine_.mouse(id, found->second, at);
        // Empty optionals print as null. A null event_name alone does not mean that no event was
        // sent, since the catalogue may not know it; the event field tells the two apart.
        result["record"] = outcome.record ? Json(*outcome.record) : Json(nullptr);
        result["event"] = outcome.event ? Json(*outcome.event) : Json(nullptr);
        result["event_name"] = outcome.event ? event_name_json(*outcome.event) : Json(nullptr);
        result["handler"] = outcome.handler_called;
        result["flags"] = outcome.flags;
        result["point"] = point_json(outcome.area_point);
    }

    void failure(const Json& line, Json& result) {
        const Json& on = required(line, "on");
        // Only a JSON boolean will do: 1 and "true" are refused.
        if (!on.is_boolean()) throw InputError("\"on\" must be true or false");
        engine_.set_failure(integer_of(required(line, "key"), "\"key\"", FIRST_KEY), on.get<bool>());
        result["failures_on"] = engine_.failures_on();
    }

    void report(const Json& line, Json& result) {
        result["time_s"] = engine_.time_s();
        // An id narrows the placements alone; the key events and sounds below are asked of the
        // whole engine either way.
        result["placements"] =
            line.contains("id")
                ? Json::array({placement_json(engine_.placement(text_field(line, "id")))})
                : json_array(engine_.placements(), [](const auto& placement) { return placement_json(*placement); });
        result["key_events"] = json_array(engine_.take_key_events(), key_event_json);
        // The return type is spelled out because it cannot be deduced from a braced list.
        result["sounds"] = json_array(engine_.take_sound_starts(), [](const SoundStart& start) -> Json {
            return {{"time_s", start.time_s}, {"resource", start.resource_id}};
        });
    }

    void kill(const Json& line, Json& result) {
        const std::string id = text_field(line, "id");
        // The result gets its id only after this call returns, so a kill that throws is never
        // reported as done.
        engine_.kill(id);
        result["id"] = id;
    }

    std::span<const std::filesystem::path> module_search_;
    Engine engine_;
    // Maps a command to its handler and accepted fields. A field that a handler newly reads must
    // be listed here too, or check_fields refuses every line that uses it.
    const std::map<std::string, Command> commands_{
        {"load", {[this](const Json& l, Json& r) { load(l, r); }, {"module"}}},
        {"place",
         {[this](const Json& l, Json& r) { place(l, r); }, {"gauge", "id", "module", "position", "size", "parameters"}}},
        {"tokens", {[this](const Json& l, Json& r) { tokens(l, r); }, {"set", "integer"}}},
        {"update", {[this](const Json& l, Json& r) { update(l, r); }, {"count"}}},
        {"mouse", {[this](const Json& l, Json& r) { mouse(l, r); }, {"id", "action", "at"}}},
        {"failure", {[this](const Json& l, Json& r) { failure(l, r); }, {"key", "on"}}},
        {"report", {[this](const Json& l, Json& r) { report(l, r); }, {"id"}}},
        {"kill", {[this](const Json& l, Json& r) { kill(l, r); }, {"id"}}},
    };
};

}  // namespace

ScriptOutcome run_eval_script(std::istream& input, const std::string& source,
                              std::span<const std::filesystem::path> module_search) {
    ScriptOutcome outcome;
    std::string text;
    std::size_t number = 0;
    try {
        // Built inside the try, so a failure to set up the engine also becomes an error result,
        // with line number 0.
        Script script(module_search);
        while (std::getline(input, text)) {
            // Counted before blank lines are skipped, so the numbers match the lines of the file.
            ++number;
            // The carriage return is in the set because getline leaves it at the end of a line in
            // a CRLF file.
            if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
            Json line;
            try {
                line = formats::parse_json(text, source);
            } catch (const formats::FormatError& error) {
                // Carries only the message, as the outer handler puts the source and line number
                // in front.
                throw InputError("not a JSON line: " + error.message());
            }
            Json result{{"line", number}};
            // Merged into an object that already holds the line number, so "line" is printed
            // first. The result is stored only once the command has finished, so a failing line
            // adds nothing but its error.
            result.update(script.run(line));
            outcome.lines.push_back(json_text(result));
        }
    } catch (...) {
        std::string message;
        // Has to be called while the exception is being handled; it returns the exit code and
        // fills in the message.
        outcome.exit_code = exit_code_of_current_exception(message);
        outcome.message = shown_path(source) + ":" + std::to_string(number) + ": " + message;
        outcome.lines.push_back(json_text(Json{{"line", number}, {"error", message}}));
    }
    return outcome;
}

}  // namespace panelhost::cli
