#include "host/formats/scenario.h"

#include <algorithm>
#include <cctype>
#include <concepts>
#include <initializer_list>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "host/catalogue/token_catalogue.h"
#include "host/formats/format_error.h"
#include "host/formats/json_lines.h"
#include "host/formats/text_input.h"
#include "host/quoted.h"

namespace panelhost::formats {

namespace {

constexpr std::string_view mouse_verbs[] = {"press", "repeat", "drag", "release"};
constexpr MouseKind mouse_kinds[] = {MouseKind::press, MouseKind::repeat, MouseKind::drag, MouseKind::release};
static_assert(std::size(mouse_verbs) == std::size(mouse_kinds));

}  // namespace

std::string_view mouse_kind_name(MouseKind kind) {
    return mouse_verbs[std::ranges::find(mouse_kinds, kind) - std::begin(mouse_kinds)];
}

std::span<const TimedAction> Scenario::actions_due(double after_s, double until_s) const {
    auto first = std::ranges::upper_bound(actions, after_s, {}, &TimedAction::time_s);
    auto end = std::ranges::upper_bound(first, actions.end(), until_s, {}, &TimedAction::time_s);
    return {first, end};
}

namespace {

using nlohmann::json;
using Pointer = json::json_pointer;

class ScenarioReader {
public:
    ScenarioReader(std::string_view text, const std::filesystem::path& file)
        : text_(text), file_(file), document_(parse_json(text, file.string())) {}

    Scenario read() const {
        const Pointer root;
        check_fields(document_, root, {"duration_s", "updates_per_s", "tracks", "placements", "events", "actions"});
        Scenario scenario{
            .duration_s = positive_number(document_, root, "duration_s"),
            .updates_per_s = document_.contains("updates_per_s") ? positive_number(document_, root, "updates_per_s")
                                                                 : default_updates_per_s,
            .tracks = {},
            .event_mappings = {},
            .actions = {},
        };
        if (const double updates = scenario.duration_s * scenario.updates_per_s; updates > max_updates) {
            fail(root / (document_.contains("updates_per_s") ? "updates_per_s" : "duration_s"),
                 "expected at most " + number_text(max_updates) + " updates (duration_s x updates_per_s), got " +
                     number_text(updates));
        }
        if (const json* tracks = member(document_, "tracks")) {
            // A relative track path starts from the scenario's folder, not the working folder.
            scenario.tracks = read_token_tracks(file_.parent_path() / string_value(*tracks, root / "tracks"));
        }
        std::map<std::string, PlacementRef> placements = read_placements();
        const std::vector<int> event_lines = json_element_lines(text_, "/events");
        for_each_element("events", [&](const json& value, const Pointer& at) {
            EventMapping mapping = read_event_mapping(value, at);
            const std::size_t index = scenario.event_mappings.size();
            mapping.line = index < event_lines.size() ? event_lines[index] : 0;
            scenario.event_mappings.push_back(mapping);
        });
        const std::vector<int> action_lines = json_element_lines(text_, "/actions");
        for_each_element("actions", [&](const json& value, const Pointer& at) {
            TimedAction action = read_action(value, at, scenario.duration_s, placements);
            std::size_t index = scenario.actions.size();
            action.line = index < action_lines.size() ? action_lines[index] : 0;
            scenario.actions.push_back(std::move(action));
        });
        std::ranges::stable_sort(scenario.actions, {}, &TimedAction::time_s);
        return scenario;
    }

private:
    [[noreturn]] void fail(const Pointer& at, const std::string& message) const {
        std::string path = at.to_string();
        throw FormatError(file_.string(), json_value_line(text_, path),
                          path.empty() ? message : escaped(path) + ": " + message);
    }

    static const json* member(const json& object, std::string_view key) {
        auto found = object.find(key);
        return found == object.end() ? nullptr : &*found;
    }

    const json& required(const json& object, const Pointer& at, std::string_view key) const {
        const json* value = member(object, key);
        if (value == nullptr) fail(at, "missing field '" + std::string(key) + "'");
        return *value;
    }

