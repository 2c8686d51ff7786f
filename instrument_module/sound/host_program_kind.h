// Which host program the module runs in, told from its executable's file name, and the
// class of the main window each kind registers. The host that stands in for the
// simulator names its own main window by the same rule.
#pragma once

#include <cstddef>

// 1 to 4 from the file name without directory and extension. Exact byte comparisons; a
// position at or past the end of the name matches nothing.
inline constexpr char HOST_KIND_DIGIT = '2';
inline constexpr char HOST_KIND_LETTER = 'C';

constexpr int host_program_kind_of(const char* name) {
    std::size_t length = 0;
    while (name[length] != '\0') ++length;
    const auto at = [&](std::size_t i, char c) { return i < length && name[i] == c; };
    if (at(3, HOST_KIND_DIGIT)) return 4;
    if (at(0, HOST_KIND_LETTER)) return 2;
    if (at(2, HOST_KIND_DIGIT)) return 3;
    return 1;
}

// Kinds 2 and 4 call their main window "MSCFSMAIN", kinds 1 and 3 "FS98MAIN".
constexpr const char* host_window_class(int program_kind) {
    return program_kind == 2 || program_kind == 4 ? "MSCFSMAIN" : "FS98MAIN";
}
