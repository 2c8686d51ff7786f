/*
 * Reduces a drawn picture to a palette and one index per pixel. quantise counts the colours and
 * keeps them all if they fit; otherwise it keeps the widespread ones and hands the rest to
 * median_cut, which splits boxes of colours and returns the mean of each. Pixels whose colour has
 * no entry of its own then take the nearest one. Sort orders and ties are fixed throughout, so
 * equal pixels give equal results.
 */
#include "palette_image.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

namespace artgen {

namespace {

constexpr Rgb BLACK{0, 0, 0};

// A colour counts as a paint, and is kept exactly, when it covers at least this share of
// the picture. The cap leaves room in the palette for the blends between paints.
constexpr std::size_t PAINT_SHARE_DIVISOR = 400;
// With 8 bits there are 255 slots besides black, so at least 191 remain for blends. With 4 bits
// there are 15, and paints may take them all.
constexpr std::size_t MOST_PAINTS = 64;

struct ColourCount {
    Rgb colour;
    std::size_t count;
};

using Histogram = std::vector<ColourCount>;

std::uint8_t channel(const Rgb& c, int axis) { return axis == 0 ? c.r : axis == 1 ? c.g : c.b; }

// A group of distinct colours with their pixel counts. It must not be empty: the constructor
// dereferences the smallest and largest entry, and mean divides by the population.
struct Box {
    Histogram entries;
    std::size_t population = 0;
    int widest_axis = 0;
    int widest_range = 0;

    explicit Box(Histogram colours) : entries(std::move(colours)) {
        for (const auto& e : entries) population += e.count;
        for (int axis = 0; axis < 3; ++axis) {
            const auto [low, high] = std::minmax_element(entries.begin(), entries.end(), [axis](auto& a, auto& b) {
                return channel(a.colour, axis) < channel(b.colour, axis);
            });
            const int range = channel(high->colour, axis) - channel(low->colour, axis);
            if (range > widest_range) {
                widest_range = range;
                widest_axis = axis;
            }
        }
    }

    // Favours boxes that hold many pixels and spread widely. A box with one colour gives 0, which
    // median_cut reads as not divisible.
    std::uint64_t split_priority() const {
        return entries.size() < 2 ? 0 : static_cast<std::uint64_t>(population) * static_cast<std::uint64_t>(widest_range);
    }

    Rgb mean() const {
        std::array<std::uint64_t, 3> sums{};
        for (const auto& e : entries) {
            for (int axis = 0; axis < 3; ++axis) sums[axis] += std::uint64_t{channel(e.colour, axis)} * e.count;
        }
        const auto average = [this](std::uint64_t sum) {
            // Adding half the divisor rounds to nearest: a sum of 10 over 4 pixels gives 12 / 4 =
            // 3.
            return static_cast<std::uint8_t>((sum + population / 2) / population);
        };
        return {average(sums[0]), average(sums[1]), average(sums[2])};
    }
};

// Splits at the population's median along the widest channel.
std::pair<Box, Box> split(const Box& box) {
    // Needs at least two entries, so that both halves get one.
    Histogram sorted = box.entries;
    const int axis = box.widest_axis;
    std::sort(sorted.begin(), sorted.end(), [axis](const ColourCount& a, const ColourCount& b) {
        if (channel(a.colour, axis) != channel(b.colour, axis)) return channel(a.colour, axis) < channel(b.colour, axis);
        // Breaks ties on the full colour, since std::sort leaves the order of equal elements open.
        return a.colour < b.colour;
    });
    std::size_t below = 0;
    std::size_t cut = 1;
    for (; cut < sorted.size(); ++cut) {
        below += sorted[cut - 1].count;
        // Stops once the lower part holds half the pixels: counts 2, 3, 5 are cut after the second
        // entry, 5 against 5.
        if (2 * below >= box.population) break;
    }
    // Counts 1, 1, 8 never reach half before the last entry, and the loop ends with cut at 3.
    // Pulling it back to 2 leaves the last colour for the upper box.
    cut = std::min(cut, sorted.size() - 1);
    return {Box(Histogram(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(cut))),
            Box(Histogram(sorted.begin() + static_cast<std::ptrdiff_t>(cut), sorted.end()))};
}

// May return fewer colours than slots, when each box is down to a single colour.
std::vector<Rgb> median_cut(Histogram colours, std::size_t slots) {
    std::vector<Rgb> result;
    if (colours.empty() || slots == 0) return result;
    std::vector<Box> boxes{Box(std::move(colours))};
    while (boxes.size() < slots) {
        const auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            return a.split_priority() < b.split_priority();
        });
        if (widest->split_priority() == 0) break;
        auto [low, high] = split(*widest);
        *widest = std::move(low);
        // push_back can move the boxes and invalidate widest, so the lower half has to be stored
        // through it first.
        boxes.push_back(std::move(high));
    }
    for (const auto& box : boxes) result.push_back(box.mean());
    return result;
}

