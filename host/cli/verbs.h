// The verbs of the panelhost command line. Each verb lives in a file of its own: it adds
// its subcommand with its options to the app and returns what runs it, which returns
// the process's exit code (0 success, 1 the run failed, 2 bad input). main.cpp lists
// them; a new verb is one file and one line there.
#pragma once

#include <functional>

#include <CLI/CLI.hpp>

namespace panelhost::cli {

using VerbRun = std::function<int()>;

VerbRun add_dump_verb(CLI::App& app);
VerbRun add_eval_verb(CLI::App& app);
VerbRun add_render_verb(CLI::App& app);
VerbRun add_run_verb(CLI::App& app);

}  // namespace panelhost::cli
