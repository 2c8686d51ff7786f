/*
 * Checks how a sound buffer's bytes are traced back to the WAVE resource they were loaded from,
 * and how the data chunk is cut out of such a resource. The index is filled from registered
 * modules and then asked for an id by content, with 0 for no match. The module handles it relies
 * on are tested for reuse after unloading, and the chunk reader for files shorter than they claim
 * to be.
 */
#include "host/sound/wave_resources.h"

#include <gtest/gtest.h>

#include "platform/portable/host_setup.h"
#include "tests/host/sound/sound_fixtures.h"

namespace {

TEST(WaveResources, ABufferIsKnownByTheDataChunkItHoldsExactly) {
    const PlatformWaveFormat format = sound_test::callout_format();
    const std::vector<unsigned char> low = sound_test::level_8bit(300, 100);
    const std::vector<unsigned char> ramp = sound_test::ramp_8bit(301);
    const std::vector<unsigned char> sound_60 = sound_test::wave_file(format, low, 92);
    const std::vector<unsigned char> sound_70 = sound_test::wave_file(format, ramp, 92);
    // Only the first four letters of a WAVE file, with no sizes or chunks after them. Adding the
    // module has to get past this entry without harm to the others.
    const std::vector<unsigned char> not_a_wave = {'R', 'I', 'F', 'F'};
    // This has the same id as the first sound but another type, so a lookup that ignored the type
    // would show up in the last check.
    const unsigned char bitmap[] = {'B', 'M'};
    const RESOURCE_ENTRY entries[] = {
        {"BITMAP", 60, bitmap, 2},
        {"WAVE", 60, sound_60.data(), static_cast<std::uint32_t>(sound_60.size())},
        {"WAVE", 70, sound_70.data(), static_cast<std::uint32_t>(sound_70.size())},
        {"WAVE", 80, not_a_wave.data(), static_cast<std::uint32_t>(not_a_wave.size())},
    };
    const RESOURCE_DIRECTORY directory{RESOURCE_DIRECTORY_MAGIC, 4, entries};
    void* module = platform_register_module(&directory);

    panelhost::WaveResourceIndex index;
    index.add_module(module);
    // Adding the same module a second time must not change the answers.
    index.add_module(module);
    platform_unregister_module(module);  // the index keeps copies

    EXPECT_EQ(index.resource_id_of(low), 60u);
    EXPECT_EQ(index.resource_id_of(ramp), 70u);
    // One sample fewer and one changed bit are both unknown: a match needs the same length and the
    // same bytes throughout, not just a common beginning.
    const std::vector<unsigned char> ramp_cut(ramp.begin(), ramp.end() - 1);
    std::vector<unsigned char> ramp_changed = ramp;
    ramp_changed[150] ^= 1;
    EXPECT_EQ(index.resource_id_of(ramp_cut), 0u);
    EXPECT_EQ(index.resource_id_of(ramp_changed), 0u);
    EXPECT_EQ(index.resource_id_of(bitmap), 0u);
}

// A host that loads and unloads modules keeps no entry for an unloaded one; a handle
// given again finds the new module's resources, never the old one's.
TEST(WaveResources, AnUnloadedModulesHandleIsGivenAgainToTheNextModule) {
    const std::vector<unsigned char> first_wave = sound_test::wave_file(sound_test::callout_format(), sound_test::ramp_8bit(5), 92);
    const RESOURCE_ENTRY first_entries[] = {{"WAVE", 1, first_wave.data(), static_cast<std::uint32_t>(first_wave.size())}};
    const RESOURCE_ENTRY second_entries[] = {{"WAVE", 2, first_wave.data(), static_cast<std::uint32_t>(first_wave.size())}};
    const RESOURCE_DIRECTORY first{RESOURCE_DIRECTORY_MAGIC, 1, first_entries};
    const RESOURCE_DIRECTORY second{RESOURCE_DIRECTORY_MAGIC, 1, second_entries};

    void* first_handle = platform_register_module(&first);
    platform_unregister_module(first_handle);
    void* second_handle = platform_register_module(&second);
    // The freed handle is given out again, so a lookup that still held the first module's entries
    // would find id 1 here.
    EXPECT_EQ(second_handle, first_handle);
    PlatformResource found{};
    EXPECT_FALSE(platform_find_resource(second_handle, "WAVE", 1, &found));
    EXPECT_TRUE(platform_find_resource(second_handle, "WAVE", 2, &found));

    // The second module still holds the old handle, so the first one gets a different handle this
    // time. Registering a directory that is already registered returns the handle it has.
    void* first_again = platform_register_module(&first);
    EXPECT_NE(first_again, second_handle);
    EXPECT_EQ(platform_register_module(&second), second_handle);
    platform_unregister_module(first_again);
    platform_unregister_module(second_handle);
}

TEST(WaveResources, DataChunkIsReadUpToWhatTheFileHolds) {
    const std::vector<unsigned char> samples = sound_test::ramp_8bit(21);
    const std::vector<unsigned char> wave = sound_test::wave_file(sound_test::callout_format(), samples, 92);
    EXPECT_EQ(panelhost::wave_data_chunk(wave), samples);
    // Cut inside the data: the chunk still claims 21 bytes.
    const std::vector<unsigned char> cut(wave.begin(), wave.begin() + 44 + 10);
    EXPECT_EQ(panelhost::wave_data_chunk(cut), std::vector<unsigned char>(samples.begin(), samples.begin() + 10));
    // The first 36 bytes are the RIFF header of 12 and the format chunk of 24, so the cut falls
    // just before the data chunk's header.
    EXPECT_TRUE(panelhost::wave_data_chunk(std::vector<unsigned char>(wave.begin(), wave.begin() + 36)).empty());
}

// 44 bytes whose data chunk claims 0x7FFFFFF0: what is kept comes from the resource alone.
TEST(WaveResources, ADataChunkClaimingGigabytesTakesOnlyWhatTheResourceHolds) {
    std::vector<unsigned char> wave = sound_test::wave_file(sound_test::callout_format(), {});
    ASSERT_EQ(wave.size(), 44u);
    // Bytes 40 to 43 are the data chunk's size, lowest byte first, which makes 0x7FFFFFF0.
    wave[40] = 0xF0, wave[41] = 0xFF, wave[42] = 0xFF, wave[43] = 0x7F;
    const std::vector<unsigned char> data = panelhost::wave_data_chunk(wave);
    EXPECT_TRUE(data.empty());
    // An empty result alone would not show a huge reservation made from the claimed size; the
    // capacity does.
    EXPECT_LE(data.capacity(), wave.size());
}

}  // namespace
