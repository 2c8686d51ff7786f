// The one error type of the input formats: which file, which line, what is wrong.
#pragma once

#include <stdexcept>
#include <string>

namespace panelhost::formats {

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

}  // namespace panelhost::formats
