/*
 * Builds a table of sound data with resource ids and searches it by content. Adding a module walks
 * its "WAVE" resources, extracts the PCM of each through a platform memory file and stores it with
 * its id. A lookup compares a buffer with the entries in the order they were added, so a module
 * must be added before its sounds can be found.
 */
#include "host/sound/wave_resources.h"

#include <algorithm>

#include "platform/platform.h"
#include "platform/resource_list.h"

namespace panelhost {

std::vector<unsigned char> wave_data_chunk(std::span<const unsigned char> riff) {
    PlatformMemoryFile* file = platform_memory_file_open(riff.data(), static_cast<std::uint32_t>(riff.size()));
    if (file == nullptr) return {};
    std::vector<unsigned char> data;
    PlatformRiffChunk wave{};
    wave.form_type = platform_fourcc("WAVE");
    PlatformRiffChunk chunk{};
    chunk.id = platform_fourcc("data");
    // The second descent searches inside the chunk that the first one filled in, so it runs only
    // if that succeeded.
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
    if (module == nullptr || std::ranges::find(modules_, module) != modules_.end()) return;
    modules_.push_back(module);
    for (const std::uint32_t id : platform_resource_id_list(module, "WAVE")) {
        const HeldResource resource(module, "WAVE", id);
        if (!resource) continue;
        std::vector<unsigned char> data = wave_data_chunk(resource.bytes());
        // An empty entry would match an empty buffer, so resources without data are left out.
        if (!data.empty()) sounds_.push_back({id, std::move(data)});
    }
}

std::uint32_t WaveResourceIndex::resource_id_of(std::span<const unsigned char> pcm) const {
    const auto same_bytes = [pcm](const Sound& sound) { return std::ranges::equal(sound.data, pcm); };
    // When several resources hold identical bytes, the first one added gives the id.
    const auto found = std::ranges::find_if(sounds_, same_bytes);
    return found == sounds_.end() ? 0 : found->id;
}

}  // namespace panelhost
