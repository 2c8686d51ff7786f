#include "host/engine/module_instance.h"

#include <cstdint>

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
    return platform_register_module(resources);
}

}  // namespace

ModuleInstance::ModuleInstance(const SharedLibrary& library, const std::filesystem::path& file)
    : handle_(register_resources(library, file)) {}

ModuleInstance::~ModuleInstance() { platform_unregister_module(handle_); }

}  // namespace panelhost
