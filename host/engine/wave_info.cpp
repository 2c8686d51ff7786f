#include "host/engine/wave_info.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace panelhost {

namespace {

constexpr std::size_t CHUNK_HEADER_BYTES = 8;

std::uint32_t u32_at(std::span<const unsigned char> bytes, std::size_t at) {
    std::uint32_t value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

std::uint16_t u16_at(std::span<const unsigned char> bytes, std::size_t at) {
    std::uint16_t value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

bool tag_at(std::span<const unsigned char> bytes, std::size_t at, std::string_view tag) {
    return std::memcmp(bytes.data() + at, tag.data(), 4) == 0;
}

struct Chunk {
    std::size_t data_at;
    std::uint32_t length;
};

// Walks the chunks after the form type; the RIFF length may claim more than the
// resource holds, so the resource's own end bounds the walk.
std::optional<Chunk> find_chunk(std::span<const unsigned char> bytes, std::string_view tag) {
    std::size_t at = 12;
    while (at + CHUNK_HEADER_BYTES <= bytes.size()) {
        const std::uint32_t length = u32_at(bytes, at + 4);
        if (tag_at(bytes, at, tag)) return Chunk{at + CHUNK_HEADER_BYTES, length};
        at += CHUNK_HEADER_BYTES + length + (length & 1u);
    }
    return std::nullopt;
}

}  // namespace

WaveInfo read_wave_info(std::uint32_t id, std::span<const unsigned char> resource) {
    const auto fail = [id](const std::string& what) {
        return std::invalid_argument("wave " + std::to_string(id) + ": " + what);
    };
    if (resource.size() < 12 || !tag_at(resource, 0, "RIFF") || !tag_at(resource, 8, "WAVE")) {
        throw fail("not a RIFF WAVE file");
    }
    const auto format = find_chunk(resource, "fmt ");
    if (!format || format->length < 16 || format->data_at + 16 > resource.size()) throw fail("no format chunk");
    const auto data = find_chunk(resource, "data");
    if (!data) throw fail("no data chunk");
    return {
        .id = id,
        .resource_bytes = static_cast<std::uint32_t>(resource.size()),
        .riff_length = u32_at(resource, 4),
        .channels = u16_at(resource, format->data_at + 2),
        .rate_hz = u32_at(resource, format->data_at + 4),
        .bits = u16_at(resource, format->data_at + 14),
        .data_bytes = static_cast<std::uint32_t>(std::min<std::size_t>(data->length, resource.size() - data->data_at)),
    };
}

}  // namespace panelhost
