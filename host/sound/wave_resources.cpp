#include "host/sound/wave_resources.h"

#include <algorithm>
#include <cstring>

#include "platform/platform.h"
#include "platform/portable/host_setup.h"

namespace panelhost {

std::vector<unsigned char> wave_data_chunk(std::span<const unsigned char> riff) {
    PlatformMemoryFile* file = platform_memory_file_open(riff.data(), static_cast<std::uint32_t>(riff.size()));
    if (file == nullptr) return {};
    std::vector<unsigned char> data;
    PlatformRiffChunk wave{};
    wave.form_type = platform_fourcc("WAVE");
    PlatformRiffChunk chunk{};
    chunk.id = platform_fourcc("data");
    if (platform_memory_file_descend(file, &wave, nullptr, PLATFORM_RIFF_FIND_RIFF) == 0 &&
        platform_memory_file_descend(file, &chunk, &wave, PLATFORM_RIFF_FIND_CHUNK) == 0) {
        // The chunk's length field may claim more than the resource holds.
        data.resize(std::min<std::size_t>(chunk.size, riff.size()));
        const std::int32_t read = platform_memory_file_read(file, data.data(), static_cast<std::int32_t>(chunk.size));
        data.resize(read < 0 ? 0 : static_cast<std::size_t>(read));
    }
    platform_memory_file_close(file, 0);
    return data;
}

void WaveResourceIndex::add_module(void* module) {
    const RESOURCE_DIRECTORY* resources = platform_module_resources(module);
    if (resources == nullptr || std::ranges::find(modules_, module) != modules_.end()) return;
    modules_.push_back(module);
    for (const RESOURCE_ENTRY& entry : std::span(resources->entries, resources->count)) {
        if (std::strcmp(entry.type, "WAVE") != 0) continue;
        std::vector<unsigned char> data = wave_data_chunk({entry.bytes, entry.size});
        if (!data.empty()) sounds_.push_back({entry.id, std::move(data)});
    }
}

std::uint32_t WaveResourceIndex::resource_id_of(std::span<const unsigned char> pcm) const {
    const auto same_bytes = [pcm](const Sound& sound) { return std::ranges::equal(sound.data, pcm); };
    const auto found = std::ranges::find_if(sounds_, same_bytes);
    return found == sounds_.end() ? 0 : found->id;
}

}  // namespace panelhost
