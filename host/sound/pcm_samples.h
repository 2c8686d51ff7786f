// PCM sample frames as the mixer reads them: one value per frame, -1 to 1.
#pragma once

#include <cstdint>
#include <span>

namespace panelhost {

struct PcmView {
    std::span<const unsigned char> bytes;
    std::uint16_t channels;         // 1 or 2
    std::uint16_t bits_per_sample;  // 8 (unsigned, 128 is silence) or 16 (signed, little-endian)

    std::uint32_t block_align() const { return channels * bits_per_sample / 8u; }
    std::uint32_t frame_count() const { return static_cast<std::uint32_t>(bytes.size() / block_align()); }
};

// The frame's channels averaged; `frame` below frame_count().
double pcm_frame_value(const PcmView& pcm, std::uint32_t frame);

// Between two frames, linearly. `frame_position` lies in [0, frame_count()); past the
// last frame a looping sound goes on towards its first, any other holds its last.
double pcm_value_between_frames(const PcmView& pcm, double frame_position, bool looping);

}  // namespace panelhost
