#include "host/render/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "host/render/cairo_handles.h"
#include "host/quoted.h"

namespace panelhost::render {

namespace {

constexpr int COLUMNS = 3;
constexpr double THUMBNAIL_WIDTH_PX = 480.0;
constexpr double GAP_PX = 12.0;
constexpr double LABEL_HEIGHT_PX = 22.0;
constexpr double LABEL_SIZE_PX = 14.0;

Surface read_frame(const std::filesystem::path& png) {
    Surface frame(cairo_image_surface_create_from_png(png.c_str()));
    if (cairo_surface_status(frame.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(shown_path(png.string()) + ": cannot read the frame for the contact sheet");
    }
    return frame;
}

}  // namespace

std::vector<SheetFrame> sheet_selection(const std::vector<SheetFrame>& frames, std::size_t count) {
    if (frames.size() <= count) return frames;
    std::vector<SheetFrame> chosen;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t index = count == 1 ? frames.size() - 1 : i * (frames.size() - 1) / (count - 1);
        chosen.push_back(frames[index]);
    }
    return chosen;
}

void write_contact_sheet(const std::vector<SheetFrame>& frames, FontLibrary& fonts,
                         const std::filesystem::path& sheet) {
    if (frames.empty()) return;
    const Surface first = read_frame(frames.front().png);
    const int frame_width = cairo_image_surface_get_width(first.get());
    const int frame_height = cairo_image_surface_get_height(first.get());
    // Thumbnails are never drawn larger than the frames.
    const double scale = std::min(1.0, THUMBNAIL_WIDTH_PX / frame_width);
    const double cell_width = std::ceil(frame_width * scale);
    const double cell_height = std::ceil(frame_height * scale) + LABEL_HEIGHT_PX;
    const int columns = std::min<int>(COLUMNS, static_cast<int>(frames.size()));
    const int rows = (static_cast<int>(frames.size()) + columns - 1) / columns;

    const Surface surface = make_image_surface(static_cast<int>(GAP_PX + columns * (cell_width + GAP_PX)),
                                               static_cast<int>(GAP_PX + rows * (cell_height + GAP_PX)),
                                               CAIRO_FORMAT_RGB24);
    const Context cr = make_context(surface.get());
    cairo_set_source_rgb(cr.get(), 0.11, 0.11, 0.12);
    cairo_paint(cr.get());
    cairo_set_font_face(cr.get(), fonts.face("Arial", 400));
    cairo_set_font_size(cr.get(), LABEL_SIZE_PX);

    for (std::size_t i = 0; i < frames.size(); ++i) {
        const double x = GAP_PX + static_cast<double>(i % columns) * (cell_width + GAP_PX);
        const double y = GAP_PX + static_cast<double>(i / columns) * (cell_height + GAP_PX);
        const Surface frame = i == 0 ? nullptr : read_frame(frames[i].png);
        cairo_save(cr.get());
        cairo_translate(cr.get(), x, y);
        cairo_scale(cr.get(), scale, scale);
        cairo_set_source_surface(cr.get(), i == 0 ? first.get() : frame.get(), 0.0, 0.0);
        cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
        cairo_paint(cr.get());
        cairo_restore(cr.get());

        char label[32];
        std::snprintf(label, sizeof label, "%.1f s", frames[i].time_s);
        cairo_set_source_rgb(cr.get(), 0.8, 0.8, 0.8);
        cairo_move_to(cr.get(), x, y + cell_height - 6.0);
        cairo_show_text(cr.get(), label);
    }
    cairo_surface_flush(surface.get());
    if (const cairo_status_t status = cairo_surface_write_to_png(surface.get(), sheet.c_str());
        status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(shown_path(sheet.string()) + ": cannot write the contact sheet: " + cairo_status_to_string(status));
    }
}

}  // namespace panelhost::render
