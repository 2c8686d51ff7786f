// Playback on the simulated clock and the run's mixed output.
#include "host/sound/sound_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/host/sound/device_fixture.h"
#include "tests/host/sound/sound_fixtures.h"

namespace {

using panelhost::SoundStart;
using sound_test::DeviceTest;

constexpr double TOLERANCE_S = 1e-6;
// One step of the 16-bit output, as a fraction of full scale.
constexpr double OUTPUT_STEP = 1.0 / 32767.0;

using SoundDeviceTest = DeviceTest;

TEST_F(SoundDeviceTest, ABufferPlaysForExactlyItsLength) {
    struct Case {
        std::string what;
        PlatformWaveFormat format;
        std::size_t bytes;
        double length_s;
    };
    const Case cases[] = {
        {"11025 Hz 8-bit mono", sound_test::callout_format(), 11322, 11322.0 / 11025.0},
        {"22050 Hz 16-bit stereo", sound_test::pcm_format(2, 22050, 16), 8820, 8820.0 / 4 / 22050},
        {"8000 Hz 16-bit mono", sound_test::pcm_format(1, 8000, 16), 1000, 500.0 / 8000},
    };
    for (const Case& c : cases) {
        PlatformSoundBuffer* buffer = buffer_with(c.format, std::vector<unsigned char>(c.bytes, 0));
        advance(0.3);
        ASSERT_EQ(platform_sound_buffer_play(buffer, 0), 0);
        EXPECT_TRUE(playing(buffer)) << c.what;
        advance(c.length_s - TOLERANCE_S);
        EXPECT_TRUE(playing(buffer)) << c.what << " just before its end";
        advance(2 * TOLERANCE_S);
        EXPECT_FALSE(playing(buffer)) << c.what << " just after its end";
        release(buffer);
    }
}

TEST_F(SoundDeviceTest, StatusFollowsTheHostsUpdateSteps) {
    // 0.907 s of sound, polled every 1/18 s as a gauge callback would: playing at the
    // 17 polls up to 16/18 s, stopped at the next.
    PlatformSoundBuffer* buffer = buffer_with(sound_test::callout_format(), sound_test::level_8bit(10000, 128));
    ASSERT_EQ(platform_sound_buffer_play(buffer, 0), 0);
    int polls_playing = 0;
    for (int poll = 0; poll < 40 && playing(buffer); ++poll) {
        ++polls_playing;
        advance(1.0 / 18.0);
    }
    EXPECT_EQ(polls_playing, 17);
}

TEST_F(SoundDeviceTest, TheOutputLengthFollowsTheClockNotTheSumOfItsSteps) {
    // 18 steps a second at 22050 Hz are 1225 samples a step, for an hour of steps.
    for (int step = 1; step <= 18 * 3600; ++step) {
        device_.advance_to(step / 18.0);
        ASSERT_EQ(device_.output_sample_count(), 1225u * step) << step;
    }
}

TEST_F(SoundDeviceTest, StepsThatSumToATimeJustOffItGiveTheSamplesOfThatTime) {
    // 36 steps of 1/18 s add up to a little more than 2 s.
    for (int step = 0; step < 36; ++step) advance(1.0 / 18.0);
    ASSERT_GT(device_.now_s(), 2.0);
    EXPECT_EQ(device_.output_sample_count(), 44100u);
}

TEST_F(SoundDeviceTest, VolumeScalesTheAmplitudeInTheMix) {
    struct Case {
        std::int32_t volume_millibels;
        double gain;
    };
    const Case cases[] = {
        {0, 1.0},          // the recorded level
        {-600, 0.501187},  // -6 dB
        {-2000, 0.1},      // -20 dB
        {-10000, 0.0},     // silence
    };
    for (const Case& c : cases) {
        PlatformSoundBuffer* buffer =
            buffer_with(sound_test::callout_format(), sound_test::level_8bit(1103, 192), c.volume_millibels);
        const double start_s = device_.now_s();
        ASSERT_EQ(platform_sound_buffer_play(buffer, 0), 0);
        advance(0.2);
        EXPECT_NEAR(output_at(start_s + 0.05), 0.5 * c.gain, OUTPUT_STEP) << c.volume_millibels;
        release(buffer);
    }
}

TEST_F(SoundDeviceTest, OverlappingSoundsSumAndClip) {
    // 0.25 for 1 s from 0, 0.5 for 1 s from 0.5 s, 0.75 for 0.2 s from 1.2 s.
    PlatformSoundBuffer* quarter = buffer_with(sound_test::callout_format(), sound_test::level_8bit(11025, 160));
    PlatformSoundBuffer* half = buffer_with(sound_test::callout_format(), sound_test::level_8bit(11025, 192));
    PlatformSoundBuffer* three_quarters = buffer_with(sound_test::callout_format(), sound_test::level_8bit(2205, 224));
    ASSERT_EQ(platform_sound_buffer_play(quarter, 0), 0);
    advance(0.5);
    ASSERT_EQ(platform_sound_buffer_play(half, 0), 0);
    advance(0.7);
    ASSERT_EQ(platform_sound_buffer_play(three_quarters, 0), 0);
    advance(1.0);

    struct Case {
        double time_s;
        double value;
    };
    const Case cases[] = {
        {0.25, 0.25},  // the first alone
        {0.75, 0.75},  // both
        {1.1, 0.5},    // the second alone
        {1.3, 1.0},    // 0.5 + 0.75, clipped
        {1.6, 0.0},    // all over
    };
    for (const Case& c : cases) EXPECT_NEAR(output_at(c.time_s), c.value, OUTPUT_STEP) << c.time_s;
}

TEST_F(SoundDeviceTest, OutputIsResampledBetweenSourceFrames) {
    // 11025 Hz into 22050 Hz: every second output sample lies halfway between two frames.
    const std::vector<unsigned char> ramp = sound_test::ramp_8bit(200);
    PlatformSoundBuffer* buffer = buffer_with(sound_test::callout_format(), ramp);
    ASSERT_EQ(platform_sound_buffer_play(buffer, 0), 0);
    advance(0.01);
    const auto samples = device_.output_samples();
    ASSERT_EQ(samples.size(), 221u);
    for (std::size_t frame = 0; frame + 1 < 110; ++frame) {
        const double on_frame = (ramp[frame] - 128) / 128.0;
        const double halfway = (ramp[frame] + ramp[frame + 1] - 256) / 256.0;
        EXPECT_NEAR(samples[2 * frame], on_frame * 32767, 1.0) << frame;
        EXPECT_NEAR(samples[2 * frame + 1], halfway * 32767, 1.0) << frame;
    }
}

TEST_F(SoundDeviceTest, SilenceBeforeBetweenAndAfterSoundsIsZerosForItsWholeLength) {
    // 0.5 of full scale for 0.1 s from 0.5 s and again from 1 s, in eighths of a second
    // up to 2 s: most steps play nothing.
    PlatformSoundBuffer* buffer = buffer_with(sound_test::callout_format(), sound_test::level_8bit(1103, 192));
    for (int step = 0; step < 16; ++step) {
        if (step == 4 || step == 8) {
            ASSERT_EQ(platform_sound_buffer_play(buffer, 0), 0);
        }
        advance(0.125);
    }
    const auto samples = device_.output_samples();
    ASSERT_EQ(samples.size(), 44100u);
    EXPECT_EQ(device_.output_sample_count(), samples.size());

    // 1103 frames at 11025 Hz are 2206 samples at 22050 Hz; the one after them lies on
    // the sound's end and may round either way.
    constexpr std::size_t SOUND_SAMPLES = 2206;
    const std::size_t starts[] = {11025, 22050};
    const auto sounding = [&](std::size_t i) {
        return std::ranges::any_of(starts, [&](std::size_t start) { return i >= start && i < start + SOUND_SAMPLES; });
    };
    const auto on_an_end = [&](std::size_t i) {
        return std::ranges::any_of(starts, [&](std::size_t start) { return i == start + SOUND_SAMPLES; });
    };
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (on_an_end(i)) continue;
        ASSERT_EQ(samples[i], sounding(i) ? 16384 : 0) << i;
    }
    // From any sample on, the same samples: in the mixed part, in the silence after the
    // last sound, at the end and past it.
    for (const std::size_t first : {std::size_t{0}, std::size_t{22100}, std::size_t{30000}, samples.size(),
                                    samples.size() + 5}) {
        const auto tail = device_.output_samples(first);
        ASSERT_EQ(tail.size(), samples.size() - std::min(first, samples.size())) << first;
        EXPECT_TRUE(std::equal(tail.begin(), tail.end(), samples.end() - static_cast<std::ptrdiff_t>(tail.size())))
            << first;
    }
}

