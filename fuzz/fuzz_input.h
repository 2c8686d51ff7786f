// What every fuzz target is handed: libFuzzer's bytes, of any length and content.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace fuzz {

inline std::span<const unsigned char> bytes_of(const std::uint8_t* data, std::size_t size) { return {data, size}; }
inline std::string_view text_of(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
