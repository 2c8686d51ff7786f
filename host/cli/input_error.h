// Bad input to a verb: a missing file, a line that is not what a verb reads, a request
// the engine refuses. The message names the file and line where there is one.
#pragma once

#include <stdexcept>

namespace panelhost::cli {

class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace panelhost::cli
