/*
 * Reads token values for one moment, choosing the parser by file extension. A JSON object is
 * checked entry by entry, and other files go through the track parser and are sampled at time_s;
 * both give TokenValue entries that carry a line for later messages.
 */
#include "host/formats/token_values.h"

#include <nlohmann/json.hpp>

#include "host/formats/format_error.h"
#include "host/formats/json_lines.h"
#include "host/formats/text_input.h"
#include "host/quoted.h"

namespace panelhost::formats {

std::vector<TokenValue> parse_token_object(std::string_view json_text, const std::string& file_name) {
    const nlohmann::json document = parse_json(json_text, file_name);
    if (!document.is_object()) throw FormatError(file_name, 1, "expected an object of token names and values");
    std::vector<TokenValue> values;
    // items() runs in the order of the key text, not of the file, so "282:int" comes before "61".
    for (const auto& [key, value] : document.items()) {
        // Appending the key with the / operator escapes "/" and "~" in it, so an odd key still
        // forms a single path step.
        const int line = json_value_line(json_text, (nlohmann::json::json_pointer() / key).to_string());
        const std::optional<TokenName> name = parse_token_name(key);
        if (!name) throw FormatError(file_name, line, token_name_error(key));
        if (!value.is_number()) {
            throw FormatError(file_name, line, "token " + key + ": expected a number, got " + value.dump());
        }
        values.push_back({name->token, name->kind, value.get<double>(), line});
    }
    return values;
}

std::vector<TokenValue> read_token_values(const std::filesystem::path& path, double time_s) {
    const std::string text = read_text_file(path);
    if (path.extension() == ".json") return parse_token_object(text, path.string());
    return parse_token_tracks(text, path.string()).values_at(time_s);
}

}  // namespace panelhost::formats
