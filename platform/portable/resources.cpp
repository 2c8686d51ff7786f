#include <cstring>

#include "platform/platform.h"
#include "platform/resource_directory.h"

bool platform_find_resource(void* module, const char* type, std::uint32_t id, PlatformResource* found) {
    const auto* directory = static_cast<const RESOURCE_DIRECTORY*>(module);
    if (directory == nullptr || directory->magic != RESOURCE_DIRECTORY_MAGIC || type == nullptr) return false;
    for (std::uint32_t i = 0; i < directory->count; ++i) {
        const RESOURCE_ENTRY& entry = directory->entries[i];
        if (entry.id == id && std::strcmp(entry.type, type) == 0) {
            *found = {entry.bytes, entry.size};
            return true;
        }
    }
    return false;
}
