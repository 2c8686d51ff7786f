// How a module's resources travel inside its Linux shared library.
//
// The resource script's BITMAP and WAVE entries become one exported directory record,
// `GaugeResources`. The host registers it with the platform library, which gives the
// module handle that the host passes wherever Windows passes the module instance. A BITMAP entry holds what a Windows
// BITMAP resource holds (the bitmap file without its 14-byte file header); a WAVE
// entry holds the whole RIFF file.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t RESOURCE_DIRECTORY_MAGIC = 0x52534447;  // "GDSR"

struct RESOURCE_ENTRY {
    const char* type;  // "BITMAP" or "WAVE"
    std::uint32_t id;
    const unsigned char* bytes;
    std::uint32_t size;
};

struct RESOURCE_DIRECTORY {
    std::uint32_t magic;
    std::uint32_t count;
    const RESOURCE_ENTRY* entries;
};
