// Pictures for the eye: every bitmap as a PNG, and each gauge put together as the host
// draws it, its needles turned by their tables to chosen values.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frame/gauge_records.h"
#include "palette_image.h"

namespace artgen {

struct NeedleTurn {
    PIXPOINT reference;
    std::span<const NONLINEARITY> table;
    double value;
};

// One element of a gauge, in drawing order: a static image or icon frame, or a needle.
struct Layer {
    unsigned bitmap;
    PIXPOINT position;
    std::optional<NeedleTurn> needle;
};

struct GaugeView {
    std::string name;
    std::vector<Layer> layers;  // the first is the background
};

using BitmapSet = std::map<unsigned, PaletteImage>;

// A bitmap as it is, enlarged scale times without smoothing.
void write_bitmap_png(const std::filesystem::path& file, const PaletteImage& image, int scale);
void write_gauge_png(const std::filesystem::path& file, const BitmapSet& bitmaps, const GaugeView& view, int scale);

}  // namespace artgen
