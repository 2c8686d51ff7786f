#include "host/render/png_encoder.h"
#include "host/quoted.h"
#include "host/render/prefix_code.h"
#include "host/render/row_scan.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

namespace panelhost::render {

namespace {

// Deflate's lengths and distances: each code's first value and its extra bits.
constexpr std::array<int, 29> LENGTH_BASE = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> LENGTH_EXTRA = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> DISTANCE_BASE = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                               33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                               1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> DISTANCE_EXTRA = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr int LITERAL_LENGTH_SYMBOLS = 286;
constexpr int END_OF_BLOCK = 256;
constexpr int FIRST_LENGTH_SYMBOL = 257;
constexpr int LONGEST_CODE = 15;
constexpr int LONGEST_LENGTH_CODE = 7;  // the code that sends the codes' lengths
constexpr int WINDOW = 32768;
constexpr int LONGEST_MATCH = 258;
constexpr int BYTES_PER_PIXEL = 3;
constexpr int PIXELS_PER_MATCH = LONGEST_MATCH / BYTES_PER_PIXEL;
// A block's codes fit the pixels about this many pixels at a time.
constexpr int BLOCK_PIXELS = 1 << 17;

constexpr int symbol_index(std::span<const int> bases, int value) {
    int index = 0;
    while (index + 1 < static_cast<int>(bases.size()) && bases[static_cast<std::size_t>(index) + 1] <= value) ++index;
    return index;
}

// Only whole pixels are matched: lengths of 3 to 258 bytes, in threes.
constexpr std::array<std::uint8_t, LONGEST_MATCH + 1> LENGTH_INDEX = [] {
    std::array<std::uint8_t, LONGEST_MATCH + 1> index{};
    for (int length = 3; length <= LONGEST_MATCH; ++length) {
        index[static_cast<std::size_t>(length)] = static_cast<std::uint8_t>(symbol_index(LENGTH_BASE, length));
    }
    return index;
}();

// A token is a literal byte (a row's filter byte), a literal pixel (its three bytes), or
// a match: its length, and whether it reaches a row back (the pixels above) or one
// pixel back (the one to the left).
constexpr std::uint32_t PIXEL = 1u << 24;
constexpr std::uint32_t MATCH = 1u << 25;
constexpr std::uint32_t ROW_BACK = 1u << 26;
constexpr std::size_t PIXEL_BACK_INDEX = symbol_index(DISTANCE_BASE, BYTES_PER_PIXEL);  // its distance's code

// Where a row's matches may reach: the row above, when it lies inside the window.
struct Reach {
    bool row_back;
    int row_back_index;  // its distance's code
    int row_back_extra;
};

Reach reach_of(int width) {
    const int row_bytes = BYTES_PER_PIXEL * width + 1;  // with its filter byte
    if (row_bytes > WINDOW) return {false, 0, 0};
    const int index = symbol_index(DISTANCE_BASE, row_bytes);
    return {true, index, row_bytes - DISTANCE_BASE[static_cast<std::size_t>(index)]};
}

std::uint32_t load_pixel(const unsigned char* at) {
    std::uint32_t pixel;
    std::memcpy(&pixel, at, sizeof pixel);
    return pixel & 0x00FFFFFFu;
}

// One block's tokens and how often each of its symbols comes.
struct BlockTokens {
    std::uint32_t* next;
    std::array<std::uint32_t, LITERAL_LENGTH_SYMBOLS> literal_length_counts{};
    std::array<std::uint32_t, DISTANCE_BASE.size()> distance_counts{};

