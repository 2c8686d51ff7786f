/*
 * Streams 16-bit samples to disk behind a 44-byte header whose lengths are known only at the end.
 * The constructor writes the header for zero samples, append encodes each block and writes it
 * after what is there, and finish goes back and writes the header again with the final count.
 * Header and samples share one scratch buffer, which each write clears first. Until finish has
 * run, the header on disk still declares an empty sound.
 */
#include "host/sound/wav_file.h"

#include <stdexcept>
#include <string_view>

#include "host/quoted.h"

namespace panelhost {

namespace {

constexpr std::uint16_t PCM_FORMAT_TAG = 1;
constexpr std::uint16_t CHANNELS = 1;
constexpr std::uint16_t BITS_PER_SAMPLE = 16;
constexpr std::uint16_t BLOCK_ALIGN = CHANNELS * BITS_PER_SAMPLE / 8;
constexpr std::uint32_t FMT_CHUNK_BYTES = 16;
// "WAVE", the "fmt " chunk with its header and the "data" chunk's header.
constexpr std::uint32_t RIFF_BYTES_BEFORE_DATA = 4 + 8 + FMT_CHUNK_BYTES + 8;
// At the limit, 2147483629 samples take 4294967258 bytes, and 36 more make 4294967294, so both
// lengths in the header fit 32 bits.
static_assert(WavFileWriter::MAX_SAMPLES * BLOCK_ALIGN + RIFF_BYTES_BEFORE_DATA <= 0xFFFFFFFFull);

class LittleEndianWriter {
public:
    explicit LittleEndianWriter(std::vector<unsigned char>& bytes) : bytes_(bytes) {}
    void code(std::string_view four) { bytes_.insert(bytes_.end(), four.begin(), four.end()); }
    void u16(std::uint16_t value) {
        bytes_.push_back(static_cast<unsigned char>(value));
        bytes_.push_back(static_cast<unsigned char>(value >> 8));
    }
    void u32(std::uint32_t value) {
        u16(static_cast<std::uint16_t>(value));
        u16(static_cast<std::uint16_t>(value >> 16));
    }

private:
    std::vector<unsigned char>& bytes_;
};

}  // namespace

// The stream opens from the member path_, which is initialised before it; the parameter has been
// moved from by then. A failed open surfaces when the header is written.
WavFileWriter::WavFileWriter(std::filesystem::path path, std::uint32_t rate_hz)
    : path_(std::move(path)), file_(path_, std::ios::binary | std::ios::trunc), rate_hz_(rate_hz) {
    write_header();
}

void WavFileWriter::append(std::span<const std::int16_t> samples) {
    // Subtracting from the limit cannot wrap, since samples_ never passes it. A refused block
    // leaves file and count as they were.
    if (samples.size() > MAX_SAMPLES - samples_) {
        throw std::runtime_error(shown_path(path_.string()) + ": more sound than a WAV file holds (" +
                                 std::to_string(MAX_SAMPLES) + " samples)");
    }
    encoded_.clear();
    LittleEndianWriter out(encoded_);
    // The cast keeps the bit pattern: -2 becomes 0xFFFE and is stored as FE FF.
    for (const std::int16_t sample : samples) out.u16(static_cast<std::uint16_t>(sample));
    file_.write(reinterpret_cast<const char*>(encoded_.data()), static_cast<std::streamsize>(encoded_.size()));
    if (!file_) fail();
    samples_ += samples.size();
}

void WavFileWriter::finish() {
    file_.seekp(0);
    write_header();
    file_.close();
    // Closing flushes what the stream still buffers, so a late write error shows only after it.
    if (!file_) fail();
}

void WavFileWriter::fail() const {
    throw std::runtime_error("cannot write the sound file " + quoted_path(path_.string()));
}

void WavFileWriter::write_header() {
    const auto data_bytes = static_cast<std::uint32_t>(samples_ * BLOCK_ALIGN);
    encoded_.clear();
    LittleEndianWriter out(encoded_);
    out.code("RIFF");
    out.u32(RIFF_BYTES_BEFORE_DATA + data_bytes);
    out.code("WAVE");
    out.code("fmt ");
    out.u32(FMT_CHUNK_BYTES);
    out.u16(PCM_FORMAT_TAG);
    out.u16(CHANNELS);
    out.u32(rate_hz_);
    out.u32(rate_hz_ * BLOCK_ALIGN);
    out.u16(BLOCK_ALIGN);
    out.u16(BITS_PER_SAMPLE);
    out.code("data");
    out.u32(data_bytes);
    file_.write(reinterpret_cast<const char*>(encoded_.data()), static_cast<std::streamsize>(encoded_.size()));
    if (!file_) fail();
}

}  // namespace panelhost
