/*
 * Gives a command a temporary path beside its final one, and renames the result into place when
 * the command commits. The constructor checks what stands at the final place before it touches
 * anything, and commit runs the same check again before it renames. Unless commit has finished,
 * the destructor deletes the staged output, which covers early returns and exceptions alike.
 * Existing directories are judged by their entries, and one unexpected entry is enough to refuse.
 */
#include "host/cli/staged_output.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <system_error>

#include <unistd.h>

#include "host/cli/input_error.h"
#include "host/cli/run_files.h"
#include "host/formats/text_input.h"
#include "host/quoted.h"

namespace panelhost::cli {

namespace {

namespace fs = std::filesystem;

// For out/sheet.png in process 4242 and the tag "partial" this gives out/.sheet.png.partial-4242.
// The process id keeps two commands that run at once on the same output apart.
fs::path beside(const fs::path& path, const std::string& tag) {
    return path.parent_path() / ("." + path.filename().string() + "." + tag + "-" + std::to_string(getpid()));
}

bool is_frame(const fs::directory_entry& entry) {
    // symlink_status does not follow links, so a link to a regular file does not pass as a frame.
    return entry.symlink_status().type() == fs::file_type::regular &&
           run_files::is_frame_file(entry.path().filename().string());
}

// What a run writes, and nothing else: anything more may be someone's work.
bool holds_only_run_output(const fs::path& directory) {
    // all_of is true for no entries, so an empty directory may be replaced.
    return std::ranges::all_of(fs::directory_iterator(directory), [](const fs::directory_entry& entry) {
        const std::string name = entry.path().filename().string();
        const fs::file_type type = entry.symlink_status().type();
        if (name == run_files::FRAMES && type == fs::file_type::directory) {
            return std::ranges::all_of(fs::directory_iterator(entry.path()), is_frame);
        }
        return run_files::is_run_file(name) && type == fs::file_type::regular;
    });
}

// Bitmaps dump wrote, "ID.png", and nothing else.
bool holds_only_bitmaps(const fs::path& directory) {
    return std::ranges::all_of(fs::directory_iterator(directory), [](const fs::directory_entry& entry) {
        const fs::path& name = entry.path().filename();
        return entry.symlink_status().type() == fs::file_type::regular && name.extension() == ".png" &&
               formats::parse_integer<std::uint32_t>(name.stem().string()).has_value();
    });
}

}  // namespace

// The path is made absolute first, so a bare file name has a parent directory to check and a later
// change of working directory does no harm. staged_ is built from final_, which relies on final_
// being declared before it.
StagedOutput::StagedOutput(fs::path final_path, Kind kind)
    : final_(fs::absolute(std::move(final_path))), staged_(beside(final_, "partial")), kind_(kind) {
    if (!fs::is_directory(final_.parent_path())) {
        throw std::runtime_error(shown_path(final_.parent_path().string()) + ": no such directory for the output");
    }
    check_replaceable();
    fs::remove_all(staged_);
    if (kind_ != Kind::file) fs::create_directory(staged_);
}

StagedOutput::~StagedOutput() {
    if (committed_) return;
    std::error_code ignored;
    // The error_code form does not throw for file system errors, which matters in a destructor
    // that may run while an exception unwinds.
    fs::remove_all(staged_, ignored);
}

void StagedOutput::check_replaceable() const {
    const fs::file_status status = fs::status(final_);
    // Nothing at the final place means nothing to protect, whatever the kind.
    if (!fs::exists(status)) return;
    if (kind_ == Kind::file) {
        if (fs::is_regular_file(status)) return;
        throw InputError(shown_path(final_.string()) + ": exists and is not a file; not replaced");
    }
    if (!fs::is_directory(status)) throw InputError(shown_path(final_.string()) + ": exists and is not a directory; not replaced");
    if (kind_ == Kind::bitmap_directory) {
        if (holds_only_bitmaps(final_)) return;
        throw InputError(shown_path(final_.string()) + ": holds more than bitmaps dump wrote (ID.png files); not replaced");
    }
    if (!holds_only_run_output(final_)) {
        throw InputError(shown_path(final_.string()) +
                         ": holds more than an earlier run's output (frames/, frames.csv, audio.wav, events.jsonl, index.html, windowNN films and contact sheets); not replaced");
    }
}

void StagedOutput::commit() {
    // Checked again: the output may have been put there while the command ran.
    check_replaceable();
    if (kind_ != Kind::file && fs::exists(final_)) {
        // A directory cannot be renamed over a full one: move the old one aside first.
        const fs::path old = beside(final_, "old");
        fs::rename(final_, old);
        fs::rename(staged_, final_);
        fs::remove_all(old);
    } else {
        // Also replaces an existing file, in one step.
        fs::rename(staged_, final_);
    }
    // Set last, so that if a rename throws, the destructor still clears the staged output.
    committed_ = true;
}

}  // namespace panelhost::cli
