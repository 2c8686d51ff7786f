#include "host/engine/guarded_buffer.h"

#include <algorithm>

namespace panelhost {

namespace {

// Neither 0 nor a printable character, so that neither a terminator nor text written
// one byte too far leaves it as it was.
constexpr char GUARD = static_cast<char>(0xA5);

}  // namespace

GuardedBuffer::GuardedBuffer(std::size_t bytes, std::string_view text) : bytes_(bytes + GUARD_BYTES, '\0') {
    std::copy_n(text.begin(), std::min(text.size(), bytes), bytes_.begin());
    std::fill(bytes_.end() - GUARD_BYTES, bytes_.end(), GUARD);
}

bool GuardedBuffer::guard_holds() const {
    return std::all_of(bytes_.end() - GUARD_BYTES, bytes_.end(), [](char c) { return c == GUARD; });
}

}  // namespace panelhost
