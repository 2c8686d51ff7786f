/*
 * Loads text whole into memory and cuts it into lines, fields and numbers. read_text_file turns
 * away folders and special files before opening, then leaves the reading and the size limit to
 * read_text_stream. split_lines, trim and split_fields return views into the caller's text, which
 * must outlive them. A malformed number comes back as an empty optional, while an unreadable
 * source throws FormatError.
 */
#include "host/formats/text_input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <fstream>
#include <ios>
#include <system_error>

#include <nlohmann/json.hpp>

#include "host/formats/format_error.h"

namespace panelhost::formats {

std::string read_text_file(const std::filesystem::path& path) {
    // When the status query fails, the path counts as not existing: both checks below pass, and
    // opening the file gives the error.
    std::error_code ignored;
    const std::filesystem::file_status status = std::filesystem::status(path, ignored);
    if (std::filesystem::is_directory(status)) throw FormatError(path.string(), 0, "is a folder, not a file");
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        throw FormatError(path.string(), 0, "not a regular file");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FormatError(path.string(), 0, "cannot open the file");
    return read_text_stream(in, path.string());
}

std::string read_text_stream(std::istream& in, const std::string& source) {
    std::string text;
    std::array<char, 1 << 16> chunk;
    // Reading on past the bound tells a stream at the bound from one beyond it.
    while (in && text.size() <= MAX_INPUT_BYTES) {
        in.read(chunk.data(), chunk.size());
        // The last, short read sets failbit but still delivers gcount() bytes, so they are
        // appended before the loop tests the stream again.
        text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    // Reaching the end sets failbit too, so bad() is what tells a read error from a normal end.
    if (in.bad()) throw FormatError(source, 0, "cannot read the file");
    if (text.size() > MAX_INPUT_BYTES) {
        throw FormatError(source, 0, "more than " + std::to_string(MAX_INPUT_BYTES >> 20) + " MiB, more than any input may hold");
    }
    return text;
}

std::vector<std::string_view> split_lines(std::string_view text) {
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    std::vector<std::string_view> lines;
    // A final newline adds no empty line: "a\n" gives one line, "a\n\nb" three.
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string lower_case(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

bool equals_ignoring_case(std::string_view a, std::string_view b) { return lower_case(a) == lower_case(b); }

std::vector<std::string_view> split_fields(std::string_view text, std::size_t max_fields) {
    std::vector<std::string_view> fields;
    // With max_fields 2, "a,b,c" becomes "a" and "b,c". The push after the loop gives even empty
    // text one field, so callers may use the first without a check.
    while (fields.size() + 1 < max_fields) {
        std::size_t comma = text.find(',');
        if (comma == std::string_view::npos) break;
        fields.push_back(trim(text.substr(0, comma)));
        text.remove_prefix(comma + 1);
    }
    fields.push_back(trim(text));
    return fields;
}

std::string number_text(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "infinity" : "-infinity";
    return nlohmann::json(value).dump();
}

std::optional<double> parse_number(std::string_view field) {
    double value = 0;
    const char* end = field.data() + field.size();
    auto [stop, error] = std::from_chars(field.data(), end, value);
    // from_chars also accepts "inf" and "nan", which isfinite turns away.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace panelhost::formats
