// The one seam between module code and the operating system.
//
// On Windows these calls go to the real API (platform/win32); on Linux to our own
// stand-ins in the shared library `gaugeplatform` (platform/portable), which the host
// configures. Module code calls only what is declared here.
#pragma once

#include <cstddef>
#include <cstdint>

// Kept free of the gauge records, so that the Windows side can sit beside the system's
// own headers. A module handle is what the records call MODULE_HANDLE.

struct PlatformResource {
    const unsigned char* bytes;
    std::uint32_t size;
    void* loaded;  // what platform_free_resource lets go of
};

bool platform_find_resource(void* module, const char* type, std::uint32_t id, PlatformResource* found);

// Lets go of a resource found above once its bytes have been copied.
void platform_free_resource(PlatformResource* resource);

// The ids of the module's resources of `type` ("BITMAP" or "WAVE"): the first `room` of
// them into `ids`. Returns how many there are, so that a caller can ask again with room
// for all.
std::size_t platform_resource_ids(void* module, const char* type, std::uint32_t* ids, std::size_t room);

// The host executable's file name without directory and extension, as a zero-ended
// text in `name` (at most `room` bytes with the terminator). Returns its length.
std::size_t platform_host_program_name(char* name, std::size_t room);

// The top-level window of the given class, or null.
void* platform_find_window(const char* window_class);

// ---------------------------------------------------------------------------------------
// Sound output, in the shape of the system's sound API: an output, buffers made from it,
// and memory-file reading of RIFF "WAVE" resources. The calls that return an int32
// return 0 on success and the system's error code otherwise, except the memory-file
// read, which returns a count.

// The four-character code of a RIFF chunk or form, as the system packs it.
constexpr std::uint32_t platform_fourcc(const char (&code)[5]) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(code[2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(code[3])) << 24;
}

// The wave format record exactly as a "fmt " chunk stores it: 18 bytes, no padding, so
// that it can be read straight from the chunk.
#pragma pack(push, 1)
struct PlatformWaveFormat {
    std::uint16_t format_tag;  // 1 = PCM
    std::uint16_t channels;
    std::uint32_t samples_per_second;
    std::uint32_t average_bytes_per_second;
    std::uint16_t block_align;
    std::uint16_t bits_per_sample;
    std::uint16_t extra_size;  // plays no part for PCM
};
#pragma pack(pop)
static_assert(sizeof(PlatformWaveFormat) == 18);

inline constexpr std::uint16_t PLATFORM_WAVE_FORMAT_PCM = 1;

// A sound buffer's description. `size` names the form: the full one with the 3D algorithm
// field, the only one these calls take.
struct PlatformSoundBufferDescription {
    std::uint32_t size;
    std::uint32_t flags;
    std::uint32_t buffer_bytes;
    std::uint32_t reserved;
    const PlatformWaveFormat* format;
    std::uint8_t algorithm_3d[16];  // all zero: the default algorithm
};

inline constexpr std::uint32_t PLATFORM_SOUND_BUFFER_DESCRIPTION_SIZE = 36;

// Buffer description flags.
inline constexpr std::uint32_t PLATFORM_SOUND_CONTROL_FREQUENCY = 0x20;
inline constexpr std::uint32_t PLATFORM_SOUND_CONTROL_PAN = 0x40;
inline constexpr std::uint32_t PLATFORM_SOUND_CONTROL_VOLUME = 0x80;
inline constexpr std::uint32_t PLATFORM_SOUND_GLOBAL_FOCUS = 0x8000;

inline constexpr std::uint32_t PLATFORM_SOUND_LEVEL_NORMAL = 1;

// Volumes in hundredths of a decibel: 0 is the recorded level, the minimum is silence.
inline constexpr std::int32_t PLATFORM_SOUND_VOLUME_MIN_MILLIBELS = -10000;
inline constexpr std::int32_t PLATFORM_SOUND_VOLUME_MAX_MILLIBELS = 0;

// Play flags: 0 plays once, from the current position to the end.
inline constexpr std::uint32_t PLATFORM_SOUND_PLAY_LOOPING = 1;

