#include "host/sound/wav_file.h"
#include "host/quoted.h"

#include <fstream>
#include <stdexcept>
#include <string_view>

namespace panelhost {

namespace {

constexpr std::uint16_t PCM_FORMAT_TAG = 1;
constexpr std::uint16_t CHANNELS = 1;
constexpr std::uint16_t BITS_PER_SAMPLE = 16;
constexpr std::uint16_t BLOCK_ALIGN = CHANNELS * BITS_PER_SAMPLE / 8;
constexpr std::uint32_t FMT_CHUNK_BYTES = 16;
// "WAVE", the "fmt " chunk with its header and the "data" chunk's header.
constexpr std::uint32_t RIFF_BYTES_BEFORE_DATA = 4 + 8 + FMT_CHUNK_BYTES + 8;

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

std::vector<unsigned char> wav_file_bytes(std::span<const std::int16_t> samples, std::uint32_t rate_hz) {
    const auto data_bytes = static_cast<std::uint32_t>(samples.size() * BLOCK_ALIGN);
    std::vector<unsigned char> bytes;
    bytes.reserve(8 + RIFF_BYTES_BEFORE_DATA + data_bytes);
    LittleEndianWriter out(bytes);
    out.code("RIFF");
    out.u32(RIFF_BYTES_BEFORE_DATA + data_bytes);
    out.code("WAVE");
    out.code("fmt ");
    out.u32(FMT_CHUNK_BYTES);
    out.u16(PCM_FORMAT_TAG);
    out.u16(CHANNELS);
    out.u32(rate_hz);
    out.u32(rate_hz * BLOCK_ALIGN);
    out.u16(BLOCK_ALIGN);
    out.u16(BITS_PER_SAMPLE);
    out.code("data");
    out.u32(data_bytes);
    for (const std::int16_t sample : samples) out.u16(static_cast<std::uint16_t>(sample));
    return bytes;
}

void write_wav_file(const std::filesystem::path& path, std::span<const std::int16_t> samples, std::uint32_t rate_hz) {
    const std::vector<unsigned char> bytes = wav_file_bytes(samples, rate_hz);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) throw std::runtime_error("cannot write the sound file " + quoted_path(path.string()));
}

}  // namespace panelhost
