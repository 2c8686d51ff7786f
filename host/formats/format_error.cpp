#include "host/formats/format_error.h"

#include <utility>

namespace panelhost::formats {

std::string located(const std::string& file, int line, const std::string& message) {
    return line > 0 ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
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
