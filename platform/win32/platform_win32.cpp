// The platform seam on Windows: the real API.
#include <windows.h>

#include <cstdlib>
#include <algorithm>
#include <cstring>

#include "platform/platform.h"

bool platform_find_resource(void* module, const char* type, std::uint32_t id, PlatformResource* found) {
    const auto instance = static_cast<HMODULE>(module);
    // Bitmaps live under the system's bitmap type; other types by name.
    const char* resource_type = std::strcmp(type, "BITMAP") == 0 ? MAKEINTRESOURCEA(2) : type;
    HRSRC info = FindResourceA(instance, MAKEINTRESOURCEA(id & 0xFFFF), resource_type);
    if (info == nullptr) return false;
    HGLOBAL loaded = LoadResource(instance, info);
    if (loaded == nullptr) return false;
    const void* bytes = LockResource(loaded);
    if (bytes == nullptr) return false;
    *found = {static_cast<const unsigned char*>(bytes), static_cast<std::uint32_t>(SizeofResource(instance, info)), loaded};
    return true;
}

void platform_free_resource(PlatformResource* resource) {
    if (resource->loaded != nullptr) FreeResource(resource->loaded);
    *resource = {};
}

std::size_t platform_host_program_name(char* name, std::size_t room) {
    if (room == 0) return 0;
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    char file_name[_MAX_FNAME] = {};
    _splitpath(path, nullptr, nullptr, file_name, nullptr);
    const std::size_t length = std::min(std::strlen(file_name), room - 1);
    std::memcpy(name, file_name, length);
    name[length] = '\0';
    return length;
}

void* platform_find_window(const char* window_class) { return FindWindowA(window_class, nullptr); }
