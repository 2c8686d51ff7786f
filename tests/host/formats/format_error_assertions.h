// What the tests of every input format ask of a fault: a FormatError that names the
// file and the line and says what is wrong.
#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/formats/format_error.h"

namespace panelhost::formats {

// The FormatError that `read` throws; none when it throws none.
template <std::invocable Read>
std::optional<FormatError> format_error_of(Read&& read) {
    try {
        std::forward<Read>(read)();
    } catch (const FormatError& error) {
        return error;
    }
    return std::nullopt;
}

// Whether `read` throws a FormatError of `file` and `line` whose message holds
// `message_part`, told as "file:line: message" ("file: message" for line 0).
template <std::invocable Read>
::testing::AssertionResult throws_format_error(Read&& read, std::string_view file, int line,
                                               std::string_view message_part) {
    const std::optional<FormatError> error = format_error_of(std::forward<Read>(read));
    if (!error) return ::testing::AssertionFailure() << "no FormatError";
    const std::string told =
        std::string(file) + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + error->message();
    if (error->file() != file || error->line() != line || error->message().find(message_part) == std::string::npos ||
        error->what() != told) {
        return ::testing::AssertionFailure() << "threw \"" << error->what() << "\", expected " << file << ":" << line
                                             << " and \"" << message_part << "\"";
    }
    return ::testing::AssertionSuccess();
}

// A faulty input text: the line of its fault and part of the message.
struct FaultCase {
    const char* label;
    const char* text;
    int line;
    const char* message;
};

// Each case's text, read as the file `file` by `read(text, file)`, throws its fault.
template <std::size_t N, typename Read>
void expect_faults(const FaultCase (&cases)[N], const std::string& file, Read read) {
    for (const FaultCase& c : cases) {
        EXPECT_TRUE(throws_format_error([&] { read(c.text, file); }, file, c.line, c.message)) << c.label;
    }
}

}  // namespace panelhost::formats
