// What a WAVE resource (a whole RIFF file) holds, as far as the host reports it.
#pragma once

#include <cstdint>
#include <span>

namespace panelhost {

struct WaveInfo {
    std::uint32_t id = 0;
    std::uint32_t resource_bytes = 0;
    std::uint32_t riff_length = 0;  // as the RIFF header claims it, which may exceed the resource
    std::uint16_t channels = 0;
    std::uint32_t rate_hz = 0;
    std::uint16_t bits = 0;
    std::uint32_t data_bytes = 0;   // what the data chunk holds within the resource, whatever its length field claims
};

// Throws std::invalid_argument when the bytes are no RIFF "WAVE" with "fmt " and
// "data" chunks inside the resource.
WaveInfo read_wave_info(std::uint32_t id, std::span<const unsigned char> resource);

}  // namespace panelhost
