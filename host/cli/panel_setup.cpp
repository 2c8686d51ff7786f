#include "host/cli/panel_setup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/engine/module_error.h"
#include "host/formats/format_error.h"
#include "host/render/drawing_changes.h"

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

// Updates enough for every gauge callback and element to have read what it reads.
constexpr int READING_UPDATES = 2;

// Enough for a needle limited to 6 degrees an update to sweep the whole dial, with room.
constexpr int MAX_SETTLE_UPDATES = 360;

std::vector<std::vector<ElementDisplay>> displays_of(const Engine& engine) {
    std::vector<std::vector<ElementDisplay>> displays;
    for (const auto& placement : engine.placements())
        displays.emplace_back(placement->elements().begin(), placement->elements().end());
    return displays;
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
    return module_directories(options.modules, std::filesystem::absolute(options.panel).parent_path());
}

std::vector<std::filesystem::path> module_directories(std::vector<std::filesystem::path> given,
                                                      const std::filesystem::path& directory) {
    given.push_back(directory);
    given.push_back(program_directory());
    return given;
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

GaugeReads gauge_reads(const std::function<std::string(Engine&)>& place) {
    GaugeReads reads;
    Engine engine;
    engine.tokens().log_reads(&reads.tokens);
    const Placement& placement = engine.placement(place(engine));
    engine.update(READING_UPDATES);
    for (const ElementDisplay& element : placement.elements())
        reads.tokens.insert(element.tokens.begin(), element.tokens.end());
    for (const MOUSERECT& record : placement.mouse_records()) reads.events.insert(record.event);
    engine.tokens().log_reads(nullptr);
    reads.tokens.erase(0);
    reads.events.erase(0);
    return reads;
}

void settle(Engine& engine) {
    engine.update();
    for (int update = 1; update < MAX_SETTLE_UPDATES; ++update) {
        const auto before = displays_of(engine);
        engine.update();
        const auto placements = engine.placements();
        const bool settled = std::ranges::all_of(
            std::views::iota(std::size_t{0}, placements.size()),
            [&](std::size_t i) { return render::same_drawings(before[i], placements[i]->elements()); });
        if (settled) return;
    }
}

void add_panel_options(CLI::App& verb, PanelOptions& options) {
    verb.add_option("PANEL_CFG", options.panel, "The panel configuration")->required()->type_name("");
    verb.add_option("--modules", options.modules, "A directory to look for modules in first")->type_name("DIR");
}

}  // namespace panelhost::cli
