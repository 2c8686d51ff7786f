#include "host/render/png_encoder.h"
#include "host/quoted.h"
#include "host/render/prefix_code.h"
#include "host/render/row_scan.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace panelhost::render {

namespace {

// Bytes that grow without being zeroed first: the encoder writes every byte it keeps.
template <typename T>
struct Unzeroed : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = Unzeroed<U>;
    };
    template <typename U>
    void construct(U* at) noexcept {
        ::new (static_cast<void*>(at)) U;
    }
    template <typename U, typename... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};
using PngBytes = std::vector<unsigned char, Unzeroed<unsigned char>>;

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
constexpr int BLOCK_PIXELS = 1 << 18;

constexpr int symbol_index(std::span<const int> bases, int value) {
    int index = 0;
    while (index + 1 < static_cast<int>(bases.size()) && bases[static_cast<std::size_t>(index) + 1] <= value) ++index;
    return index;
}

// Deflate's code of each distance: the first 256 one by one, the rest 128 at a time.
constexpr std::array<std::uint8_t, 512> DISTANCE_INDEX = [] {
    std::array<std::uint8_t, 512> index{};
    for (int distance = 1; distance <= 256; ++distance) {
        index[static_cast<std::size_t>(distance - 1)] = static_cast<std::uint8_t>(symbol_index(DISTANCE_BASE, distance));
    }
    for (int step = 2; step < 256; ++step) {
        index[256 + static_cast<std::size_t>(step)] = static_cast<std::uint8_t>(symbol_index(DISTANCE_BASE, 128 * step + 1));
    }
    return index;
}();

std::size_t distance_index(std::uint32_t distance) {
    return DISTANCE_INDEX[distance <= 256 ? distance - 1 : 256 + ((distance - 1) >> 7)];
}

// Deflate's symbols: literals, the end and lengths first, distances after them.
constexpr int DISTANCE_SYMBOLS_FROM = LITERAL_LENGTH_SYMBOLS;
constexpr int SYMBOLS = LITERAL_LENGTH_SYMBOLS + static_cast<int>(DISTANCE_BASE.size());

struct WithExtra {
    std::uint64_t symbol;
    std::uint64_t extra_count;
    std::uint64_t extra;
};

// Each match length's symbol with its extra bits.
constexpr std::array<WithExtra, LONGEST_MATCH + 1> LENGTH_SYMBOL = [] {
    std::array<WithExtra, LONGEST_MATCH + 1> symbols{};
    for (int length = 3; length <= LONGEST_MATCH; ++length) {
        const auto index = static_cast<std::size_t>(symbol_index(LENGTH_BASE, length));
        symbols[static_cast<std::size_t>(length)] = {FIRST_LENGTH_SYMBOL + index,
                                                     static_cast<std::uint64_t>(LENGTH_EXTRA[index]),
                                                     static_cast<std::uint64_t>(length - LENGTH_BASE[index])};
    }
    return symbols;
}();

WithExtra distance_symbol(std::uint32_t distance) {
    const std::size_t index = distance_index(distance);
    return {DISTANCE_SYMBOLS_FROM + index, static_cast<std::uint64_t>(DISTANCE_EXTRA[index]),
            distance - static_cast<std::uint64_t>(DISTANCE_BASE[index])};
}

