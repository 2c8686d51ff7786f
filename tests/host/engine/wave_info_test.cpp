/*
 * Builds small WAVE resources in memory and checks the sizes and the rate that read_wave_info
 * reports for them. The size the data chunk claims and the bytes that really follow it are chosen
 * separately, so a claim can be put above, below or equal to what is there.
 */
#include "host/engine/wave_info.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace panelhost {
namespace {

// A canonical 44-byte header of 8-bit mono sound followed by `held` data bytes, its
// data chunk claiming `claimed`.
std::vector<unsigned char> wave(std::uint32_t claimed, std::size_t held) {
    // 0x80 is the midpoint of unsigned 8-bit samples, so the sound is silence.
    std::vector<unsigned char> bytes(44 + held, 0x80);
    const auto put = [&](std::size_t at, const void* from, std::size_t n) { std::memcpy(bytes.data() + at, from, n); };
    // A RIFF size leaves out its own 8 bytes of tag and size: 44 + 20 - 8 = 56 for 20 held bytes.
    const std::uint32_t riff = 36 + static_cast<std::uint32_t>(held), fmt = 16, rate = 11025, byte_rate = 11025;
    const std::uint16_t pcm = 1, channels = 1, align = 1, bits = 8;
    put(0, "RIFF", 4), put(4, &riff, 4), put(8, "WAVEfmt ", 8), put(16, &fmt, 4), put(20, &pcm, 2);
    put(22, &channels, 2), put(24, &rate, 4), put(28, &byte_rate, 4), put(32, &align, 2), put(34, &bits, 2);
    put(36, "data", 4), put(40, &claimed, 4);
    return bytes;
}

TEST(WaveInfo, DataBytesAreWhatTheResourceHoldsNotWhatTheChunkClaims) {
    struct Case {
        const char* what;
        std::uint32_t claimed;
        std::size_t held;
        std::uint32_t data_bytes;
    };
    // The smaller number wins: 10 claimed of 20 held gives 10, 0xFFFFFFFF claimed of 3 held gives
    // 3.
    for (const Case& c : {Case{"claims what it holds", 20, 20, 20}, Case{"claims less", 10, 20, 10},
                          Case{"claims 0x7FFFFFF0 and holds none", 0x7FFFFFF0, 0, 0},
                          Case{"claims 0xFFFFFFFF and holds 3", 0xFFFFFFFF, 3, 3}}) {
        const std::vector<unsigned char> bytes = wave(c.claimed, c.held);
        const WaveInfo info = read_wave_info(7, bytes);
        EXPECT_EQ(info.data_bytes, c.data_bytes) << c.what;
        EXPECT_EQ(info.resource_bytes, bytes.size()) << c.what;
        EXPECT_EQ(info.rate_hz, 11025u) << c.what;
    }
}

}  // namespace
}  // namespace panelhost
