#include "host/engine/resource_directory_check.h"

#include <cstdint>
#include <string>

#include "host/engine/module_error.h"

namespace panelhost {

namespace {

constexpr std::uint32_t MAX_RESOURCES = 65536;

}  // namespace

void check_resource_directory(const RESOURCE_DIRECTORY* resources, const std::filesystem::path& file) {
    if (resources == nullptr) throw ModuleError(file, "exports no GaugeResources");
    if (resources->magic != RESOURCE_DIRECTORY_MAGIC || resources->count > MAX_RESOURCES ||
        (resources->count != 0 && resources->entries == nullptr)) {
        throw ModuleError(file, "GaugeResources is not a resource directory");
    }
    for (std::uint32_t i = 0; i < resources->count; ++i) {
        const RESOURCE_ENTRY& entry = resources->entries[i];
        const std::string where = "resource entry " + std::to_string(i);
        if (entry.type == nullptr) throw ModuleError(file, where + ": no type");
        if (entry.bytes == nullptr && entry.size != 0) {
            throw ModuleError(file, where + ": " + std::to_string(entry.size) + " bytes at a null address");
        }
    }
}

}  // namespace panelhost
