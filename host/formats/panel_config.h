// The panel configuration: the panel windows and the gauges placed on each, read from
// the simulator's INI-style panel file. Plain data; the host turns it into placements.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/formats/format_error.h"

namespace panelhost::formats {

// Bounds of what a panel file places, in pixels, so that sums of them fit an int and a
// window's pixels fit in memory.
constexpr int max_coordinate_px = 32767;  // either way from 0
constexpr int max_extent_px = 16384;      // a side of a window or a gauge

struct PixelSize {
    int width_px;
    int height_px;
};

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// One `gaugeNN=Module!Gauge Name, x, y[, width[, height[, parameters]]]` line.
struct GaugePlacement {
    int number;  // NN
    int line;
    std::string module;
    std::string gauge;  // may contain spaces
    int x_px;
    int y_px;
    std::optional<int> width_px;   // unset: the gauge's background width
    std::optional<int> height_px;  // unset: from the width, keeping the background's aspect ratio
    // Unset when the line has no sixth field; "" when it has an empty one. Kept verbatim,
    // comment characters included: reading them is the gauge's business.
    std::optional<std::string> parameters;
};

// A key of a window section that the host does not interpret, kept for the caller.
struct UnusedKey {
    std::string key;  // lower case
    std::string value;
    int line;
};

// The window's `file=` background bitmap, as the configuration names it.
struct BackgroundFile {
    std::string name;
    int line;
};

struct PanelWindow {
    int number;                          // NN of [WindowNN]
    int line;                            // of the section header
    std::string title{};                 // from [Window Titles]; empty when none is given
    std::optional<PixelSize> size_px{};  // unset: the host chooses
    Rgb background{0, 0, 0};
    std::optional<BackgroundFile> background_file{};
    std::vector<GaugePlacement> gauges{};  // by number
    std::vector<UnusedKey> unused_keys{};  // in file order
};

// A section the host does not read, such as a view's.
struct UnusedSection {
    std::string name;
    int line;
};

struct PanelConfig {
    std::string file;
    std::vector<PanelWindow> windows;  // by number
    std::vector<UnusedSection> unused_sections{};  // in file order
};

// `file_name` is used in error messages only. Throws FormatError.
PanelConfig parse_panel_config(std::string_view text, const std::string& file_name);
PanelConfig read_panel_config(const std::filesystem::path& path);

// What the configuration says that the host does not use: a section or a window key it
// does not read, a window with no gauge in it.
std::vector<Warning> unused_parts(const PanelConfig& config);

}  // namespace panelhost::formats
