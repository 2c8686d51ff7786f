// The sound output calls as module code makes them, on the host's sound device.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/platform.h"
#include "platform/portable/host_setup.h"
#include "tests/host/sound/device_fixture.h"
#include "tests/host/sound/sound_fixtures.h"

namespace {

using sound_test::DeviceTest;

// The description keeps the address of the format, not a copy, so the format passed in has to
// outlive every use of the description. Volume control is the default flag; a caller that passes
// its own flags replaces it rather than adding to it.
PlatformSoundBufferDescription description_of(const PlatformWaveFormat& format, std::uint32_t bytes,
                                              std::uint32_t flags = PLATFORM_SOUND_CONTROL_VOLUME) {
    return {.size = PLATFORM_SOUND_BUFFER_DESCRIPTION_SIZE,
            .flags = flags,
            .buffer_bytes = bytes,
            .reserved = 0,
            .format = &format,
            .algorithm_3d = {}};
}

TEST(SoundOutput, CannotBeCreatedWithoutADevice) {
    // The pointer starts out as its own address, so it is known not to be null. The last check
    // then proves that a failed create writes null, instead of leaving alone a pointer that was
    // null already.
    PlatformSoundOutput* output = reinterpret_cast<PlatformSoundOutput*>(&output);
    EXPECT_NE(platform_sound_create(&output), 0);
    EXPECT_EQ(output, nullptr);
}

TEST(SoundOutput, IsMadeOnTheDeviceInstalledBeforeOneThatHasEnded) {
    // The inner braces end the second device before the output is made. Create must then go back
    // to the first device, which is still alive; a record of only the newest device would leave it
    // with none.
    const panelhost::SoundDevice lasting(44100);
    { const panelhost::SoundDevice passing(44100); }
    PlatformSoundOutput* output = nullptr;
    ASSERT_EQ(platform_sound_create(&output), 0);
    platform_sound_release_output(output);
}

using SoundOutputTest = DeviceTest;

TEST_F(SoundOutputTest, CooperativeLevelNeedsOneOfTheHostsWindows) {
    // The address of a plain int is not null, yet no window was registered with it. The second
    // call below therefore fails for being unknown, where the first fails for being null.
    int unregistered_window = 0;
    EXPECT_NE(platform_sound_set_cooperative_level(output_, nullptr, PLATFORM_SOUND_LEVEL_NORMAL), 0);
    EXPECT_NE(platform_sound_set_cooperative_level(output_, &unregistered_window, PLATFORM_SOUND_LEVEL_NORMAL), 0);
    EXPECT_EQ(platform_sound_set_cooperative_level(output_, &window_, PLATFORM_SOUND_LEVEL_NORMAL), 0);

    // Registering null under the class takes the window away. The next call has the same arguments
    // as the one that has just passed, so only the registration can account for the different
    // result.
    platform_register_window(sound_test::TEST_WINDOW_CLASS, nullptr);
    EXPECT_NE(platform_sound_set_cooperative_level(output_, &window_, PLATFORM_SOUND_LEVEL_NORMAL), 0);
}

// Each refused format below starts from an accepted kind and has one field changed, so a refusal
// points to the one rule that the row names. The rows on size keep a good format and change only
// the byte count or the description's size.
TEST_F(SoundOutputTest, BufferDescriptionsAreCheckedAsTheSystemChecksThem) {
    struct Case {
        std::string what;
        PlatformWaveFormat format;
        std::uint32_t bytes;
        std::uint32_t description_size;
        bool accepted;
    };
    PlatformWaveFormat not_pcm = sound_test::callout_format();
    not_pcm.format_tag = 2;
    PlatformWaveFormat twelve_bits = sound_test::pcm_format(1, 11025, 16);
    twelve_bits.bits_per_sample = 12;
    // Two channels of two bytes make a block of 4, so a block align of 2 contradicts the other
    // fields.
    PlatformWaveFormat wrong_block = sound_test::pcm_format(2, 22050, 16);
    wrong_block.block_align = 2;
    // Reading the whole format struct over a 16-byte chunk runs two bytes into the next chunk,
    // whose id is "data". Its first two letters land in extra_size, low byte first, as 0x6164. The
    // row expects that value to be ignored for PCM.
    PlatformWaveFormat over_read = sound_test::callout_format();
    over_read.extra_size = 'd' | 'a' << 8;
    const Case cases[] = {
        {"callout format", sound_test::callout_format(), 11322, 36, true},
        {"18-byte read over a 16-byte chunk", over_read, 11322, 36, true},
        {"16-bit stereo", sound_test::pcm_format(2, 44100, 16), 4000, 36, true},
        {"short description form", sound_test::callout_format(), 100, 20, false},
        {"not PCM", not_pcm, 100, 36, false},
        {"12-bit", twelve_bits, 100, 36, false},
        {"block align not channels times sample bytes", wrong_block, 100, 36, false},
        {"part of a block", sound_test::pcm_format(1, 11025, 16), 101, 36, false},
        {"fewer than 4 bytes", sound_test::callout_format(), 3, 36, false},
    };
    for (const Case& c : cases) {
        PlatformSoundBufferDescription description = description_of(c.format, c.bytes);
        description.size = c.description_size;
        PlatformSoundBuffer* buffer = nullptr;
        // Result and pointer are checked apart: a refusal has to leave the buffer null as well as
        // return an error.
        EXPECT_EQ(platform_sound_create_buffer(output_, &description, &buffer) == 0, c.accepted) << c.what;
        EXPECT_EQ(buffer != nullptr, c.accepted) << c.what;
        platform_sound_buffer_release(buffer);
    }
    // The temporary format is gone at the end of this statement, which leaves its address in the
    // description. The next line replaces that address with null before anything reads it.
    PlatformSoundBufferDescription no_format = description_of(sound_test::callout_format(), 100);
    no_format.format = nullptr;
    PlatformSoundBuffer* buffer = nullptr;
    EXPECT_NE(platform_sound_create_buffer(output_, &no_format, &buffer), 0);
}

TEST_F(SoundOutputTest, LockGivesASecondPartOnlyWhenTheRangeRunsPastTheEnd) {
    struct Case {
        std::uint32_t offset;
        std::uint32_t bytes;
        std::uint32_t part_1_from;  // offset into the buffer
        std::uint32_t part_1_bytes;
        std::uint32_t part_2_bytes;  // from the buffer's start
    };
    const Case cases[] = {
        {0, 100, 0, 100, 0},   // the whole buffer
        {10, 50, 10, 50, 0},   // inside
        {60, 40, 60, 40, 0},   // up to the end exactly
        {80, 50, 80, 20, 30},  // past the end
    };
    const PlatformWaveFormat format = sound_test::callout_format();
    const PlatformSoundBufferDescription description = description_of(format, 100);
    PlatformSoundBuffer* buffer = nullptr;
    ASSERT_EQ(platform_sound_create_buffer(output_, &description, &buffer), 0);
    // The first lock takes the whole buffer to learn where it starts, since the parts below are
    // checked as addresses relative to that start. It also shows that the second part's pointers
    // may be null when the range does not wrap.
    void* start = nullptr;
    std::uint32_t whole = 0;
    ASSERT_EQ(platform_sound_buffer_lock(buffer, 0, 100, &start, &whole, nullptr, nullptr), 0);
    ASSERT_EQ(platform_sound_buffer_unlock(buffer, start, whole, nullptr, 0), 0);
    for (const Case& c : cases) {
        void* part_1 = nullptr;
        // Both second-part values start out wrong on purpose, a non-null pointer and a length of
        // 1. The rows that do not wrap then prove that lock clears them.
        void* part_2 = &part_1;
        std::uint32_t part_1_bytes = 0;
        std::uint32_t part_2_bytes = 1;
        ASSERT_EQ(platform_sound_buffer_lock(buffer, c.offset, c.bytes, &part_1, &part_1_bytes, &part_2, &part_2_bytes),
                  0)
            << c.offset << "+" << c.bytes;
        EXPECT_EQ(part_1, static_cast<unsigned char*>(start) + c.part_1_from);
        EXPECT_EQ(part_1_bytes, c.part_1_bytes);
        // For 50 bytes from offset 80 of 100, the first part is the 20 bytes up to the end, and
        // the second is the remaining 30 from the buffer's start.
        EXPECT_EQ(part_2, c.part_2_bytes == 0 ? nullptr : start);
        EXPECT_EQ(part_2_bytes, c.part_2_bytes);
        EXPECT_EQ(platform_sound_buffer_unlock(buffer, part_1, part_1_bytes, part_2, part_2_bytes), 0);
    }
    void* part_1 = nullptr;
    std::uint32_t part_1_bytes = 0;
    // Three refusals: an offset equal to the size, a length one byte over the size, and a range
    // that wraps while the caller gives nowhere to put the second part.
    EXPECT_NE(platform_sound_buffer_lock(buffer, 100, 1, &part_1, &part_1_bytes, nullptr, nullptr), 0);
    EXPECT_NE(platform_sound_buffer_lock(buffer, 0, 101, &part_1, &part_1_bytes, nullptr, nullptr), 0);
    EXPECT_NE(platform_sound_buffer_lock(buffer, 80, 50, &part_1, &part_1_bytes, nullptr, nullptr), 0);
    unsigned char elsewhere[4] = {};
    // Unlock checks what it is handed: first an address outside the buffer, then the right start
    // with a length beyond the end.
    EXPECT_NE(platform_sound_buffer_unlock(buffer, elsewhere, 4, nullptr, 0), 0);
    EXPECT_NE(platform_sound_buffer_unlock(buffer, start, 101, nullptr, 0), 0);
    platform_sound_buffer_release(buffer);
}

TEST_F(SoundOutputTest, VolumeNeedsItsControlAndARangeUpToTheRecordedLevel) {
    const PlatformWaveFormat format = sound_test::callout_format();
    const PlatformSoundBufferDescription with_control = description_of(format, 100);
    // These flags take the place of the default, so this buffer lacks volume control and must
    // refuse a level that the other one accepts.
    const PlatformSoundBufferDescription without_control = description_of(format, 100, PLATFORM_SOUND_GLOBAL_FOCUS);
    PlatformSoundBuffer* controlled = nullptr;
    PlatformSoundBuffer* uncontrolled = nullptr;
    ASSERT_EQ(platform_sound_create_buffer(output_, &with_control, &controlled), 0);
    ASSERT_EQ(platform_sound_create_buffer(output_, &without_control, &uncontrolled), 0);

    EXPECT_EQ(platform_sound_buffer_set_volume(controlled, 0), 0);
    EXPECT_EQ(platform_sound_buffer_set_volume(controlled, -600), 0);
    EXPECT_EQ(platform_sound_buffer_set_volume(controlled, -10000), 0);
    // Both ends of the range are allowed, 0 and -10000, and one step beyond either is refused.
    EXPECT_NE(platform_sound_buffer_set_volume(controlled, 1), 0);
    EXPECT_NE(platform_sound_buffer_set_volume(controlled, -10001), 0);
    EXPECT_NE(platform_sound_buffer_set_volume(uncontrolled, -600), 0);

    // Positions run from 0 to the size less one, so 99 is the last valid one in a buffer of 100
    // bytes.
    EXPECT_EQ(platform_sound_buffer_set_position(controlled, 99), 0);
    EXPECT_NE(platform_sound_buffer_set_position(controlled, 100), 0);
    platform_sound_buffer_release(controlled);
    platform_sound_buffer_release(uncontrolled);
}

// The module's load of one WAVE resource, step for step, over a memory RIFF file.
std::uint32_t load_wave(PlatformSoundOutput* output, std::span<const unsigned char> resource,
                        PlatformSoundBuffer** buffer) {
    PlatformMemoryFile* file = platform_memory_file_open(resource.data(), static_cast<std::uint32_t>(resource.size()));
    if (file == nullptr) return 0;
    PlatformRiffChunk wave{};
    wave.form_type = platform_fourcc("WAVE");
    PlatformRiffChunk chunk{};
    chunk.id = platform_fourcc("fmt ");
    PlatformWaveFormat format{};
    // The order matters: the format read may run past a 16-byte chunk, and the ascend then returns
    // to that chunk's recorded end. Without it the search for the data chunk would start two bytes
    // into its header.
    if (platform_memory_file_descend(file, &wave, nullptr, PLATFORM_RIFF_FIND_RIFF) != 0 ||
        platform_memory_file_descend(file, &chunk, &wave, PLATFORM_RIFF_FIND_CHUNK) != 0 ||
        platform_memory_file_read(file, &format, sizeof format) == -1 ||
        platform_memory_file_ascend(file, &chunk, 0) != 0) {
        return 0;
    }
    chunk.id = platform_fourcc("data");
    if (platform_memory_file_descend(file, &chunk, &wave, PLATFORM_RIFF_FIND_CHUNK) != 0) return 0;
    const std::uint32_t length = chunk.size;
    void* block = platform_sound_block_allocate(length);
    if (block == nullptr || platform_memory_file_read(file, block, static_cast<std::int32_t>(length)) == -1) return 0;
    // The samples are now in a block of their own, so the file is no longer needed when the buffer
    // is filled.
    platform_memory_file_close(file, 0);

    const PlatformSoundBufferDescription description = description_of(format, length);
    if (platform_sound_create_buffer(output, &description, buffer) != 0) return 0;
    void* part_1 = nullptr;
    void* part_2 = nullptr;
    std::uint32_t part_1_bytes = 0;
    std::uint32_t part_2_bytes = 0;
    if (platform_sound_buffer_lock(*buffer, 0, length, &part_1, &part_1_bytes, &part_2, &part_2_bytes) != 0) return 0;
    // One copy of the full length is enough because the lock starts at 0 and is exactly as long as
    // the buffer, which puts all of it in the first part.
    std::memcpy(part_1, block, length);
    if (platform_sound_buffer_unlock(*buffer, part_1, part_1_bytes, part_2, part_2_bytes) != 0 ||
        platform_sound_buffer_set_position(*buffer, 0) != 0) {
        return 0;
    }
    platform_sound_block_free(block);
    return length;
}

TEST_F(SoundOutputTest, AWaveResourceLoadedStepByStepPlaysAsItsResource) {
    const std::vector<unsigned char> samples = sound_test::ramp_8bit(11322);
    const std::vector<unsigned char> resource = sound_test::wave_file(sound_test::callout_format(), samples, 92);
    const RESOURCE_ENTRY entries[] = {{"WAVE", 60, resource.data(), static_cast<std::uint32_t>(resource.size())}};
    const RESOURCE_DIRECTORY directory{RESOURCE_DIRECTORY_MAGIC, 1, entries};
    void* module = platform_register_module(&directory);
    ASSERT_NE(module, nullptr);
    device_.add_module_sounds(module);

    PlatformResource found{};
    ASSERT_TRUE(platform_find_resource(module, "WAVE", 60, &found));
    PlatformSoundBuffer* buffer = nullptr;
    ASSERT_EQ(load_wave(output_, {found.bytes, found.size}, &buffer), 11322u);
    ASSERT_NE(buffer, nullptr);
    ASSERT_EQ(platform_sound_buffer_set_volume(buffer, -600), 0);

    // Time moves on before the play, so that a start recorded at 0.5 cannot be mistaken for one at
    // zero.
    advance(0.5);
    ASSERT_EQ(platform_sound_buffer_play(buffer, 0), 0);
    advance(0.5);
    EXPECT_TRUE(playing(buffer));
    // The start keeps the time of the play call, 0.5, though the clock has since reached 1.0. The
    // loader passes on only format and samples, never the number 60, so the id has to be found
    // from what the buffer holds.
    EXPECT_EQ(device_.take_starts(), (std::vector<panelhost::SoundStart>{{0.5, 60}}));
    platform_sound_buffer_release(buffer);
    platform_unregister_module(module);
}

}  // namespace
