// The sound output over a platform seam that fails where a test says: every failure
// switches the sound off for good, leaves nothing allocated, and keeps the platform
// out of every later call but the creation of an output.
#include "instrument_module/sound/sound_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "instrument_module/sound/host_program_kind.h"
#include "tests/instrument_module/fake_platform.h"

namespace {

// Drives the sound output's create, load, play, volume, status and release calls against the fake
// platform, and judges them by return value, by the global sound_ok flag and by the fake's call
// log and counts of what is still held. The SoundOutput fixture resets the fake, gives it two
// waves and clears the globals; a test then joins an output to the host window and loads into a
// slot. The failure suite arms one platform call, runs the operation that meets it, then disarms
// it to show that the flag alone keeps later calls away. The host window tests stand apart and
// reset the fake themselves.
std::vector<unsigned char> file_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::filesystem::path RESOURCES{RESOURCES_DIR};
constexpr std::uint32_t WAVE_2500_FT = 60;
constexpr std::uint32_t WAVE_FIXTURE = 7;
// SetUp enters no wave under this id, so looking it up has to fail.
constexpr std::uint32_t WAVE_MISSING = 8;

class SoundOutput : public ::testing::Test {
protected:
    void SetUp() override {
        fake_platform.reset();
        fake_platform.waves[WAVE_2500_FT] = file_bytes(RESOURCES / "instrument" / "callout_2500.wav");
        fake_platform.waves[WAVE_FIXTURE] = wave_image(std::vector<unsigned char>(100, 0x80));
        // The flag is a global that failure tests leave at 0, and every load in the next test
        // would then return 0 at once.
        sound_ok = 1;
        sound_device = nullptr;
    }
    // Goes straight to the platform seam, because sound_release does nothing once sound_ok is 0
    // and a failed test's buffers and output would stay held. Buffers go before the output.
    void TearDown() override {
        release(slot);
        release(other_slot);
        if (sound_device != nullptr) platform_sound_release_output(sound_device);
        sound_device = nullptr;
    }
    // Takes the slot by reference so that it ends empty. A pointer the fake does not know as a
    // buffer is dropped without a release.
    static void release(SoundSlot& held) {
        if (held != nullptr && fake_buffer(held) != nullptr) platform_sound_buffer_release(held);
        held = nullptr;
    }

    // An output joined to the host's window, as the radio altimeter makes it.
    void create_output() { ASSERT_EQ(sound_create(find_host_window(), &sound_device), 1); }

