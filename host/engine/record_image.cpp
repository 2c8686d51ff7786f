#include "host/engine/record_image.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace panelhost {

namespace {

// Calls `copy(range, bytes)` for every range with where its bytes lie in an image.
template <typename Byte, typename Copy>
void each_range(std::span<const MemoryRange> ranges, Byte* image, Copy copy) {
    for (const MemoryRange& r : ranges) {
        copy(r, image);
        image += r.bytes;
    }
}

}  // namespace

RecordImage::RecordImage(std::vector<MemoryRange> ranges) : ranges_(std::move(ranges)) {
    std::size_t total = 0;
    for (const MemoryRange& r : ranges_) total += r.bytes;
    bytes_.resize(total);
    capture();
}

void RecordImage::write() const {
    each_range(ranges_, bytes_.data(), [](const MemoryRange& r, const unsigned char* from) {
        std::memcpy(r.address, from, r.bytes);
    });
}

void RecordImage::capture() {
    each_range(ranges_, bytes_.data(), [](const MemoryRange& r, unsigned char* to) {
        std::memcpy(to, r.address, r.bytes);
    });
}

bool RecordImage::overlaps(const RecordImage& other) const {
    const auto apart = [](const MemoryRange& a, const MemoryRange& b) {
        const auto* a_first = static_cast<const unsigned char*>(a.address);
        const auto* b_first = static_cast<const unsigned char*>(b.address);
        return a_first + a.bytes <= b_first || b_first + b.bytes <= a_first;
    };
    for (const MemoryRange& mine : ranges_) {
        for (const MemoryRange& theirs : other.ranges_) {
            if (!apart(mine, theirs)) return true;
        }
    }
    return false;
}

std::vector<std::size_t> overlap_groups(std::span<const RecordImage* const> images) {
    std::vector<std::size_t> group(images.size());
    std::iota(group.begin(), group.end(), std::size_t{0});
    for (std::size_t i = 0; i < images.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (group[i] != group[j] && images[i]->overlaps(*images[j])) {
                // By value: replace overwrites group[i] on its way.
                const std::size_t from = std::max(group[i], group[j]);
                const std::size_t to = std::min(group[i], group[j]);
                std::ranges::replace(group, from, to);
            }
        }
    }
    return group;
}

}  // namespace panelhost
