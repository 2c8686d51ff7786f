// The JSON the verbs print: objects keep their fields in the order written, and arrays
// are made from ranges.
#pragma once

#include <ranges>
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

}  // namespace panelhost::cli
