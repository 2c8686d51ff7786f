// The one error a module file can cause: it names the file and what is wrong with it.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "host/quoted.h"

namespace panelhost {

class ModuleError : public std::runtime_error {
public:
    ModuleError(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error(shown_path(file.string()) + ": " + problem), file_(file), problem_(problem) {}

    const std::filesystem::path& file() const { return file_; }
    const std::string& problem() const { return problem_; }

private:
    std::filesystem::path file_;
    std::string problem_;
};

}  // namespace panelhost
