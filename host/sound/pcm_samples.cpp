#include "host/sound/pcm_samples.h"

#include <cassert>
#include <cmath>

namespace panelhost {

namespace {

double sample_value(const unsigned char* sample, std::uint16_t bits_per_sample) {
    if (bits_per_sample == 8) return (static_cast<int>(sample[0]) - 128) / 128.0;
    const auto value = static_cast<std::int16_t>(static_cast<std::uint16_t>(sample[0] | sample[1] << 8));
    return value / 32768.0;
}

}  // namespace

double pcm_frame_value(const PcmView& pcm, std::uint32_t frame) {
    assert(frame < pcm.frame_count());
    const unsigned char* first = pcm.bytes.data() + std::size_t{frame} * pcm.block_align();
    const std::uint32_t sample_bytes = pcm.bits_per_sample / 8u;
    double sum = 0.0;
    for (std::uint16_t channel = 0; channel < pcm.channels; ++channel) {
        sum += sample_value(first + channel * sample_bytes, pcm.bits_per_sample);
    }
    return sum / pcm.channels;
}

double pcm_value_between_frames(const PcmView& pcm, double frame_position, bool looping) {
    const std::uint32_t frames = pcm.frame_count();
    const auto before = static_cast<std::uint32_t>(frame_position);
    assert(before < frames);
    const std::uint32_t after = before + 1 < frames ? before + 1 : (looping ? 0 : before);
    const double fraction = frame_position - before;
    const double from = pcm_frame_value(pcm, before);
    return from + (pcm_frame_value(pcm, after) - from) * fraction;
}

}  // namespace panelhost
