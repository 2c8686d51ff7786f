#include "host/render/prefix_code.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>

namespace panelhost::render {

namespace {

constexpr std::size_t MOST_SYMBOLS = 288;
constexpr int LONGEST_LIMIT = 15;

}  // namespace

void limited_code_lengths(std::span<const std::uint32_t> counts, int longest, std::span<std::uint8_t> lengths) {
    assert(counts.size() >= 2 && counts.size() <= MOST_SYMBOLS && lengths.size() == counts.size());
    assert(longest >= 1 && longest <= LONGEST_LIMIT);
    std::ranges::fill(lengths, 0);

    // The counted symbols, least frequent first; two at least, so that each has a code.
    std::array<std::uint16_t, MOST_SYMBOLS> symbols{};
    std::size_t leaves = 0;
    for (std::size_t s = 0; s < counts.size(); ++s) {
        if (counts[s] != 0) symbols[leaves++] = static_cast<std::uint16_t>(s);
    }
    for (std::size_t s = 0; leaves < 2; ++s) {
        if (counts[s] == 0) symbols[leaves++] = static_cast<std::uint16_t>(s);
    }
    const auto count_of = [&](std::uint16_t s) { return std::max<std::uint32_t>(counts[s], 1); };
    std::stable_sort(symbols.begin(), symbols.begin() + static_cast<std::ptrdiff_t>(leaves),
                     [&](std::uint16_t a, std::uint16_t b) { return count_of(a) < count_of(b); });

    // Huffman's tree by two queues: the leaves in order and the joined nodes, which are
    // made in order of weight too. Nodes 0..leaves-1 are the leaves, the rest joined.
    std::array<std::uint64_t, 2 * MOST_SYMBOLS> weight{};
    std::array<std::uint16_t, 2 * MOST_SYMBOLS> parent{};
    for (std::size_t i = 0; i < leaves; ++i) weight[i] = count_of(symbols[i]);
    std::size_t next_leaf = 0;
    std::size_t next_joined = leaves;
    const std::size_t root = 2 * leaves - 2;
    for (std::size_t joined = leaves; joined <= root; ++joined) {
        const auto lightest = [&] {
            const bool leaf = next_leaf < leaves && (next_joined >= joined || weight[next_leaf] <= weight[next_joined]);
            return leaf ? next_leaf++ : next_joined++;
        };
        const std::size_t a = lightest();
        const std::size_t b = lightest();
        weight[joined] = weight[a] + weight[b];
        parent[a] = parent[b] = static_cast<std::uint16_t>(joined);
    }
    std::array<int, 2 * MOST_SYMBOLS> depth{};
    for (std::size_t node = root; node-- > 0;) depth[node] = depth[parent[node]] + 1;

    // How many codes of each length, the deeper ones brought up to `longest`; then, while
    // the lengths promise more codes than there are (Kraft's sum above one), one code of
    // the longest length goes and a shorter one splits into two a bit longer.
    std::array<std::size_t, 2 * MOST_SYMBOLS> of_length{};
    for (std::size_t i = 0; i < leaves; ++i) ++of_length[static_cast<std::size_t>(std::min(depth[i], longest))];
    std::uint64_t room_used = 0;
    for (int length = 1; length <= longest; ++length) room_used += of_length[static_cast<std::size_t>(length)] << (longest - length);
    for (; room_used > (std::uint64_t{1} << longest); --room_used) {
        --of_length[static_cast<std::size_t>(longest)];
        for (int length = longest - 1; length > 0; --length) {
            if (of_length[static_cast<std::size_t>(length)] != 0) {
                --of_length[static_cast<std::size_t>(length)];
                of_length[static_cast<std::size_t>(length) + 1] += 2;
                break;
            }
        }
    }

    // The longest codes to the least frequent symbols.
    std::size_t leaf = 0;
    for (int length = longest; length > 0; --length) {
        for (std::size_t n = of_length[static_cast<std::size_t>(length)]; n > 0; --n) {
            lengths[symbols[leaf++]] = static_cast<std::uint8_t>(length);
        }
    }
}

void canonical_codes(std::span<const std::uint8_t> lengths, std::span<std::uint16_t> codes) {
    assert(codes.size() == lengths.size());
    std::array<unsigned, LONGEST_LIMIT + 2> of_length{};
    for (const std::uint8_t length : lengths) ++of_length[length];
    of_length[0] = 0;
    std::array<unsigned, LONGEST_LIMIT + 2> next{};
    for (std::size_t length = 1; length <= LONGEST_LIMIT; ++length) {
        next[length] = (next[length - 1] + of_length[length - 1]) << 1;
    }
    for (std::size_t s = 0; s < lengths.size(); ++s) {
        const unsigned length = lengths[s];
        unsigned code = length == 0 ? 0 : next[length]++;
        unsigned reversed = 0;
        for (unsigned bit = 0; bit < length; ++bit, code >>= 1) reversed = (reversed << 1) | (code & 1);
        codes[s] = static_cast<std::uint16_t>(reversed);
    }
}

}  // namespace panelhost::render
