// What a placement shows, as JSON for eval's report.
#pragma once

#include <nlohmann/json.hpp>

#include "host/engine/engine.h"

namespace panelhost::cli {

using Json = nlohmann::ordered_json;

Json element_display_json(const ElementDisplay& display);
Json placement_json(const Placement& placement);
Json key_event_json(const KeyEventRecord& event);

}  // namespace panelhost::cli
