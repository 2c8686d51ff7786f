// Output written under a temporary name beside its final place and moved there only
// when complete, so that a failed command leaves nothing behind.
#pragma once

#include <filesystem>

namespace panelhost::cli {

class StagedOutput {
public:
    enum class Kind {
        file,
        directory,         // a run's
        bitmap_directory,  // dump's bitmaps
    };

    // A directory is made at once; a file is the writer's to make. Throws
    // std::runtime_error when the final place's directory does not exist, and InputError
    // when what is at the final place is not the kind's to replace: a file replaces only
    // a file; a directory only an empty one or an earlier output of its kind.
    StagedOutput(std::filesystem::path final_path, Kind kind);
    // Removes the temporary output unless committed.
    ~StagedOutput();
    StagedOutput(const StagedOutput&) = delete;
    StagedOutput& operator=(const StagedOutput&) = delete;

    // Where to write.
    const std::filesystem::path& path() const { return staged_; }
    // Moves the output to its final place, replacing what was there; throws as the
    // constructor does when that is no longer replaceable.
    void commit();

private:
    void check_replaceable() const;

    std::filesystem::path final_;
    std::filesystem::path staged_;
    Kind kind_;
    bool committed_ = false;
};

}  // namespace panelhost::cli
