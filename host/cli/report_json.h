// What a placement shows, as JSON for eval's report.
#pragma once

#include "host/cli/json_output.h"
#include "host/engine/engine.h"

namespace panelhost::cli {

Json element_display_json(const ElementDisplay& display);
Json placement_json(const Placement& placement);
Json key_event_json(const KeyEventRecord& event);

}  // namespace panelhost::cli
