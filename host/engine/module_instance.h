// What a loaded module is known by to itself and to the platform: the handle the host
// passes wherever the simulator passes the module instance, by which the module's
// resources are found. On Windows the library's own instance; on Linux the handle the
// platform library gives the resource directory the module exports.
#pragma once

#include <filesystem>

#include "frame/gauge_records.h"
#include "host/engine/shared_library.h"

namespace panelhost {

class ModuleInstance {
public:
    // Throws ModuleError when the library carries no resources the platform can find.
    ModuleInstance(const SharedLibrary& library, const std::filesystem::path& file);
    ~ModuleInstance();
    ModuleInstance(const ModuleInstance&) = delete;
    ModuleInstance& operator=(const ModuleInstance&) = delete;

    MODULE_HANDLE handle() const { return handle_; }

private:
    MODULE_HANDLE handle_;
};

}  // namespace panelhost
