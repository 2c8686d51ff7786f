/*
 * Each function looks a number up in the catalogue and turns a miss into JSON null, so a caller
 * can write the field either way and an unknown number never fails the output.
 */
#include "host/cli/catalogue_json.h"

#include "host/catalogue/token_catalogue.h"

namespace panelhost::cli {

Json token_name_json(SINT32 id) {
    const std::optional<catalogue::TokenMatch> match = catalogue::find_token(id);
    return match ? Json(match->name()) : Json(nullptr);
}

Json token_names_json(std::span<const SINT32> ids) { return json_array(ids, token_name_json); }

Json token_unit_json(SINT32 id) {
    const std::optional<catalogue::TokenMatch> match = catalogue::find_token(id);
    return match ? Json(match->entry->unit) : Json(nullptr);
}

Json event_name_json(UINT32 id) {
    const catalogue::EventEntry* event = catalogue::find_event(id);
    return event != nullptr ? Json(event->name) : Json(nullptr);
}

}  // namespace panelhost::cli