TEST_F(SoundDeviceTest, DiscardedOutputIsForgottenAndTheMixGoesOnAsBefore) {
    // The same two sounds as above, the output discarded as it goes, at every step or
    // in the middle of a sound: what is left is what the whole run gives from there.
    PlatformSoundBuffer* buffer = buffer_with(sound_test::callout_format(), sound_test::level_8bit(1103, 192));
    std::vector<std::int16_t> handed_on;
    for (int step = 0; step < 32; ++step) {
        if (step == 8 || step == 16) {
            ASSERT_EQ(platform_sound_buffer_play(buffer, 0), 0);
        }
        advance(0.0625);
        const std::size_t first = handed_on.size();
        const auto samples = device_.output_samples(first);
        handed_on.insert(handed_on.end(), samples.begin(), samples.end());
        // Every third step keeps the last 100 samples, in the middle of a sound once.
        device_.discard_output_before(step % 3 == 0 ? handed_on.size() - 100 : handed_on.size());
        ASSERT_EQ(device_.output_sample_count(), handed_on.size()) << step;
    }
    ASSERT_EQ(handed_on.size(), 44100u);
    constexpr std::size_t SOUND_SAMPLES = 2206;
    for (std::size_t i = 0; i < handed_on.size(); ++i) {
        const bool sounding = (i >= 11025 && i < 11025 + SOUND_SAMPLES) || (i >= 22050 && i < 22050 + SOUND_SAMPLES);
        const bool on_an_end = i == 11025 + SOUND_SAMPLES || i == 22050 + SOUND_SAMPLES;
        if (on_an_end) continue;
        ASSERT_EQ(handed_on[i], sounding ? 16384 : 0) << i;
    }
    EXPECT_TRUE(device_.output_samples(0).empty()) << "nothing is kept from before the last discard";
    device_.discard_output_before(1u << 30);
    EXPECT_EQ(device_.output_sample_count(), 44100u) << "no discarding past the end";
}

