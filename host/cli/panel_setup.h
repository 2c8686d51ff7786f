// Panel windows of a panel configuration set up on an engine: the modules their gauges
// name loaded, the gauges placed, and what a renderer needs to draw each window.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "host/cli/module_search.h"
#include "host/engine/bitmap.h"
#include "host/engine/engine.h"
#include "host/formats/panel_config.h"
#include "host/formats/scenario.h"
#include "host/formats/token_tracks.h"
#include "host/render/panel_renderer.h"

namespace panelhost::cli {

struct WindowGauge {
    int number;      // NN of its gaugeNN line
    std::string id;  // the engine's placement id
};

struct PlacedWindow {
    int number;  // NN of [WindowNN]
    PIXPOINT size_px;
    formats::Rgb background;
    std::vector<WindowGauge> gauges;  // in placing order
    std::optional<DecodedBitmap> background_bitmap = {};  // the window's file=, when it is there
    std::vector<formats::Warning> warnings = {};           // of the window's lines, in line order
};

// The size of the gauge's background bitmap: its own pixel frame.
PIXPOINT background_size(const GaugeModule& module, const ModuleGauge& gauge);

// "window00.gauge03".
std::string placement_id(int window, int gauge);

// What a verb that draws a panel is told of it.
struct PanelOptions {
    std::string panel;                           // the configuration file
    std::vector<std::filesystem::path> modules;  // directories to look for modules in first
};

// Adds the PANEL_CFG argument and the --modules option of a verb that draws a panel.
void add_panel_options(CLI::App& verb, PanelOptions& options);

// Where modules are looked for: the given directories, then the panel configuration's
// own, then the running program's.
std::vector<std::filesystem::path> module_directories(const PanelOptions& options);
// The same with `directory` for the configuration's.
std::vector<std::filesystem::path> module_directories(std::vector<std::filesystem::path> given,
                                                      const std::filesystem::path& directory);

// Loads what the window's gauges need and places them in gaugeNN order. A gauge without
// a width and height takes its background's size, one without the other keeps the
// background's proportions; a window without a size is as large as its gauges and its
// background bitmap reach. The bitmap is read from beside the configuration. Throws
// formats::FormatError naming the configuration's line at fault; warns of a gauge that
// lies partly or wholly outside the window, of a parameter text that does not select
// the engine it names, and of a background bitmap that is not there.
PlacedWindow place_window(Engine& engine, const formats::PanelConfig& config, const formats::PanelWindow& window,
                          std::span<const std::filesystem::path> module_search);

// A renderer of the placed window, its gauges added in placing order.
render::PanelRenderer window_renderer(const Engine& engine, const PlacedWindow& window, render::BitmapSurfaces& bitmaps,
                                      render::FontLibrary& fonts);

// A panel's windows placed on an engine, in configuration order.
struct PlacedPanel {
    std::vector<PlacedWindow> windows;                     // their warnings moved to `warnings`
    std::map<std::string, formats::PlacementRef> gauges;   // window and gauge number by placement id
    std::vector<formats::Warning> warnings;                // the configuration's unused parts, then each window's
};
PlacedPanel place_panel(Engine& engine, const formats::PanelConfig& config,
                        std::span<const formats::PanelWindow> windows,
                        std::span<const std::filesystem::path> module_search);

// What one gauge reads and sends: the tokens its elements and its callbacks read, the
// key events its mouse areas send.
struct GaugeReads {
    std::set<SINT32> tokens;
    std::set<UINT32> events;
};

// Found on an engine of its own with the gauge alone on it, placed by `place`, which
// returns its placement id, and updated until every callback and element has read.
// An engine ending gives the main window and the sound device back to the one it
// stood in for, so the verb's own engine may live meanwhile, its gauges not yet placed.
GaugeReads gauge_reads(const std::function<std::string(Engine&)>& place);

// The same for a gauge of a window placed alone.
GaugeReads gauge_reads(const formats::PanelConfig& config, const formats::PanelWindow& window,
                       const formats::GaugePlacement& gauge, std::span<const std::filesystem::path> module_search);

// The tokens each gauge of the windows reads, gauge by gauge. Throws as place_window
// does when a gauge cannot be placed.
std::vector<std::set<SINT32>> tokens_read_by_gauge(const formats::PanelConfig& config,
                                                   std::span<const formats::PanelWindow> windows,
                                                   std::span<const std::filesystem::path> module_search);

// Updates until an update changes nothing that is drawn (at most 360), so that needles
// limited in their turn per update have arrived.
void settle(Engine& engine);

// Sets each token, declaring the integer ones so.
void set_tokens(TokenStore& tokens, std::span<const formats::TokenValue> values);

}  // namespace panelhost::cli
