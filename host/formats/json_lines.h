// Where the values of a JSON document begin, so that a message about a field can name
// its line: the parsed document keeps no positions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace panelhost::formats {

// The 1-based line on which the value at the JSON pointer `pointer` begins ("" for the
// whole document, "/actions/0/time_s"), or 0 when there is no such value. `json_text`
// must be valid JSON.
int json_value_line(std::string_view json_text, const std::string& pointer);

// The line of each element of the array at `pointer`, in one pass over the text; empty
// when there is no array there.
std::vector<int> json_element_lines(std::string_view json_text, const std::string& pointer);

}  // namespace panelhost::formats
