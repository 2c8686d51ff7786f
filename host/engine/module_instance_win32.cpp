#include "host/engine/module_instance.h"

namespace panelhost {

// The system keeps the resources in the library itself.
ModuleInstance::ModuleInstance(const SharedLibrary& library, const std::filesystem::path&)
    : handle_(library.native_handle()) {}

ModuleInstance::~ModuleInstance() = default;

}  // namespace panelhost
