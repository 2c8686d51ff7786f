/*
 * Picks frames spread over a run, loads them from PNG and lays them out as a labelled grid in one
 * PNG. write_contact_sheet turns frames into panels and hands them to write_sheet, which also
 * takes panels from elsewhere. write_sheet works in two passes: it measures pictures and labels to
 * fix the cell width and row tops, then creates the sheet at that size and draws. Both passes must
 * use the same scale, font and size, or labels would not fit their cells.
 */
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
        // Integer steps that reach both ends: 5 out of 10 frames gives indexes 0, 2, 4, 6 and 9. A
        // count of 1 would divide by zero, so it takes the last frame instead.
        const std::size_t index = count == 1 ? frames.size() - 1 : i * (frames.size() - 1) / (count - 1);
        chosen.push_back(frames[index]);
    }
    return chosen;
}

void write_contact_sheet(const std::vector<SheetFrame>& frames, FontLibrary& fonts,
                         const std::filesystem::path& sheet) {
    // Owns the surfaces until the sheet is written; the panels only borrow them. Growth of this
    // vector moves the handles, not the surfaces, so the pointers already in `panels` stay good.
    std::vector<Surface> images;
    std::vector<SheetPanel> panels;
    for (const SheetFrame& frame : frames) {
        images.push_back(read_frame(frame.png));
        char label[32];
        std::snprintf(label, sizeof label, "%.1f s", frame.time_s);
        panels.push_back({images.back().get(), {label}});
    }
    write_sheet(panels, COLUMNS, fonts, sheet);
}

void write_sheet(std::span<const SheetPanel> panels, int columns, FontLibrary& fonts,
                 const std::filesystem::path& sheet) {
    if (panels.empty()) return;
    // A picture 960 wide gets 0.5; one 300 wide stays at 1.0.
    const auto scale_of = [](const SheetPanel& panel) {
        return std::min(1.0, THUMBNAIL_WIDTH_PX / cairo_image_surface_get_width(panel.image));
    };
    // Measured in the label's font before the sheet's size is known.
    const Surface measure = make_image_surface(1, 1, CAIRO_FORMAT_RGB24);
    // Text can only be measured through a context, so a one-pixel surface stands in until the real
    // sheet can be made.
    const Context measuring = make_context(measure.get());
    cairo_set_font_face(measuring.get(), fonts.face("Arial", 400));
    cairo_set_font_size(measuring.get(), LABEL_SIZE_PX);
    // Two panels in three columns make a sheet two cells wide. `columns` must be at least 1, since
    // it divides below; seven panels in three columns need (7 + 2) / 3 = 3 rows.
    columns = std::min<int>(columns, static_cast<int>(panels.size()));
    const std::size_t rows = (panels.size() + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns);
    // Columns as wide as the widest cell; each row as high as its highest picture and
    // its longest label.
    double cell_width = 0.0;
    std::vector<double> image_heights(rows, 0.0);
    // One entry more than there are rows: the last is the top of a row that does not exist, which
    // is the sheet's height with its bottom gap.
    std::vector<double> row_tops(rows + 1, GAP_PX);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const SheetPanel& panel = panels[i];
        const double scale = scale_of(panel);
        cell_width = std::max(cell_width, std::ceil(cairo_image_surface_get_width(panel.image) * scale));
        double& image_height = image_heights[i / static_cast<std::size_t>(columns)];
        image_height = std::max(image_height, std::ceil(cairo_image_surface_get_height(panel.image) * scale));
        for (const std::string& line : panel.label) {
            cairo_text_extents_t extents;
            cairo_text_extents(measuring.get(), line.c_str(), &extents);
            cell_width = std::max(cell_width, std::ceil(extents.x_advance));
        }
    }
    for (std::size_t row = 0; row < rows; ++row) {
        // Starts at one, so a row without labels still keeps room for a line.
        std::size_t label_lines = 1;
        for (std::size_t i = row * columns; i < std::min(panels.size(), (row + 1) * columns); ++i)
            label_lines = std::max(label_lines, panels[i].label.size());
        // With a picture 270 high and one label line, the row after the first starts at 12 + 270 +
        // 22 + 12 = 316.
        row_tops[row + 1] = row_tops[row] + image_heights[row] + LABEL_HEIGHT_PX * static_cast<double>(label_lines) + GAP_PX;
    }

    const Surface surface = make_image_surface(static_cast<int>(GAP_PX + columns * (cell_width + GAP_PX)),
                                               static_cast<int>(row_tops[rows]), CAIRO_FORMAT_RGB24);
    const Context cr = make_context(surface.get());
    cairo_set_source_rgb(cr.get(), 0.11, 0.11, 0.12);
    cairo_paint(cr.get());
    cairo_set_font_face(cr.get(), fonts.face("Arial", 400));
    cairo_set_font_size(cr.get(), LABEL_SIZE_PX);

    for (std::size_t i = 0; i < panels.size(); ++i) {
        const std::size_t row = i / static_cast<std::size_t>(columns);
        const double x = GAP_PX + static_cast<double>(i % columns) * (cell_width + GAP_PX);
        const double y = row_tops[row];
        const double image_height = image_heights[row];
        const double scale = scale_of(panels[i]);
        // The move and scale hold for the picture alone; the restore puts the label back in
        // unscaled sheet pixels.
        cairo_save(cr.get());
        cairo_translate(cr.get(), x, y);
        cairo_scale(cr.get(), scale, scale);
        cairo_set_source_surface(cr.get(), panels[i].image, 0.0, 0.0);
        cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
        cairo_paint(cr.get());
        cairo_restore(cr.get());

        cairo_set_source_rgb(cr.get(), 0.8, 0.8, 0.8);
        for (std::size_t line = 0; line < panels[i].label.size(); ++line) {
            // Measured from the row's highest picture, so labels line up across a row. The
            // baseline sits 6 pixels above the bottom of its label line.
            cairo_move_to(cr.get(), x, y + image_height + LABEL_HEIGHT_PX * static_cast<double>(line + 1) - 6.0);
            cairo_show_text(cr.get(), panels[i].label[line].c_str());
        }
    }
    cairo_surface_flush(surface.get());
    if (const cairo_status_t status = cairo_surface_write_to_png(surface.get(), sheet.c_str());
        status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(shown_path(sheet.string()) + ": cannot write the contact sheet: " + cairo_status_to_string(status));
    }
}

}  // namespace panelhost::render
