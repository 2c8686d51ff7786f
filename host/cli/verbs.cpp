/*
 * Builds what the verbs share: their registration with help text, the wrapping of that text, and
 * checks for option values.
 */
#include "host/cli/verbs.h"

#include <utility>

#include "host/quoted.h"

namespace panelhost::cli {

CLI::App* add_verb(CLI::App& app, const std::string& name, const std::string& summary, const std::string& details,
                   const std::string& example) {
    CLI::App* verb = app.add_subcommand(name, summary)->group("Verbs");
    verb->footer(wrapped(details) + "\nExample:\n  " + example + "\n\n" + wrapped(EXIT_STATUS));
    return verb;
}

std::string wrapped(std::string_view text, std::size_t width) {
    std::string lines;
    std::size_t line_start = 0;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of(" \n");
        const std::string_view word = text.substr(0, end);
        const std::size_t line_length = lines.size() - line_start;
        // The 1 is the space before the word: at width 88, a line of 80 takes a word of 7 and not
        // one of 8. A word longer than the width gets a line of its own, unbroken.
        if (line_length > 0 && line_length + 1 + word.size() > width) {
            lines += '\n';
            line_start = lines.size();
        } else if (line_length > 0) {
            lines += ' ';
        }
        lines += word;
        if (end == std::string_view::npos) break;
        // Two line breaks leave a blank line between paragraphs, and the next word starts without
        // a leading space.
        if (text[end] == '\n') {
            lines += "\n\n";
            line_start = lines.size();
        }
        text.remove_prefix(end + 1);
    }
    return lines + "\n";
}

CLI::Validator value_check(std::function<bool(const std::string&)> accepts, const std::string& expected) {
    return CLI::Validator(
        [accepts = std::move(accepts), expected](std::string& value) {
            // To the parser an empty string means that the value is accepted; any other text is
            // the error.
            return accepts(value) ? std::string() : "expected " + expected + ", got '" + escaped(value) + "'";
        },
        "");
}

CLI::Validator path_check() {
    return value_check([](const std::string& path) { return !path.empty(); }, "a path");
}

}  // namespace panelhost::cli
