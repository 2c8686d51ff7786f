#include "host/engine/module_instance.h"

#include <cstdint>
#include <string>

#include "host/engine/module_error.h"
#include "platform/portable/host_setup.h"

namespace panelhost {

namespace {

constexpr std::uint32_t MAX_RESOURCES = 65536;

MODULE_HANDLE register_resources(const SharedLibrary& library, const std::filesystem::path& file) {
    const auto* resources = static_cast<const RESOURCE_DIRECTORY*>(library.symbol("GaugeResources"));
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
    return platform_register_module(resources);
}

}  // namespace

ModuleInstance::ModuleInstance(const SharedLibrary& library, const std::filesystem::path& file)
    : handle_(register_resources(library, file)) {}

ModuleInstance::~ModuleInstance() { platform_unregister_module(handle_); }

}  // namespace panelhost