// Status bits.
inline constexpr std::uint32_t PLATFORM_SOUND_STATUS_PLAYING = 1;

struct PlatformSoundOutput;
struct PlatformSoundBuffer;

// Creates the default sound output into `output`.
std::int32_t platform_sound_create(PlatformSoundOutput** output);
// Fails when `window` is not one of the host's top-level windows (null among them).
std::int32_t platform_sound_set_cooperative_level(PlatformSoundOutput* output, void* window, std::uint32_t level);
std::int32_t platform_sound_create_buffer(PlatformSoundOutput* output,
                                          const PlatformSoundBufferDescription* description,
                                          PlatformSoundBuffer** buffer);
void platform_sound_release_output(PlatformSoundOutput* output);

// Gives `bytes` bytes from `offset` as one or two writable parts: the second part, from
// the buffer's start, only when the range runs past the buffer's end (else null and 0).
std::int32_t platform_sound_buffer_lock(PlatformSoundBuffer* buffer, std::uint32_t offset, std::uint32_t bytes,
                                        void** part_1, std::uint32_t* part_1_bytes, void** part_2,
                                        std::uint32_t* part_2_bytes);
// Hands back the parts with the lengths the lock gave.
std::int32_t platform_sound_buffer_unlock(PlatformSoundBuffer* buffer, void* part_1, std::uint32_t part_1_bytes,
                                          void* part_2, std::uint32_t part_2_bytes);
std::int32_t platform_sound_buffer_set_position(PlatformSoundBuffer* buffer, std::uint32_t position_bytes);
// Needs a buffer made with PLATFORM_SOUND_CONTROL_VOLUME.
std::int32_t platform_sound_buffer_set_volume(PlatformSoundBuffer* buffer, std::int32_t volume_millibels);
// Starting a buffer that plays already does not restart it.
std::int32_t platform_sound_buffer_play(PlatformSoundBuffer* buffer, std::uint32_t flags);
std::int32_t platform_sound_buffer_status(PlatformSoundBuffer* buffer, std::uint32_t* status);
void platform_sound_buffer_release(PlatformSoundBuffer* buffer);

// A temporary block of memory for sound data; null when there is none.
void* platform_sound_block_allocate(std::uint32_t bytes);
void platform_sound_block_free(void* block);

// A RIFF chunk as a descent finds it.
struct PlatformRiffChunk {
    std::uint32_t id;
    std::uint32_t size;         // of its data, form type included
    std::uint32_t form_type;    // of a "RIFF" or "LIST" chunk
    std::uint32_t data_offset;  // from the start of the file
    std::uint32_t flags;
};

// Descent flags: with neither, the next chunk is taken whatever it is.
inline constexpr std::uint32_t PLATFORM_RIFF_FIND_CHUNK = 0x10;  // chunk id `id`
inline constexpr std::uint32_t PLATFORM_RIFF_FIND_RIFF = 0x20;   // "RIFF" of form `form_type`

struct PlatformMemoryFile;

// Opens a read-only file over `size` bytes in memory; null when it cannot.
PlatformMemoryFile* platform_memory_file_open(const void* bytes, std::uint32_t size);
// Searches from the current position, within `parent` when it is given, and leaves the
// position at the found chunk's data (after the form type of a "RIFF" or "LIST").
std::int32_t platform_memory_file_descend(PlatformMemoryFile* file, PlatformRiffChunk* chunk,
                                          const PlatformRiffChunk* parent, std::uint32_t flags);
// Reads from the current position, across chunk ends; the count read (fewer at the end
// of the file), or -1 on error.
std::int32_t platform_memory_file_read(PlatformMemoryFile* file, void* into, std::int32_t bytes);
// Moves past the end of `chunk` and its pad byte.
std::int32_t platform_memory_file_ascend(PlatformMemoryFile* file, const PlatformRiffChunk* chunk, std::uint32_t flags);
std::int32_t platform_memory_file_close(PlatformMemoryFile* file, std::uint32_t flags);