int distance_squared(const Rgb& a, const Rgb& b) {
    const int dr = a.r - b.r;
    const int dg = a.g - b.g;
    const int db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

}  // namespace

PaletteImage quantise(const RgbImage& image, int bits_per_pixel) {
    std::map<Rgb, std::size_t> counts;
    for (const Rgb& pixel : image.pixels) ++counts[pixel];
    // Black has its reserved index and must neither use up a slot nor darken the blends.
    counts.erase(BLACK);

    Histogram by_count;
    for (const auto& [colour, count] : counts) by_count.push_back({colour, count});
    // The map yields colours in ascending order, and a stable sort keeps that order among equal
    // counts.
    std::stable_sort(by_count.begin(), by_count.end(), [](auto& a, auto& b) { return a.count > b.count; });

    const std::size_t colour_slots = (std::size_t{1} << bits_per_pixel) - 1;
    std::vector<Rgb> colours;
    Histogram blends;
    if (by_count.size() <= colour_slots) {
        for (const auto& e : by_count) colours.push_back(e.colour);
    } else {
        // A picture of 306 by 309 has 94554 pixels, so a colour needs 236 of them to count as a
        // paint.
        const std::size_t paint_threshold = std::max<std::size_t>(1, image.pixels.size() / PAINT_SHARE_DIVISOR);
        for (const auto& e : by_count) {
            // The entries run from most to least frequent, so when the cap is reached it is the
            // rarer paints that join the blends.
            if (colours.size() < std::min(MOST_PAINTS, colour_slots) && e.count >= paint_threshold) {
                colours.push_back(e.colour);
            } else {
                blends.push_back(e);
            }
        }
        for (const Rgb& c : median_cut(std::move(blends), colour_slots - colours.size())) {
            // A blend's mean may land on a paint already kept; one entry serves both.
            if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
        }
    }

    PaletteImage result{image.width_px, image.height_px, bits_per_pixel, {}, {}};
    // Entries left unused are black, so the whole palette is defined.
    result.palette.fill(BLACK);
    std::map<Rgb, std::uint8_t> index_of{{BLACK, BLACK_INDEX}};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        result.palette[i + 1] = colours[i];
        index_of.emplace(colours[i], static_cast<std::uint8_t>(i + 1));
    }

    result.indices.reserve(image.pixels.size());
    for (const Rgb& pixel : image.pixels) {
        auto found = index_of.find(pixel);
        if (found == index_of.end()) {
            // Nearest non-black entry, the lowest index on a tie.
            std::uint8_t best = 1;
            int best_distance = std::numeric_limits<int>::max();
            for (std::size_t i = 0; i < colours.size(); ++i) {
                const int d = distance_squared(pixel, colours[i]);
                if (d < best_distance) {
                    best_distance = d;
                    best = static_cast<std::uint8_t>(i + 1);
                }
            }
            // Remembers the match, so the search runs once for each distinct colour and not for
            // each pixel.
            found = index_of.emplace(pixel, best).first;
        }
        result.indices.push_back(found->second);
    }
    return result;
}

}  // namespace artgen
