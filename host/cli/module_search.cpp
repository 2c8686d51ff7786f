/*
 * Resolves a module name to a file by trying the given directories in order. The platform branch
 * supplies the file extension and the running program's folder, and the rest of the search is
 * shared. A miss collects the directories tried and the modules seen on the way, so the exception
 * can list them and suggest a near name.
 */
#include "host/cli/module_search.h"

#include <set>
#include <stdexcept>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "host/catalogue/nearest_names.h"
#include "host/quoted.h"

namespace panelhost::cli {

#ifdef _WIN32
const char* const module_extension = ".gau";

std::filesystem::path program_directory() {
    std::wstring file(MAX_PATH, L'\0');
    for (;;) {
        // The call returns the buffer's size when the path did not fit, so only a smaller length
        // means a whole path. Otherwise the buffer doubles and the call is repeated, 260
        // characters becoming 520.
        const DWORD length = GetModuleFileNameW(nullptr, file.data(), static_cast<DWORD>(file.size()));
        if (length < file.size()) return std::filesystem::path(file.substr(0, length)).parent_path();
        file.resize(file.size() * 2);
    }
}
#else
const char* const module_extension = ".so";

std::filesystem::path program_directory() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}
#endif

std::filesystem::path find_module_file(const std::string& name, std::span<const std::filesystem::path> directories) {
    const std::string file_name = name + module_extension;
    std::string searched;
    // Being a set, it sorts the names and lists a module found in two directories once.
    std::set<std::string> present;
    for (const std::filesystem::path& directory : directories) {
        const std::filesystem::path file = directory / file_name;
        if (std::filesystem::is_regular_file(file)) return file;
        std::error_code error;
        // With the error argument a directory that cannot be opened gives an empty loop instead of
        // an exception, and the search goes on to the next one.
        for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
            const std::filesystem::path& other = entry.path();
            if (other.extension() != module_extension || !entry.is_regular_file(error)) continue;
            const std::string stem = other.stem().string();
            if (same_ignoring_case(stem, name)) return other;
            // "lib" names the system's shared libraries, such as the one the modules link.
            if (!stem.starts_with("lib")) present.insert(stem);
        }
        searched += (searched.empty() ? "" : ", ") + quoted_path(directory.string());
    }
    std::string message = "no module file " + quoted_path(file_name) + " in " + (searched.empty() ? "no directory" : searched);
    if (!present.empty()) {
        const std::vector<std::string> names(present.begin(), present.end());
        std::string listed;
        for (const std::string& module : names) listed += (listed.empty() ? "" : ", ") + panelhost::escaped(module);
        message += did_you_mean(name, names) + "; the modules there: " + listed;
    }
    throw std::invalid_argument(message);
}

}  // namespace panelhost::cli
