// The host's sound device behind the portable sound calls.
//
// The calls of platform.h check their arguments as the system's sound API does and keep
// the buffer handles; what a buffer holds, where it plays and for how long is the
// device's. The host installs one device before it loads modules; with none installed,
// creating a sound output fails as it does on a machine without sound.
#pragma once

#include <cstdint>
#include <span>

#include "platform/platform.h"

class PlatformSoundDevice {
public:
    using BufferId = std::uint32_t;  // 0 is never a buffer

    virtual ~PlatformSoundDevice() = default;

    // A silent buffer of `size_bytes` in a PCM `format` the calls have checked (8 or 16
    // bits, 1 or 2 channels, a whole number of blocks); 0 when the device has no room.
    virtual BufferId create_buffer(const PlatformWaveFormat& format, std::uint32_t size_bytes) = 0;
    // Writable between a lock and its unlock; `buffer_written` follows every unlock.
    virtual std::span<unsigned char> buffer_bytes(BufferId buffer) = 0;
    virtual void buffer_written(BufferId buffer) = 0;
    // A position inside the buffer, on a block boundary.
    virtual void set_position(BufferId buffer, std::uint32_t position_bytes) = 0;
    // Within PLATFORM_SOUND_VOLUME_MIN_MILLIBELS..PLATFORM_SOUND_VOLUME_MAX_MILLIBELS.
    virtual void set_volume(BufferId buffer, std::int32_t volume_millibels) = 0;
    virtual void play(BufferId buffer, bool looping) = 0;
    virtual bool is_playing(BufferId buffer) const = 0;
    virtual void release_buffer(BufferId buffer) = 0;
};

// Null uninstalls. Outputs and buffers made before belong to the device they were made
// with, which must outlive them. Returns the device it replaces, or null.
PlatformSoundDevice* platform_install_sound_device(PlatformSoundDevice* device);
