/*
 * Takes sound blocks from the C heap; zero bytes gives null.
 */
#include <cstdlib>

#include "platform/platform.h"

void* platform_sound_block_allocate(std::uint32_t bytes) { return bytes == 0 ? nullptr : std::malloc(bytes); }

void platform_sound_block_free(void* block) { std::free(block); }