// A block is kept as entries to send: each a literal pixel's three bytes, a match, or a
// row's filter byte. An entry names three slots of nine bits, each slot a code the block
// fixes when it ends: a literal byte, the end, a match's length with its extra bits (a
// match is whole pixels, so there are as many lengths as pixels in one), a distance's
// symbol, or the distance a row back with its extra bits. After the second slot come
// extra bits the entry carries itself, those of any other distance. Matches a row or a
// pixel back, most of them, carry none, and every entry is sent with the same few steps
// without a branch.
constexpr int LENGTH_SLOTS_FROM = END_OF_BLOCK + 1;  // of one pixel on
constexpr int DISTANCE_SLOTS_FROM = LENGTH_SLOTS_FROM + PIXELS_PER_MATCH;
constexpr int ROW_BACK_SLOT = DISTANCE_SLOTS_FROM + static_cast<int>(DISTANCE_BASE.size());
constexpr std::uint64_t NO_SLOT = 511;
constexpr std::size_t SLOTS = NO_SLOT + 1;
constexpr int SLOT_BITS = 9;
constexpr int EXTRA_COUNT_SHIFT = 3 * SLOT_BITS;  // 4 bits: up to 13
constexpr int EXTRA_SHIFT = EXTRA_COUNT_SHIFT + 4;
// A slot's code with its extra bits, five bits of count under them.
constexpr int SLOT_COUNT_BITS = 5;

constexpr std::uint64_t three_slots(std::uint64_t first, std::uint64_t second, std::uint64_t third) {
    return first | second << SLOT_BITS | third << (2 * SLOT_BITS);
}

// The entry's bits of a match `distance` bytes back but for its length.
std::uint64_t distance_bits(std::uint32_t distance) {
    const WithExtra back = distance_symbol(distance);
    return three_slots(0, DISTANCE_SLOTS_FROM + back.symbol - DISTANCE_SYMBOLS_FROM, NO_SLOT) |
           back.extra_count << EXTRA_COUNT_SHIFT | back.extra << EXTRA_SHIFT;
}

// One block's entries and how often each slot comes.
struct BlockSymbols {
    std::uint64_t* next;
    std::array<std::uint32_t, SLOTS> counts{};
    // A pixel's bytes are counted apart, by channel, and added in when the block ends: a
    // grey's three bytes counted in one table would wait on each other.
    std::array<std::array<std::uint32_t, 256>, BYTES_PER_PIXEL> channel_counts{};

    void literal(unsigned value) {
        *next++ = three_slots(value, NO_SLOT, NO_SLOT);
        ++counts[value];
    }
    void pixel(std::uint32_t colour) {
        const std::uint32_t red = colour >> 16;
        const std::uint32_t green = (colour >> 8) & 0xFF;
        const std::uint32_t blue = colour & 0xFF;
        *next++ = three_slots(red, green, blue);
        ++channel_counts[0][red];
        ++channel_counts[1][green];
        ++channel_counts[2][blue];
    }
    // `pixels` pixels the same as those a distance back, whose entry bits are `distance`.
    void matches(int pixels, std::uint64_t distance) {
        const std::size_t distance_slot = (distance >> SLOT_BITS) & NO_SLOT;
        for (; pixels > 0; pixels -= PIXELS_PER_MATCH) {
            const auto length = static_cast<std::size_t>(LENGTH_SLOTS_FROM - 1 + std::min(pixels, PIXELS_PER_MATCH));
            *next++ = length | distance;
            ++counts[length];
            ++counts[distance_slot];
        }
    }
    void end() {
        for (const auto& channel : channel_counts) {
            for (std::size_t value = 0; value < channel.size(); ++value) counts[value] += channel[value];
        }
        ++counts[END_OF_BLOCK];
    }
};

// What each slot sends: the symbol whose code it is and the extra bits after it.
std::array<WithExtra, SLOTS> slot_symbols(const WithExtra& row_back) {
    std::array<WithExtra, SLOTS> slots{};
    for (std::size_t value = 0; value <= END_OF_BLOCK; ++value) slots[value] = {value, 0, 0};
    for (std::size_t pixels = 1; pixels <= PIXELS_PER_MATCH; ++pixels) {
        slots[LENGTH_SLOTS_FROM - 1 + pixels] = LENGTH_SYMBOL[BYTES_PER_PIXEL * pixels];
    }
    for (std::size_t index = 0; index < DISTANCE_BASE.size(); ++index) {
        slots[DISTANCE_SLOTS_FROM + index] = {DISTANCE_SYMBOLS_FROM + index, 0, 0};
    }
    slots[ROW_BACK_SLOT] = row_back;
    return slots;
}

