/*
 * Names the host after the target of its /proc/self/exe link, less directory and last extension.
 */
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/platform.h"

std::size_t platform_host_program_name(char* name, std::size_t room) {
    if (room == 0) return 0;
    std::error_code error;
    const std::string stem = std::filesystem::read_symlink("/proc/self/exe", error).stem().string();
    // One byte is kept for the terminator: with room 4, "gauge" becomes "gau". An unreadable link
    // gives an empty text.
    const std::size_t length = error ? 0 : std::min(stem.size(), room - 1);
    std::memcpy(name, stem.data(), length);
    name[length] = '\0';
    return length;
}
