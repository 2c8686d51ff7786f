// Where a verb finds a module it is given by name: the simulator's panel loader finds
// a panel's modules by name, on a file system that ignores case, and so does panelhost.
#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace panelhost::cli {

// ".so" for the Linux host, ".gau" for the Windows one.
extern const char* const module_extension;

// The folder of the running program, where the build puts the modules beside it.
std::filesystem::path program_directory();

// The file of module `name`: `name` + module_extension in the first of `directories`
// that has it, its name's case aside. Throws std::invalid_argument listing the
// directories, the modules there and the nearest when none has it.
std::filesystem::path find_module_file(const std::string& name, std::span<const std::filesystem::path> directories);

}  // namespace panelhost::cli
