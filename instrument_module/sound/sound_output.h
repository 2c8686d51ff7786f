// The instrument module's sound output: the host's main window, one sound output, and
// sound buffers made from the module's "WAVE" resources.
//
// Every operation returns 0 for failure or "no". The first failure of any of them
// switches the sound off for good (`sound_ok` 0) and the gauges go on without it; while
// it is off no operation but `sound_create` reaches the platform. Called only from the
// radio altimeter's gauge callback; nothing here runs on its own.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// A slot holds one sound buffer, or null.
using SoundSlot = PlatformSoundBuffer*;

extern std::int32_t sound_ok;               // 1 from load until the first failure
extern PlatformSoundOutput* sound_device;   // the one output, or null
extern void* host_main_window;              // as find_host_window found it
extern void* module_resource_handle;        // as the host passed it at service id 2

// 1 to 4, from the host executable's file name.
std::int32_t host_program_kind();
// The host's main window, looked up by the class its program kind registers; null when
// there is none.
void* find_host_window();

// Creates the output into `device` and joins it to `window`. Runs whatever `sound_ok`
// says, and a success leaves the flag as it was.
std::int32_t sound_create(void* window, PlatformSoundOutput** device);
// Makes a buffer in `slot` from WAVE resource `id` (low 16 bits) of `module`, through
// `device`. The sound's data length in bytes, or 0.
std::int32_t sound_load_wave(PlatformSoundOutput** device, SoundSlot* slot, std::uint32_t id, void* module);
std::int32_t sound_set_volume(SoundSlot* slot, std::int32_t volume_millibels);
// sound_load_wave through `sound_device`, then the volume, whose failure is not this
// call's: 1 once the buffer is loaded.
std::int32_t sound_load_with_volume(SoundSlot* slot, std::uint32_t id, std::int32_t volume_millibels, void* module);
// Flags 0 play once from the start.
std::int32_t sound_play(SoundSlot* slot, std::uint32_t flags);
std::int32_t sound_is_playing(SoundSlot* slot);
// Releases what the slot holds and empties it; only while the sound is on.
void sound_release(SoundSlot* slot);
void sound_release(PlatformSoundOutput** device);
