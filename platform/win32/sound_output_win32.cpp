// The sound output on Windows: the system's sound API, handles passed through as they are.
#include <windows.h>

#include <mmsystem.h>
#include <dsound.h>

#include <cstring>

#include "platform/platform.h"

// `dwSize` below is taken from the caller's description, and DirectSound rejects a size it does
// not know. A platform constant that differs from the native size therefore stops the build.
static_assert(sizeof(DSBUFFERDESC) == PLATFORM_SOUND_BUFFER_DESCRIPTION_SIZE);
// Compares sizes only; the fields are copied by name below, so their order does not matter.
static_assert(sizeof(WAVEFORMATEX) == sizeof(PlatformWaveFormat));

namespace {

IDirectSound* system_output(PlatformSoundOutput* output) { return reinterpret_cast<IDirectSound*>(output); }
IDirectSoundBuffer* system_buffer(PlatformSoundBuffer* buffer) { return reinterpret_cast<IDirectSoundBuffer*>(buffer); }

}  // namespace

// Failures come back as negative values, since an HRESULT is passed on as a signed number.
// `output` is written either way.
std::int32_t platform_sound_create(PlatformSoundOutput** output) {
    IDirectSound* created = nullptr;
    const HRESULT result = DirectSoundCreate(nullptr, &created, nullptr);
    *output = reinterpret_cast<PlatformSoundOutput*>(created);
    return result;
}

std::int32_t platform_sound_set_cooperative_level(PlatformSoundOutput* output, void* window, std::uint32_t level) {
    return system_output(output)->SetCooperativeLevel(static_cast<HWND>(window), level);
}

// Rebuilds the description and its wave format as native structures on the stack.
// `description->format` is read first and must not be null.
std::int32_t platform_sound_create_buffer(PlatformSoundOutput* output,
                                          const PlatformSoundBufferDescription* description,
                                          PlatformSoundBuffer** buffer) {
    WAVEFORMATEX format{};
    format.wFormatTag = description->format->format_tag;
    format.nChannels = description->format->channels;
    format.nSamplesPerSec = description->format->samples_per_second;
    format.nAvgBytesPerSec = description->format->average_bytes_per_second;
    format.nBlockAlign = description->format->block_align;
    format.wBitsPerSample = description->format->bits_per_sample;
    format.cbSize = description->format->extra_size;
    DSBUFFERDESC system_description{};
    system_description.dwSize = description->size;
    system_description.dwFlags = description->flags;
    system_description.dwBufferBytes = description->buffer_bytes;
    system_description.dwReserved = description->reserved;
    // Points at a local, which is enough because DirectSound reads the format only during the
    // create call.
    system_description.lpwfxFormat = &format;
    std::memcpy(&system_description.guid3DAlgorithm, description->algorithm_3d, sizeof description->algorithm_3d);
    IDirectSoundBuffer* created = nullptr;
    const HRESULT result = system_output(output)->CreateSoundBuffer(&system_description, &created, nullptr);
    *buffer = reinterpret_cast<PlatformSoundBuffer*>(created);
    return result;
}

void platform_sound_release_output(PlatformSoundOutput* output) { system_output(output)->Release(); }

// The buffer is circular, so a range running past its end comes back in two parts. In a 1000-byte
// buffer, offset 900 with 200 bytes gives 100 bytes at the end and 100 at the start. Passing null
// for `part_2` asks for the first part alone.
std::int32_t platform_sound_buffer_lock(PlatformSoundBuffer* buffer, std::uint32_t offset, std::uint32_t bytes,
                                        void** part_1, std::uint32_t* part_1_bytes, void** part_2,
                                        std::uint32_t* part_2_bytes) {
    // DWORD is a different type from std::uint32_t even at the same width, so the lengths go
    // through locals.
    DWORD length_1 = 0;
    DWORD length_2 = 0;
    const HRESULT result = system_buffer(buffer)->Lock(offset, bytes, part_1, &length_1, part_2,
                                                       part_2 == nullptr ? nullptr : &length_2, 0);
    *part_1_bytes = length_1;
    if (part_2_bytes != nullptr) *part_2_bytes = length_2;
    return result;
}

// Takes the pointers that lock returned, with the bytes actually written to each part, which may
// be fewer than were locked.
std::int32_t platform_sound_buffer_unlock(PlatformSoundBuffer* buffer, void* part_1, std::uint32_t part_1_bytes,
                                          void* part_2, std::uint32_t part_2_bytes) {
    return system_buffer(buffer)->Unlock(part_1, part_1_bytes, part_2, part_2_bytes);
}

std::int32_t platform_sound_buffer_set_position(PlatformSoundBuffer* buffer, std::uint32_t position_bytes) {
    return system_buffer(buffer)->SetCurrentPosition(position_bytes);
}

// Hundredths of a decibel of attenuation: 0 is full volume, -600 is 6 dB quieter and -10000 is
// silence.
std::int32_t platform_sound_buffer_set_volume(PlatformSoundBuffer* buffer, std::int32_t volume_millibels) {
    return system_buffer(buffer)->SetVolume(volume_millibels);
}

std::int32_t platform_sound_buffer_play(PlatformSoundBuffer* buffer, std::uint32_t flags) {
    return system_buffer(buffer)->Play(0, 0, flags);
}

// The status is a set of flags, so test single bits and not the whole value. It starts at 0, which
// keeps `*status` defined if the call writes nothing.
std::int32_t platform_sound_buffer_status(PlatformSoundBuffer* buffer, std::uint32_t* status) {
    DWORD system_status = 0;
    const HRESULT result = system_buffer(buffer)->GetStatus(&system_status);
    *status = system_status;
    return result;
}

// Drops one reference; the caller must not use the pointer afterwards.
void platform_sound_buffer_release(PlatformSoundBuffer* buffer) { system_buffer(buffer)->Release(); }

// The block stays locked for as long as the caller has it, so its address does not move. Only the
// address is returned; the handle is looked up again when the block is freed.
void* platform_sound_block_allocate(std::uint32_t bytes) {
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    return block == nullptr ? nullptr : GlobalLock(block);
}

void platform_sound_block_free(void* block) {
    const HGLOBAL handle = GlobalHandle(block);
    // No handle belongs to this address, so there is nothing to unlock or free.
    if (handle == nullptr) return;
    // Balances the lock taken at allocation, before the memory goes back.
    GlobalUnlock(handle);
    GlobalFree(handle);
}
