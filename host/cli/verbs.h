// The verbs of the panelhost command line. Each verb lives in a file of its own: it adds
// its subcommand with its options to the app and returns what runs it, which returns
// the process's exit code (EXIT_STATUS). main.cpp lists them; a new verb is one file and
// one line there.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

namespace panelhost::cli {

using VerbRun = std::function<int()>;

VerbRun add_dump_verb(CLI::App& app);
VerbRun add_eval_verb(CLI::App& app);
// Only where the renderer is built (PANELHOST_DRAWS): not in the Windows build.
VerbRun add_render_verb(CLI::App& app);
VerbRun add_run_verb(CLI::App& app);
VerbRun add_serve_verb(CLI::App& app);  // host/serve/serve_command.cpp
VerbRun add_sheet_verb(CLI::App& app);
VerbRun add_tokens_verb(CLI::App& app);

// What the exit codes of every verb mean, as the help gives it.
inline constexpr std::string_view EXIT_STATUS =
    "Exit status: 0 success, 1 the run failed (an output that cannot be written), 2 bad input (a missing or "
    "malformed file, a file that is not a module, an unknown gauge, command or verb, a wrong option).";

// Adds the verb `name`, summed up by `summary` in the list of verbs. Its help ends with
// `details`, an example and the exit status, wrapped to the width of a terminal.
CLI::App* add_verb(CLI::App& app, const std::string& name, const std::string& summary, const std::string& details,
                   const std::string& example);

// `text` broken at spaces into lines of at most `width` characters; "\n" starts a new
// paragraph.
std::string wrapped(std::string_view text, std::size_t width = 88);

// Accepts an option's value when `accepts` does, and otherwise fails with "expected
// `expected`, got 'VALUE'".
CLI::Validator value_check(std::function<bool(const std::string&)> accepts, const std::string& expected);

// Refuses the empty path, which names no file.
CLI::Validator path_check();

}  // namespace panelhost::cli
