/*
 * Turns a loaded module's records into one JSON object: the linkage, import table, gauges, bitmaps
 * and sounds. module_json calls gauge_json for each gauge, which calls element_json and mouse_json
 * for its rows; element_json writes the fields shared by all elements and leaves the rest to
 * add_kind_fields. The gauge header's version is passed down, because it decides which callback
 * member of an element is looked at. Callbacks and handlers are printed only as set or not set.
 */
#include "host/cli/module_json.h"

#include <cstring>

#include "host/cli/catalogue_json.h"
#include "host/engine/element_tree.h"

namespace panelhost::cli {

Json point_json(PIXPOINT p) { return Json::array({p.x, p.y}); }

// A kind outside these cases gives "unknown", and add_kind_fields then adds nothing, so such a row
// still prints its common fields.
const char* element_kind_name(ELEMENT_KIND kind) {
    switch (kind) {
        case ELEMENT_KIND_STATIC_IMAGE: return "static";
        case ELEMENT_KIND_NEEDLE: return "needle";
        case ELEMENT_KIND_STRING: return "string";
        case ELEMENT_KIND_SLIDER: return "slider";
        case ELEMENT_KIND_ICON: return "icon";
        case ELEMENT_KIND_MOVING_IMAGE: return "moving";
        case ELEMENT_KIND_SPRITE: return "sprite";
    }
    return "unknown";
}

namespace {

// A template because the callbacks differ in type from record to record; all that is needed of
// them is the comparison with null.
template <typename Callback>
Json scaled_axis_json(const MODULE_VAR& source, FLOAT64 scale, Callback callback) {
    return {{"token", source.id}, {"token_name", token_name_json(source.id)}, {"scale", scale},
            {"callback", callback != nullptr}};
}

// The same shape as scaled_axis_json, for axes stored as a range instead of a scale.
template <typename Callback>
Json range_axis_json(const MODULE_VAR& source, FLOAT64 min, FLOAT64 max, Callback callback) {
    return {{"token", source.id}, {"token_name", token_name_json(source.id)}, {"min", min}, {"max", max},
            {"callback", callback != nullptr}};
}

// The header's kind is all that tells which larger record it begins. Each case must cast to the
// type that belongs to its kind, or it would read other fields or run past the record.
void add_kind_fields(Json& out, const ELEMENT_HEADER& element, bool version_610) {
    switch (element.kind) {
        case ELEMENT_KIND_STATIC_IMAGE: break;
        case ELEMENT_KIND_NEEDLE: {
            const auto& n = reinterpret_cast<const ELEMENT_NEEDLE&>(element);
            out["token"] = n.source.id;
            out["token_name"] = token_name_json(n.source.id);
            // The gauge's version selects the callback member to test, here and for strings below.
            out["callback"] = version_610 ? n.callback.source != nullptr : n.callback.element != nullptr;
            // Each row becomes [x, y, value]; with table_rows at 0 the table is an empty array.
            out["table"] = json_array(std::span(n.table, n.table_rows), [](const NONLINEARITY& row) {
                return Json::array({row.point.x, row.point.y, row.value});
            });
            out["max_degrees_per_tick"] = n.max_degrees_per_tick;
            break;
        }
        case ELEMENT_KIND_STRING: {
            const auto& s = reinterpret_cast<const ELEMENT_STRING&>(element);
            // All three source slots are listed, used or not, so tokens and token_names match
            // index by index.
            const SINT32 tokens[] = {s.sources[0].id, s.sources[1].id, s.sources[2].id};
            out["tokens"] = tokens;
            out["token_names"] = token_names_json(tokens);
            out["callback"] = version_610 ? s.callback.value != nullptr : s.callback.element != nullptr;
            out["size"] = point_json(s.size);
            out["text_color"] = s.text_color;
            out["background_color"] = s.background_color;
            out["highlight_color"] = s.highlight_color;
            // A name that fills the whole array has no terminator, so the length is bounded by the
            // array's size.
            out["font"] = std::string(s.font_name, strnlen(s.font_name, sizeof s.font_name));
            out["weight"] = s.font_weight;
            out["charset"] = s.charset;
            out["format_flags"] = s.format_flags;
            out["chars"] = s.chars;
            out["highlights"] = json_array(highlight_rows(s), [](const STRING_HIGHLIGHT& h) {
                return Json::array({h.selection, h.first, h.last});
            });
            break;
        }
        case ELEMENT_KIND_SLIDER: {
            const auto& s = reinterpret_cast<const ELEMENT_SLIDER&>(element);
            out["x"] = scaled_axis_json(s.source_x, s.scale_x, s.callback_x);
            out["y"] = scaled_axis_json(s.source_y, s.scale_y, s.callback_y);
            break;
        }
        case ELEMENT_KIND_ICON: {
            const auto& i = reinterpret_cast<const ELEMENT_ICON&>(element);
            out["token"] = i.source.id;
            out["token_name"] = token_name_json(i.source.id);
            out["callback"] = i.callback != nullptr;
            out["switch_type"] = i.switch_type;
            out["scale"] = i.scale;
            out["offset"] = i.offset;
            out["frames"] = i.frames;
            break;
        }
        case ELEMENT_KIND_MOVING_IMAGE: {
            const auto& m = reinterpret_cast<const ELEMENT_MOVING_IMAGE&>(element);
            out["x"] = range_axis_json(m.source_x, m.min_x, m.max_x, m.callback_x);
            out["y"] = range_axis_json(m.source_y, m.min_y, m.max_y, m.callback_y);
            break;
        }
        case ELEMENT_KIND_SPRITE: {
            const auto& s = reinterpret_cast<const ELEMENT_SPRITE&>(element);
            out["x"] = scaled_axis_json(s.source_x, s.scale_x, s.callback_x);
            out["y"] = scaled_axis_json(s.source_y, s.scale_y, s.callback_y);
            out["rotation"] = scaled_axis_json(s.source_rotation, s.scale_rotation, s.callback_rotation);
            out["texture_scale"] =
                Json::array({static_cast<FLOAT64>(s.texture_scale_x), static_cast<FLOAT64>(s.texture_scale_y)});
            break;
        }
    }
}

Json element_json(const TreeElement& tree, bool version_610) {
    const ELEMENT_HEADER& e = *tree.record;
    Json out{{"row", tree.row}, {"kind", element_kind_name(e.kind)}};
    // A string element prints null here, whatever its bitmap field holds.
    out["bitmap"] = e.kind == ELEMENT_KIND_STRING ? Json(nullptr) : Json(e.bitmap);
    out["position"] = point_json(e.position);
    out["reference"] = point_json(e.reference);
    out["image_flags"] = e.image_flags;
    out["special_flags"] = e.special_flags;
    out["failures"] = json_array(failure_rows(e), [](const FAILURE_RECORD& f) {
        return Json::array({f.key, f.action});
    });
    // Comes last so that the common fields lead in every element, whatever its kind.
    add_kind_fields(out, e, version_610);
    return out;
}

Json mouse_json(const MOUSERECT& m) {
    return {{"type", m.type},
            {"box", Json::array({m.box.x, m.box.y, m.box.width, m.box.height})},
            {"cursor", m.cursor},
            {"help", m.help_id},
            {"flags", m.flags},
            {"event", m.event},
            {"event_name", event_name_json(m.event)},
            {"handler", m.handler != nullptr}};
}

// Reads the header as a 610 one for the fields common to both versions, and as a 700 one only
// where the version allows.
Json gauge_json(const ModuleGauge& gauge) {
    const GAUGEHDR_610& h = *gauge.header;
    const bool version_610 = h.version == GAUGE_HEADER_VERSION_610;
    Json out{{"index", gauge.index},
             {"name", h.name},
             {"version", h.version},
             {"size_x_mm", h.size_x_mm},
             {"size_y_mm", h.size_y_mm},
             {"x_adjust", static_cast<FLOAT64>(h.x_adjust)},
             {"y_adjust", static_cast<FLOAT64>(h.y_adjust)},
             {"callback", h.callback != nullptr}};
    // A 610 gauge has no "parameters" key at all, whereas a later one with a null pointer prints
    // null, so the two can be told apart.
    if (!version_610) {
        const char* parameters = gauge.header_700().parameters;
        out["parameters"] = parameters == nullptr ? Json(nullptr) : Json(std::string(parameters));
    }
    // Elements are printed as a flat list in the order of gauge.elements; the row number
    // identifies each one.
    out["elements"] =
        json_array(gauge.elements, [&](const TreeElement& tree) { return element_json(tree, version_610); });
    out["mouse"] = json_array(mouse_records(h), mouse_json);
    return out;
}

}  // namespace

// Texts and numbers are copied into the result, which therefore stays valid after the module is
// unloaded.
Json module_json(const GaugeModule& module) {
    module.records_as_stored();
    const GAUGESLINKAGE& linkage = module.linkage();
    Json out{{"module", module.name()},
             {"linkage",
              {{"module_id", linkage.module_id},
               {"flags", linkage.flags},
               {"priority", linkage.priority},
               {"version", linkage.version}}}};
    // Each import entry becomes a pair of its id and whether its pointer was set in the stored
    // table.
    out["import_table"] = json_array(module.import_table_as_stored(), [](const ImportEntryAsStored& entry) {
        return Json::array({entry.id, entry.pointer_set});
    });
    out["gauges"] = json_array(module.gauges(), gauge_json);
    // The lambdas here and below name their return type, since a braced list alone gives none to
    // deduce.
    out["bitmaps"] = json_array(module.bitmaps(), [](const BitmapInfo& b) -> Json {
        return {{"id", b.id}, {"width", b.width}, {"height", b.height}, {"bits", b.bits}};
    });
    out["waves"] = json_array(module.waves(), [](const WaveInfo& w) -> Json {
        return {{"id", w.id},
                {"resource_bytes", w.resource_bytes},
                {"riff_length", w.riff_length},
                {"channels", w.channels},
                {"rate", w.rate_hz},
                {"bits", w.bits},
                {"data_bytes", w.data_bytes}};
    });
    return out;
}

}  // namespace panelhost::cli
