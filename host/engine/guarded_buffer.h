// A block the host owns and a module writes into (a string's text, a placement's
// parameter text, a sound buffer), followed by guard bytes of a known pattern: a module that writes even
// one byte past its block changes them, and the host finds it after the call.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace panelhost {

class GuardedBuffer {
public:
    static constexpr std::size_t GUARD_BYTES = 16;
    // Neither 0 nor a printable character, so that neither a terminator nor text written
    // one byte too far leaves it as it was.
    static constexpr char GUARD = static_cast<char>(0xA5);

    GuardedBuffer() : GuardedBuffer(0) {}
    // `bytes` of `text` (`fill` after it), then the guard.
    explicit GuardedBuffer(std::size_t bytes, std::string_view text = {}, char fill = '\0');

    char* data() { return bytes_.data(); }
    const char* data() const { return bytes_.data(); }
    // The block as raw bytes, the guard left out.
    std::span<unsigned char> bytes() { return {reinterpret_cast<unsigned char*>(bytes_.data()), size()}; }
    std::span<const unsigned char> bytes() const { return {reinterpret_cast<const unsigned char*>(bytes_.data()), size()}; }
    std::size_t size() const { return bytes_.size() - GUARD_BYTES; }
    // Asked after every callback, so in line, and one compare of the whole guard rather
    // than a loop.
    bool guard_holds() const {
        return std::memcmp(std::to_address(bytes_.end()) - GUARD_BYTES, GUARD_PATTERN.data(), GUARD_BYTES) == 0;
    }

private:
    static constexpr auto GUARD_PATTERN = [] {
        std::array<char, GUARD_BYTES> pattern{};
        pattern.fill(GUARD);
        return pattern;
    }();

    std::vector<char> bytes_;
};

}  // namespace panelhost
