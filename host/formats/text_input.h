// Reading line-based text input: whole files, their lines, and the fields within a line.
#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace panelhost::formats {

// Far more than any panel, scenario, track or script a person writes, and little
// enough that reading it cannot take the machine's memory.
inline constexpr std::size_t MAX_INPUT_BYTES = std::size_t{64} << 20;

// The file's bytes; throws FormatError naming the file when it cannot be read, is not a
// regular file (a folder, a device or a FIFO, which could block or never end) or holds
// more than MAX_INPUT_BYTES.
std::string read_text_file(const std::filesystem::path& path);
// The stream's bytes up to its end, named `source` in the error when it holds more than
// MAX_INPUT_BYTES.
std::string read_text_stream(std::istream& in, const std::string& source);

// The text's lines without their "\n" or "\r\n" ends, and without a leading UTF-8
// byte-order mark. Line i of the result is line i + 1 of the file.
std::vector<std::string_view> split_lines(std::string_view text);

// Without surrounding spaces and tabs.
std::string_view trim(std::string_view text);

std::string lower_case(std::string_view text);
bool equals_ignoring_case(std::string_view a, std::string_view b);

// Splits at commas into at most `max_fields` trimmed fields; the last one keeps every
// comma after it. Empty fields are kept, so "a,,b" has three.
std::vector<std::string_view> split_fields(std::string_view text, std::size_t max_fields = std::string_view::npos);

// The whole field as a decimal integer of the type's range, or none ("+1", "1.0", "" and
// "12x" are none).
template <std::integral Integer>
std::optional<Integer> parse_integer(std::string_view field) {
    Integer value{};
    const char* end = field.data() + field.size();
    auto [stop, error] = std::from_chars(field.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// The whole field as a finite decimal number ("1", "-2.5", "1e3"), or none.
std::optional<double> parse_number(std::string_view field);

// A number as messages give it: exact and shortest, as JSON writes it ("1e+301",
// "10.0"), and "infinity", "-infinity" or "NaN" where JSON would write null.
std::string number_text(double value);

}  // namespace panelhost::formats
