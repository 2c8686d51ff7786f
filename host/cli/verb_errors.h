// How every verb turns what went wrong into an exit code and one message.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "host/formats/format_error.h"

namespace panelhost::cli {

// Runs `body`; a bad input (InputError, formats::FormatError, ModuleError, RequestError,
// a JSON fault) prints "panelhost VERB: message" and gives 2, any other failure, whatever
// was thrown, gives 1.
int run_reporting_errors(const std::string& verb, const std::function<int()>& body);

// Prints each on standard error, one a line: "FILE:LINE: warning: message".
void print_warnings(std::span<const formats::Warning> warnings);

// The exit code that run_reporting_errors gives for the exception in flight.
int exit_code_of_current_exception(std::string& message);

}  // namespace panelhost::cli
