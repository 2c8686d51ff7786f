// The eval verb's script reader over any text: JSON lines of any bytes, each command's
// fields of any type and size. No module is there to load, so a script gets as far as
// its first command that needs one.
#include <sstream>

#include "fuzz/fuzz_input.h"
#include "host/cli/eval_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream script{std::string(fuzz::text_of(data, size))};
    panelhost::cli::run_eval_script(script, "fuzz.jsonl");
    return 0;
}
