// What the Linux loader would map from a module file, checked before it maps anything:
// the loader maps every loadable segment the program headers name, and touching a page
// that lies past the end of the file kills the process with SIGBUS.
#pragma once

#include <filesystem>

namespace panelhost {

// Throws ModuleError when the file is missing, is not a regular file, or is no ELF
// shared object for this machine whose segments all lie within the file.
void check_elf_image(const std::filesystem::path& file);

}  // namespace panelhost
