// The host's sound output file: 16-bit mono PCM in a RIFF "WAVE" file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace panelhost {

std::vector<unsigned char> wav_file_bytes(std::span<const std::int16_t> samples, std::uint32_t rate_hz);

// Throws std::runtime_error naming the file when it cannot be written.
void write_wav_file(const std::filesystem::path& path, std::span<const std::int16_t> samples, std::uint32_t rate_hz);

}  // namespace panelhost
