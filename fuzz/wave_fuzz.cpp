// Both RIFF WAVE readers over any bytes: the host's report of a WAVE resource, and the
// data chunk the sound device knows a resource by (the platform library's chunk walk).
#include <stdexcept>

#include "fuzz/fuzz_input.h"
#include "host/engine/wave_info.h"
#include "host/sound/wave_resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto resource = fuzz::bytes_of(data, size);
    try {
        const panelhost::WaveInfo info = panelhost::read_wave_info(1, resource);
        if (info.data_bytes > size) __builtin_trap();
    } catch (const std::invalid_argument&) {
    }
    const std::vector<unsigned char> pcm = panelhost::wave_data_chunk(resource);
    if (pcm.capacity() > size) __builtin_trap();
    return 0;
}
