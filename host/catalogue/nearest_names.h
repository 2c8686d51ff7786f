// "Did you mean": the known names closest to one that is not known.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace panelhost {

// The candidates nearest `text` by edit distance, ignoring case: those as near as the
// nearest, at most `count`; none when even the nearest is too far from `text` to be a
// slip. A candidate holding the text, or held in it, counts as near.
std::vector<std::string> nearest_names(std::string_view text, std::span<const std::string> candidates,
                                       std::size_t count = 3);

// Module names are matched so, as the simulator's panel loader finds them.
bool same_ignoring_case(std::string_view a, std::string_view b);

// " (did you mean 'a' or 'b'?)" for the names nearest `text`; "" when none is near.
std::string did_you_mean(std::string_view text, std::span<const std::string> candidates);

}  // namespace panelhost
