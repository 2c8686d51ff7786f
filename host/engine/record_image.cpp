#include "host/engine/record_image.h"

#include <cassert>
#include <cstring>
#include <span>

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
    each_range(ranges_, bytes_.data(), [](const MemoryRange& r, unsigned char* to) {
        std::memcpy(to, r.address, r.bytes);
    });
}

void RecordImage::write() const {
    each_range(ranges_, bytes_.data(), [](const MemoryRange& r, const unsigned char* from) {
        std::memcpy(r.address, from, r.bytes);
    });
}

void RecordImage::capture_and_write(const RecordImage& restored) {
    assert(restored.bytes_.size() == bytes_.size());
    const unsigned char* from = restored.bytes_.data();
    each_range(ranges_, bytes_.data(), [&](const MemoryRange& r, unsigned char* to) {
        std::memcpy(to, r.address, r.bytes);
        std::memcpy(r.address, from, r.bytes);
        from += r.bytes;
    });
}

}  // namespace panelhost