TEST_F(SoundDeviceTest, PlayAfterTheEndStartsFromTheBeginningAndPlayWhilePlayingDoesNot) {
    const std::vector<unsigned char> ramp = sound_test::ramp_8bit(2205);  // 0.2 s
    PlatformSoundBuffer* buffer = buffer_with(sound_test::callout_format(), ramp);
    ASSERT_EQ(platform_sound_buffer_play(buffer, 0), 0);
    advance(0.1);
    ASSERT_EQ(platform_sound_buffer_play(buffer, 0), 0);  // halfway: plays on
    advance(0.15);
    EXPECT_FALSE(playing(buffer));  // restarted at 0.1 s, it would play until 0.3 s
    advance(0.25);
    ASSERT_EQ(platform_sound_buffer_play(buffer, 0), 0);  // after the end, at 0.5 s
    advance(0.25);

    EXPECT_EQ(device_.take_starts().size(), 2u);
    const auto samples = device_.output_samples();
    // 0.15 s, 1654 frames in, the same ramp as without the second play.
    EXPECT_NEAR(samples[3308] / 32767.0, (ramp[1654] - 128) / 128.0, OUTPUT_STEP);
    const std::size_t second_start = 11025;
    for (std::size_t i = 0; i < 4410; i += 97) EXPECT_NEAR(samples[second_start + i], samples[i], 1.0) << i;
}

