#include "host/cli/panel_setup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/catalogue/nearest_names.h"
#include "host/engine/module_error.h"
#include "host/formats/format_error.h"
#include "host/quoted.h"

namespace panelhost::cli {

namespace {

double proportional(int known_px, int known_background_px, int other_background_px) {
    if (known_background_px <= 0) return other_background_px;
    return std::round(static_cast<double>(known_px) * other_background_px / known_background_px);
}

// Bounded like a size the panel file gives, so that no window outgrows memory: a side
// scaled from the other, or a background, can be larger than any given one.
PIXPOINT placed_size(const formats::GaugePlacement& gauge, PIXPOINT background) {
    double width_px = background.x;
    double height_px = background.y;
    if (gauge.width_px && gauge.height_px) {
        width_px = *gauge.width_px;
        height_px = *gauge.height_px;
    } else if (gauge.width_px) {
        width_px = *gauge.width_px;
        height_px = proportional(*gauge.width_px, background.x, background.y);
    } else if (gauge.height_px) {
        width_px = proportional(*gauge.height_px, background.y, background.x);
        height_px = *gauge.height_px;
    }
    if (width_px > formats::max_extent_px || height_px > formats::max_extent_px) {
        throw std::invalid_argument("the gauge's size would be " + std::to_string(std::llround(width_px)) + " x " +
                                    std::to_string(std::llround(height_px)) + " pixels; at most " +
                                    std::to_string(formats::max_extent_px) + " a side");
    }
    return {static_cast<int>(width_px), static_cast<int>(height_px)};
}

}  // namespace

PIXPOINT background_size(const GaugeModule& module, const ModuleGauge& gauge) {
    module.records_as_stored();
    const UINT32 id = (*gauge.header->elements)->bitmap;
    const auto infos = module.bitmaps();
    const auto info = std::ranges::find(infos, id, &BitmapInfo::id);
    return info == infos.end() ? PIXPOINT{0, 0} : PIXPOINT{info->width, info->height};
}

std::string placement_id(int window, int gauge) {
    char id[32];
    std::snprintf(id, sizeof id, "window%02d.gauge%02d", window, gauge);
    return id;
}

std::vector<std::filesystem::path> module_directories(const PanelOptions& options) {
    std::vector<std::filesystem::path> directories = options.modules;
    directories.push_back(std::filesystem::absolute(options.panel).parent_path());
    directories.push_back(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    return directories;
}

std::filesystem::path find_module_file(const std::string& name, std::span<const std::filesystem::path> directories) {
    const std::string file_name = name + ".so";
    std::string searched;
    std::set<std::string> present;
    for (const std::filesystem::path& directory : directories) {
        const std::filesystem::path file = directory / file_name;
        if (std::filesystem::is_regular_file(file)) return file;
        // The simulator's panel loader finds modules on a file system that ignores case.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
            const std::filesystem::path& other = entry.path();
            if (other.extension() != ".so" || !entry.is_regular_file(error)) continue;
            const std::string stem = other.stem().string();
            if (same_ignoring_case(stem, name)) return other;
            // "lib" names the system's shared libraries, such as the one the modules link.
            if (!stem.starts_with("lib")) present.insert(stem);
        }
        searched += (searched.empty() ? "" : ", ") + quoted_path(directory.string());
    }
    std::string message = "no module file " + quoted_path(file_name) + " in " + (searched.empty() ? "no directory" : searched);
    if (!present.empty()) {
        const std::vector<std::string> names(present.begin(), present.end());
        std::string listed;
        for (const std::string& module : names) listed += (listed.empty() ? "" : ", ") + panelhost::escaped(module);
        message += did_you_mean(name, names) + "; the modules there: " + listed;
    }
    throw std::invalid_argument(message);
}

PlacedWindow place_window(Engine& engine, const formats::PanelConfig& config, const formats::PanelWindow& window,
                          std::span<const std::filesystem::path> module_search) {
    PlacedWindow placed{.number = window.number, .size_px = {0, 0}, .background = window.background, .gauges = {}};
    PIXPOINT reach{1, 1};
    for (const formats::GaugePlacement& gauge : window.gauges) {
        const std::string id = placement_id(window.number, gauge.number);
        try {
            GaugeModule& module = engine.load(find_module_file(gauge.module, module_search));
            const PIXPOINT size = placed_size(gauge, background_size(module, module.gauge(gauge.gauge)));
            engine.place({.id = id,
                          .module = module.name(),
                          .gauge = gauge.gauge,
                          .position = {gauge.x_px, gauge.y_px},
                          .size = size,
                          .parameters = gauge.parameters});
            reach = {std::max(reach.x, gauge.x_px + size.x), std::max(reach.y, gauge.y_px + size.y)};
        } catch (const ModuleError& error) {
            throw formats::FormatError(config.file, gauge.line, error.what());
        } catch (const std::invalid_argument& error) {
            throw formats::FormatError(config.file, gauge.line, error.what());
        }
        placed.gauges.push_back({gauge.number, id});
    }
    if (window.size_px) {
        placed.size_px = {window.size_px->width_px, window.size_px->height_px};
    } else if (reach.x > formats::max_extent_px || reach.y > formats::max_extent_px) {
        throw formats::FormatError(config.file, window.line,
                                   "[Window" + std::to_string(window.number) + "]: its gauges reach " +
                                       std::to_string(reach.x) + " x " + std::to_string(reach.y) +
                                       " pixels; give a size of at most " + std::to_string(formats::max_extent_px) +
                                       " a side");
    } else {
        placed.size_px = reach;
    }
    return placed;
}

render::PanelRenderer window_renderer(const Engine& engine, const PlacedWindow& window, render::BitmapSurfaces& bitmaps,
                                      render::FontLibrary& fonts) {
    render::PanelRenderer renderer(bitmaps, fonts, window.size_px, window.background);
    for (const WindowGauge& gauge : window.gauges) renderer.add(engine.placement(gauge.id));
    return renderer;
}

void set_tokens(TokenStore& tokens, std::span<const formats::TokenValue> values) {
    for (const formats::TokenValue& value : values) {
        if (value.kind == formats::TokenKind::integer) tokens.declare_integer(value.token);
        tokens.set(value.token, value.value);
    }
}

void add_panel_options(CLI::App& verb, PanelOptions& options) {
    verb.add_option("PANEL_CFG", options.panel, "The panel configuration")->required()->type_name("");
    verb.add_option("--modules", options.modules, "A directory to look for modules in first")->type_name("DIR");
}

}  // namespace panelhost::cli
