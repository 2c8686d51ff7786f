// The sound output on Linux: the system's sound API in shape, the host's device behind.
#include <new>
#include <utility>

#include "platform/platform.h"
#include "platform/portable/host_setup.h"
#include "platform/portable/sound_host.h"

// What the system's sound API answers, so that module code sees the same codes.
namespace {

constexpr std::int32_t SOUND_OK = 0;
// This code and those below have the top bit set, so as int32 they are negative.
constexpr std::int32_t SOUND_INVALID_PARAMETER = static_cast<std::int32_t>(0x80070057);
constexpr std::int32_t SOUND_OUT_OF_MEMORY = static_cast<std::int32_t>(0x8007000E);
constexpr std::int32_t SOUND_CONTROL_UNAVAILABLE = static_cast<std::int32_t>(0x8878001E);
constexpr std::int32_t SOUND_BAD_FORMAT = static_cast<std::int32_t>(0x88780064);
constexpr std::int32_t SOUND_NO_DRIVER = static_cast<std::int32_t>(0x88780078);

// Secondary buffers of the system's sound API hold at least 4 bytes.
constexpr std::uint32_t SOUND_BUFFER_MIN_BYTES = 4;
constexpr std::uint32_t SOUND_BUFFER_MAX_BYTES = 0x0FFFFFFF;
constexpr std::uint32_t SOUND_LEVEL_HIGHEST = 4;  // write-primary

// Handed out by reference, so that installing a device writes the same pointer that creating an
// output reads.
PlatformSoundDevice*& installed_device() {
    static PlatformSoundDevice* device = nullptr;
    return device;
}

// The block size must agree with the other fields: 2 channels of 16 bits need 2 * 16 / 8 = 4. A
// format that passes therefore has a block size of at least 1, which the remainders taken by it in
// buffer creation and positioning rely on.
bool is_playable_pcm(const PlatformWaveFormat& format) {
    return format.format_tag == PLATFORM_WAVE_FORMAT_PCM && (format.channels == 1 || format.channels == 2) &&
           (format.bits_per_sample == 8 || format.bits_per_sample == 16) && format.samples_per_second > 0 &&
           format.block_align == format.channels * format.bits_per_sample / 8;
}

}  // namespace

// Holds the device that was installed when the output was created; installing another one later
// does not move it.
struct PlatformSoundOutput {
    PlatformSoundDevice* device;
};

// Points at the device itself and not at the output, so a buffer goes on working after its output
// is released. Size, block size and flags are copies from the description, against which later
// calls check their arguments without asking the device.
struct PlatformSoundBuffer {
    PlatformSoundDevice* device;
    PlatformSoundDevice::BufferId id;
    std::uint32_t size_bytes;
    std::uint32_t block_align;
    std::uint32_t flags;
};

// Changes only what later outputs get.
PlatformSoundDevice* platform_install_sound_device(PlatformSoundDevice* device) {
    return std::exchange(installed_device(), device);
}

// The caller's pointer is cleared before anything can fail, so it is null after every error except
// a null `output`.
std::int32_t platform_sound_create(PlatformSoundOutput** output) {
    if (output == nullptr) return SOUND_INVALID_PARAMETER;
    *output = nullptr;
    if (installed_device() == nullptr) return SOUND_NO_DRIVER;
    *output = new (std::nothrow) PlatformSoundOutput{installed_device()};
    return *output == nullptr ? SOUND_OUT_OF_MEMORY : SOUND_OK;
}

// Only checks its arguments: levels 1 to 4 pass, and nothing is stored or told to the device. A
// null window is refused, since it never counts as registered.
std::int32_t platform_sound_set_cooperative_level(PlatformSoundOutput* output, void* window, std::uint32_t level) {
    if (output == nullptr || !platform_window_registered(window) || level < PLATFORM_SOUND_LEVEL_NORMAL ||
        level > SOUND_LEVEL_HIGHEST) {
        return SOUND_INVALID_PARAMETER;
    }
    return SOUND_OK;
}

std::int32_t platform_sound_create_buffer(PlatformSoundOutput* output,
                                          const PlatformSoundBufferDescription* description,
                                          PlatformSoundBuffer** buffer) {
    if (buffer == nullptr) return SOUND_INVALID_PARAMETER;
    *buffer = nullptr;
    if (output == nullptr || description == nullptr || description->size != PLATFORM_SOUND_BUFFER_DESCRIPTION_SIZE ||
        description->format == nullptr || description->buffer_bytes < SOUND_BUFFER_MIN_BYTES ||
        description->buffer_bytes > SOUND_BUFFER_MAX_BYTES) {
        return SOUND_INVALID_PARAMETER;
    }
    const PlatformWaveFormat& format = *description->format;
    // The format is checked first because the remainder needs a block size other than 0. With
    // blocks of 4 bytes, 4096 bytes pass and 4098 are refused.
    if (!is_playable_pcm(format) || description->buffer_bytes % format.block_align != 0) return SOUND_BAD_FORMAT;
    const PlatformSoundDevice::BufferId id = output->device->create_buffer(format, description->buffer_bytes);
    if (id == 0) return SOUND_OUT_OF_MEMORY;
    *buffer = new (std::nothrow)
        PlatformSoundBuffer{output->device, id, description->buffer_bytes, format.block_align, description->flags};
    // Without a handle nobody could release the device's buffer later, so it is given back here.
    if (*buffer == nullptr) {
        output->device->release_buffer(id);
        return SOUND_OUT_OF_MEMORY;
    }
    return SOUND_OK;
}

