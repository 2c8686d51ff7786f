// RIFF reading over memory on Linux, as the system's multimedia-file calls read it.
//
// A chunk search stops at the end of the parent chunk or of the memory, whichever comes
// first, so a RIFF chunk whose length field claims more than the memory holds is still
// searched up to what is there.
#include <algorithm>
#include <cstring>
#include <new>

#include "platform/platform.h"

namespace {

// The system's multimedia-file error codes.
constexpr std::int32_t RIFF_OK = 0;
constexpr std::int32_t RIFF_CANNOT_READ = 256 + 5;
constexpr std::int32_t RIFF_CANNOT_SEEK = 256 + 7;
constexpr std::int32_t RIFF_CHUNK_NOT_FOUND = 256 + 9;
constexpr std::int32_t RIFF_READ_ERROR = -1;

constexpr std::uint32_t RIFF_HEADER_BYTES = 8;
constexpr std::uint32_t RIFF_FORM_TYPE_BYTES = 4;

std::uint32_t little_endian_32(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

bool has_form_type(std::uint32_t chunk_id) {
    return chunk_id == platform_fourcc("RIFF") || chunk_id == platform_fourcc("LIST");
}

// Where the chunk's data and its pad byte end; 64 bits, since a length field may claim
// more than 32 bits of offset can hold.
std::uint64_t chunk_end(const PlatformRiffChunk& chunk) {
    return std::uint64_t{chunk.data_offset} + chunk.size + (chunk.size & 1);
}

}  // namespace

struct PlatformMemoryFile {
    const unsigned char* bytes;
    std::uint32_t size;
    std::uint32_t position;
};

PlatformMemoryFile* platform_memory_file_open(const void* bytes, std::uint32_t size) {
    if (bytes == nullptr) return nullptr;
    return new (std::nothrow) PlatformMemoryFile{static_cast<const unsigned char*>(bytes), size, 0};
}

std::int32_t platform_memory_file_descend(PlatformMemoryFile* file, PlatformRiffChunk* chunk,
                                          const PlatformRiffChunk* parent, std::uint32_t flags) {
    if (file == nullptr || chunk == nullptr) return RIFF_CANNOT_READ;
    const std::uint64_t search_end =
        parent == nullptr ? file->size
                          : std::min<std::uint64_t>(file->size, std::uint64_t{parent->data_offset} + parent->size);
    std::uint64_t header = file->position;
    while (header + RIFF_HEADER_BYTES <= search_end) {
        PlatformRiffChunk found{};
        found.id = little_endian_32(file->bytes + header);
        found.size = little_endian_32(file->bytes + header + 4);
        found.data_offset = static_cast<std::uint32_t>(header + RIFF_HEADER_BYTES);
        const bool with_form_type = has_form_type(found.id);
        if (with_form_type) {
            if (std::uint64_t{found.data_offset} + RIFF_FORM_TYPE_BYTES > file->size) break;
            found.form_type = little_endian_32(file->bytes + found.data_offset);
        }
        const bool wanted = (flags & PLATFORM_RIFF_FIND_RIFF) != 0
                                ? found.id == platform_fourcc("RIFF") && found.form_type == chunk->form_type
                            : (flags & PLATFORM_RIFF_FIND_CHUNK) != 0 ? found.id == chunk->id
                                                                      : true;
        if (wanted) {
            *chunk = found;
            file->position = found.data_offset + (with_form_type ? RIFF_FORM_TYPE_BYTES : 0);
            return RIFF_OK;
        }
        header = chunk_end(found);
    }
    return RIFF_CHUNK_NOT_FOUND;
}

std::int32_t platform_memory_file_read(PlatformMemoryFile* file, void* into, std::int32_t bytes) {
    if (file == nullptr || into == nullptr || bytes < 0) return RIFF_READ_ERROR;
    const std::uint32_t count = std::min(static_cast<std::uint32_t>(bytes), file->size - file->position);
    std::memcpy(into, file->bytes + file->position, count);
    file->position += count;
    return static_cast<std::int32_t>(count);
}

std::int32_t platform_memory_file_ascend(PlatformMemoryFile* file, const PlatformRiffChunk* chunk, std::uint32_t) {
    if (file == nullptr || chunk == nullptr) return RIFF_CANNOT_SEEK;
    if (std::uint64_t{chunk->data_offset} + chunk->size > file->size) return RIFF_CANNOT_SEEK;
    // A last chunk of odd length may lack its pad byte.
    file->position = static_cast<std::uint32_t>(std::min<std::uint64_t>(chunk_end(*chunk), file->size));
    return RIFF_OK;
}

std::int32_t platform_memory_file_close(PlatformMemoryFile* file, std::uint32_t) {
    delete file;
    return RIFF_OK;
}
