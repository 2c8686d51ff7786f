/*
 * Checks the WAV writer by reading its output back through the platform's own RIFF reader, so the
 * header must satisfy the same descend, read and ascend steps that load a sound. One test writes
 * samples in several parts and compares every header field and sample. The other opens a path in a
 * folder that does not exist and looks for that path in the error.
 */
#include "host/sound/wav_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <stdexcept>

#include "platform/platform.h"

namespace {

std::vector<unsigned char> file_bytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Written in parts as a run writes it, the lengths patched in at the end.
TEST(WavFile, HoldsSixteenBitMonoAtTheOutputRateAsAMemoryFileReadsIt) {
    const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768, 1234};
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "wav_file_parts.wav";
    panelhost::WavFileWriter writer(path, 22050);
    writer.append(std::span(samples).first(2));
    // An empty part must add nothing, neither samples nor length.
    writer.append({});
    writer.append(std::span(samples).subspan(2));
    writer.finish();
    const std::vector<unsigned char> bytes = file_bytes(path);
    // The file goes before the first check, so a failed assertion leaves nothing behind.
    std::filesystem::remove(path);
    // The header takes 44 bytes and six samples of two bytes take 12, 56 in all. The RIFF size
    // checked below leaves out its own 8-byte header, which gives 48.
    ASSERT_EQ(bytes.size(), 44u + 12);

    PlatformMemoryFile* file = platform_memory_file_open(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    PlatformRiffChunk wave{};
    wave.form_type = platform_fourcc("WAVE");
    PlatformRiffChunk chunk{};
    chunk.id = platform_fourcc("fmt ");
    ASSERT_EQ(platform_memory_file_descend(file, &wave, nullptr, PLATFORM_RIFF_FIND_RIFF), 0);
    EXPECT_EQ(wave.size, bytes.size() - 8);
    ASSERT_EQ(platform_memory_file_descend(file, &chunk, &wave, PLATFORM_RIFF_FIND_CHUNK), 0);
    PlatformWaveFormat format{};
    ASSERT_EQ(platform_memory_file_read(file, &format, 16), 16);
    EXPECT_EQ(format.format_tag, PLATFORM_WAVE_FORMAT_PCM);
    EXPECT_EQ(format.channels, 1);
    EXPECT_EQ(format.samples_per_second, 22050u);
    EXPECT_EQ(format.average_bytes_per_second, 44100u);
    EXPECT_EQ(format.block_align, 2);
    EXPECT_EQ(format.bits_per_sample, 16);
    ASSERT_EQ(platform_memory_file_ascend(file, &chunk, 0), 0);
    chunk.id = platform_fourcc("data");
    ASSERT_EQ(platform_memory_file_descend(file, &chunk, &wave, PLATFORM_RIFF_FIND_CHUNK), 0);
    std::vector<std::int16_t> read(samples.size());
    EXPECT_EQ(platform_memory_file_read(file, read.data(), 12), 12);
    EXPECT_EQ(read, samples);
    platform_memory_file_close(file, 0);
}

TEST(WavFile, AFileThatCannotBeWrittenIsNamedInTheError) {
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "no such folder" / "out.wav";
    try {
        panelhost::WavFileWriter writer(path, 22050);
        // Reached only if the constructor does not throw, since opening the file is already
        // expected to fail.
        FAIL() << "wrote " << path;
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos);
    }
}

}  // namespace
