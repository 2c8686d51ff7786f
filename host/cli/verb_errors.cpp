/*
 * Sorts whatever a verb throws by its type and turns it into a message and an exit code. The
 * catch-all in run_reporting_errors passes nothing on: the sorting function finds the exception by
 * rethrowing it.
 */
#include "host/cli/verb_errors.h"

#include <exception>
#include <iostream>

#include <nlohmann/json.hpp>

#include "host/cli/input_error.h"
#include "host/engine/engine.h"
#include "host/engine/module_error.h"
#include "host/formats/format_error.h"

namespace panelhost::cli {

namespace {

// True when the error is one of `Kinds` or derived from one, since a dynamic_cast to a base type
// succeeds too.
template <typename... Kinds>
bool is_one_of(const std::exception& error) {
    return (... || (dynamic_cast<const Kinds*>(&error) != nullptr));
}

}  // namespace

int exit_code_of_current_exception(std::string& message) {
    try {
        // Needs an exception in flight: call this only from within a catch block, as a bare throw
        // outside one ends the program.
        throw;
    } catch (const std::exception& error) {
        message = error.what();
        const bool bad_input =
            is_one_of<InputError, formats::FormatError, ModuleError, RequestError, nlohmann::json::exception>(error);
        return bad_input ? 2 : 1;
    } catch (...) {
        // Rethrown from here it would end the program without a word.
        message = "failed with an exception that is not a std::exception";
        return 1;
    }
}

void print_warnings(std::span<const formats::Warning> warnings) {
    for (const formats::Warning& warning : warnings) std::cerr << formats::warning_text(warning) << "\n";
}

int run_reporting_errors(const std::string& verb, const std::function<int()>& body) {
    try {
        return body();
    } catch (...) {
        std::string message;
        const int code = exit_code_of_current_exception(message);
        std::cerr << "panelhost " << verb << ": " << message << "\n";
        return code;
    }
}

}  // namespace panelhost::cli
