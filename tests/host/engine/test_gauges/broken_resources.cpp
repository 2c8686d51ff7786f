// The resource directory of a module whose one entry is faulty, chosen at build time
// (BROKEN_RESOURCE_NULL_TYPE or BROKEN_RESOURCE_NULL_BYTES); it stands in for the
// directory a resource script would give.
#include "platform/resource_directory.h"

namespace {

alignas(4) const unsigned char some_bytes[4] = {};

const RESOURCE_ENTRY entries[] = {
#if defined(BROKEN_RESOURCE_NULL_TYPE)
    {nullptr, 1, some_bytes, sizeof some_bytes},
#elif defined(BROKEN_RESOURCE_NULL_BYTES)
    {"BITMAP", 1, nullptr, 40},
#endif
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const RESOURCE_DIRECTORY GaugeResources = {
    RESOURCE_DIRECTORY_MAGIC, 1, entries};
