/*
 * Builds the eval script line that loads the engine module.
 */
#include "tests/engine_module_host/engine_eval.h"

namespace engine_host {

std::string load_engine() { return load(ENGINE_MODULE); }

}  // namespace engine_host
