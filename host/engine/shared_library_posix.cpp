#include <dlfcn.h>

#include "host/engine/elf_image_check.h"
#include "host/engine/module_error.h"
#include "host/engine/shared_library.h"

namespace panelhost {

namespace {

void* open_library(const std::filesystem::path& file) {
    check_elf_image(file);
    // An absolute path, so that the loader takes this file and searches nowhere else.
    void* handle = dlopen(std::filesystem::absolute(file).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* reason = dlerror();
        throw ModuleError(file, std::string("not a loadable library (") + (reason ? reason : "unknown reason") + ")");
    }
    return handle;
}

}  // namespace

SharedLibrary::SharedLibrary(const std::filesystem::path& file) : handle_(open_library(file)) {}

SharedLibrary::~SharedLibrary() { dlclose(handle_); }

void* SharedLibrary::symbol(const std::string& name) const { return dlsym(handle_, name.c_str()); }

}  // namespace panelhost
