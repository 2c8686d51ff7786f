#include <dlfcn.h>

#include <fstream>
#include <system_error>

#include "host/engine/elf_image_check.h"
#include "host/engine/module_error.h"
#include "host/engine/shared_library.h"
#include "host/quoted.h"

namespace panelhost {

namespace {

// Windows executables and DLLs, the simulator's .gau modules among them, start so.
bool is_windows_module(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return false;  // a FIFO would not open
    std::ifstream in(file, std::ios::binary);
    char magic[2] = {};
    return in.read(magic, sizeof magic) && magic[0] == 'M' && magic[1] == 'Z';
}

// What to load instead of a Windows build: its Linux twin, beside panelhost when it is there.
std::string linux_twin(const std::filesystem::path& file) {
    const std::filesystem::path name = file.stem().string() + ".so";
    std::error_code error;
    const std::filesystem::path beside = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / name;
    if (!error && std::filesystem::is_regular_file(beside, error)) return quoted_path(beside.string());
    return quoted_path(name.string()) + ", which the native build writes beside panelhost";
}

void* open_library(const std::filesystem::path& file) {
    if (is_windows_module(file)) {
        throw ModuleError(file, "a Windows module, which the simulator loads; panelhost on Linux loads its twin, " +
                                    linux_twin(file));
    }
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