// The rows' symbols: each row's filter byte (none), then, pixel by pixel, a run the same
// as the row above or of the pixel to the left, else a match with pixels seen
// before as literals (a face's figures and marks, and faces drawn twice side by side),
// else a literal.
class RowCoder {
public:
    explicit RowCoder(const Rgb24View& image)
        : image_(image),
          row_bytes_(static_cast<std::uint32_t>(BYTES_PER_PIXEL * image.width + 1)),
          // Places are kept in 32 bits.
          looks_back_(image.bytes.size() <= UINT32_MAX &&
                      static_cast<std::uint64_t>(image.height) * row_bytes_ <= UINT32_MAX),
          // Both distances' symbols found once, not at every match.
          row_back_(reaches_row_above() ? distance_symbol(row_bytes_) : WithExtra{}),
          pixel_back_(distance_bits(BYTES_PER_PIXEL)) {
        last_seen_.fill({place(0, 0), 0});
    }

    // Whether the row above lies in the window, for matches a row back.
    bool reaches_row_above() const { return row_bytes_ <= WINDOW; }
    // The distance a row back, which has a slot of its own.
    const WithExtra& row_back() const { return row_back_; }

    void row(int y, const RowScan& scan, BlockSymbols& block) {
        block.literal(0);
        for (int x = 0; x < image_.width;) {
            // Of a run the same as the row above and one of the pixel to the left, the
            // longer; the one to the left when they are as long, since its distance
            // takes fewer bits. Which one it is follows no pattern a branch could learn,
            // so it is chosen without one.
            const int above = marked_run(scan.same_above, x);
            const int left = marked_run(scan.same_left, x);
            const bool from_above = above > left;
            const int run = from_above ? above : left;
            if (run > 0) {
                block.matches(run, from_above ? three_slots(0, ROW_BACK_SLOT, NO_SLOT) : pixel_back_);
                x += run;
            } else {
                // A run of literals is looked up once, from its start, and only when
                // there are two pixels to match.
                const int end = next_marked(scan.same_above, scan.same_left, x, image_.width);
                if (looks_back_ && end - x >= 2) {
                    if (const Match match = seen_before(y, x); match.pixels > 0) {
                        block.matches(match.pixels, distance_bits(match.distance));
                        x += match.pixels;
                        continue;
                    }
                }
                for (; x < end; ++x) block.pixel(load_pixel(pixel_at(y, x)));
            }
        }
    }

private:
    struct Match {
        int pixels;
        std::uint32_t distance;
    };

    const unsigned char* pixel_at(int y, int x) const {
        return image_.bytes.data() + static_cast<std::ptrdiff_t>(y) * image_.stride + 4 * x;
    }
    std::uint32_t place(int y, int x) const {
        return static_cast<std::uint32_t>(y) * row_bytes_ + 1 + static_cast<std::uint32_t>(BYTES_PER_PIXEL * x);
    }

    // The longest run from pixel x of row y the same as one from where the same two
    // pixels were last seen as literals, in the window and within both rows; and x
    // remembered for the pair. Most pixels find nothing, so the test is one branch.
    Match seen_before(int y, int x) {
        const std::uint32_t offset = static_cast<std::uint32_t>(pixel_at(y, x) - image_.bytes.data());
        const unsigned char* here = image_.bytes.data() + offset;
        const std::uint32_t first = load_pixel(here);
        const std::uint32_t second = load_pixel(here + 4);
        Seen& seen = last_seen_[((first ^ second * 0x9E3779B1u) * 0x85EBCA77u) >> (32 - HASH_BITS)];
        const Seen before = seen;
        const std::uint32_t now = place(y, x);
        seen = {now, offset};
        const std::uint32_t distance = now - before.place;
        // Pixels seen beyond the window are not read: far back, they would wait on memory.
        const bool in_window = distance - 1 < static_cast<std::uint32_t>(WINDOW);
        const unsigned char* there = in_window ? image_.bytes.data() + before.offset : here;
        const bool found = in_window & (load_pixel(there) == first) & (load_pixel(there + 4) == second);
        if (!found) return {0, 0};
        const auto seen_x = static_cast<int>((before.place - 1) % row_bytes_ / BYTES_PER_PIXEL);
        const int most = image_.width - std::max(x, seen_x);
        int pixels = 2;
        while (pixels < most && load_pixel(here + 4 * pixels) == load_pixel(there + 4 * pixels)) ++pixels;
        return {pixels, distance};
    }

