// The directory a Linux module's resources travel in, checked before the platform
// library is given it: every entry the directory counts must be one the platform can
// read without following a null pointer.
#pragma once

#include <filesystem>

#include "platform/resource_directory.h"

namespace panelhost {

// Throws ModuleError naming `file` and the first entry that is wrong.
void check_resource_directory(const RESOURCE_DIRECTORY* resources, const std::filesystem::path& file);

}  // namespace panelhost
