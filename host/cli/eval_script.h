// The eval verb's interpreter: one JSON command a line, one JSON result a line.
#pragma once

#include <filesystem>
#include <istream>
#include <span>
#include <string>
#include <vector>

namespace panelhost::cli {

struct ScriptOutcome {
    int exit_code = 0;               // 0, 1 the run failed, 2 bad input
    std::vector<std::string> lines;  // the results; on failure, those before it, then the error result
    std::string message;             // on failure: "SOURCE:LINE: what went wrong"
};

// Runs every line of `script`, named `source` in messages, on a fresh engine. Stops at
// the first line that fails. A `load` of a module by name, rather than by a file there
// is, looks for it in `module_search`.
ScriptOutcome run_eval_script(std::istream& script, const std::string& source,
                              std::span<const std::filesystem::path> module_search = {});

}  // namespace panelhost::cli
