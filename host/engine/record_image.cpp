#include "host/engine/record_image.h"

#include <cstring>

namespace panelhost {

RecordImage::RecordImage(std::vector<MemoryRange> ranges) : ranges_(std::move(ranges)) { capture(); }

void RecordImage::capture() {
    std::size_t total = 0;
    for (const MemoryRange& r : ranges_) total += r.bytes;
    bytes_.resize(total);
    std::size_t at = 0;
    for (const MemoryRange& r : ranges_) {
        std::memcpy(bytes_.data() + at, r.address, r.bytes);
        at += r.bytes;
    }
}

void RecordImage::write() const {
    std::size_t at = 0;
    for (const MemoryRange& r : ranges_) {
        std::memcpy(r.address, bytes_.data() + at, r.bytes);
        at += r.bytes;
    }
}

}  // namespace panelhost
