// A block the host owns and a module writes into (a string's text, a placement's
// parameter text, a sound buffer), followed by guard bytes of a known pattern: a module that writes even
// one byte past its block changes them, and the host finds it after the call.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace panelhost {

class GuardedBuffer {
public:
    static constexpr std::size_t GUARD_BYTES = 16;

    GuardedBuffer() : GuardedBuffer(0) {}
    // `bytes` of `text` (`fill` after it), then the guard.
    explicit GuardedBuffer(std::size_t bytes, std::string_view text = {}, char fill = '\0');

    char* data() { return bytes_.data(); }
    const char* data() const { return bytes_.data(); }
    // The block as raw bytes, the guard left out.
    std::span<unsigned char> bytes() { return {reinterpret_cast<unsigned char*>(bytes_.data()), size()}; }
    std::span<const unsigned char> bytes() const { return {reinterpret_cast<const unsigned char*>(bytes_.data()), size()}; }
    std::size_t size() const { return bytes_.size() - GUARD_BYTES; }
    bool guard_holds() const;

private:
    std::vector<char> bytes_;
};

}  // namespace panelhost