    void literal(unsigned value) {
        *next++ = value;
        ++literal_length_counts[value];
    }
    // A pixel's bytes are counted apart, by channel, and added in when the block ends: a
    // grey's three bytes counted in one table would wait on each other.
    std::array<std::array<std::uint32_t, 256>, BYTES_PER_PIXEL> channel_counts{};
    void pixel(std::uint32_t colour) {
        *next++ = PIXEL | colour;
        ++channel_counts[0][colour >> 16];
        ++channel_counts[1][(colour >> 8) & 0xFF];
        ++channel_counts[2][colour & 0xFF];
    }
    // The counts of a whole block, with its end.
    void end() {
        for (const auto& channel : channel_counts) {
            for (std::size_t value = 0; value < channel.size(); ++value) literal_length_counts[value] += channel[value];
        }
        ++literal_length_counts[END_OF_BLOCK];
    }
    void matches(int pixels, bool row_back, const Reach& reach) {
        const std::uint32_t kind = MATCH | (row_back ? ROW_BACK : 0);
        const std::size_t distance = row_back ? static_cast<std::size_t>(reach.row_back_index) : PIXEL_BACK_INDEX;
        for (; pixels > 0; pixels -= PIXELS_PER_MATCH) {
            const int length = BYTES_PER_PIXEL * std::min(pixels, PIXELS_PER_MATCH);
            *next++ = kind | static_cast<std::uint32_t>(length);
            ++literal_length_counts[FIRST_LENGTH_SYMBOL + LENGTH_INDEX[static_cast<std::size_t>(length)]];
            ++distance_counts[distance];
        }
    }
};

// A row with its filter byte (none): runs the same as the row above, then runs of the
// pixel to the left, else the pixel's three bytes.
void tokenize_row(const unsigned char* row, int width, const RowScan& scan, const Reach& reach, BlockTokens& tokens) {
    tokens.literal(0);
    for (int x = 0; x < width;) {
        if (marked(scan.same_above, x)) {
            const int run = marked_run(scan.same_above, x);
            tokens.matches(run, true, reach);
            x += run;
        } else if (marked(scan.same_left, x)) {
            const int run = marked_run(scan.same_left, x);
            tokens.matches(run, false, reach);
            x += run;
        } else {
            for (const int end = next_marked(scan.same_above, scan.same_left, x, width); x < end; ++x) {
                tokens.pixel(load_pixel(row + 4 * x));
            }
        }
    }
}

// Bits into bytes, first bit lowest, as deflate packs them. Up to 56 bits are gathered,
// then sent: eight bytes stored at once and the output moved on by the whole bytes among
// them, with no branch. A writer is copied into a local for a block's tokens so that its
// state can stay in registers.
class BitWriter {
public:
    explicit BitWriter(std::vector<unsigned char>& out) : out_(&out), next_(out.data() + out.size()) {}

