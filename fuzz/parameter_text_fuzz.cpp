// The parameter-text search and number reader over a host-owned text of any bytes and
// length, ended by a NUL as the host ends every parameter text.
#include <string>

#include "frame/parameter_find.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::text_of(data, size));  // a copy: the NUL after it is the host's
    for (const char* key : {"1", "2", "3", "4", "s", "S", "#", "/", "'", "\\x7f", "ab"}) {
        if (const char* found = parameter_find(text.c_str(), key)) parameter_number(found + 1);
    }
    parameter_number(text.c_str());
    parameter_find(nullptr, "1");
    return 0;
}
