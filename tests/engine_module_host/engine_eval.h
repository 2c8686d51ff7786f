// Brisel_Engine driven through panelhost eval scripts; expected needle directions come
// from the shared dial geometry.
#pragma once

#include <string>

#include "tests/module_eval/dial_geometry.h"
#include "tests/module_eval/module_eval.h"

namespace engine_host {

using namespace module_eval;

std::string load_engine();

}  // namespace engine_host
