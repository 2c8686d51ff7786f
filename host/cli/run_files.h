// The files a run writes into its directory, named once for the run that writes them
// and for the check that only an earlier run's output is ever replaced.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace panelhost::cli::run_files {

inline constexpr std::string_view FRAMES = "frames";
inline constexpr std::string_view FRAME_LIST = "frames.csv";
inline constexpr std::string_view AUDIO = "audio.wav";
inline constexpr std::string_view EVENTS = "events.jsonl";
inline constexpr std::string_view PAGE = "index.html";
inline constexpr std::string_view WINDOW_PREFIX = "window";
inline constexpr std::string_view FILM_ENDING = ".webm";
inline constexpr std::string_view SHEET_ENDING = "_contact_sheet.png";
inline constexpr std::string_view FRAME_ENDING = ".png";

// "windowNN" followed by `ending`.
inline std::string window_file(int window, std::string_view ending) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", window);
    return std::string(WINDOW_PREFIX) + number + std::string(ending);
}

// Frame `frame` of a window, "windowNN_FFFFFF.png"; and the same name in the printf form
// an encoder reading a window's frames in order is given.
inline constexpr int FRAME_DIGITS = 6;
inline std::string frame_file(int window, long frame) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "_%0*ld", FRAME_DIGITS, frame);
    return window_file(window, std::string(digits) + std::string(FRAME_ENDING));
}
inline std::string frame_pattern(int window) {
    return window_file(window, "_%0" + std::to_string(FRAME_DIGITS) + "d" + std::string(FRAME_ENDING));
}

// A file a run writes straight into its directory.
inline bool is_run_file(std::string_view name) {
    const bool window_output =
        name.starts_with(WINDOW_PREFIX) && (name.ends_with(FILM_ENDING) || name.ends_with(SHEET_ENDING));
    return name == FRAME_LIST || name == AUDIO || name == EVENTS || name == PAGE || window_output;
}

// A file of the frames folder.
inline bool is_frame_file(std::string_view name) {
    return name.starts_with(WINDOW_PREFIX) && name.ends_with(FRAME_ENDING);
}

}  // namespace panelhost::cli::run_files