// Frees the handle alone; the device and the buffers made from it are left as they are. Null is
// allowed.
void platform_sound_release_output(PlatformSoundOutput* output) { delete output; }

// In a buffer of 100 bytes, locking 50 from offset 80 gives 20 bytes at 80 and then 30 at the
// start. Locking 20 from there ends exactly at the end and needs no second part, so a caller may
// then pass null for both second-part pointers.
std::int32_t platform_sound_buffer_lock(PlatformSoundBuffer* buffer, std::uint32_t offset, std::uint32_t bytes,
                                        void** part_1, std::uint32_t* part_1_bytes, void** part_2,
                                        std::uint32_t* part_2_bytes) {
    if (buffer == nullptr || part_1 == nullptr || part_1_bytes == nullptr || offset >= buffer->size_bytes ||
        bytes == 0 || bytes > buffer->size_bytes) {
        return SOUND_INVALID_PARAMETER;
    }
    const std::uint32_t to_end = buffer->size_bytes - offset;
    // A range that runs past the end goes on from the start, in a second part.
    if (bytes > to_end && (part_2 == nullptr || part_2_bytes == nullptr)) return SOUND_INVALID_PARAMETER;
    const std::span<unsigned char> held = buffer->device->buffer_bytes(buffer->id);
    // A buffer the device no longer holds has nothing to lock.
    if (held.size() < buffer->size_bytes) return SOUND_INVALID_PARAMETER;
    unsigned char* data = held.data();
    *part_1 = data + offset;
    *part_1_bytes = bytes > to_end ? to_end : bytes;
    if (part_2 != nullptr && part_2_bytes != nullptr) {
        *part_2 = bytes > to_end ? data : nullptr;
        *part_2_bytes = bytes > to_end ? bytes - to_end : 0;
    }
    return SOUND_OK;
}

// Checks that each part lies inside the buffer, not that it is the one the lock gave. A null part
// must come with 0 bytes, as an unused second part does. The device hears only that the buffer was
// written, not which range.
std::int32_t platform_sound_buffer_unlock(PlatformSoundBuffer* buffer, void* part_1, std::uint32_t part_1_bytes,
                                          void* part_2, std::uint32_t part_2_bytes) {
    if (buffer == nullptr) return SOUND_INVALID_PARAMETER;
    const std::span<unsigned char> data = buffer->device->buffer_bytes(buffer->id);
    // Compared as integers, because ordering pointers that may belong to different blocks of
    // memory has no defined result.
    const auto data_begin = reinterpret_cast<std::uintptr_t>(data.data());
    const auto inside = [&](void* part, std::uint32_t part_bytes) {
        if (part == nullptr) return part_bytes == 0;
        const auto part_begin = reinterpret_cast<std::uintptr_t>(part);
        return part_begin >= data_begin && part_begin - data_begin + part_bytes <= data.size();
    };
    if (!inside(part_1, part_1_bytes) || !inside(part_2, part_2_bytes)) return SOUND_INVALID_PARAMETER;
    buffer->device->buffer_written(buffer->id);
    return SOUND_OK;
}

std::int32_t platform_sound_buffer_set_position(PlatformSoundBuffer* buffer, std::uint32_t position_bytes) {
    if (buffer == nullptr || position_bytes >= buffer->size_bytes) return SOUND_INVALID_PARAMETER;
    // Rounded down to a whole block, as the device expects: with blocks of 4 bytes, position 10
    // becomes 8.
    buffer->device->set_position(buffer->id, position_bytes - position_bytes % buffer->block_align);
    return SOUND_OK;
}

std::int32_t platform_sound_buffer_set_volume(PlatformSoundBuffer* buffer, std::int32_t volume_millibels) {
    if (buffer == nullptr) return SOUND_INVALID_PARAMETER;
    // Tested before the range, so a buffer made without volume control gets this code for whatever
    // volume is asked.
    if ((buffer->flags & PLATFORM_SOUND_CONTROL_VOLUME) == 0) return SOUND_CONTROL_UNAVAILABLE;
    if (volume_millibels < PLATFORM_SOUND_VOLUME_MIN_MILLIBELS ||
        volume_millibels > PLATFORM_SOUND_VOLUME_MAX_MILLIBELS) {
        return SOUND_INVALID_PARAMETER;
    }
    buffer->device->set_volume(buffer->id, volume_millibels);
    return SOUND_OK;
}

std::int32_t platform_sound_buffer_play(PlatformSoundBuffer* buffer, std::uint32_t flags) {
    if (buffer == nullptr) return SOUND_INVALID_PARAMETER;
    // Only the looping bit is looked at; other flags are ignored.
    buffer->device->play(buffer->id, (flags & PLATFORM_SOUND_PLAY_LOOPING) != 0);
    return SOUND_OK;
}

std::int32_t platform_sound_buffer_status(PlatformSoundBuffer* buffer, std::uint32_t* status) {
    if (buffer == nullptr || status == nullptr) return SOUND_INVALID_PARAMETER;
    *status = buffer->device->is_playing(buffer->id) ? PLATFORM_SOUND_STATUS_PLAYING : 0;
    return SOUND_OK;
}

// The device's buffer goes first, since its id is kept in the handle.
void platform_sound_buffer_release(PlatformSoundBuffer* buffer) {
    if (buffer == nullptr) return;
    buffer->device->release_buffer(buffer->id);
    delete buffer;
}
