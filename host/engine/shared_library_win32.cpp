#include <windows.h>

#include <system_error>

#include "host/engine/module_error.h"
#include "host/engine/shared_library.h"

namespace panelhost {

namespace {

void* open_library(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) throw ModuleError(file, "no such file");
    // An absolute path, so that the loader takes this file and searches nowhere else;
    // no message box when the file is not a library.
    const UINT previous_mode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    HMODULE handle = LoadLibraryW(std::filesystem::absolute(file).c_str());
    const DWORD reason = GetLastError();
    SetErrorMode(previous_mode);
    if (handle == nullptr) {
        throw ModuleError(file, "not a loadable library (" + std::system_category().message(static_cast<int>(reason)) +
                                    ")");
    }
    return handle;
}

}  // namespace

SharedLibrary::SharedLibrary(const std::filesystem::path& file) : handle_(open_library(file)) {}

SharedLibrary::~SharedLibrary() { FreeLibrary(static_cast<HMODULE>(handle_)); }

void* SharedLibrary::symbol(const std::string& name) const {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name.c_str()));
}

}  // namespace panelhost