    // An object of none but the given fields, so that a misspelt field is reported rather than ignored.
    void check_fields(const json& value, const Pointer& at, std::initializer_list<std::string_view> fields) const {
        if (!value.is_object()) fail(at, "expected an object");
        for (const auto& [key, field] : value.items()) {
            if (std::ranges::find(fields, key) == fields.end()) fail(at / key, "unknown field");
        }
    }

    template <typename Visit>
    void for_each_element(std::string_view key, Visit visit) const {
        const json* array = member(document_, key);
        if (array == nullptr) return;
        const Pointer at = Pointer() / std::string(key);
        if (!array->is_array()) fail(at, "expected an array");
        for (std::size_t i = 0; i < array->size(); ++i) visit((*array)[i], at / i);
    }

    std::string string_value(const json& value, const Pointer& at) const {
        if (!value.is_string()) fail(at, "expected a string");
        return value.get<std::string>();
    }

    double number_value(const json& value, const Pointer& at) const {
        if (!value.is_number()) fail(at, "expected a number");
        return value.get<double>();
    }

    double positive_number(const json& object, const Pointer& at, std::string_view key) const {
        double number = number_value(required(object, at, key), at / std::string(key));
        if (number <= 0) fail(at / std::string(key), "expected a number greater than 0");
        return number;
    }

    template <std::integral Integer>
    Integer integer_value(const json& value, const Pointer& at, Integer minimum) const {
        constexpr Integer maximum = std::numeric_limits<Integer>::max();
        bool in_range = false;
        if (value.is_number_unsigned()) {
            in_range = value.get<std::uint64_t>() <= static_cast<std::uint64_t>(maximum) &&
                       std::cmp_greater_equal(value.get<std::uint64_t>(), minimum);
        } else if (value.is_number_integer()) {
            std::int64_t number = value.get<std::int64_t>();
            in_range = std::cmp_greater_equal(number, minimum) && std::cmp_less_equal(number, maximum);
        }
        if (!in_range) {
            fail(at, std::is_signed_v<Integer> && minimum == std::numeric_limits<Integer>::min()
                         ? std::string("expected an integer")
                         : "expected an integer from " + std::to_string(minimum) + " to " + std::to_string(maximum));
        }
        return value.get<Integer>();
    }

    template <std::integral Integer>
    Integer integer_field(const json& object, const Pointer& at, std::string_view key, Integer minimum) const {
        return integer_value(required(object, at, key), at / std::string(key), minimum);
    }

    // Key event numbers are usually written in hex, which JSON numbers cannot be; a
    // catalogue name is a text too.
    std::uint32_t event_number(const json& object, const Pointer& at) const {
        const json& value = required(object, at, "event");
        if (!value.is_string()) return integer_value<std::uint32_t>(value, at / "event", 0);
        std::string text = value.get<std::string>();
        if (const catalogue::EventEntry* event = catalogue::event_named(text)) return event->id;
        std::optional<std::uint32_t> number;
        if (text.starts_with("0x") || text.starts_with("0X")) {
            number = parse_hex(std::string_view(text).substr(2));
        } else if (!text.empty() && std::isalpha(static_cast<unsigned char>(text.front())) != 0) {
            fail(at / "event", catalogue::unknown_event_message(text));
        }
        if (!number) fail(at / "event", "expected an integer, a hex string such as \"0x10000\" or a key event name");
        return *number;
    }

    std::int32_t token_number(const json& object, const Pointer& at) const {
        const json& value = required(object, at, "token");
        if (!value.is_string()) return integer_value<std::int32_t>(value, at / "token", 1);
        const std::string text = value.get<std::string>();
        const std::optional<catalogue::TokenMatch> match = catalogue::token_named(text);
        if (!match) fail(at / "token", catalogue::unknown_token_message(text));
        return match->id();
    }

    static std::optional<std::uint32_t> parse_hex(std::string_view digits) {
        std::uint32_t number = 0;
        const char* end = digits.data() + digits.size();
        auto [stop, error] = std::from_chars(digits.data(), end, number, 16);
        if (error != std::errc{} || stop != end) return std::nullopt;
        return number;
    }

    PlacementRef read_placement_ref(const json& object, const Pointer& at) const {
        return {integer_field(object, at, "window", 0), integer_field(object, at, "gauge", 0)};
    }