    // A pair of pixels' place in the stream and the first's in the image.
    struct Seen {
        std::uint32_t place;
        std::uint32_t offset;
    };
    static constexpr int HASH_BITS = 14;
    const Rgb24View& image_;
    const std::uint32_t row_bytes_;
    const bool looks_back_;
    const WithExtra row_back_;
    const std::uint64_t pixel_back_;
    // Where each pair of pixels was last seen; at first, the image's first pixel.
    thread_local static inline std::array<Seen, 1 << HASH_BITS> last_seen_;
};

// Bits into bytes, first bit lowest, as deflate packs them. Up to 56 bits are gathered,
// then sent: eight bytes stored at once and the output moved on by the whole bytes among
// them, with no branch. A writer is copied into a local for a block's symbols so that its
// state can stay in registers.
class BitWriter {
public:
    explicit BitWriter(PngBytes& out) : out_(&out), next_(out.data() + out.size()) {}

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
    PngBytes* out_;
    unsigned char* next_;
    std::uint64_t pending_ = 0;
    int pending_count_ = 0;
};

// A dynamic block's header: its codes' lengths, sent in the code-length code, with runs
// of unused symbols as runs of zeros.
void put_block_header(BitWriter& bits, bool last, std::span<const std::uint8_t> literal_lengths,
                      std::span<const std::uint8_t> distance_lengths) {
    assert(literal_lengths.size() == LITERAL_LENGTH_SYMBOLS && distance_lengths.size() == DISTANCE_BASE.size());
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

// One block: codes fitted to its symbols' counts, then its entries in them.
void put_block(BitWriter& bits, bool last, std::span<const std::uint64_t> entries, BlockSymbols& block,
               const WithExtra& row_back) {
    block.end();
    const std::array<WithExtra, SLOTS> slots = slot_symbols(row_back);
    std::array<std::uint32_t, SYMBOLS> counts{};
    std::uint64_t block_bits = 0;
    for (std::size_t slot = 0; slot < SLOTS; ++slot) {
        counts[slots[slot].symbol] += block.counts[slot];
        block_bits += std::uint64_t{block.counts[slot]} * slots[slot].extra_count;
    }
    // The extra bits entries carry themselves are those of their distances' symbols.
    for (std::size_t index = 0; index < DISTANCE_BASE.size(); ++index) {
        block_bits += std::uint64_t{block.counts[DISTANCE_SLOTS_FROM + index]} * static_cast<unsigned>(DISTANCE_EXTRA[index]);
    }
    std::array<std::uint8_t, SYMBOLS> lengths{};
    std::array<std::uint16_t, SYMBOLS> codes{};
    const auto literals = std::span(lengths).first(LITERAL_LENGTH_SYMBOLS);
    const auto distances = std::span(lengths).subspan(DISTANCE_SYMBOLS_FROM);
    limited_code_lengths(std::span(counts).first(LITERAL_LENGTH_SYMBOLS), LONGEST_CODE, literals);
    limited_code_lengths(std::span(counts).subspan(DISTANCE_SYMBOLS_FROM), LONGEST_CODE, distances);
    canonical_codes(literals, std::span(codes).first(LITERAL_LENGTH_SYMBOLS));
    canonical_codes(distances, std::span(codes).subspan(DISTANCE_SYMBOLS_FROM));

    for (std::size_t symbol = 0; symbol < SYMBOLS; ++symbol) block_bits += std::uint64_t{counts[symbol]} * lengths[symbol];
    // The header: at most 17 bits, 19 lengths of 3 and 316 symbols of 7 with 7 extra.
    bits.reserve(static_cast<std::size_t>(block_bits / 8) + (17 + 19 * 3 + 316 * 14) / 8 + 2);
    put_block_header(bits, last, literals, distances);

    // Each slot's code and extra bits (up to 28 bits, a distance's code of 15 and 13
    // extra), their count under them; no slot is used without a code, and the slot that
    // is none sends nothing.
    std::array<std::uint64_t, SLOTS> coded{};
    for (std::size_t slot = 0; slot < NO_SLOT; ++slot) {
        const WithExtra& sent = slots[slot];
        const std::uint64_t length = lengths[sent.symbol];
        coded[slot] = (codes[sent.symbol] | sent.extra << length) << SLOT_COUNT_BITS | (length + sent.extra_count);
    }
    constexpr std::uint64_t COUNT = (1u << SLOT_COUNT_BITS) - 1;
    BitWriter writer = bits;
    for (const std::uint64_t entry : entries) {
        const std::uint64_t first = coded[entry & NO_SLOT];
        const std::uint64_t second = coded[(entry >> SLOT_BITS) & NO_SLOT];
        const std::uint64_t third = coded[(entry >> (2 * SLOT_BITS)) & NO_SLOT];
        const int first_count = static_cast<int>(first & COUNT);
        const int before_extra = first_count + static_cast<int>(second & COUNT);
        const int before_third = before_extra + static_cast<int>((entry >> EXTRA_COUNT_SHIFT) & 0xF);
        writer.gather(first >> SLOT_COUNT_BITS | (second >> SLOT_COUNT_BITS) << first_count |
                          (entry >> EXTRA_SHIFT) << before_extra | (third >> SLOT_COUNT_BITS) << before_third,
                      before_third + static_cast<int>(third & COUNT));
        writer.send();
    }
    writer.put(coded[END_OF_BLOCK] >> SLOT_COUNT_BITS, static_cast<int>(coded[END_OF_BLOCK] & COUNT));
    bits = writer;
}

void put_big_endian(unsigned char* at, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) *at++ = static_cast<unsigned char>(value >> shift);
}

