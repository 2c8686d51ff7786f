#include "host/cli/module_json.h"

#include <cstring>

#include "host/engine/element_tree.h"

namespace panelhost::cli {

namespace {

Json point_json(PIXPOINT p) { return Json::array({p.x, p.y}); }

}  // namespace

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

template <typename Callback>
Json scaled_axis_json(const MODULE_VAR& source, FLOAT64 scale, Callback callback) {
    return {{"token", source.id}, {"scale", scale}, {"callback", callback != nullptr}};
}

template <typename Callback>
Json range_axis_json(const MODULE_VAR& source, FLOAT64 min, FLOAT64 max, Callback callback) {
    return {{"token", source.id}, {"min", min}, {"max", max}, {"callback", callback != nullptr}};
}

void add_kind_fields(Json& out, const ELEMENT_HEADER& element, bool version_610) {
    switch (element.kind) {
        case ELEMENT_KIND_STATIC_IMAGE: break;
        case ELEMENT_KIND_NEEDLE: {
            const auto& n = reinterpret_cast<const ELEMENT_NEEDLE&>(element);
            out["token"] = n.source.id;
            out["callback"] = version_610 ? n.callback.source != nullptr : n.callback.element != nullptr;
            Json table = Json::array();
            for (const NONLINEARITY& row : std::span(n.table, n.table_rows)) {
                table.push_back(Json::array({row.point.x, row.point.y, row.value}));
            }
            out["table"] = std::move(table);
            out["max_degrees_per_tick"] = n.max_degrees_per_tick;
            break;
        }
        case ELEMENT_KIND_STRING: {
            const auto& s = reinterpret_cast<const ELEMENT_STRING&>(element);
            out["tokens"] = Json::array({s.sources[0].id, s.sources[1].id, s.sources[2].id});
            out["callback"] = version_610 ? s.callback.value != nullptr : s.callback.element != nullptr;
            out["size"] = point_json(s.size);
            out["text_color"] = s.text_color;
            out["background_color"] = s.background_color;
            out["highlight_color"] = s.highlight_color;
            out["font"] = std::string(s.font_name, strnlen(s.font_name, sizeof s.font_name));
            out["weight"] = s.font_weight;
            out["charset"] = s.charset;
            out["format_flags"] = s.format_flags;
            out["chars"] = s.chars;
            Json highlights = Json::array();
            for (const STRING_HIGHLIGHT& h : highlight_rows(s)) highlights.push_back(Json::array({h.selection, h.first, h.last}));
            out["highlights"] = std::move(highlights);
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
            out["texture_scale"] = Json::array({static_cast<FLOAT64>(s.texture_scale_x), static_cast<FLOAT64>(s.texture_scale_y)});
            break;
        }
    }
}

Json element_json(const TreeElement& tree, bool version_610) {
    const ELEMENT_HEADER& e = *tree.record;
    Json out{{"row", tree.row}, {"kind", element_kind_name(e.kind)}};
    out["bitmap"] = e.kind == ELEMENT_KIND_STRING ? Json(nullptr) : Json(e.bitmap);
    out["position"] = point_json(e.position);
    out["reference"] = point_json(e.reference);
    out["image_flags"] = e.image_flags;
    out["special_flags"] = e.special_flags;
    Json failures = Json::array();
    for (const FAILURE_RECORD& f : failure_rows(e)) failures.push_back(Json::array({f.key, f.action}));
    out["failures"] = std::move(failures);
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
            {"handler", m.handler != nullptr}};
}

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
    if (!version_610) {
        const char* parameters = gauge.header_700().parameters;
        out["parameters"] = parameters == nullptr ? Json(nullptr) : Json(std::string(parameters));
    }
    Json elements = Json::array();
    for (const TreeElement& tree : gauge.elements) elements.push_back(element_json(tree, version_610));
    out["elements"] = std::move(elements);
    Json mouse = Json::array();
    for (const MOUSERECT& m : mouse_records(h)) mouse.push_back(mouse_json(m));
    out["mouse"] = std::move(mouse);
    return out;
}

}  // namespace

Json module_json(const GaugeModule& module) {
    const GAUGESLINKAGE& linkage = module.linkage();
    Json out{{"module", module.name()},
             {"linkage",
              {{"module_id", linkage.module_id},
               {"flags", linkage.flags},
               {"priority", linkage.priority},
               {"version", linkage.version}}}};
    Json imports = Json::array();
    for (const ImportEntryAsStored& entry : module.import_table_as_stored()) imports.push_back(Json::array({entry.id, entry.pointer_set}));
    out["import_table"] = std::move(imports);
    Json gauges = Json::array();
    for (const ModuleGauge& gauge : module.gauges()) gauges.push_back(gauge_json(gauge));
    out["gauges"] = std::move(gauges);
    Json bitmaps = Json::array();
    for (const BitmapInfo& b : module.bitmaps()) {
        bitmaps.push_back({{"id", b.id}, {"width", b.width}, {"height", b.height}, {"bits", b.bits}});
    }
    out["bitmaps"] = std::move(bitmaps);
    Json waves = Json::array();
    for (const WaveInfo& w : module.waves()) {
        waves.push_back({{"id", w.id},
                         {"resource_bytes", w.resource_bytes},
                         {"riff_length", w.riff_length},
                         {"channels", w.channels},
                         {"rate", w.rate_hz},
                         {"bits", w.bits},
                         {"data_bytes", w.data_bytes}});
    }
    out["waves"] = std::move(waves);
    return out;
}

}  // namespace panelhost::cli
