#include "host/formats/format_error.h"

#include <utility>

#include "host/quoted.h"

namespace panelhost::formats {

std::string located(const std::string& file, int line, const std::string& message) {
    const std::string shown = shown_path(file);
    return line > 0 ? shown + ":" + std::to_string(line) + ": " + message : shown + ": " + message;
}

std::string warning_text(const Warning& warning) {
    return located(warning.file, warning.line, "warning: " + warning.message);
}

FormatError::FormatError(std::string file, int line, std::string message)
    : std::runtime_error(located(file, line, message)),
      file_(std::move(file)),
      line_(line),
      message_(std::move(message)) {}

}  // namespace panelhost::formats