constexpr std::size_t CHUNK_FRAMING = 12;  // length, type and CRC

// Frames the chunk whose `bytes` of data lie 8 bytes after `at`: its length and type
// before them, and after them the CRC of its type and data.
void frame_chunk(unsigned char* at, const char (&type)[5], std::size_t bytes) {
    put_big_endian(at, static_cast<std::uint32_t>(bytes));
    std::memcpy(at + 4, type, 4);
    put_big_endian(at + 8 + bytes, libdeflate_crc32(0, at + 4, 4 + bytes));
}

void put_chunk(PngBytes& out, const char (&type)[5], std::span<const unsigned char> data) {
    const std::size_t at = out.size();
    out.resize(at + data.size() + CHUNK_FRAMING);
    std::ranges::copy(data, out.begin() + static_cast<std::ptrdiff_t>(at + 8));
    frame_chunk(out.data() + at, type, data.size());
}

// Decoders read the stream in chunks of a bounded size as libpng writes them.
constexpr std::size_t CHUNK_BYTES = 1 << 20;

// Cuts the stream that lies `stream_bytes` long at the end of `png`, after room for one
// chunk's length and type at `at`, into image data chunks. Each chunk's data is moved to
// its place past the framing of those before it, the last first.
void put_data_chunks(PngBytes& png, std::size_t at, std::size_t stream_bytes) {
    const std::size_t chunks = (stream_bytes + CHUNK_BYTES - 1) / CHUNK_BYTES;
    png.resize(at + stream_bytes + chunks * CHUNK_FRAMING);
    for (std::size_t chunk = chunks; chunk-- > 0;) {
        const std::size_t from = chunk * CHUNK_BYTES;
        const std::size_t bytes = std::min(CHUNK_BYTES, stream_bytes - from);
        unsigned char* framed = png.data() + at + chunk * (CHUNK_BYTES + CHUNK_FRAMING);
        std::memmove(framed + 8, png.data() + at + 8 + from, bytes);
        frame_chunk(framed, "IDAT", bytes);
    }
}

