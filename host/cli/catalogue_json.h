// Token and key-event names beside their numbers in what the verbs print.
#pragma once

#include <span>

#include "frame/gauge_records.h"
#include "host/cli/json_output.h"

namespace panelhost::cli {

// The catalogue's name of the token, or null for token 0 and tokens it does not know.
Json token_name_json(SINT32 id);
Json token_names_json(std::span<const SINT32> ids);
// The catalogue's unit of the token, or null.
Json token_unit_json(SINT32 id);
// The catalogue's name of the key event, or null.
Json event_name_json(UINT32 id);

}  // namespace panelhost::cli
