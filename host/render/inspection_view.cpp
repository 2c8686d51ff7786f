#include "host/render/inspection_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace panelhost::render {

namespace {

constexpr double LABEL_SIZE_PX = 10.0;
constexpr double LABEL_INSET_PX = 2.0;
constexpr double LABEL_LINE_PX = LABEL_SIZE_PX + 3.0;
constexpr double OUTLINE_DASH_PX = 4.0;

void set_rgb(cairo_t* cr, std::uint32_t rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

// The image pixels a panel box covers: whole pixels, so that outlines sit on the box.
struct ImageBox {
    int x, y, width, height;
};

// A module's box may reach far past the window; its edges are held just outside the
// image, where they draw nothing, so that cairo's fixed-point coordinates never wrap.
ImageBox image_box(const PIXBOX& box, double scale, int image_extent_px) {
    const auto at = [&](double panel_px) {
        return static_cast<int>(std::clamp(std::round(panel_px * scale), -1.0, image_extent_px + 1.0));
    };
    const int x = at(box.x);
    const int y = at(box.y);
    return {x, y, at(static_cast<double>(box.x) + box.width) - x, at(static_cast<double>(box.y) + box.height) - y};
}

std::string label_of(const OverlayArea& area) {
    char text[64];
    if (area.parent) {
        if (area.help_id == 0) return {};
        std::snprintf(text, sizeof text, "help 0x%X", area.help_id);
    } else if (area.help_id == 0) {
        std::snprintf(text, sizeof text, "cursor %d", area.cursor);
    } else {
        std::snprintf(text, sizeof text, "cursor %d help 0x%X", area.cursor, area.help_id);
    }
    return text;
}

// On a dark backing inside the box's outline, cut off where the box ends; `line` counts
// the labels above it in the same corner, where boxes start together.
void draw_label(cairo_t* cr, const OverlayArea& area, const ImageBox& box, int line) {
    const std::string text = label_of(area);
    if (text.empty() || box.width <= 2 || box.height <= 2) return;
    cairo_save(cr);
    cairo_rectangle(cr, box.x + 1, box.y + 1, box.width - 2, box.height - 2);
    cairo_clip(cr);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    const double x = box.x + LABEL_INSET_PX;
    const double top = box.y + 1 + line * LABEL_LINE_PX;
    cairo_set_source_rgba(cr, 0.0, 0.0, 0.0, 0.6);
    cairo_rectangle(cr, x - 1, top, extents.x_advance + 2, LABEL_LINE_PX);
    cairo_fill(cr);
    set_rgb(cr, area.parent ? OVERLAY_PARENT_RGB : OVERLAY_CHILD_RGB);
    cairo_move_to(cr, x, top + LABEL_SIZE_PX);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

// A group's outline is dashed, starting at its corners, so that an area of the same box
// still shows between the dashes.
void draw_outline(cairo_t* cr, const OverlayArea& area, const ImageBox& box) {
    if (box.width <= 0 || box.height <= 0) return;
    set_rgb(cr, area.parent ? OVERLAY_PARENT_RGB : OVERLAY_CHILD_RGB);
    const double dash[] = {OUTLINE_DASH_PX};
    cairo_set_dash(cr, dash, area.parent ? 1 : 0, 0.0);
    // Through the middle of the box's outermost pixels.
    cairo_rectangle(cr, box.x + 0.5, box.y + 0.5, box.width - 1, box.height - 1);
    cairo_stroke(cr);
}

}  // namespace

std::vector<OverlayArea> overlay_areas(const Placement& placement) {
    const std::span<const MouseArea> areas = placement.mouse_areas();
    const std::span<const MOUSERECT> records = placement.mouse_records();
    std::vector<OverlayArea> overlay;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const bool parent = areas[i].type == MOUSE_PARENT;
        overlay.push_back({.box = box_in_panel(areas[i].box, placement.box(), placement.background_size()),
                           .parent = parent,
                           .depth = areas[i].depth,
                           .cursor = parent ? -1 : records[areas[i].record].cursor,
                           .help_id = area_help_id(areas, records, i)});
    }
    return overlay;
}

Surface inspection_image(cairo_surface_t* frame, double scale, std::span<const OverlayArea> areas, FontLibrary& fonts) {
    const int width = static_cast<int>(std::lround(cairo_image_surface_get_width(frame) * scale));
    const int height = static_cast<int>(std::lround(cairo_image_surface_get_height(frame) * scale));
    Surface image = make_image_surface(width, height, CAIRO_FORMAT_RGB24);
    const Context context = make_context(image.get());
    cairo_t* cr = context.get();
    cairo_save(cr);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, frame, 0.0, 0.0);
    cairo_pattern_set_filter(cairo_get_source(cr), scale == std::floor(scale) ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);

    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr, 1.0);
    cairo_set_font_face(cr, fonts.face("Arial", 400));
    cairo_set_font_size(cr, LABEL_SIZE_PX);
    const int extent_px = std::max(width, height);
    std::map<std::pair<int, int>, int> corner_labels;
    for (const OverlayArea& area : areas) {
        const ImageBox box = image_box(area.box, scale, extent_px);
        if (label_of(area).empty()) continue;
        draw_label(cr, area, box, corner_labels[{box.x, box.y}]++);
    }
    for (const bool parents : {false, true}) {
        for (const OverlayArea& area : areas) {
            if (area.parent == parents) draw_outline(cr, area, image_box(area.box, scale, extent_px));
        }
    }
    cairo_surface_flush(image.get());
    return image;
}

}  // namespace panelhost::render
