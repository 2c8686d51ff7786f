// The sound output over the platform seam: the system's sound API and multimedia-file
// calls on Windows, the host's stand-ins elsewhere.
#include "instrument_module/sound/sound_output.h"

#include <cstring>

#include "instrument_module/sound/host_program_kind.h"

std::int32_t sound_ok = 1;
PlatformSoundOutput* sound_device = nullptr;
void* host_main_window = nullptr;
void* module_resource_handle = nullptr;

namespace {

// The host's path buffer holds 260 characters; the file name is shorter still.
constexpr std::size_t PROGRAM_NAME_ROOM = 260;

constexpr std::uint32_t SOUND_BUFFER_FLAGS = PLATFORM_SOUND_CONTROL_FREQUENCY | PLATFORM_SOUND_CONTROL_PAN |
                                             PLATFORM_SOUND_CONTROL_VOLUME | PLATFORM_SOUND_GLOBAL_FOCUS;
static_assert(SOUND_BUFFER_FLAGS == 0x80E0);

std::int32_t sound_off() {
    sound_ok = 0;
    return 0;
}

void release_held(SoundSlot* slot) {
    if (*slot != nullptr) platform_sound_buffer_release(*slot);
    *slot = nullptr;
}

// A failure on a filled slot: its buffer goes, and with it the sound.
std::int32_t sound_off_emptying(SoundSlot* slot) {
    release_held(slot);
    return sound_off();
}

// What one WAVE resource holds once read: its format and a copy of its samples.
struct WaveSamples {
    PlatformWaveFormat format{};
    void* bytes = nullptr;
    std::uint32_t length = 0;
};

// Reads the "fmt " and "data" chunks of a RIFF "WAVE" image in memory. The format is
// read as the full 18-byte record; with a 16-byte PCM chunk its last two bytes are the
// next chunk's name, which PCM never looks at. False when any step fails, with
// nothing left allocated.
bool read_wave(const PlatformResource& resource, WaveSamples& wave) {
    PlatformMemoryFile* file = platform_memory_file_open(resource.bytes, resource.size);
    if (file == nullptr) return false;
    PlatformRiffChunk riff{};
    riff.form_type = platform_fourcc("WAVE");
    PlatformRiffChunk format_chunk{};
    format_chunk.id = platform_fourcc("fmt ");
    PlatformRiffChunk data_chunk{};
    data_chunk.id = platform_fourcc("data");
    bool read = platform_memory_file_descend(file, &riff, nullptr, PLATFORM_RIFF_FIND_RIFF) == 0 &&
                platform_memory_file_descend(file, &format_chunk, &riff, PLATFORM_RIFF_FIND_CHUNK) == 0 &&
                platform_memory_file_read(file, &wave.format, sizeof wave.format) ==
                    static_cast<std::int32_t>(sizeof wave.format) &&
                platform_memory_file_ascend(file, &format_chunk, 0) == 0 &&
                platform_memory_file_descend(file, &data_chunk, &riff, PLATFORM_RIFF_FIND_CHUNK) == 0;
    // The length is what the chunk claims, but no more than the resource holds, and
    // every sample must be read: a chunk that claims more fails instead of playing noise.
    wave.length = data_chunk.size;
    read = read && wave.length > 0 && wave.length <= resource.size;
    if (read) {
        wave.bytes = platform_sound_block_allocate(wave.length);
        read = wave.bytes != nullptr &&
               platform_memory_file_read(file, wave.bytes, static_cast<std::int32_t>(wave.length)) ==
                   static_cast<std::int32_t>(wave.length);
    }
    platform_memory_file_close(file, 0);
    if (!read && wave.bytes != nullptr) {
        platform_sound_block_free(wave.bytes);
        wave.bytes = nullptr;
    }
    return read;
}

// Copies the samples into a new buffer from `device` and rewinds it.
bool fill_buffer(PlatformSoundOutput* device, const WaveSamples& wave, SoundSlot* slot) {
    PlatformSoundBufferDescription description{};
    description.size = PLATFORM_SOUND_BUFFER_DESCRIPTION_SIZE;
    description.flags = SOUND_BUFFER_FLAGS;
    description.buffer_bytes = wave.length;
    description.reserved = 0;
    description.format = &wave.format;
    if (platform_sound_create_buffer(device, &description, slot) != 0) {
        *slot = nullptr;
        return false;
    }
    void* part_1 = nullptr;
    void* part_2 = nullptr;
    std::uint32_t part_1_bytes = 0;
    std::uint32_t part_2_bytes = 0;
    if (platform_sound_buffer_lock(*slot, 0, wave.length, &part_1, &part_1_bytes, &part_2, &part_2_bytes) != 0) {
        return false;
    }
    // A lock from the start never wraps, but the parts are filled as the lock gave them.
    const std::uint32_t first = part_1_bytes < wave.length ? part_1_bytes : wave.length;
    const std::uint32_t second = part_2_bytes < wave.length - first ? part_2_bytes : wave.length - first;
    std::memcpy(part_1, wave.bytes, first);
    if (second > 0) std::memcpy(part_2, static_cast<const unsigned char*>(wave.bytes) + first, second);
    return platform_sound_buffer_unlock(*slot, part_1, part_1_bytes, part_2, part_2_bytes) == 0 &&
           platform_sound_buffer_set_position(*slot, 0) == 0;
}

}  // namespace

