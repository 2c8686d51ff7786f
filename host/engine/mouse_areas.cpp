#include "host/engine/mouse_areas.h"

#include <stdexcept>

namespace panelhost {

namespace {

bool contains(const PIXBOX& box, PIXPOINT point) {
    return point.x >= box.x && point.y >= box.y && point.x < box.x + box.width && point.y < box.y + box.height;
}

// Inside the area and inside every parent that encloses it.
bool reaches(std::span<const MouseArea> areas, std::size_t index, PIXPOINT point) {
    for (std::optional<std::size_t> at = index; at; at = areas[*at].parent) {
        if (!contains(areas[*at].box, point)) return false;
    }
    return true;
}

}  // namespace

std::vector<MouseArea> resolve_mouse_areas(std::span<const MOUSERECT> records, PIXPOINT gauge_size) {
    std::vector<MouseArea> areas;
    std::vector<std::size_t> open;  // indices into `areas` of the open parents
    const PIXBOX gauge{0, 0, gauge_size.x, gauge_size.y};
    for (std::size_t i = 0; i < records.size(); ++i) {
        const MOUSERECT& record = records[i];
        if (record.type == MOUSE_END_OF_LIST) break;
        if (record.type == MOUSE_END_OF_PARENT) {
            if (open.empty()) throw std::invalid_argument("mouse record " + std::to_string(i) + " closes no group");
            open.pop_back();
            continue;
        }
        if (record.type != MOUSE_PARENT && record.type != MOUSE_CHILD) {
            throw std::invalid_argument("mouse record " + std::to_string(i) + " has unknown type " +
                                        std::to_string(record.type));
        }
        const PIXBOX& outer = open.empty() ? gauge : areas[open.back()].box;
        PIXBOX box{outer.x + record.box.x, outer.y + record.box.y, record.box.width, record.box.height};
        if (record.type == MOUSE_PARENT && record.box.width == 0 && record.box.height == 0) box = outer;
        areas.push_back({i, record.type, box, open.size(), open.empty() ? std::nullopt : std::optional(open.back())});
        if (record.type == MOUSE_PARENT) open.push_back(areas.size() - 1);
    }
    if (!open.empty()) throw std::invalid_argument("a mouse group is never closed");
    return areas;
}

std::optional<std::size_t> mouse_child_at(std::span<const MouseArea> areas, PIXPOINT point) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (areas[i].type != MOUSE_CHILD || !reaches(areas, i, point)) continue;
        if (!best || areas[i].depth > areas[*best].depth) best = i;
    }
    return best;
}

MouseHover mouse_hover_at(std::span<const MouseArea> areas, std::span<const MOUSERECT> records, PIXPOINT point) {
    MouseHover hover;
    hover.child = mouse_child_at(areas, point);
    if (hover.child) hover.cursor = records[areas[*hover.child].record].cursor;
    std::optional<std::size_t> help_area;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const UINT32 help = records[areas[i].record].help_id;
        if (areas[i].type != MOUSE_PARENT || help == 0 || !reaches(areas, i, point)) continue;
        if (!help_area || areas[i].depth > areas[*help_area].depth) help_area = i;
    }
    if (help_area) hover.help_id = records[areas[*help_area].record].help_id;
    return hover;
}

}  // namespace panelhost
