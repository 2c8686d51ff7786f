/*
 * Checks how raw PCM bytes become values from -1 up to just below 1, first for single frames and
 * then for positions between frames. Both tests run a table of cases through a PcmView, which gets
 * the bytes, the channel count and the bits per sample.
 */
#include "host/sound/pcm_samples.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using panelhost::PcmView;

TEST(PcmSamples, EightBitIsUnsignedAndSixteenBitSigned) {
    struct Case {
        std::string what;
        std::vector<unsigned char> frame;
        std::uint16_t channels;
        std::uint16_t bits;
        double value;
    };
    // 8-bit values are (byte - 128) / 128, so 192 gives 0.5; 16-bit ones are divided by 32768, so
    // 0xC000, which is -16384, gives -0.5. Stereo takes the mean: 0x4000 and 0 give (0.5 + 0) / 2
    // = 0.25.
    const Case cases[] = {
        {"8-bit silence", {128}, 1, 8, 0.0},
        {"8-bit lowest", {0}, 1, 8, -1.0},
        {"8-bit highest", {255}, 1, 8, 127.0 / 128.0},
        {"8-bit half up", {192}, 1, 8, 0.5},
        {"16-bit silence", {0x00, 0x00}, 1, 16, 0.0},
        {"16-bit lowest", {0x00, 0x80}, 1, 16, -1.0},
        {"16-bit highest", {0xFF, 0x7F}, 1, 16, 32767.0 / 32768.0},
        {"16-bit half down, little-endian", {0x00, 0xC0}, 1, 16, -0.5},
        {"8-bit stereo averaged", {255, 1}, 2, 8, 0.0},
        {"16-bit stereo averaged", {0x00, 0x40, 0x00, 0x00}, 2, 16, 0.25},
    };
    for (const Case& c : cases) {
        const PcmView pcm{c.frame, c.channels, c.bits};
        ASSERT_EQ(pcm.frame_count(), 1u) << c.what;
        EXPECT_DOUBLE_EQ(panelhost::pcm_frame_value(pcm, 0), c.value) << c.what;
    }
}

TEST(PcmSamples, BetweenFramesIsLinearAndPastTheLastFrameHoldsOrWraps) {
    const std::vector<unsigned char> frames = {128, 192, 64};  // 0, 0.5, -0.5
    const PcmView pcm{frames, 1, 8};
    struct Case {
        double position;
        bool looping;
        double value;
    };
    // Position 1.25 gives 0.5 + 0.25 * (-0.5 - 0.5) = 0.25.
    const Case cases[] = {
        {0.0, false, 0.0},    // on a frame
        {0.5, false, 0.25},   // halfway
        {1.25, false, 0.25},  // a quarter of the way down
        {2.5, false, -0.5},   // past the last frame: held
        {2.5, true, -0.25},   // past the last frame, looping: towards the first
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(panelhost::pcm_value_between_frames(pcm, c.position, c.looping), c.value)
            << c.position << (c.looping ? " looping" : "");
    }
}

}  // namespace