std::int32_t host_program_kind() {
    char name[PROGRAM_NAME_ROOM] = {};
    platform_host_program_name(name, sizeof name);
    return host_program_kind_of(name);
}

void* find_host_window() { return platform_find_window(host_window_class(host_program_kind())); }

std::int32_t sound_create(void* window, PlatformSoundOutput** device) {
    *device = nullptr;
    if (platform_sound_create(device) != 0) {
        *device = nullptr;
        return sound_off();
    }
    if (platform_sound_set_cooperative_level(*device, window, PLATFORM_SOUND_LEVEL_NORMAL) != 0) {
        platform_sound_release_output(*device);
        *device = nullptr;
        return sound_off();
    }
    return 1;
}

std::int32_t sound_load_wave(PlatformSoundOutput** device, SoundSlot* slot, std::uint32_t id, void* module) {
    if (sound_ok == 0) return 0;
    // What the slot held is replaced, so it is let go of rather than lost.
    release_held(slot);

    PlatformResource resource{};
    if (!platform_find_resource(module, "WAVE", id & 0xFFFF, &resource)) return sound_off();
    WaveSamples wave;
    const bool read = read_wave(resource, wave);
    platform_free_resource(&resource);
    if (!read) return sound_off();

    const bool filled = fill_buffer(*device, wave, slot);
    platform_sound_block_free(wave.bytes);
    if (!filled) return sound_off_emptying(slot);
    return static_cast<std::int32_t>(wave.length);
}

std::int32_t sound_set_volume(SoundSlot* slot, std::int32_t volume_millibels) {
    if (sound_ok == 0 || *slot == nullptr) return 0;
    if (platform_sound_buffer_set_volume(*slot, volume_millibels) != 0) return sound_off_emptying(slot);
    return 1;
}

std::int32_t sound_load_with_volume(SoundSlot* slot, std::uint32_t id, std::int32_t volume_millibels, void* module) {
    if (sound_load_wave(&sound_device, slot, id, module) == 0) return 0;
    sound_set_volume(slot, volume_millibels);
    return 1;
}

std::int32_t sound_play(SoundSlot* slot, std::uint32_t flags) {
    if (sound_ok == 0 || *slot == nullptr) return 0;
    if (platform_sound_buffer_play(*slot, flags) != 0) return sound_off_emptying(slot);
    return 1;
}

std::int32_t sound_is_playing(SoundSlot* slot) {
    if (sound_ok == 0 || *slot == nullptr) return 0;
    std::uint32_t status = 0;
    if (platform_sound_buffer_status(*slot, &status) != 0) return sound_off_emptying(slot);
    return (status & PLATFORM_SOUND_STATUS_PLAYING) != 0 ? 1 : 0;
}

void sound_release(SoundSlot* slot) {
    if (sound_ok == 0 || *slot == nullptr) return;
    platform_sound_buffer_release(*slot);
    *slot = nullptr;
}

void sound_release(PlatformSoundOutput** device) {
    if (sound_ok == 0 || *device == nullptr) return;
    platform_sound_release_output(*device);
    *device = nullptr;
}
