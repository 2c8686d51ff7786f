// Token values for one moment, as a file gives them to `panelhost render`: a JSON object
// of token names and values, or a track file sampled at one time.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/formats/token_tracks.h"

namespace panelhost::formats {

// {"61": 100, "282:int": 1}: token names as in a track file's header, numbers as values.
// `file_name` is used in error messages only. Throws FormatError.
std::vector<TokenValue> parse_token_object(std::string_view json_text, const std::string& file_name);

// A file ending in ".json" is a token object, the same at every time; any other a track
// file, sampled at `time_s`. Throws FormatError.
std::vector<TokenValue> read_token_values(const std::filesystem::path& path, double time_s = 0.0);

}  // namespace panelhost::formats
