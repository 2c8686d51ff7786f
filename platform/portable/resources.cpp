// Module handles on Linux. The host's service calls carry a module handle in 32 bits
// (the gauge callback's extra argument), so a handle is a small number the host got
// when it registered the module's resource directory, not the directory's address.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "platform/portable/host_setup.h"

namespace {

// Handle n stands for entry n - FIRST_MODULE_HANDLE; 0 is never a handle.
constexpr std::uintptr_t FIRST_MODULE_HANDLE = 0x100;

std::vector<const RESOURCE_DIRECTORY*>& registered_modules() {
    static std::vector<const RESOURCE_DIRECTORY*> modules;
    return modules;
}

const RESOURCE_DIRECTORY* directory_of(void* module) {
    const auto handle = reinterpret_cast<std::uintptr_t>(module);
    const auto& modules = registered_modules();
    if (handle < FIRST_MODULE_HANDLE || handle - FIRST_MODULE_HANDLE >= modules.size()) return nullptr;
    return modules[handle - FIRST_MODULE_HANDLE];
}

}  // namespace

void* platform_register_module(const RESOURCE_DIRECTORY* resources) {
    if (resources == nullptr || resources->magic != RESOURCE_DIRECTORY_MAGIC) return nullptr;
    auto& modules = registered_modules();
    for (std::size_t i = 0; i < modules.size(); ++i) {
        if (modules[i] == resources) return reinterpret_cast<void*>(FIRST_MODULE_HANDLE + i);
    }
    // A host that loads and unloads modules all day keeps as many entries as it has
    // modules loaded at once.
    const auto free_entry = std::find(modules.begin(), modules.end(), nullptr);
    const auto index = static_cast<std::uintptr_t>(free_entry - modules.begin());
    if (free_entry == modules.end()) {
        modules.push_back(resources);
    } else {
        *free_entry = resources;
    }
    return reinterpret_cast<void*>(FIRST_MODULE_HANDLE + index);
}

void platform_unregister_module(void* module) {
    const auto handle = reinterpret_cast<std::uintptr_t>(module);
    auto& modules = registered_modules();
    if (directory_of(module) != nullptr) modules[handle - FIRST_MODULE_HANDLE] = nullptr;
}

const RESOURCE_DIRECTORY* platform_module_resources(void* module) { return directory_of(module); }

bool platform_find_resource(void* module, const char* type, std::uint32_t id, PlatformResource* found) {
    const RESOURCE_DIRECTORY* directory = directory_of(module);
    if (directory == nullptr || type == nullptr) return false;
    for (std::uint32_t i = 0; i < directory->count; ++i) {
        const RESOURCE_ENTRY& entry = directory->entries[i];
        if (entry.id == id && std::strcmp(entry.type, type) == 0) {
            *found = {entry.bytes, entry.size, nullptr};
            return true;
        }
    }
    return false;
}

std::size_t platform_resource_ids(void* module, const char* type, std::uint32_t* ids, std::size_t room) {
    const RESOURCE_DIRECTORY* directory = directory_of(module);
    if (directory == nullptr || type == nullptr) return 0;
    std::size_t count = 0;
    for (std::uint32_t i = 0; i < directory->count; ++i) {
        const RESOURCE_ENTRY& entry = directory->entries[i];
        if (std::strcmp(entry.type, type) != 0) continue;
        if (count < room) ids[count] = entry.id;
        ++count;
    }
    return count;
}

// The bytes live in the module itself, so there is nothing to let go of.
void platform_free_resource(PlatformResource* resource) { *resource = {}; }
