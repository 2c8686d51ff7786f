// Which WAVE resource a sound buffer was made from, found by its PCM bytes.
//
// A buffer carries no resource id: the module copies a resource's "data" chunk into it.
// So the device compares what a buffer holds with the "data" chunks of every WAVE
// resource of the modules the host has loaded.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace panelhost {

// The "data" chunk of a RIFF "WAVE" file, read as the sound output reads it (through a
// memory file, up to what the bytes hold); empty when there is none.
std::vector<unsigned char> wave_data_chunk(std::span<const unsigned char> riff);

class WaveResourceIndex {
public:
    // Takes in the WAVE resources of a module registered with the platform library;
    // their bytes are copied, so the module may be unloaded afterwards.
    void add_module(void* module);

    // The id of the resource whose "data" chunk holds exactly these bytes; 0 for none.
    std::uint32_t resource_id_of(std::span<const unsigned char> pcm) const;

private:
    struct Sound {
        std::uint32_t id;
        std::vector<unsigned char> data;
    };
    std::vector<void*> modules_;
    std::vector<Sound> sounds_;
};

}  // namespace panelhost
