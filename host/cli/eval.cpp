// `panelhost eval [--script FILE]`: runs a line-oriented JSON script on the engine.
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "host/cli/eval_script.h"
#include "host/cli/verb_errors.h"
#include "host/cli/verbs.h"
#include "host/formats/text_input.h"

namespace panelhost::cli {

VerbRun add_eval_verb(CLI::App& app) {
    CLI::App* verb = add_verb(app, "eval", "Run a JSON-lines script of commands and print one JSON result a line",
                              "Runs the script on a fresh engine: load, place, tokens, update, mouse, failure, report "
                              "and kill, one JSON object a line (docs/eval.md). It stops at the first line that fails "
                              "and then prints only that line's error result.",
                              R"(echo '{"command": "load", "module": "velmora.so"}' | panelhost eval)");
    auto script = std::make_shared<std::string>();
    verb->add_option("--script", *script, "The script file (standard input when none)")->type_name("FILE");
    return [script] {
        return run_reporting_errors("eval", [&] {
            const std::string source = script->empty() ? "<stdin>" : *script;
            std::istringstream text(script->empty() ? formats::read_text_stream(std::cin, source)
                                                    : formats::read_text_file(source));
            const ScriptOutcome outcome = run_eval_script(text, source);
            for (const std::string& line : outcome.lines) std::cout << line << "\n";
            if (outcome.exit_code != 0) std::cerr << "panelhost eval: " << outcome.message << "\n";
            return outcome.exit_code;
        });
    };
}

}  // namespace panelhost::cli
