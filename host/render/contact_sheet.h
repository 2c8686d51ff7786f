// A contact sheet of a run: a dozen of a window's frames, spread evenly over the run, on
// one picture, each labelled with the time it shows.
#pragma once

#include <filesystem>
#include <vector>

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

}  // namespace panelhost::render