TEST_F(SoundDeviceTest, PlaysFromThePositionItWasGiven) {
    const std::vector<unsigned char> ramp = sound_test::ramp_8bit(1000);
    PlatformSoundBuffer* buffer = buffer_with(sound_test::callout_format(), ramp);
    ASSERT_EQ(platform_sound_buffer_set_position(buffer, 600), 0);
    ASSERT_EQ(platform_sound_buffer_play(buffer, 0), 0);
    advance(400.0 / 11025 - TOLERANCE_S);
    EXPECT_NEAR(output_at(0), (ramp[600] - 128) / 128.0, OUTPUT_STEP);
    EXPECT_TRUE(playing(buffer));
    advance(2 * TOLERANCE_S);
    EXPECT_FALSE(playing(buffer));

    // Played to its end, it starts again from the beginning, for its whole length.
    ASSERT_EQ(platform_sound_buffer_play(buffer, 0), 0);
    advance(1000.0 / 11025 - TOLERANCE_S);
    EXPECT_TRUE(playing(buffer));
}

TEST_F(SoundDeviceTest, ALoopingBufferPlaysOnAndReleaseSilencesIt) {
    PlatformSoundBuffer* buffer = buffer_with(sound_test::callout_format(), sound_test::ramp_8bit(1103));  // 0.1 s
    ASSERT_EQ(platform_sound_buffer_play(buffer, PLATFORM_SOUND_PLAY_LOOPING), 0);
    advance(0.35);
    EXPECT_TRUE(playing(buffer));
    // In the fourth round, 191 frames in, as in the first.
    const auto samples = device_.output_samples();
    const std::size_t period = 2 * 1103;
    EXPECT_NEAR(samples[3 * period + 382], (191 - 128) / 128.0 * 32767, 1.0);
    EXPECT_NEAR(samples[3 * period + 382], samples[382], 1.0);
    release(buffer);
    advance(0.1);
    EXPECT_EQ(output_at(0.4), 0.0);
}

TEST_F(SoundDeviceTest, EveryStartIsLoggedWithItsTimeAndResource) {
    const PlatformWaveFormat format = sound_test::callout_format();
    const std::vector<unsigned char> data_60 = sound_test::level_8bit(500, 100);
    const std::vector<unsigned char> data_70 = sound_test::ramp_8bit(500);
    const std::vector<unsigned char> wave_60 = sound_test::wave_file(format, data_60, 92);
    const std::vector<unsigned char> wave_70 = sound_test::wave_file(format, data_70, 92);
    const RESOURCE_ENTRY entries[] = {
        {"WAVE", 60, wave_60.data(), static_cast<std::uint32_t>(wave_60.size())},
        {"WAVE", 70, wave_70.data(), static_cast<std::uint32_t>(wave_70.size())},
    };
    const RESOURCE_DIRECTORY directory{RESOURCE_DIRECTORY_MAGIC, 2, entries};
    void* module = platform_register_module(&directory);
    device_.add_module_sounds(module);

    PlatformSoundBuffer* sound_70 = buffer_with(format, data_70);
    PlatformSoundBuffer* sound_60 = buffer_with(format, data_60);
    PlatformSoundBuffer* unknown = buffer_with(format, sound_test::level_8bit(500, 101));
    advance(1.25);
    ASSERT_EQ(platform_sound_buffer_play(sound_70, 0), 0);
    ASSERT_EQ(platform_sound_buffer_play(sound_70, 0), 0);  // plays already: no start
    advance(0.5);
    ASSERT_EQ(platform_sound_buffer_play(sound_60, 0), 0);
    ASSERT_EQ(platform_sound_buffer_play(unknown, 0), 0);
    EXPECT_EQ(device_.take_starts(), (std::vector<SoundStart>{{1.25, 70}, {1.75, 60}, {1.75, 0}}));
    EXPECT_TRUE(device_.take_starts().empty());

    advance(0.5);
    ASSERT_EQ(platform_sound_buffer_play(sound_70, 0), 0);
    EXPECT_EQ(device_.take_starts(), (std::vector<SoundStart>{{2.25, 70}}));
    platform_unregister_module(module);
}

