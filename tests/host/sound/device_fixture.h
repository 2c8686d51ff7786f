// A sound device installed, a host window registered and an output made over them, as
// a module finds them after its sound set-up.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <span>

#include "host/sound/sound_device.h"
#include "platform/platform.h"
#include "platform/portable/host_setup.h"

namespace sound_test {

inline constexpr char TEST_WINDOW_CLASS[] = "SOUNDTESTMAIN";

class DeviceTest : public ::testing::Test {
protected:
    DeviceTest() {
        platform_register_window(TEST_WINDOW_CLASS, &window_);
        EXPECT_EQ(platform_sound_create(&output_), 0);
        EXPECT_EQ(platform_sound_set_cooperative_level(output_, &window_, PLATFORM_SOUND_LEVEL_NORMAL), 0);
    }
    ~DeviceTest() override {
        for (PlatformSoundBuffer* buffer : buffers_) platform_sound_buffer_release(buffer);
        platform_sound_release_output(output_);
        platform_register_window(TEST_WINDOW_CLASS, nullptr);
    }

    // A buffer holding `data`, made as the module makes its own: create, lock the whole
    // buffer, copy, unlock, position 0, then the volume. Released with the fixture.
    PlatformSoundBuffer* buffer_with(const PlatformWaveFormat& format, std::span<const unsigned char> data,
                                     std::int32_t volume_millibels = 0) {
        const PlatformSoundBufferDescription description{
            .size = PLATFORM_SOUND_BUFFER_DESCRIPTION_SIZE,
            .flags = PLATFORM_SOUND_CONTROL_FREQUENCY | PLATFORM_SOUND_CONTROL_PAN | PLATFORM_SOUND_CONTROL_VOLUME |
                     PLATFORM_SOUND_GLOBAL_FOCUS,
            .buffer_bytes = static_cast<std::uint32_t>(data.size()),
            .reserved = 0,
            .format = &format,
            .algorithm_3d = {},
        };
        PlatformSoundBuffer* buffer = nullptr;
        EXPECT_EQ(platform_sound_create_buffer(output_, &description, &buffer), 0);
        if (buffer == nullptr) return nullptr;
        buffers_.push_back(buffer);
        void* part_1 = nullptr;
        void* part_2 = nullptr;
        std::uint32_t part_1_bytes = 0;
        std::uint32_t part_2_bytes = 0;
        EXPECT_EQ(platform_sound_buffer_lock(buffer, 0, description.buffer_bytes, &part_1, &part_1_bytes, &part_2,
                                             &part_2_bytes),
                  0);
        std::memcpy(part_1, data.data(), part_1_bytes);
        EXPECT_EQ(platform_sound_buffer_unlock(buffer, part_1, part_1_bytes, part_2, part_2_bytes), 0);
        EXPECT_EQ(platform_sound_buffer_set_position(buffer, 0), 0);
        EXPECT_EQ(platform_sound_buffer_set_volume(buffer, volume_millibels), 0);
        return buffer;
    }

    // Ends the fixture's use of a buffer early.
    void release(PlatformSoundBuffer* buffer) {
        std::erase(buffers_, buffer);
        platform_sound_buffer_release(buffer);
    }

    static bool playing(PlatformSoundBuffer* buffer) {
        std::uint32_t status = 0;
        EXPECT_EQ(platform_sound_buffer_status(buffer, &status), 0);
        return (status & PLATFORM_SOUND_STATUS_PLAYING) != 0;
    }

    // Moves the device's clock on by `seconds`.
    void advance(double seconds) { device_.advance_to(device_.now_s() + seconds); }

    // The mixed output at a time, as a fraction of full scale.
    double output_at(double time_s) const {
        const auto samples = device_.output_samples();
        const auto index = static_cast<std::size_t>(time_s * device_.output_rate_hz());
        EXPECT_LT(index, samples.size());
        return index < samples.size() ? samples[index] / 32767.0 : 0.0;
    }

    panelhost::SoundDevice device_;
    int window_ = 0;  // stands for the host's main window
    PlatformSoundOutput* output_ = nullptr;
    std::vector<PlatformSoundBuffer*> buffers_;
};

}  // namespace sound_test
