/*
 * Registers the resource directory the module exports and keeps the handle until destruction, when
 * it is unregistered.
 */
#include "host/engine/module_instance.h"

#include "host/engine/resource_directory_check.h"
#include "platform/portable/host_setup.h"

namespace panelhost {

namespace {

MODULE_HANDLE register_resources(const SharedLibrary& library, const std::filesystem::path& file) {
    const auto* resources = static_cast<const RESOURCE_DIRECTORY*>(library.symbol("GaugeResources"));
    // Comes before registering, so that a directory that fails the check does not reach the
    // platform library. A missing export arrives here as null.
    check_resource_directory(resources, file);
    return platform_register_module(resources);
}

}  // namespace

ModuleInstance::ModuleInstance(const SharedLibrary& library, const std::filesystem::path& file)
    : handle_(register_resources(library, file)) {}

ModuleInstance::~ModuleInstance() { platform_unregister_module(handle_); }

}  // namespace panelhost
