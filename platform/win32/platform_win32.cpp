// The platform seam on Windows: the real API.
#include <windows.h>

#include <cstdlib>
#include <algorithm>
#include <cstring>

#include "platform/platform.h"

namespace {

// Bitmaps live under the system's bitmap type; other types by name.
const char* system_resource_type(const char* type) { return std::strcmp(type, "BITMAP") == 0 ? MAKEINTRESOURCEA(2) : type; }

// Carried through the enumeration as its context. `room` is how many ids the caller's array can
// hold and `count` how many were met, so `count` may end up larger than `room`.
struct ResourceIds {
    std::uint32_t* ids;
    std::size_t room;
    std::size_t count;
};

BOOL CALLBACK add_resource_id(HMODULE, LPCSTR, LPSTR name, LONG_PTR context) {
    auto& found = *reinterpret_cast<ResourceIds*>(context);
    // Resources named by text have no id to find them by.
    if (!IS_INTRESOURCE(name)) return TRUE;
    // Ids beyond the room are counted but not stored. Called with null and 0, a module with ids
    // 10, 20 and 30 gives 3 and `ids` is never touched, which is how a caller learns the size it
    // needs.
    if (found.count < found.room) found.ids[found.count] = static_cast<std::uint32_t>(reinterpret_cast<ULONG_PTR>(name));
    ++found.count;
    // FALSE would end the enumeration at this id.
    return TRUE;
}

}  // namespace

bool platform_find_resource(void* module, const char* type, std::uint32_t id, PlatformResource* found) {
    const auto instance = static_cast<HMODULE>(module);
    // Only the low 16 bits can name a resource, so 65546 looks for id 10.
    HRSRC info = FindResourceA(instance, MAKEINTRESOURCEA(id & 0xFFFF), system_resource_type(type));
    if (info == nullptr) return false;
    HGLOBAL loaded = LoadResource(instance, info);
    if (loaded == nullptr) return false;
    const void* bytes = LockResource(loaded);
    if (bytes == nullptr) return false;
    *found = {static_cast<const unsigned char*>(bytes), static_cast<std::uint32_t>(SizeofResource(instance, info)), loaded};
    return true;
}

// Emptying the record makes a second call on it do nothing.
void platform_free_resource(PlatformResource* resource) {
    if (resource->loaded != nullptr) FreeResource(resource->loaded);
    *resource = {};
}

std::size_t platform_resource_ids(void* module, const char* type, std::uint32_t* ids, std::size_t room) {
    ResourceIds found{ids, room, 0};
    EnumResourceNamesA(static_cast<HMODULE>(module), system_resource_type(type), add_resource_id,
                       reinterpret_cast<LONG_PTR>(&found));
    return found.count;
}

std::size_t platform_host_program_name(char* name, std::size_t room) {
    // Without this, `room - 1` would wrap round to a huge length.
    if (room == 0) return 0;
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    char file_name[_MAX_FNAME] = {};
    _splitpath(path, nullptr, nullptr, file_name, nullptr);
    // One byte is kept for the terminator: "panel" with room 4 becomes "pan" and returns 3.
    const std::size_t length = std::min(std::strlen(file_name), room - 1);
    std::memcpy(name, file_name, length);
    name[length] = '\0';
    return length;
}

void* platform_find_window(const char* window_class) { return FindWindowA(window_class, nullptr); }