// The zlib stream of the image's rows, each with filter byte none.
void deflate_rows(const Rgb24View& image, PngBytes& stream) {
    stream.push_back(0x78);  // deflate, 32 kB window
    stream.push_back(0x01);  // no preset dictionary; the header a multiple of 31
    RowCoder coder(image);
    const int block_rows = std::max(1, BLOCK_PIXELS / image.width);
    thread_local std::vector<std::uint64_t> entries;
    // At most one entry a pixel, and the row's filter byte.
    entries.resize(static_cast<std::size_t>(block_rows) * (static_cast<std::size_t>(image.width) + 1));
    BitWriter bits(stream);
    Adler32 adler;
    thread_local std::array<RowScan, 2> scans;
    const auto row_at = [&](int y) { return image.bytes.data() + static_cast<std::ptrdiff_t>(y) * image.stride; };
    for (int first = 0; first < image.height; first += block_rows) {
        const int end = std::min(image.height, first + block_rows);
        BlockSymbols block{entries.data()};
        for (int y = first; y < end; ++y) {
            RowScan& scan = scans[static_cast<std::size_t>(y % 2)];
            const bool above = y > 0 && coder.reaches_row_above();
            scan_row(row_at(y), image.width, above ? row_at(y - 1) : nullptr,
                     above ? &scans[static_cast<std::size_t>((y + 1) % 2)] : nullptr, scan);
            coder.row(y, scan, block);
            adler.add_row(scan, image.width);
        }
        put_block(bits, end == image.height, {entries.data(), block.next}, block, coder.row_back());
    }
    bits.finish();
    stream.resize(stream.size() + 4);
    put_big_endian(stream.data() + stream.size() - 4, adler.value());
}

}  // namespace

std::span<const unsigned char> encoded_png(const Rgb24View& image) {
    if (image.width <= 0 || image.height <= 0) throw std::invalid_argument("a PNG needs at least one pixel");
    // A stride of at least four bytes a pixel, in an int, also keeps the rows' sizes in one.
    if (image.stride < 4 * static_cast<std::int64_t>(image.width) ||
        image.bytes.size() < static_cast<std::size_t>(image.height - 1) * static_cast<std::size_t>(image.stride) +
                                 4 * static_cast<std::size_t>(image.width)) {
        throw std::invalid_argument("the image's rows do not fit its bytes");
    }
    // Kept for the thread's next image, which then finds its memory in place.
    thread_local PngBytes png;
    png.clear();
    constexpr std::array<unsigned char, 8> SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    png.insert(png.end(), SIGNATURE.begin(), SIGNATURE.end());
    std::array<unsigned char, 13> header{};
    put_big_endian(header.data(), static_cast<std::uint32_t>(image.width));
    put_big_endian(header.data() + 4, static_cast<std::uint32_t>(image.height));
    // 8 bits a channel, RGB, deflate, filters of the base set, no interlace.
    std::ranges::copy(std::array<unsigned char, 5>{8, 2, 0, 0, 0}, header.begin() + 8);
    put_chunk(png, "IHDR", header);
    const std::size_t data_at = png.size();
    png.resize(data_at + 8);
    deflate_rows(image, png);
    put_data_chunks(png, data_at, png.size() - data_at - 8);
    put_chunk(png, "IEND", {});
    return png;
}

void write_png_file(const Rgb24View& image, const std::filesystem::path& file) {
    const std::span<const unsigned char> bytes = encoded_png(image);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error(shown_path(file.string()) + ": cannot write the PNG");
}

}  // namespace panelhost::render
