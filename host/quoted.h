// A name from outside (a file's text, a command line, a module's records) as messages
// show it: every byte that is not printable ASCII written as \xNN, and cut short, so
// that binary or a megabyte-long name cannot flood a terminal or a log line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace panelhost {

// For a name already set apart (a JSON pointer, a key before ':').
inline std::string escaped(std::string_view text) {
    constexpr std::size_t MAX_SHOWN = 64;
    constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (const char c : text.substr(0, MAX_SHOWN)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '"' || byte == '\\') {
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
    if (text.size() > MAX_SHOWN) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

// For a name within a sentence; called qualified, since std::quoted is found by ADL.
inline std::string quoted(std::string_view text) { return '"' + escaped(text) + '"'; }

}  // namespace panelhost
