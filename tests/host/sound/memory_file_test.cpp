// RIFF reading over memory, as a module reads its WAVE resources.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

#include "platform/platform.h"
#include "tests/host/sound/sound_fixtures.h"

namespace {

using sound_test::RiffWriter;

// Opens a memory file for one test and closes it again.
class MemoryFile {
public:
    explicit MemoryFile(std::span<const unsigned char> bytes)
        : file_(platform_memory_file_open(bytes.data(), static_cast<std::uint32_t>(bytes.size()))) {}
    ~MemoryFile() { platform_memory_file_close(file_, 0); }
    // A copy would close the same handle a second time, so copying is ruled out.
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    PlatformMemoryFile* get() const { return file_; }

    // Clears `wave`, asks for a RIFF chunk of form "WAVE" and returns the platform's result, 0
    // when it is found. The tests pass the chunk filled in here to find_chunk as the parent, so
    // this has to succeed first.
    std::int32_t find_wave(PlatformRiffChunk& wave) {
        wave = {};
        wave.form_type = platform_fourcc("WAVE");
        return platform_memory_file_descend(file_, &wave, nullptr, PLATFORM_RIFF_FIND_RIFF);
    }
    // The array reference takes a four-letter literal with its terminator; a shorter or longer one
    // does not compile. `parent` limits the search to that chunk, and null sets no such limit. The
    // search goes on from where the file stands, so the tests ascend from one chunk before they
    // look for the next.
    std::int32_t find_chunk(PlatformRiffChunk& chunk, const char (&id)[5], const PlatformRiffChunk* parent) {
        chunk = {};
        chunk.id = platform_fourcc(id);
        return platform_memory_file_descend(file_, &chunk, parent, PLATFORM_RIFF_FIND_CHUNK);
    }

private:
    PlatformMemoryFile* file_;
};

TEST(MemoryFile, FindsFormatAndDataWhenTheRiffLengthClaimsMoreThanIsThere) {
    const std::vector<unsigned char> data = sound_test::ramp_8bit(1001);
    // As the module's sounds are: the length field gives the resource's length plus 84.
    std::vector<unsigned char> riff = sound_test::wave_file(sound_test::callout_format(), data, 92);
    // Taken before the extra bytes go in: 12 for the RIFF header and form, 24 for "fmt " and 8 +
    // 1001 + 1 pad byte for "data" make 1046, so the length field says 1130.
    const std::size_t resource_bytes = riff.size();
    // What lies beyond the resource's memory looks like one more chunk.
    const unsigned char beyond_bytes[] = {'d', 'a', 't', 'a', 2, 0, 0, 0, 1, 2};
    riff.insert(riff.end(), std::begin(beyond_bytes), std::end(beyond_bytes));
    // The file ends at byte 1046 while the vector goes on. A reader going by the RIFF length,
    // which puts the end at 8 + 1130 = 1138, would find the second "data" there, and the last
    // check would notice.
    MemoryFile file{std::span(riff).first(resource_bytes)};
    ASSERT_NE(file.get(), nullptr);

    PlatformRiffChunk wave{};
    ASSERT_EQ(file.find_wave(wave), 0);
    // The size comes back as the field claims it, not cut to the memory.
    EXPECT_EQ(wave.size, resource_bytes + 84);
    PlatformRiffChunk fmt{};
    ASSERT_EQ(file.find_chunk(fmt, "fmt ", &wave), 0);
    EXPECT_EQ(fmt.size, 16u);
    ASSERT_EQ(platform_memory_file_ascend(file.get(), &fmt, 0), 0);
    PlatformRiffChunk data_chunk{};
    ASSERT_EQ(file.find_chunk(data_chunk, "data", &wave), 0);
    ASSERT_EQ(data_chunk.size, data.size());

    std::vector<unsigned char> read(data.size());
    EXPECT_EQ(platform_memory_file_read(file.get(), read.data(), static_cast<std::int32_t>(read.size())),
              static_cast<std::int32_t>(data.size()));
    EXPECT_EQ(read, data);
    // Searching on within the overstated RIFF chunk stops at the end of the memory.
    ASSERT_EQ(platform_memory_file_ascend(file.get(), &data_chunk, 0), 0);
    PlatformRiffChunk beyond{};
    EXPECT_NE(file.find_chunk(beyond, "data", &wave), 0);
}

// The structure takes 18 bytes and the chunk holds 16, in bytes 20 to 35. The last two come from
// bytes 36 and 37, 'd' (0x64) and 'a' (0x61), which make an extra_size of 0x6164.
TEST(MemoryFile, EighteenByteFormatReadOverASixteenByteChunkRunsIntoTheNextHeader) {
    const PlatformWaveFormat format = sound_test::callout_format();
    const std::vector<unsigned char> riff = sound_test::wave_file(format, sound_test::level_8bit(40, 128));
    MemoryFile file(riff);
    PlatformRiffChunk wave{};
    PlatformRiffChunk fmt{};
    ASSERT_EQ(file.find_wave(wave), 0);
    ASSERT_EQ(file.find_chunk(fmt, "fmt ", &wave), 0);

    PlatformWaveFormat read{};
    ASSERT_EQ(platform_memory_file_read(file.get(), &read, sizeof read), 18);
    EXPECT_EQ(read.format_tag, PLATFORM_WAVE_FORMAT_PCM);
    EXPECT_EQ(read.channels, 1);
    EXPECT_EQ(read.samples_per_second, 11025u);
    EXPECT_EQ(read.average_bytes_per_second, 11025u);
    EXPECT_EQ(read.block_align, 1);
    EXPECT_EQ(read.bits_per_sample, 8);
    EXPECT_EQ(read.extra_size, 'd' | 'a' << 8);  // the first two letters of "data"

    // The over-read does not disturb the walk: leaving "fmt " goes to its end.
    ASSERT_EQ(platform_memory_file_ascend(file.get(), &fmt, 0), 0);
    PlatformRiffChunk data{};
    // The read stopped at byte 38, inside the id; "data" is found because ascending went back to
    // 36.
    ASSERT_EQ(file.find_chunk(data, "data", &wave), 0);
    EXPECT_EQ(data.size, 40u);
}

TEST(MemoryFile, ChunkSearchSkipsOddChunksWithTheirPadByte) {
    const unsigned char odd[] = {1, 2, 3};
    const unsigned char samples[] = {9, 8, 7, 6};
    RiffWriter riff;
    // The RIFF length comes to 28. "junk" has its three bytes at 20 to 22 and its pad byte at 23,
    // so "data" starts at 24; a search that went by the bare size would look for a header at 23
    // and miss it.
    riff.code("RIFF").u32(4 + 8 + 3 + 1 + 8 + 4).code("WAVE").chunk("junk", odd).chunk("data", samples);
    MemoryFile file(riff.bytes());
    PlatformRiffChunk wave{};
    PlatformRiffChunk data{};
    ASSERT_EQ(file.find_wave(wave), 0);
    ASSERT_EQ(file.find_chunk(data, "data", &wave), 0);
    unsigned char read[4] = {};
    ASSERT_EQ(platform_memory_file_read(file.get(), read, 4), 4);
    EXPECT_EQ(std::memcmp(read, samples, 4), 0);
}

// The RIFF length of 28 ends the chunk at byte 36, exactly where "data" begins. The same bytes are
// searched twice, and the parent alone decides whether the chunk is found.
TEST(MemoryFile, ChunkSearchStaysInsideItsParent) {
    const unsigned char samples[] = {1, 2};
    RiffWriter riff;
    // "data" follows the RIFF chunk instead of lying inside it.
    riff.code("RIFF").u32(4 + 8 + 16).code("WAVE").fmt_chunk(sound_test::callout_format()).chunk("data", samples);
    PlatformRiffChunk wave{};
    PlatformRiffChunk data{};
    MemoryFile within_parent(riff.bytes());
    ASSERT_EQ(within_parent.find_wave(wave), 0);
    EXPECT_NE(within_parent.find_chunk(data, "data", &wave), 0);
    // A file of its own, so that it does not matter where the failed search left the first one.
    MemoryFile without_parent(riff.bytes());
    ASSERT_EQ(without_parent.find_wave(wave), 0);
    EXPECT_EQ(without_parent.find_chunk(data, "data", nullptr), 0);
}

TEST(MemoryFile, MissingPiecesAreNotFound) {
    const PlatformWaveFormat format = sound_test::callout_format();
    RiffWriter other_form;
    other_form.code("RIFF").u32(4 + 24).code("AVI ").fmt_chunk(format);
    RiffWriter without_data;
    without_data.code("RIFF").u32(4 + 24).code("WAVE").fmt_chunk(format);
    RiffWriter cut_header;
    // The RIFF length counts a full 8-byte chunk header, but the memory ends after two letters of
    // its id.
    cut_header.code("RIFF").u32(4 + 24 + 8).code("WAVE").fmt_chunk(format).code("da");

    MemoryFile not_wave(other_form.bytes());
    PlatformRiffChunk wave{};
    EXPECT_NE(not_wave.find_wave(wave), 0);

    // Going by pointer, the loop copies neither vector; both writers outlive the files opened over
    // them.
    for (auto* bytes : {&without_data.bytes(), &cut_header.bytes()}) {
        MemoryFile file(*bytes);
        PlatformRiffChunk data{};
        ASSERT_EQ(file.find_wave(wave), 0);
        EXPECT_NE(file.find_chunk(data, "data", &wave), 0);
    }
}

TEST(MemoryFile, ReadingPastTheEndGivesWhatIsThereAndNotAnError) {
    RiffWriter riff;
    // A "data" chunk that claims 100 bytes and holds 3.
    riff.code("RIFF").u32(4 + 8 + 100).code("WAVE").code("data").u32(100).raw(std::vector<unsigned char>{5, 6, 7});
    MemoryFile file(riff.bytes());
    PlatformRiffChunk wave{};
    PlatformRiffChunk data{};
    ASSERT_EQ(file.find_wave(wave), 0);
    ASSERT_EQ(file.find_chunk(data, "data", &wave), 0);
    std::vector<unsigned char> read(100);
    // The payload starts at byte 20 of 23, so the first read gets three bytes and the second none.
    // Both counts are ordinary results; -1 answers the negative size.
    EXPECT_EQ(platform_memory_file_read(file.get(), read.data(), 100), 3);
    EXPECT_EQ(platform_memory_file_read(file.get(), read.data(), 100), 0);
    EXPECT_EQ(platform_memory_file_read(file.get(), read.data(), -1), -1);
    // The chunk's claimed end is 20 + 100 = 120, beyond the 23 bytes there are, so leaving it
    // fails.
    EXPECT_NE(platform_memory_file_ascend(file.get(), &data, 0), 0);
}

// The length is not zero, so it is the null pointer that makes opening fail.
TEST(MemoryFile, OpensOnlyOverMemory) { EXPECT_EQ(platform_memory_file_open(nullptr, 10), nullptr); }

}  // namespace
