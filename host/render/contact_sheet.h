// Contact sheets: pictures laid out in a grid on one picture, each labelled. A run's
// shows a dozen of a window's frames, spread evenly over the run, each labelled with the
// time it shows.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "host/render/cairo_handles.h"
#include "host/render/fonts.h"

namespace panelhost::render {

struct SheetFrame {
    std::filesystem::path png;
    double time_s;
};

// The frames the sheet shows: at most `count`, the first and the last among them.
std::vector<SheetFrame> sheet_selection(const std::vector<SheetFrame>& frames, std::size_t count);

// Draws `frames` (from sheet_selection) into `sheet` as a grid of thumbnails. Throws
// std::runtime_error naming the file when a frame cannot be read or the sheet written.
void write_contact_sheet(const std::vector<SheetFrame>& frames, FontLibrary& fonts,
                         const std::filesystem::path& sheet);

// One picture of a sheet and the lines under it.
struct SheetPanel {
    cairo_surface_t* image;
    std::vector<std::string> label;
};

// Lays `panels` out `columns` to a row, each in a cell of the largest panel's size with
// its label beneath; a picture wider than a thumbnail is drawn smaller, never larger.
// Throws std::runtime_error naming the file when it cannot be written.
void write_sheet(std::span<const SheetPanel> panels, int columns, FontLibrary& fonts,
                 const std::filesystem::path& sheet);

}  // namespace panelhost::render
