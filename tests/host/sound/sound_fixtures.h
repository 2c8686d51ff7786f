// RIFF "WAVE" files and PCM data made to measure for the sound tests.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace sound_test {

inline PlatformWaveFormat pcm_format(std::uint16_t channels, std::uint32_t rate_hz, std::uint16_t bits) {
    const auto block_align = static_cast<std::uint16_t>(channels * bits / 8);
    return {PLATFORM_WAVE_FORMAT_PCM, channels, rate_hz, rate_hz * block_align, block_align, bits, 0};
}

// The callouts' format: 11025 Hz, 8-bit, mono.
inline PlatformWaveFormat callout_format() { return pcm_format(1, 11025, 8); }

class RiffWriter {
public:
    RiffWriter& code(std::string_view four) {
        bytes_.insert(bytes_.end(), four.begin(), four.end());
        return *this;
    }
    RiffWriter& u16(std::uint16_t value) {
        bytes_.push_back(static_cast<unsigned char>(value));
        bytes_.push_back(static_cast<unsigned char>(value >> 8));
        return *this;
    }
    RiffWriter& u32(std::uint32_t value) {
        return u16(static_cast<std::uint16_t>(value)).u16(static_cast<std::uint16_t>(value >> 16));
    }
    RiffWriter& raw(std::span<const unsigned char> data) {
        bytes_.insert(bytes_.end(), data.begin(), data.end());
        return *this;
    }
    // A 16-byte "fmt " chunk, as the module's sounds carry it.
    RiffWriter& fmt_chunk(const PlatformWaveFormat& format) {
        return code("fmt ")
            .u32(16)
            .u16(format.format_tag)
            .u16(format.channels)
            .u32(format.samples_per_second)
            .u32(format.average_bytes_per_second)
            .u16(format.block_align)
            .u16(format.bits_per_sample);
    }
    RiffWriter& chunk(std::string_view id, std::span<const unsigned char> data) {
        code(id).u32(static_cast<std::uint32_t>(data.size())).raw(data);
        if (data.size() % 2 != 0) bytes_.push_back(0);
        return *this;
    }
    std::vector<unsigned char>& bytes() { return bytes_; }

private:
    std::vector<unsigned char> bytes_;
};

// A whole WAVE file; its RIFF length field claims `overstated_bytes` more than it holds.
inline std::vector<unsigned char> wave_file(const PlatformWaveFormat& format, std::span<const unsigned char> data,
                                            std::uint32_t overstated_bytes = 0) {
    RiffWriter riff;
    riff.code("RIFF").u32(0).code("WAVE").fmt_chunk(format).chunk("data", data);
    std::vector<unsigned char>& bytes = riff.bytes();
    const auto riff_length = static_cast<std::uint32_t>(bytes.size() - 8) + overstated_bytes;
    for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<unsigned char>(riff_length >> (8 * i));
    return bytes;
}

// `count` 8-bit samples, each at the same level.
inline std::vector<unsigned char> level_8bit(std::size_t count, unsigned char level) {
    return std::vector<unsigned char>(count, level);
}

// 8-bit samples 0, 1, 2, ...: every frame different, so where playback stands shows.
inline std::vector<unsigned char> ramp_8bit(std::size_t count) {
    std::vector<unsigned char> ramp(count);
    for (std::size_t i = 0; i < count; ++i) ramp[i] = static_cast<unsigned char>(i);
    return ramp;
}

}  // namespace sound_test
