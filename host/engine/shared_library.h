// A loaded shared library. The only place that knows how the operating system loads
// one, so that the engine builds for Windows by replacing one source file.
#pragma once

#include <filesystem>
#include <string>

namespace panelhost {

class SharedLibrary {
public:
    // Throws ModuleError when the file does not exist or cannot be loaded.
    explicit SharedLibrary(const std::filesystem::path& file);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // The exported symbol's address, or null when the library exports no such name.
    void* symbol(const std::string& name) const;
    // What the operating system knows the library by.
    void* native_handle() const { return handle_; }

private:
    void* handle_;
};

}  // namespace panelhost
