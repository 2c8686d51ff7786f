// The radio altimeter's callouts in resources/instrument/: each is laid out exactly as
// the simulator's own sounds are, holds speech that fills it without clipping, and all
// are equally loud; and soundgen makes them again byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include <unistd.h>

#include "host/engine/wave_info.h"
#include "host/sound/wave_resources.h"

namespace {

const std::filesystem::path CALLOUTS_DIR = std::filesystem::path(RESOURCES_DIR) / "instrument";

struct Callout {
    const char* name;  // callout_<name>.wav
    std::uint32_t id;
    std::uint32_t data_bytes;
};

// The lengths are in samples as well as bytes, at one byte a sample. Odd ones, such as 9893, are
// followed by a pad byte that is not counted here.
const Callout callouts[] = {
    {"2500", 60, 11322}, {"1000", 70, 9950}, {"500", 80, 10226}, {"400", 90, 10020},
    {"300", 100, 9570},  {"200", 110, 9586}, {"100", 120, 9893}, {"50", 130, 5442},
    {"40", 140, 4468},   {"30", 150, 4531},  {"20", 160, 3273},  {"10", 170, 5099},
    {"minimums", 180, 6095},
};

constexpr std::uint32_t RATE_HZ = 11025;
constexpr std::size_t HEADER_BYTES = 44;  // RIFF header, "fmt " chunk, "data" chunk header
constexpr int SILENCE = 0x80;

std::string file_name(const Callout& callout) { return std::string("callout_") + callout.name + ".wav"; }

void PrintTo(const Callout& callout, std::ostream* os) { *os << file_name(callout); }

// A file that cannot be opened gives an empty vector rather than an exception, so callers notice
// it by size or by comparison.
std::vector<unsigned char> file_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// memcpy reads at any alignment but takes the machine's byte order, so the value is right on a
// little-endian machine, as WAVE fields are little-endian. The caller makes sure that four bytes
// are there.
std::uint32_t u32_at(const std::vector<unsigned char>& bytes, std::size_t at) {
    std::uint32_t value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

std::uint16_t u16_at(const std::vector<unsigned char>& bytes, std::size_t at) {
    std::uint16_t value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

std::string tag_at(const std::vector<unsigned char>& bytes, std::size_t at) {
    return {reinterpret_cast<const char*>(bytes.data() + at), 4};
}

// The samples of the "data" chunk, each less the silence level.
std::vector<int> samples_of(const std::vector<unsigned char>& file, std::uint32_t data_bytes) {
    std::vector<int> samples;
    // Eight-bit WAVE samples are unsigned around 0x80, so 0x00 becomes -128 and 0xFF becomes 127.
    for (std::size_t i = HEADER_BYTES; i < HEADER_BYTES + data_bytes; ++i) samples.push_back(int{file[i]} - SILENCE);
    return samples;
}

double rms(std::span<const int> samples) {
    double sum = 0;
    for (const int s : samples) sum += double(s) * s;
    return std::sqrt(sum / double(samples.size()));
}

// How loud the words sound: the RMS of the 20 ms frames (every 10 ms) within 20 dB of
// the loudest one, so that the silence around and between words does not count.
double loudness(std::span<const int> samples) {
    // At 11025 Hz a frame is 220 samples and the hop 110. A tail shorter than a frame is left out:
    // 3273 samples give 28 frames.
    constexpr std::size_t FRAME = RATE_HZ / 50, HOP = FRAME / 2;
    std::vector<double> frames;
    for (std::size_t at = 0; at + FRAME <= samples.size(); at += HOP) frames.push_back(rms(samples.subspan(at, FRAME)));
    // A tenth of the amplitude is 20 dB down. The loudest frame itself always passes this floor,
    // so the count divided by below is at least one.
    const double floor = *std::ranges::max_element(frames) / 10.0;
    double sum = 0;
    int active = 0;
    for (const double f : frames) {
        if (f >= floor) sum += f * f, ++active;
    }
    // Averaging the squares before taking the root gives the RMS over the active frames, not the
    // mean of their levels.
    return std::sqrt(sum / active);
}

class CalloutSound : public ::testing::TestWithParam<Callout> {
protected:
    // Runs before each test, which gets its own copy of the file. A failed assertion here keeps
    // the test body from running, so the tests can read header fields and samples without checking
    // the length again.
    void SetUp() override {
        file = file_bytes(CALLOUTS_DIR / file_name(GetParam()));
        ASSERT_GE(file.size(), HEADER_BYTES + GetParam().data_bytes) << file_name(GetParam());
        samples = samples_of(file, GetParam().data_bytes);
    }
    std::vector<unsigned char> file;
    std::vector<int> samples;
};

TEST_P(CalloutSound, IsEightBitMonoPcmAtTheCalloutRateWithItsExactDataLength) {
    const panelhost::WaveInfo info = panelhost::read_wave_info(GetParam().id, file);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.rate_hz, RATE_HZ);
    EXPECT_EQ(info.bits, 8);
    EXPECT_EQ(info.data_bytes, GetParam().data_bytes);
    // The fields the host does not report, where the module's loader reads them.
    EXPECT_EQ(u16_at(file, 20), 1) << "PCM format tag";
    // One channel of one byte a sample makes the byte rate equal to the sample rate.
    EXPECT_EQ(u32_at(file, 28), RATE_HZ) << "bytes per second";
    EXPECT_EQ(u16_at(file, 32), 1) << "block align";
}

// The fixed offsets hold only for a 16-byte format chunk: its body fills bytes 20 to 35, the data
// tag stands at 36, its length at 40 and the samples start at 44.
TEST_P(CalloutSound, HoldsAFormatAndADataChunkOnlyAndARiffLengthOf84PastTheFile) {
    const std::uint32_t data_bytes = GetParam().data_bytes;
    EXPECT_EQ(tag_at(file, 0), "RIFF");
    EXPECT_EQ(tag_at(file, 8), "WAVE");
    EXPECT_EQ(tag_at(file, 12), "fmt ");
    EXPECT_EQ(u32_at(file, 16), 16u);
    EXPECT_EQ(tag_at(file, 36), "data");
    EXPECT_EQ(u32_at(file, 40), data_bytes);
    // Nothing after the data but the pad byte of an odd chunk.
    ASSERT_EQ(file.size(), HEADER_BYTES + data_bytes + (data_bytes & 1u));
    // RIFF chunks are padded to an even length, so 9893 data bytes make a file of 44 + 9893 + 1 =
    // 9938 bytes.
    if (data_bytes & 1u) {
        EXPECT_EQ(file.back(), 0) << "pad byte";
    }
    // The usual RIFF length is the file size less 8. Here a file of 9938 bytes must say 10022, so
    // a plain rewrite of the header by an audio tool would fail this.
    EXPECT_EQ(u32_at(file, 4), file.size() + 84);
}

TEST_P(CalloutSound, TheSoundLayerReadsTheWholeDataChunkDespiteTheLongRiffLength) {
    const std::vector<unsigned char> data = panelhost::wave_data_chunk(file);
    // The comparison covers length as well as content, so a pad byte returned with the data would
    // fail it.
    EXPECT_TRUE(std::ranges::equal(data, std::span(file).subspan(HEADER_BYTES, GetParam().data_bytes)));
}

TEST_P(CalloutSound, SpeechFillsTheMiddleWithoutClipping) {
    const std::size_t n = samples.size();
    // The middle half, from one quarter to three quarters, leaves out the quiet ends that would
    // pull the RMS down.
    const std::span<const int> middle = std::span(samples).subspan(n / 4, n / 2);
    EXPECT_GE(rms(middle), 8.0) << "about -24 dBFS: speech, not near-silence";
    int peak = 0;
    for (const int s : middle) peak = std::max(peak, std::abs(s));
    EXPECT_GE(peak, 48);

    // Both ends of the range count as clipped: -128 is byte 0x00 and 127 is byte 0xFF. The limit
    // of one in a thousand allows 3 such samples in the shortest callout of 3273.
    const auto clipped = std::ranges::count_if(samples, [](int s) { return s == -SILENCE || s == 255 - SILENCE; });
    EXPECT_LE(double(clipped), 0.001 * double(n)) << clipped << " samples at 0x00 or 0xFF";
}

TEST_P(CalloutSound, WordsSpanTheSoundAndItStartsAndEndsInSilence) {
    const std::size_t n = samples.size();
    const auto heard = [](int s) { return std::abs(s) > 4; };
    const auto first = std::ranges::find_if(samples, heard);
    // Searching backwards makes the distance from rbegin the number of quiet samples at the end.
    const auto last = std::ranges::find_if(samples.rbegin(), samples.rend(), heard);
    // With nothing heard, both searches run to their ends and the distances below would describe
    // no words at all.
    ASSERT_NE(first, samples.end());
    EXPECT_LT(double(first - samples.begin()), 0.10 * double(n)) << "words start late: not fitted to the length";
    EXPECT_LT(double(last - samples.rbegin()), 0.15 * double(n)) << "words end early: not fitted to the length";
    // No click: the first and last 5 ms are at the silence level.
    constexpr std::size_t EDGE = RATE_HZ / 200;
    // Within 2 of silence means bytes 0x7E to 0x82, over 55 samples at each end.
    const auto quiet = [](int s) { return std::abs(s) <= 2; };
    EXPECT_TRUE(std::all_of(samples.begin(), samples.begin() + EDGE, quiet));
    EXPECT_TRUE(std::all_of(samples.end() - EDGE, samples.end(), quiet));
}

INSTANTIATE_TEST_SUITE_P(Callouts, CalloutSound, ::testing::ValuesIn(callouts),
                         [](const ::testing::TestParamInfo<Callout>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the .wav ending is left off.
                             return std::string("callout_") + info.param.name;
                         });

TEST(CalloutSounds, AllAreEquallyLoud) {
    double quietest = 1e9, loudest = 0;
    for (const Callout& callout : callouts) {
        const double level = loudness(samples_of(file_bytes(CALLOUTS_DIR / file_name(callout)), callout.data_bytes));
        SCOPED_TRACE(file_name(callout));
        // A tenth of full scale, 12.8, is the -20 dBFS limit.
        EXPECT_GT(level, 128.0 * 0.1) << "above -20 dBFS";
        quietest = std::min(quietest, level);
        loudest = std::max(loudest, level);
    }
    // One decibel allows the loudest an RMS about 1.12 times that of the quietest.
    EXPECT_LE(20.0 * std::log10(loudest / quietest), 1.0) << "dB between the loudest and the quietest callout";
}

bool installed(const char* tool) {
    // The shell's command -v exits with 0 when it finds the tool. Its output is discarded and only
    // the status counts.
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(CalloutSounds, SoundgenMakesTheCommittedFilesAgain) {
    for (const char* tool : {"python3", "espeak-ng", "sox"}) {
        // The skip leaves the test at once, so a machine without the tools reports neither a pass
        // nor a failure.
        if (!installed(tool)) GTEST_SKIP() << tool << " is not installed: the callouts cannot be made again here";
    }
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("soundgen_test_" + std::to_string(getpid()));
    // Files from an earlier run would be counted below as newly made.
    std::filesystem::remove_all(out);
    const std::string command = std::string("python3 \"") + SOUNDGEN_PATH + "\" --quiet \"" + out.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    int made = 0;
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
        (void)entry;
        ++made;
    }
    // The count catches extra files, which the loop over the known callouts would not see.
    EXPECT_EQ(made, static_cast<int>(std::size(callouts)));
    for (const Callout& callout : callouts) {
        SCOPED_TRACE(file_name(callout));
        // A callout that was not made reads as an empty vector and so differs from its committed
        // file.
        EXPECT_TRUE(file_bytes(out / file_name(callout)) == file_bytes(CALLOUTS_DIR / file_name(callout)))
            << "soundgen makes other bytes than the committed file";
    }
    std::filesystem::remove_all(out);
}

}  // namespace
