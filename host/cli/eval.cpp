// `panelhost eval [--script FILE] [--modules DIR]...`: runs a line-oriented JSON script
// on the engine.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/cli/eval_script.h"
#include "host/cli/module_search.h"
#include "host/cli/verb_errors.h"
#include "host/cli/verbs.h"
#include "host/formats/text_input.h"

namespace panelhost::cli {

namespace {

// An empty script stands for standard input; the directories keep the order given on the command
// line.
struct EvalOptions {
    std::string script;
    std::vector<std::filesystem::path> modules;
};

// Where a module loaded by name is looked for: the given directories, the current one,
// the script's own and the running program's, each once.
std::vector<std::filesystem::path> eval_module_directories(const EvalOptions& options) {
    // The order is the search order, so the --modules directories come ahead of the three added
    // here.
    std::vector<std::filesystem::path> candidates = options.modules;
    candidates.push_back(std::filesystem::current_path());
    // Made absolute first because a bare name such as "a.jsonl" has an empty parent path. It then
    // yields the current directory, which the loop below drops as a duplicate.
    if (!options.script.empty()) candidates.push_back(std::filesystem::absolute(options.script).parent_path());
    candidates.push_back(program_directory());
    std::vector<std::filesystem::path> directories;
    for (const std::filesystem::path& candidate : candidates) {
        // Paths are compared as spelled, without asking the file system, so "." and its absolute
        // form both stay. The first occurrence keeps its place.
        if (std::ranges::find(directories, candidate) == directories.end()) directories.push_back(candidate);
    }
    return directories;
}

}  // namespace

VerbRun add_eval_verb(CLI::App& app) {
    CLI::App* verb = add_verb(app, "eval", "Run a JSON-lines script of commands and print one JSON result a line",
                              "Runs the script on a fresh engine: load, place, tokens, update, mouse, failure, report "
                              "and kill, one JSON object a line (docs/eval.md). A module is loaded from its file or "
                              "by its name, found in the --modules directories, the current one, the script's and "
                              "panelhost's own. It stops at the first line that fails: the results before it, then "
                              "that line's error result.",
                              R"(echo '{"command": "load", "module": "velmora"}' | panelhost eval)");
    // Shared with the closure below, since parsing fills it after this function has returned.
    auto options = std::make_shared<EvalOptions>();
    verb->add_option("--script", options->script, "The script file (standard input when none)")->type_name("FILE");
    verb->add_option("--modules", options->modules, "A directory to look for modules loaded by name in first")
        ->type_name("DIR");
    return [options] {
        return run_reporting_errors("eval", [&] {
            const std::string source = options->script.empty() ? "<stdin>" : options->script;
            // The whole input is read before the first command runs, so a file that cannot be read
            // fails the verb before an engine exists.
            std::istringstream text(options->script.empty() ? formats::read_text_stream(std::cin, source)
                                                            : formats::read_text_file(source));
            const ScriptOutcome outcome = run_eval_script(text, source, eval_module_directories(*options));
            // On failure the last of these lines is the error result, so standard output stays one
            // JSON object a line and the readable message goes to standard error.
            for (const std::string& line : outcome.lines) std::cout << line << "\n";
            if (outcome.exit_code != 0) std::cerr << "panelhost eval: " << outcome.message << "\n";
            // The script's own failures come back as a code in the outcome; run_reporting_errors
            // deals with exceptions from the steps around it, such as reading the input.
            return outcome.exit_code;
        });
    };
}

}  // namespace panelhost::cli
