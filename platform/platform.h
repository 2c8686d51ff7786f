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
};

// Finds resource `id` of `type` ("BITMAP" or "WAVE") among the resources behind the
// module handle the host passed. False when there is none.
bool platform_find_resource(void* module, const char* type, std::uint32_t id, PlatformResource* found);

// The host executable's file name without directory and extension, as a zero-ended
// text in `name` (at most `room` bytes with the terminator). Returns its length.
std::size_t platform_host_program_name(char* name, std::size_t room);

// The top-level window of the given class, or null.
void* platform_find_window(const char* window_class);
