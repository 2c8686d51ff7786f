// A name from outside (a file's text, a command line, a module's records) as messages
// show it: every byte that is not printable ASCII written as \xNN, and cut short, so
// that binary or a megabyte-long name cannot flood a terminal or a log line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace panelhost {

namespace shown {

inline constexpr std::size_t MAX_NAME_BYTES = 64;
// A path is worth showing whole at any usual length.
inline constexpr std::size_t MAX_PATH_BYTES = 256;

// Quote marks and backslashes are escaped only where they could end or confuse a quoted
// text, so that a Windows path set apart reads as it is written.
inline std::string escape(std::string_view text, std::size_t max_shown, bool within_quotes) {
    constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (const char c : text.substr(0, max_shown)) {
        const auto byte = static_cast<unsigned char>(c);
        if (within_quotes && (byte == '"' || byte == '\\')) {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            out += "\\x";
            out += HEX[byte >> 4];
            out += HEX[byte & 0xF];
        } else {
            out += c;
        }
    }
    if (text.size() > max_shown) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace shown

// For a name already set apart (a JSON pointer, a key before ':').
inline std::string escaped(std::string_view text) { return shown::escape(text, shown::MAX_NAME_BYTES, true); }

// For a name within a sentence; called qualified, since std::quoted is found by ADL.
inline std::string quoted(std::string_view text) { return '"' + escaped(text) + '"'; }

// A path at the head of a message, before its ':'.
inline std::string shown_path(std::string_view path) { return shown::escape(path, shown::MAX_PATH_BYTES, false); }

// A path within a sentence.
inline std::string quoted_path(std::string_view path) {
    return '"' + shown::escape(path, shown::MAX_PATH_BYTES, true) + '"';
}

}  // namespace panelhost
