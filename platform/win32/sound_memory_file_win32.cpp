// RIFF reading over memory on Windows: the system's multimedia-file calls on a memory file.
#include <windows.h>

#include <mmsystem.h>

#include "platform/platform.h"

namespace {

// A PlatformMemoryFile is never a real object: the pointer is the system's own handle under
// another type, so it must not be dereferenced.
HMMIO system_file(PlatformMemoryFile* file) { return reinterpret_cast<HMMIO>(file); }

MMCKINFO system_chunk(const PlatformRiffChunk& chunk) {
    MMCKINFO info{};
    info.ckid = chunk.id;
    info.cksize = chunk.size;
    info.fccType = chunk.form_type;
    info.dwDataOffset = chunk.data_offset;
    info.dwFlags = chunk.flags;
    return info;
}

PlatformRiffChunk platform_chunk(const MMCKINFO& info) {
    return {info.ckid, info.cksize, info.fccType, info.dwDataOffset, info.dwFlags};
}

}  // namespace

PlatformMemoryFile* platform_memory_file_open(const void* bytes, std::uint32_t size) {
    // Opened as the callouts always have been: read-write with a buffer the file may
    // grow; nothing writes to it, so the resource's bytes stay as they are.
    MMIOINFO info{};
    // Selects the system's built-in memory reader, which is why the open below needs no file name.
    info.fccIOProc = FOURCC_MEM;
    info.pchBuffer = static_cast<HPSTR>(const_cast<void*>(bytes));
    info.cchBuffer = static_cast<LONG>(size);
    return reinterpret_cast<PlatformMemoryFile*>(mmioOpenA(nullptr, &info, MMIO_READWRITE | MMIO_ALLOCBUF));
}

// `chunk` works both ways: it brings in the id or form type that `flags` ask to look for, and
// takes back the description of the chunk found.
std::int32_t platform_memory_file_descend(PlatformMemoryFile* file, PlatformRiffChunk* chunk,
                                          const PlatformRiffChunk* parent, std::uint32_t flags) {
    MMCKINFO info = system_chunk(*chunk);
    MMCKINFO parent_info = parent == nullptr ? MMCKINFO{} : system_chunk(*parent);
    // A parent bounds the search to its own data; null leaves it unbounded.
    const MMRESULT result = mmioDescend(system_file(file), &info, parent == nullptr ? nullptr : &parent_info, flags);
    // After a failure the caller's chunk still holds what it asked for.
    if (result == MMSYSERR_NOERROR) *chunk = platform_chunk(info);
    return static_cast<std::int32_t>(result);
}

// Unlike its neighbours this returns a byte count, not an error code: 0 at the end of the data and
// -1 on failure.
std::int32_t platform_memory_file_read(PlatformMemoryFile* file, void* into, std::int32_t bytes) {
    return mmioRead(system_file(file), static_cast<HPSTR>(into), bytes);
}

std::int32_t platform_memory_file_ascend(PlatformMemoryFile* file, const PlatformRiffChunk* chunk,
                                         std::uint32_t flags) {
    // The seek past the chunk is worked out from its offset and size, so pass the chunk as descend
    // filled it in.
    MMCKINFO info = system_chunk(*chunk);
    return static_cast<std::int32_t>(mmioAscend(system_file(file), &info, flags));
}

std::int32_t platform_memory_file_close(PlatformMemoryFile* file, std::uint32_t flags) {
    return static_cast<std::int32_t>(mmioClose(system_file(file), flags));
}
