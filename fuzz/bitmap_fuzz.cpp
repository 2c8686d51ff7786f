// The bitmap decoder over any bytes. A seed that is a whole bitmap file (it starts with
// "BM") is taken without its 14-byte file header, as a BITMAP resource holds it.
#include <stdexcept>

#include "fuzz/fuzz_input.h"
#include "host/engine/bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto resource = fuzz::bytes_of(data, size);
    if (size >= 14 && data[0] == 'B' && data[1] == 'M') resource = resource.subspan(14);
    try {
        const panelhost::DecodedBitmap bitmap = panelhost::decode_bitmap(1, resource);
        if (bitmap.argb.size() != static_cast<std::size_t>(bitmap.info.width) * static_cast<std::size_t>(bitmap.info.height)) {
            __builtin_trap();
        }
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
