// JSON input read so that a message about it can name its line: the document parsed
// with its syntax errors located, and where its values begin, since the parsed document
// keeps no positions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace panelhost::formats {

// The document in `json_text`. A fault in it throws FormatError naming `file`, the line
// and the parser's reason.
nlohmann::json parse_json(std::string_view json_text, const std::string& file);

// The 1-based line on which the value at the JSON pointer `pointer` begins ("" for the
// whole document, "/actions/0/time_s"), or 0 when there is no such value. `json_text`
// must be valid JSON.
int json_value_line(std::string_view json_text, const std::string& pointer);

// The line of each element of the array at `pointer`, in one pass over the text; empty
// when there is no array there.
std::vector<int> json_element_lines(std::string_view json_text, const std::string& pointer);

}  // namespace panelhost::formats
