/*
 * Turns a placement's state and a logged key event into JSON objects. placement_json calls
 * element_display_json for each element, which visits the element's `shows` variant with
 * ShowsJson, so the keys under "shows" depend on which alternative it holds. The functions keep no
 * state between calls.
 */
#include "host/cli/report_json.h"

#include <cmath>

#include "host/cli/catalogue_json.h"
#include "host/cli/module_json.h"
#include "host/formats/text_input.h"

namespace panelhost::cli {

namespace {

// std::visit must be able to call this with every alternative of `shows`, so a type added to the
// variant needs an overload here before the file compiles.
struct ShowsJson {
    Json operator()(const StaticShows&) const { return Json::object(); }
    Json operator()(const NeedleShows& s) const { return {{"angle_deg", s.angle_deg}}; }
    // Font and colour as the placement's gauge callback left them.
    Json operator()(const StringShows& s) const {
        return {{"text", s.text}, {"text_color", s.text_color}, {"font", s.font}};
    }
    Json operator()(const SliderShows& s) const { return {{"offset", Json::array({s.offset_x_px, s.offset_y_px})}}; }
    // An icon without a frame gives null and keeps the key, so a reader can tell it from frame 0.
    Json operator()(const IconShows& s) const { return {{"frame", s.frame ? Json(*s.frame) : Json(nullptr)}}; }
    Json operator()(const MovingImageShows& s) const {
        return {{"offset", Json::array({s.offset_x_px, s.offset_y_px})}};
    }
    Json operator()(const SpriteShows& s) const {
        return {{"offset", Json::array({s.offset_x_px, s.offset_y_px})},
                {"rotation_deg", s.rotation_deg},
                {"angle_deg", s.angle_deg},
                {"texture_scale", Json::array({s.texture_scale_x, s.texture_scale_y})}};
    }
};

// JSON has no NaN or infinity: such a value is given as its name.
Json value_json(FLOAT64 value) { return std::isfinite(value) ? Json(value) : Json(formats::number_text(value)); }

}  // namespace

// A reader of "values" has to accept text among the numbers, since each entry goes through
// value_json.
Json element_display_json(const ElementDisplay& d) {
    return {{"row", d.row},
            {"kind", element_kind_name(d.kind)},
            {"tokens", d.tokens},
            {"token_names", token_names_json(d.tokens)},
            {"values", json_array(d.values, value_json)},
            {"shows", std::visit(ShowsJson{}, d.shows)},
            {"image_flags", d.image_flags},
            {"visible", d.visible},
            {"dark", d.dark}};
}

Json placement_json(const Placement& placement) {
    return {{"id", placement.id()},
            {"gauge", placement.gauge_name()},
            {"updated", placement.updated()},
            {"elements", json_array(placement.elements(), element_display_json)}};
}

// The cast makes the value signed: an unsigned 32-bit 0xFFFFFFFF is written as -1.
Json key_event_json(const KeyEventRecord& event) {
    return {{"time_s", event.time_s},
            {"event", event.event},
            {"event_name", event_name_json(event.event)},
            {"value", static_cast<SINT32>(event.value)},
            {"placement", event.placement}};
}

}  // namespace panelhost::cli