    SoundSlot slot = nullptr;
    // Holds a buffer loaded before a failure, to show that the failure empties only the slot it
    // met.
    SoundSlot other_slot = nullptr;
};

// ---------------------------------------------------------------------------------------
// Host program kind and window

struct KindCase {
    // Becomes part of the test's name, so labels must be unique and keep to letters, digits and
    // underscores.
    const char* label;
    const char* program;
    int kind;
    // The one class registered when the search is expected to succeed; kinds 2 and 4 look for one
    // class, kinds 1 and 3 for the other.
    const char* window_class;
};

// The rows fix the order of the rules, with positions counted from zero. A '2' at position 3 wins
// even over a leading 'C' (Cab2x gives 4), a leading 'C' wins over a '2' at position 2 (Cx2y gives
// 2, not 3), and whatever is left is kind 1. A lower-case 'c' does not count, nor does a '2' at
// position 1, so c2 gives 1.
const KindCase kind_cases[] = {
    {"two_at_position_3", "abc2", 4, "MSCFSMAIN"},
    {"two_at_position_3_over_a_leading_C", "Cab2x", 4, "MSCFSMAIN"},
    {"leading_C", "Cx2y", 2, "MSCFSMAIN"},
    {"one_letter_C", "C", 2, "MSCFSMAIN"},
    {"two_at_position_2", "ab2", 3, "FS98MAIN"},
    {"two_at_position_2_longer", "xy2z", 3, "FS98MAIN"},
    {"other_name", "panelhost", 1, "FS98MAIN"},
    {"two_letters", "ab", 1, "FS98MAIN"},
    {"empty_name", "", 1, "FS98MAIN"},
    {"case_counts", "c2", 1, "FS98MAIN"},
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.label; }

class HostProgramKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(HostProgramKind, FromTheProgramNameAndTheWindowClassItSearches) {
    fake_platform.reset();
    // With no class registered the first search must miss, so the later hit can come only from the
    // class the row names.
    fake_platform.window_classes.clear();
    fake_platform.program_name = GetParam().program;
    EXPECT_EQ(host_program_kind(), GetParam().kind);
    EXPECT_EQ(find_host_window(), nullptr) << "no window of that class is registered";
    fake_platform.window_classes = {GetParam().window_class};
    EXPECT_NE(find_host_window(), nullptr);
    // The missed search is in the log too, so the last entry is the one to compare.
    EXPECT_EQ(fake_platform.window_searches.back(), GetParam().window_class);
    EXPECT_EQ(host_program_kind_of(GetParam().program), GetParam().kind) << "the rule the host names its window by";
}

INSTANTIATE_TEST_SUITE_P(Names, HostProgramKind, ::testing::ValuesIn(kind_cases),
                         [](const auto& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------------------------------
// Loading, playing, releasing

TEST_F(SoundOutput, LoadingTheTwentyFiveHundredCalloutGivesItsDataLength) {
    create_output();
    // A load returns the data chunk's length in bytes, not a plain 1, so callers test it against
    // 0.
    ASSERT_EQ(sound_load_wave(&sound_device, &slot, WAVE_2500_FT, FAKE_MODULE), 11322);
    const FakeBuffer* buffer = fake_buffer(slot);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->bytes.size(), 11322u);
    // A fresh FakeBuffer starts at 0xFFFFFFFF, so 0 shows that the load itself set the position.
    EXPECT_EQ(buffer->position, 0u);
    // The samples are the data chunk's, which follows the 44 bytes of RIFF, format and
    // data headers.
    const std::vector<unsigned char>& image = fake_platform.waves[WAVE_2500_FT];
    // The 44 bytes are 12 for RIFF, length and WAVE, 24 for the format chunk with its 8-byte
    // header, and 8 for the data chunk's header.
    EXPECT_TRUE(std::equal(buffer->bytes.begin(), buffer->bytes.end(), image.begin() + 44));
    EXPECT_EQ(sound_ok, 1);
    EXPECT_EQ(fake_platform.blocks_held, 0) << "the temporary block is given back";
    EXPECT_EQ(fake_platform.resources_held, 0);
    EXPECT_EQ(fake_platform.files_open, 0);
}

TEST_F(SoundOutput, ALengthFieldClaimingMoreThanTheResourceStillLoads) {
    const std::vector<unsigned char>& image = fake_platform.waves[WAVE_2500_FT];
    // RIFF lengths are little-endian, lowest byte first, and this one sits at offset 4 behind the
    // RIFF tag.
    const std::uint32_t riff_length = image[4] | image[5] << 8 | image[6] << 16 | image[7] << 24;
    // A length that matched the file would be its size less 8, so this one claims 92 bytes too
    // many. The load must tolerate that in the outer chunk, though not in the data chunk.
    ASSERT_EQ(riff_length, image.size() + 84) << "the committed callouts are made so";
    create_output();
    EXPECT_EQ(sound_load_wave(&sound_device, &slot, WAVE_2500_FT, FAKE_MODULE), 11322);
}

TEST_F(SoundOutput, LoadingWithAVolumeSetsIt) {
    create_output();
    // Unlike sound_load_wave this returns 1 on success, not a length. The volume is in hundredths
    // of a decibel, so -500 is 5 dB down.
    EXPECT_EQ(sound_load_with_volume(&slot, WAVE_FIXTURE, -500, FAKE_MODULE), 1);
    EXPECT_EQ(fake_buffer(slot)->volume_millibels, -500);
}

TEST_F(SoundOutput, ASecondLoadIntoAFilledSlotReplacesItsBufferAndLetsTheOldOneGo) {
    create_output();
    ASSERT_NE(sound_load_wave(&sound_device, &slot, WAVE_FIXTURE, FAKE_MODULE), 0);
    fake_platform.calls.clear();
    ASSERT_NE(sound_load_wave(&sound_device, &slot, WAVE_FIXTURE, FAKE_MODULE), 0);
    // The log was cleared after the first load, so its front is the second load's first step: the
    // old buffer goes before the new wave is even looked up.
    EXPECT_EQ(fake_platform.calls.front(), "release_buffer");
    EXPECT_NE(fake_buffer(slot), nullptr);
    EXPECT_EQ(fake_platform.buffers.size(), 1u);
}

TEST_F(SoundOutput, PlayingStartsTheBufferAndItsStatusSaysSo) {
    create_output();
    ASSERT_NE(sound_load_wave(&sound_device, &slot, WAVE_FIXTURE, FAKE_MODULE), 0);
    EXPECT_EQ(sound_is_playing(&slot), 0);
    EXPECT_EQ(sound_play(&slot, 0), 1);
    EXPECT_EQ(sound_is_playing(&slot), 1);
}

// An empty slot is a normal state, not a failure: the calls answer 0 before reaching the platform
// and sound_ok stays 1. No output exists here either.
TEST_F(SoundOutput, CallsOnAnEmptySlotReturnZeroAndLeaveTheSoundOn) {
    EXPECT_EQ(sound_is_playing(&slot), 0);
    EXPECT_EQ(sound_play(&slot, 0), 0);
    EXPECT_EQ(sound_set_volume(&slot, -500), 0);
    EXPECT_EQ(sound_ok, 1);
    EXPECT_TRUE(fake_platform.calls.empty());
}

TEST_F(SoundOutput, ReleaseEmptiesTheSlotsBuffersBeforeTheOutput) {
    create_output();
    ASSERT_NE(sound_load_wave(&sound_device, &slot, WAVE_FIXTURE, FAKE_MODULE), 0);
    fake_platform.calls.clear();
    sound_release(&slot);
    sound_release(&sound_device);
    EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(sound_device, nullptr);
    // The same sound_release serves a slot and the output; the log must show the matching release
    // for each, in the order asked for.
    EXPECT_EQ(fake_platform.calls, (std::vector<std::string>{"release_buffer", "release_output"}));
}

TEST_F(SoundOutput, AnIdWithoutAWaveResourceSwitchesTheSoundOff) {
    create_output();
    EXPECT_EQ(sound_load_wave(&sound_device, &slot, WAVE_MISSING, FAKE_MODULE), 0);
    EXPECT_EQ(sound_ok, 0);
}

TEST_F(SoundOutput, ADataChunkClaimingMoreThanTheResourceFailsWithoutAskingForTheMemory) {
    // Only 100 bytes are there while the header claims 2147483632. The claim has to be checked
    // against the resource before any block is asked for, hence the empty request list below.
    fake_platform.waves[WAVE_FIXTURE] = wave_image(std::vector<unsigned char>(100, 0x80), 0x7FFFFFF0);
    create_output();
    EXPECT_EQ(sound_load_wave(&sound_device, &slot, WAVE_FIXTURE, FAKE_MODULE), 0);
    EXPECT_EQ(sound_ok, 0);
    EXPECT_TRUE(fake_platform.block_requests.empty());
    EXPECT_EQ(fake_platform.files_open, 0);
    EXPECT_EQ(fake_platform.resources_held, 0);
}

TEST_F(SoundOutput, WithoutAHostWindowTheOutputFailsAndLaterLoadsReturnAtOnce) {
    fake_platform.window_classes.clear();
    // Without a registered class find_host_window gives null, and the create fails on joining,
    // after the output itself was made.
    EXPECT_EQ(sound_create(find_host_window(), &sound_device), 0);
    EXPECT_EQ(sound_ok, 0);
    EXPECT_EQ(sound_device, nullptr);
    EXPECT_EQ(fake_platform.outputs_held, 0) << "the output that could not join the window is let go of";
    fake_platform.calls.clear();
    EXPECT_EQ(sound_load_with_volume(&slot, WAVE_FIXTURE, -500, FAKE_MODULE), 0);
    EXPECT_TRUE(fake_platform.calls.empty());
}

// sound_create does not look at sound_ok first, and its success does not turn the flag back on.
TEST_F(SoundOutput, CreatingAnOutputRunsAlsoWithTheSoundOffAndLeavesItOff) {
    sound_ok = 0;
    EXPECT_EQ(sound_create(find_host_window(), &sound_device), 1);
    EXPECT_EQ(sound_ok, 0);
}

// ---------------------------------------------------------------------------------------
// Every failure point

struct FailureCase {
    PlatformCall call;
    // The operation that meets the failure, on an output and, where it needs one, a
    // slot holding a buffer.
    std::function<std::int32_t(SoundSlot&)> operation;
    // True for volume, play and status: on an empty slot they return 0 before reaching the
    // platform, so the armed failure would never be met.
    bool needs_filled_slot;
};

std::int32_t load(SoundSlot& slot) { return sound_load_wave(&sound_device, &slot, WAVE_FIXTURE, FAKE_MODULE); }
// Ignores the slot; the parameter is there only to fit FailureCase::operation.
std::int32_t create(SoundSlot&) { return sound_create(find_host_window(), &sound_device); }

// Each PlatformCall value has one row, so a value added to the enum needs a row here to be
// covered.
const FailureCase failure_cases[] = {
    {PlatformCall::sound_create, create, false},
    {PlatformCall::set_cooperative_level, create, false},
    {PlatformCall::find_resource, load, false},
    {PlatformCall::memory_file_open, load, false},
    {PlatformCall::descend_riff, load, false},
    {PlatformCall::descend_format, load, false},
    {PlatformCall::read_format, load, false},
    {PlatformCall::ascend_format, load, false},
    {PlatformCall::descend_data, load, false},
    {PlatformCall::block_allocate, load, false},
    {PlatformCall::read_data, load, false},
    {PlatformCall::create_buffer, load, false},
    {PlatformCall::lock, load, false},
    {PlatformCall::unlock, load, false},
    {PlatformCall::set_position, load, false},
    {PlatformCall::set_volume, [](SoundSlot& slot) { return sound_set_volume(&slot, -500); }, true},
    {PlatformCall::play, [](SoundSlot& slot) { return sound_play(&slot, 0); }, true},
    {PlatformCall::status, [](SoundSlot& slot) { return sound_is_playing(&slot); }, true},
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << platform_call_name(c.call); }

// SoundOutput is a plain fixture, so the parameter has to come in through WithParamInterface for
// TEST_P to work.
class SoundFailure : public SoundOutput, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SoundFailure, SwitchesTheSoundOffForGoodAndLeavesNothingBehind) {
    const FailureCase& c = GetParam();
    if (c.call != PlatformCall::sound_create && c.call != PlatformCall::set_cooperative_level) create_output();
    if (c.needs_filled_slot) {
        ASSERT_NE(load(slot), 0);
    }
    // In the two creation cases this load runs with sound_device still null and must succeed all
    // the same.
    ASSERT_NE(load(other_slot), 0) << "a buffer loaded before the failure";
    // Armed only after the preparing loads, which would otherwise meet the failure themselves.
    fake_platform.failing = c.call;
    fake_platform.calls.clear();