    // Room for `bytes` more, before putting them.
    void reserve(std::size_t bytes) {
        const auto at = static_cast<std::size_t>(next_ - out_->data());
        out_->resize(at + bytes + sizeof pending_);
        next_ = out_->data() + at;
    }
    // At most 56 bits between sends.
    void gather(std::uint64_t bits, int count) {
        pending_ |= bits << pending_count_;
        pending_count_ += count;
    }
    void send() {
        std::uint64_t bytes = pending_;
        if constexpr (std::endian::native == std::endian::big) bytes = __builtin_bswap64(bytes);
        std::memcpy(next_, &bytes, sizeof bytes);
        next_ += pending_count_ >> 3;
        pending_ >>= pending_count_ & ~7;
        pending_count_ &= 7;
    }
    void put(std::uint64_t bits, int count) {
        gather(bits, count);
        send();
    }
    // The last byte filled out with zeros; the output cut to what was put.
    void finish() {
        send();
        if (pending_count_ > 0) ++next_;
        pending_ = 0;
        pending_count_ = 0;
        out_->resize(static_cast<std::size_t>(next_ - out_->data()));
    }

private:
    std::vector<unsigned char>* out_;
    unsigned char* next_;
    std::uint64_t pending_ = 0;
    int pending_count_ = 0;
};

// A dynamic block's header: its codes' lengths, sent in the code-length code, with runs
// of unused symbols as runs of zeros.
void put_block_header(BitWriter& bits, bool last, std::span<const std::uint8_t> literal_lengths,
                      std::span<const std::uint8_t> distance_lengths) {
    constexpr std::array<std::size_t, 19> ORDER = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    constexpr int ZEROS_SHORT = 17;  // 3 to 10 zeros
    constexpr int ZEROS_LONG = 18;   // 11 to 138 zeros
    std::size_t literals = LITERAL_LENGTH_SYMBOLS;
    while (literals > FIRST_LENGTH_SYMBOL && literal_lengths[literals - 1] == 0) --literals;
    std::size_t distances = distance_lengths.size();
    while (distances > 1 && distance_lengths[distances - 1] == 0) --distances;
    std::array<std::uint8_t, LITERAL_LENGTH_SYMBOLS + DISTANCE_BASE.size()> lengths{};
    std::copy_n(literal_lengths.begin(), literals, lengths.begin());
    std::copy_n(distance_lengths.begin(), distances, lengths.begin() + static_cast<std::ptrdiff_t>(literals));
    const std::size_t total = literals + distances;

    struct LengthSymbol {
        std::uint8_t symbol;
        std::uint8_t extra;
    };
    std::array<LengthSymbol, lengths.size()> symbols{};
    std::size_t count = 0;
    std::array<std::uint32_t, ORDER.size()> symbol_counts{};
    for (std::size_t i = 0; i < total;) {
        std::size_t zeros = 0;
        while (i + zeros < total && lengths[i + zeros] == 0 && zeros < 138) ++zeros;
        if (zeros >= 11) {
            symbols[count++] = {ZEROS_LONG, static_cast<std::uint8_t>(zeros - 11)};
        } else if (zeros >= 3) {
            symbols[count++] = {ZEROS_SHORT, static_cast<std::uint8_t>(zeros - 3)};
        } else {
            zeros = 1;
            symbols[count++] = {lengths[i], 0};
        }
        ++symbol_counts[symbols[count - 1].symbol];
        i += zeros;
    }
    std::array<std::uint8_t, ORDER.size()> code_lengths{};
    std::array<std::uint16_t, ORDER.size()> codes{};
    limited_code_lengths(symbol_counts, LONGEST_LENGTH_CODE, code_lengths);
    canonical_codes(code_lengths, codes);
    std::size_t sent = ORDER.size();
    while (sent > 4 && code_lengths[ORDER[sent - 1]] == 0) --sent;

    bits.put(last ? 1 : 0, 1);
    bits.put(2, 2);  // dynamic codes
    bits.put(static_cast<std::uint32_t>(literals - FIRST_LENGTH_SYMBOL), 5);
    bits.put(static_cast<std::uint32_t>(distances - 1), 5);
    bits.put(static_cast<std::uint32_t>(sent - 4), 4);
    for (std::size_t i = 0; i < sent; ++i) bits.put(code_lengths[ORDER[i]], 3);
    for (std::size_t i = 0; i < count; ++i) {
        const LengthSymbol& s = symbols[i];
        bits.put(codes[s.symbol], code_lengths[s.symbol]);
        if (s.symbol == ZEROS_SHORT) bits.put(s.extra, 3);
        if (s.symbol == ZEROS_LONG) bits.put(s.extra, 7);
    }
}

// One block: codes fitted to its tokens' counts, then the tokens in them.
void put_block(BitWriter& bits, bool last, std::span<const std::uint32_t> tokens, BlockTokens& counts,
               const Reach& reach) {
    counts.end();
    std::array<std::uint8_t, LITERAL_LENGTH_SYMBOLS> literal_lengths{};
    std::array<std::uint16_t, LITERAL_LENGTH_SYMBOLS> literal_codes{};
    std::array<std::uint8_t, DISTANCE_BASE.size()> distance_lengths{};
    std::array<std::uint16_t, DISTANCE_BASE.size()> distance_codes{};
    limited_code_lengths(counts.literal_length_counts, LONGEST_CODE, literal_lengths);
    canonical_codes(literal_lengths, literal_codes);
    limited_code_lengths(counts.distance_counts, LONGEST_CODE, distance_lengths);
    canonical_codes(distance_lengths, distance_codes);

    // Each match, by its length and its reach: the length's code, its extra bits, the
    // distance's code and its extra bits, one after the other.
    struct Bits {
        std::uint64_t bits;
        int count;
    };
    const auto distance = [&](std::size_t index, int extra) {
        return Bits{distance_codes[index] | static_cast<std::uint64_t>(extra) << distance_lengths[index],
                    distance_lengths[index] + DISTANCE_EXTRA[index]};
    };
    const std::array<Bits, 2> distances = {distance(PIXEL_BACK_INDEX, 0),
                                           distance(static_cast<std::size_t>(reach.row_back_index), reach.row_back_extra)};
    std::array<std::array<Bits, LONGEST_MATCH + 1>, 2> matches{};
    for (std::size_t row_back = 0; row_back < 2; ++row_back) {
        for (int length = 3; length <= LONGEST_MATCH; length += BYTES_PER_PIXEL) {
            const std::size_t index = LENGTH_INDEX[static_cast<std::size_t>(length)];
            const std::size_t symbol = FIRST_LENGTH_SYMBOL + index;
            const int length_count = literal_lengths[symbol] + LENGTH_EXTRA[index];
            matches[row_back][static_cast<std::size_t>(length)] = {
                literal_codes[symbol] | static_cast<std::uint64_t>(length - LENGTH_BASE[index]) << literal_lengths[symbol] |
                    distances[row_back].bits << length_count,
                length_count + distances[row_back].count};
        }
    }

    std::uint64_t block_bits = 0;
    for (std::size_t symbol = 0; symbol < LITERAL_LENGTH_SYMBOLS; ++symbol) {
        const int extra = symbol >= FIRST_LENGTH_SYMBOL ? LENGTH_EXTRA[symbol - FIRST_LENGTH_SYMBOL] : 0;
        block_bits += std::uint64_t{counts.literal_length_counts[symbol]} *
                      static_cast<std::uint64_t>(literal_lengths[symbol] + extra);
    }
    for (std::size_t index = 0; index < DISTANCE_BASE.size(); ++index) {
        block_bits += std::uint64_t{counts.distance_counts[index]} *
                      static_cast<std::uint64_t>(distance_lengths[index] + DISTANCE_EXTRA[index]);
    }
    // The header: at most 17 bits, 19 lengths of 3 and 316 symbols of 7 with 7 extra.
    bits.reserve(static_cast<std::size_t>(block_bits / 8) + (17 + 19 * 3 + 316 * 14) / 8 + 2);

    put_block_header(bits, last, literal_lengths, distance_lengths);
    BitWriter writer = bits;
    const auto gather_literal = [&](std::uint32_t value) { writer.gather(literal_codes[value], literal_lengths[value]); };
    for (const std::uint32_t token : tokens) {
        if ((token & PIXEL) != 0) {
            gather_literal((token >> 16) & 0xFF);
            gather_literal((token >> 8) & 0xFF);
            gather_literal(token & 0xFF);
        } else if ((token & MATCH) != 0) {
            const Bits& match = matches[(token & ROW_BACK) != 0 ? 1 : 0][token & 0x1FF];
            writer.gather(match.bits, match.count);
        } else {
            gather_literal(token);
        }
        writer.send();
    }
    writer.put(literal_codes[END_OF_BLOCK], literal_lengths[END_OF_BLOCK]);
    bits = writer;
}

void put_big_endian(std::vector<unsigned char>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

// A chunk: its length, type and data, and the CRC of its type and data.
void put_chunk(std::vector<unsigned char>& out, const char (&type)[5], std::span<const unsigned char> data) {
    put_big_endian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t type_at = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const auto crc = crc32(0, out.data() + type_at, static_cast<uInt>(out.size() - type_at));
    put_big_endian(out, static_cast<std::uint32_t>(crc));
}

// The zlib stream of the image's rows, each with filter byte none.
void deflate_rows(const Rgb24View& image, std::vector<unsigned char>& stream) {
    stream.push_back(0x78);  // deflate, 32 kB window
    stream.push_back(0x01);  // no preset dictionary; the header a multiple of 31
    const Reach reach = reach_of(image.width);
    const int block_rows = std::max(1, BLOCK_PIXELS / image.width);
    thread_local std::vector<std::uint32_t> tokens;
    tokens.resize(static_cast<std::size_t>(block_rows) * (BYTES_PER_PIXEL * static_cast<std::size_t>(image.width) + 1));
    BitWriter bits(stream);
    Adler32 adler;
    thread_local std::array<RowScan, 2> scans;
    const auto row_at = [&](int y) { return image.bytes.data() + static_cast<std::ptrdiff_t>(y) * image.stride; };
    for (int first = 0; first < image.height; first += block_rows) {
        const int end = std::min(image.height, first + block_rows);
        BlockTokens block{tokens.data()};
        for (int y = first; y < end; ++y) {
            RowScan& scan = scans[static_cast<std::size_t>(y % 2)];
            const bool above = y > 0 && reach.row_back;
            scan_row(row_at(y), image.width, above ? row_at(y - 1) : nullptr, above ? &scans[static_cast<std::size_t>((y + 1) % 2)] : nullptr, scan);
            tokenize_row(row_at(y), image.width, scan, reach, block);
            adler.add_row(scan, image.width);
        }
        put_block(bits, end == image.height, {tokens.data(), block.next}, block, reach);
    }
    bits.finish();
    put_big_endian(stream, adler.value());
}

}  // namespace

std::vector<unsigned char> encode_png(const Rgb24View& image) {
    if (image.width <= 0 || image.height <= 0) throw std::invalid_argument("a PNG needs at least one pixel");
    if (image.stride < 4 * image.width ||
        image.bytes.size() < static_cast<std::size_t>(image.height - 1) * static_cast<std::size_t>(image.stride) +
                                 4 * static_cast<std::size_t>(image.width)) {
        throw std::invalid_argument("the image's rows do not fit its bytes");
    }
    thread_local std::vector<unsigned char> stream;
    stream.clear();
    deflate_rows(image, stream);

    std::vector<unsigned char> out;
    out.reserve(stream.size() + stream.size() / 4096 + 64);
    constexpr std::array<unsigned char, 8> SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.insert(out.end(), SIGNATURE.begin(), SIGNATURE.end());
    std::vector<unsigned char> header;
    put_big_endian(header, static_cast<std::uint32_t>(image.width));
    put_big_endian(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits a channel, RGB, deflate, filters of the base set, no interlace
    put_chunk(out, "IHDR", header);
    // Decoders read the stream in chunks of a bounded size as libpng writes them.
    constexpr std::size_t CHUNK_BYTES = 1 << 20;
    for (std::size_t at = 0; at < stream.size(); at += CHUNK_BYTES) {
        put_chunk(out, "IDAT", std::span(stream).subspan(at, std::min(CHUNK_BYTES, stream.size() - at)));
    }
    put_chunk(out, "IEND", {});
    return out;
}

void write_png_file(const Rgb24View& image, const std::filesystem::path& file) {
    const std::vector<unsigned char> bytes = encode_png(image);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error(shown_path(file.string()) + ": cannot write the PNG");
}

}  // namespace panelhost::render
