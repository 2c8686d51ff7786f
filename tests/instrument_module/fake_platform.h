// A platform seam of the tests' making under the instrument module's sound output: it
// records what the module asks for, holds the resources and windows a test gives it,
// and fails whichever call a test names. Memory files are read by the portable
// platform's own RIFF reader.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

enum class PlatformCall {
    find_resource,
    memory_file_open,
    descend_riff,
    descend_format,
    read_format,
    ascend_format,
    descend_data,
    block_allocate,
    read_data,
    sound_create,
    set_cooperative_level,
    create_buffer,
    lock,
    unlock,
    set_position,
    set_volume,
    play,
    status,
};

const char* platform_call_name(PlatformCall call);

struct FakeBuffer {
    std::vector<unsigned char> bytes;
    std::uint32_t position = 0xFFFFFFFF;  // never set
    std::int32_t volume_millibels = 0;
    bool playing = false;
};

struct FakePlatform {
    std::string program_name = "panelhost";
    std::set<std::string> window_classes = {"FS98MAIN"};
    std::map<std::uint32_t, std::vector<unsigned char>> waves;  // WAVE resources by id
    std::optional<PlatformCall> failing;

    // Every call the sound output made, by name, in order.
    std::vector<std::string> calls;
    std::vector<std::string> window_searches;
    std::vector<std::uint32_t> block_requests;  // bytes asked for
    int resources_held = 0;
    int files_open = 0;
    int blocks_held = 0;
    int outputs_held = 0;
    std::set<FakeBuffer*> buffers;  // live

    void reset();
    ~FakePlatform();
};

// The one the seam serves; tests reset it between cases.
extern FakePlatform fake_platform;

// A module handle the fake accepts.
inline void* const FAKE_MODULE = reinterpret_cast<void*>(0x4000);

FakeBuffer* fake_buffer(void* buffer);

// A RIFF "WAVE" image: a 16-byte PCM "fmt " chunk, then a "data" chunk of `samples`
// whose length field says `claimed_data_bytes` (its real length when not given).
std::vector<unsigned char> wave_image(const std::vector<unsigned char>& samples,
                                      std::optional<std::uint32_t> claimed_data_bytes = {});
