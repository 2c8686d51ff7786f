#include "host/engine/guarded_buffer.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace panelhost {

namespace {

// Neither 0 nor a printable character, so that neither a terminator nor text written
// one byte too far leaves it as it was.
constexpr char GUARD = static_cast<char>(0xA5);
constexpr auto GUARD_PATTERN = [] {
    std::array<char, GuardedBuffer::GUARD_BYTES> pattern{};
    pattern.fill(GUARD);
    return pattern;
}();

}  // namespace

GuardedBuffer::GuardedBuffer(std::size_t bytes, std::string_view text, char fill) : bytes_(bytes + GUARD_BYTES, fill) {
    std::copy_n(text.begin(), std::min(text.size(), bytes), bytes_.begin());
    std::ranges::copy(GUARD_PATTERN, bytes_.end() - GUARD_BYTES);
}

bool GuardedBuffer::guard_holds() const {
    // Checked after every callback, so one compare of the whole guard rather than a loop.
    return std::memcmp(bytes_.data() + size(), GUARD_PATTERN.data(), GUARD_BYTES) == 0;
}

}  // namespace panelhost
