#include "host/cli/staged_output.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include <unistd.h>

namespace panelhost::cli {

namespace {

std::filesystem::path beside(const std::filesystem::path& path, const std::string& tag) {
    return path.parent_path() / ("." + path.filename().string() + "." + tag + "-" + std::to_string(getpid()));
}

}  // namespace

StagedOutput::StagedOutput(std::filesystem::path final_path, Kind kind)
    : final_(std::filesystem::absolute(std::move(final_path))), staged_(beside(final_, "partial")), kind_(kind) {
    if (!std::filesystem::is_directory(final_.parent_path())) {
        throw std::runtime_error(final_.parent_path().string() + ": no such directory for the output");
    }
    std::filesystem::remove_all(staged_);
    if (kind_ == Kind::directory) std::filesystem::create_directory(staged_);
}

StagedOutput::~StagedOutput() {
    if (committed_) return;
    std::error_code ignored;
    std::filesystem::remove_all(staged_, ignored);
}

void StagedOutput::commit() {
    if (kind_ == Kind::directory && std::filesystem::exists(final_)) {
        // A directory cannot be renamed over a full one: move the old one aside first.
        const std::filesystem::path old = beside(final_, "old");
        std::filesystem::rename(final_, old);
        std::filesystem::rename(staged_, final_);
        std::filesystem::remove_all(old);
    } else {
        std::filesystem::rename(staged_, final_);
    }
    committed_ = true;
}

}  // namespace panelhost::cli
