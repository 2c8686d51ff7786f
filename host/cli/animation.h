// A window's frames and the run's sound as one WebM a browser plays: VP9 video, Opus
// sound, encoded by ffmpeg. A panel is mostly still between frames, which VP9 codes in
// a few bytes, so the film stays small at full size and sharp.
#pragma once

#include <filesystem>
#include <optional>

namespace panelhost::cli {

struct AnimationSource {
    std::filesystem::path frame_pattern;  // printf pattern of the frame PNGs, from frame 0
    double frame_rate_hz;
    std::filesystem::path audio;  // the WAV file that plays with them
};

// ffmpeg on the PATH, when there is one.
std::optional<std::filesystem::path> find_ffmpeg();

// Encodes `source` into `webm` with `ffmpeg`. Throws std::runtime_error with ffmpeg's
// own message when it fails.
void write_animation(const std::filesystem::path& ffmpeg, const AnimationSource& source,
                     const std::filesystem::path& webm);

}  // namespace panelhost::cli
