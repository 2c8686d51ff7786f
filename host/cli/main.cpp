// panelhost: the reference host for gauge modules.
#include <algorithm>
#include <cassert>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "host/cli/verbs.h"
#include "host/quoted.h"

// Registers the verbs, parses the command line and then runs the one chosen. Usage errors return 2
// with a message on standard error.
int main(int argc, char** argv) {
    using namespace panelhost::cli;
    CLI::App app{"panelhost: loads gauge modules, drives their gauges and shows what they do", "panelhost"};
    app.require_subcommand(1);
    // Options are --name on every system, and a path may begin with a slash under wine.
    app.allow_windows_style_options(false);
    app.get_formatter()->label("SUBCOMMAND", "VERB");
    app.footer(
        wrapped("Run 'panelhost VERB --help' for what a verb reads and writes; docs/panelhost.md describes "
                "every verb.\n" +
                std::string(EXIT_STATUS)));

    std::vector<std::pair<CLI::App*, VerbRun>> verbs;
    const auto add = [&](VerbRun (*add_verb)(CLI::App&)) {
        VerbRun run = add_verb(app);
        // An empty filter returns all subcommands in the order they were added, so the last one is
        // the verb that add_verb has just registered. That call must therefore come first.
        verbs.emplace_back(app.get_subcommands({}).back(), std::move(run));
    };
    add(add_dump_verb);
    add(add_eval_verb);
#ifdef PANELHOST_DRAWS
    add(add_render_verb);
    add(add_run_verb);
    add(add_serve_verb);
    add(add_sheet_verb);
    add(add_tokens_verb);
#endif

    if (argc == 1) {
        std::cerr << app.help();
        return 2;
    }
    // Checked ahead of the parser so that a mistyped verb gets its own message. An empty first
    // argument also lands here, since its first character is the terminator.
    if (argv[1][0] != '-') {
        const std::string name = argv[1];
        const bool known = std::ranges::any_of(verbs, [&](const auto& verb) { return verb.first->get_name() == name; });
        if (!known) {
            std::cerr << "panelhost: unknown verb " << panelhost::quoted(name) << " (see panelhost --help)\n";
            return 2;
        }
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as an exception with exit code 0, and app.exit prints it.
        if (error.get_exit_code() == 0) return app.exit(error);  // --help
        // The verbs reached before the error; the first one is named in the message so that it
        // points to the right help.
        const std::vector<CLI::App*> parsed = app.get_subcommands();
        if (parsed.empty()) {
            std::cerr << "panelhost: the first argument must be a verb (see panelhost --help)\n";
            return 2;
        }
        const std::string command = "panelhost " + parsed.front()->get_name();
        std::cerr << command << ": " << error.what() << " (see " << command << " --help)\n";
        return 2;
    }
    const auto chosen = std::ranges::find_if(verbs, [](const auto& verb) { return verb.first->parsed(); });
    assert(chosen != verbs.end());  // one verb is required
    // Runs outside the try, so nothing a verb throws can be mistaken for a parse error.
    return chosen->second();
}