    std::map<std::string, PlacementRef> read_placements() const {
        std::map<std::string, PlacementRef> placements;
        const json* object = member(document_, "placements");
        if (object == nullptr) return placements;
        const Pointer at = Pointer() / "placements";
        if (!object->is_object()) fail(at, "expected an object");
        for (const auto& [name, value] : object->items()) {
            check_fields(value, at / name, {"window", "gauge"});
            placements.emplace(name, read_placement_ref(value, at / name));
        }
        return placements;
    }

    EventMapping read_event_mapping(const json& value, const Pointer& at) const {
        check_fields(value, at, {"event", "token", "operation", "value"});
        EventMapping mapping{
            .event = event_number(value, at),
            .token = token_number(value, at),
            .operation = TokenOperation::set,
            .value = std::nullopt,
        };
        std::string operation = string_value(required(value, at, "operation"), at / "operation");
        if (operation == "set") {
            mapping.operation = TokenOperation::set;
        } else if (operation == "add") {
            mapping.operation = TokenOperation::add;
        } else if (operation == "toggle") {
            mapping.operation = TokenOperation::toggle;
        } else {
            fail(at / "operation", "expected \"set\", \"add\" or \"toggle\"");
        }
        if (const json* number = member(value, "value")) {
            if (mapping.operation == TokenOperation::toggle) fail(at / "value", "a toggle takes no value");
            mapping.value = number_value(*number, at / "value");
        }
        return mapping;
    }

    TimedAction read_action(const json& value, const Pointer& at, double duration_s,
                            const std::map<std::string, PlacementRef>& placements) const {
        check_fields(value, at, {"time_s", "press", "repeat", "drag", "release", "failure_on", "failure_off"});
        double time_s = number_value(required(value, at, "time_s"), at / "time_s");
        if (time_s < 0 || time_s > duration_s) {
            fail(at / "time_s", "expected a time from 0 to duration_s (" + number_text(duration_s) + ")");
        }
        TimedAction action{.time_s = time_s, .line = 0, .action = {}};
        int verbs = 0;
        for (std::size_t i = 0; i < std::size(mouse_verbs); ++i) {
            if (const json* mouse = member(value, mouse_verbs[i])) {
                action.action = read_mouse(*mouse, at / std::string(mouse_verbs[i]), mouse_kinds[i], placements);
                ++verbs;
            }
        }
        for (bool on : {true, false}) {
            const char* verb = on ? "failure_on" : "failure_off";
            if (const json* key = member(value, verb)) {
                action.action = FailureAction{integer_value<std::int32_t>(*key, at / verb, 1), on};
                ++verbs;
            }
        }
        if (verbs != 1) {
            fail(at,
                 "expected exactly one of \"press\", \"repeat\", \"drag\", \"release\", \"failure_on\", "
                 "\"failure_off\"");
        }
        return action;
    }

    MouseAction read_mouse(const json& value, const Pointer& at, MouseKind kind,
                           const std::map<std::string, PlacementRef>& placements) const {
        check_fields(value, at, {"placement", "window", "gauge", "x", "y"});
        PlacementRef placement{};
        if (const json* name = member(value, "placement")) {
            if (member(value, "window") || member(value, "gauge")) {
                fail(at, "give either \"placement\" or \"window\" and \"gauge\", not both");
            }
            auto found = placements.find(string_value(*name, at / "placement"));
            if (found == placements.end()) fail(at / "placement", "no such entry in /placements");
            placement = found->second;
        } else {
            placement = read_placement_ref(value, at);
        }
        return {
            .kind = kind,
            .placement = placement,
            .x_px = integer_field(value, at, "x", std::numeric_limits<int>::min()),
            .y_px = integer_field(value, at, "y", std::numeric_limits<int>::min()),
        };
    }

    std::string_view text_;
    std::filesystem::path file_;
    json document_;
};

}  // namespace

Scenario parse_scenario(std::string_view json_text, const std::filesystem::path& file) {
    return ScenarioReader(json_text, file).read();
}

Scenario read_scenario(const std::filesystem::path& path) { return parse_scenario(read_text_file(path), path); }

}  // namespace panelhost::formats
