// The one error type of the input formats: which file, which line, what is wrong.
#pragma once

#include <stdexcept>
#include <string>

namespace panelhost::formats {

// "FILE:LINE: MESSAGE", or "FILE: MESSAGE" when the line is 0: where every message about
// an input points.
std::string located(const std::string& file, int line, const std::string& message);

class FormatError : public std::runtime_error {
public:
    // `line` is 1-based; 0 when the fault belongs to no one line (a file that cannot be read).
    FormatError(std::string file, int line, std::string message);

    const std::string& file() const noexcept { return file_; }
    int line() const noexcept { return line_; }
    const std::string& message() const noexcept { return message_; }

private:
    std::string file_;
    int line_;
    std::string message_;
};

// Something an input says that the host accepts but that is most likely not what its
// author meant: a token nothing reads, a gauge off its window.
struct Warning {
    std::string file;
    int line;  // 0 when it belongs to no one line
    std::string message;

    bool operator==(const Warning&) const = default;
};

// "FILE:LINE: warning: MESSAGE", the shape of the errors.
std::string warning_text(const Warning& warning);

}  // namespace panelhost::formats
