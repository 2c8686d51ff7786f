// A module's whole description as JSON, read from its records as stored.
#pragma once

#include <nlohmann/json.hpp>

#include "host/engine/gauge_module.h"

namespace panelhost::cli {

using Json = nlohmann::ordered_json;

Json module_json(const GaugeModule& module);

// "static", "needle", "string", "slider", "icon", "moving", "sprite".
const char* element_kind_name(ELEMENT_KIND kind);

}  // namespace panelhost::cli
