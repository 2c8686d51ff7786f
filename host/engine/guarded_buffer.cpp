/*
 * Text longer than the block is cut at `bytes`, with no terminator added, so the guard follows the
 * block directly.
 */
#include "host/engine/guarded_buffer.h"

#include <algorithm>

namespace panelhost {

GuardedBuffer::GuardedBuffer(std::size_t bytes, std::string_view text, char fill) : bytes_(bytes + GUARD_BYTES, fill) {
    std::copy_n(text.begin(), std::min(text.size(), bytes), bytes_.begin());
    std::ranges::copy(GUARD_PATTERN, bytes_.end() - GUARD_BYTES);
}

}  // namespace panelhost
