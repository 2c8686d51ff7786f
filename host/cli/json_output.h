// The JSON the verbs print: objects keep their fields in the order written, and arrays
// are made from ranges.
#pragma once

#include <ranges>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace panelhost::cli {

using Json = nlohmann::ordered_json;

// [to_json(item), ...] for the items in order.
template <std::ranges::input_range Items, typename ToJson>
Json json_array(Items&& items, ToJson to_json) {
    Json array = Json::array();
    for (auto&& item : std::forward<Items>(items)) array.push_back(to_json(item));
    return array;
}

// The value as JSON text. Texts from modules and files need not be UTF-8: a byte that
// is not is written as U+FFFD rather than failing the output.
inline std::string json_text(const Json& value, int indent = -1) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace panelhost::cli
