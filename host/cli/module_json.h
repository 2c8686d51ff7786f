// A module's whole description as JSON, read from its records as stored.
#pragma once

#include "host/cli/json_output.h"
#include "host/engine/gauge_module.h"

namespace panelhost::cli {

Json module_json(const GaugeModule& module);

// [x, y].
Json point_json(PIXPOINT p);

// "static", "needle", "string", "slider", "icon", "moving", "sprite".
const char* element_kind_name(ELEMENT_KIND kind);

}  // namespace panelhost::cli