    EXPECT_EQ(c.operation(slot), 0);
    // Needed beside the return value: for status, 0 is also the ordinary answer for a buffer that
    // is not playing.
    EXPECT_EQ(sound_ok, 0);
    EXPECT_NE(std::find(fake_platform.calls.begin(), fake_platform.calls.end(), platform_call_name(c.call)),
              fake_platform.calls.end())
        << "the failing call was reached";
    // Where the slot was filled beforehand, the failed call must have released its buffer, which
    // the count of one below confirms.
    EXPECT_EQ(slot, nullptr) << "the slot the failure met is empty";
    EXPECT_EQ(fake_platform.buffers.size(), 1u) << "only the buffer loaded before is left";
    EXPECT_EQ(fake_platform.blocks_held, 0);
    EXPECT_EQ(fake_platform.files_open, 0);
    EXPECT_EQ(fake_platform.resources_held, 0);

    // From now on nothing reaches the platform, and releasing releases nothing.
    fake_platform.failing.reset();
    fake_platform.calls.clear();
    // The failure is disarmed by now, so these calls return 0 because of sound_ok alone.
    EXPECT_EQ(load(slot), 0);
    EXPECT_EQ(sound_load_with_volume(&slot, WAVE_FIXTURE, -500, FAKE_MODULE), 0);
    // Uses the filled slot, so the 0 cannot come from the empty-slot check.
    EXPECT_EQ(sound_set_volume(&other_slot, -500), 0);
    EXPECT_EQ(sound_play(&other_slot, 0), 0);
    EXPECT_EQ(sound_is_playing(&other_slot), 0);
    sound_release(&other_slot);
    sound_release(&sound_device);
    EXPECT_TRUE(fake_platform.calls.empty());
    // The buffer is still live in the fake at this point; TearDown gives it back.
    EXPECT_NE(other_slot, nullptr) << "a filled slot stays filled";
    EXPECT_EQ(sound_ok, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryPoint, SoundFailure, ::testing::ValuesIn(failure_cases),
                         [](const auto& info) { return std::string(platform_call_name(info.param.call)); });

}  // namespace
