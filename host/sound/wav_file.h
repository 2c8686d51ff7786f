// The host's sound output file: 16-bit mono PCM in a RIFF "WAVE" file, written as the
// samples come, so that a run of any length keeps none of its sound in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

namespace panelhost {

class WavFileWriter {
public:
    // The RIFF lengths are 32 bits: a file holds no more samples than this.
    static constexpr std::uint64_t MAX_SAMPLES = (0xFFFFFFFFull - 36) / 2;

    // Creates the file with the header of a sound of no samples. Every call throws
    // std::runtime_error naming the file when the file cannot be written.
    WavFileWriter(std::filesystem::path path, std::uint32_t rate_hz);
    // Throws also when the file would hold more than MAX_SAMPLES.
    void append(std::span<const std::int16_t> samples);
    // Writes the lengths of what it holds into the header and closes it.
    void finish();

    std::uint64_t sample_count() const { return samples_; }

private:
    [[noreturn]] void fail() const;
    void write_header();

    std::filesystem::path path_;
    std::ofstream file_;
    std::uint32_t rate_hz_;
    std::uint64_t samples_ = 0;
    std::vector<unsigned char> encoded_;  // kept for its capacity
};

}  // namespace panelhost