TEST_F(SoundDeviceTest, TheWholeRunIsWrittenAsOneWavFile) {
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "sound_device_run.wav";
    panelhost::WavFileWriter wav(path, device_.output_rate_hz());
    PlatformSoundBuffer* buffer = buffer_with(sound_test::callout_format(), sound_test::level_8bit(1103, 192));
    advance(0.5);
    device_.stream_output_to(wav);
    ASSERT_EQ(platform_sound_buffer_play(buffer, 0), 0);
    advance(0.25);
    device_.stream_output_to(wav);
    advance(0.25);
    device_.stream_output_to(wav);
    wav.finish();
    EXPECT_EQ(wav.sample_count(), 22050u);
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> written{std::istreambuf_iterator<char>(file), {}};
    ASSERT_EQ(written.size(), 44u + 2 * 22050);
    const auto sample_at = [&](std::size_t index) {
        return static_cast<std::int16_t>(written[44 + 2 * index] | written[45 + 2 * index] << 8);
    };
    EXPECT_EQ(sample_at(0), 0);
    EXPECT_EQ(sample_at(11025 + 100), 16384);  // 0.5 of full scale
    EXPECT_EQ(sample_at(22049), 0);
    std::filesystem::remove(path);
}

// Streamed as it goes, an hour of sound is held no longer than one update of it, a
// looping sound playing through the hour as much as silence.
TEST_F(SoundDeviceTest, StreamingKeepsOneStepOfAnHourInMemory) {
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "sound_device_hour.wav";
    panelhost::WavFileWriter wav(path, device_.output_rate_hz());
    PlatformSoundBuffer* buffer = buffer_with(sound_test::callout_format(), sound_test::level_8bit(1103, 192));
    constexpr int UPDATES = 3600 * 18;
    std::size_t most_held = 0;
    for (int update = 1; update <= UPDATES; ++update) {
        if (update == UPDATES / 2) {
            ASSERT_EQ(platform_sound_buffer_play(buffer, PLATFORM_SOUND_PLAY_LOOPING), 0);
        }
        device_.advance_to(update / 18.0);
        most_held = std::max(most_held, device_.held_sample_count());
        device_.stream_output_to(wav);
    }
    wav.finish();
    EXPECT_EQ(wav.sample_count(), 3600u * device_.output_rate_hz());
    EXPECT_EQ(std::filesystem::file_size(path), 44u + 2 * wav.sample_count());
    EXPECT_LE(most_held, device_.output_rate_hz() / 18 + 1);
    EXPECT_EQ(device_.held_sample_count(), 0u);
    std::filesystem::remove(path);
}

// The platform calls check their handles, but a device that took a stray id on trust
// would write into another buffer or freed memory in a release build.
TEST(SoundDeviceIds, AnUnknownOrReleasedBufferIsNeitherFoundNorChanged) {
    panelhost::SoundDevice device;
    const auto kept = device.create_buffer(sound_test::callout_format(), 1000);
    const auto released = device.create_buffer(sound_test::callout_format(), 1000);
    device.release_buffer(released);
    for (const auto stray : {PlatformSoundDevice::BufferId{0}, released, kept + 100}) {
        SCOPED_TRACE(stray);
        EXPECT_TRUE(device.buffer_bytes(stray).empty());
        device.buffer_written(stray);
        device.set_position(stray, 10);
        device.set_volume(stray, -1000);
        device.play(stray, true);
        EXPECT_FALSE(device.is_playing(stray));
        device.release_buffer(stray);
    }
    EXPECT_TRUE(device.take_starts().empty()) << "nothing started";
    EXPECT_EQ(device.buffer_bytes(kept).size(), 1000u) << "the buffer it made is untouched";
    EXPECT_FALSE(device.is_playing(kept));
    device.play(kept, false);
    EXPECT_TRUE(device.is_playing(kept));
}

}  // namespace
