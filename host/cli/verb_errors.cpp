#include "host/cli/verb_errors.h"

#include <exception>
#include <iostream>

#include <nlohmann/json.hpp>

#include "host/cli/input_error.h"
#include "host/engine/engine.h"
#include "host/engine/module_error.h"

namespace panelhost::cli {

int exit_code_of_current_exception(std::string& message) {
    try {
        throw;
    } catch (const InputError& error) {
        message = error.what();
    } catch (const ModuleError& error) {
        message = error.what();
    } catch (const RequestError& error) {
        message = error.what();
    } catch (const nlohmann::json::exception& error) {
        message = error.what();
    } catch (const std::exception& error) {
        message = error.what();
        return 1;
    }
    return 2;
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
