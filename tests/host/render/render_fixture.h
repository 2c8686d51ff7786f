// Windows drawn from an engine's placements, of the render tests' module or another.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/engine/engine.h"
#include "host/render/fonts.h"
#include "host/render/panel_renderer.h"
#include "tests/host/render/test_gauges/render_test_gauges.h"

namespace panelhost::render {

using namespace render_test_gauges;

inline constexpr std::uint32_t WINDOW = 0x102030;  // the test windows' background
inline constexpr formats::Rgb WINDOW_RGB{0x10, 0x20, 0x30};

// An engine, the fonts and bitmaps a renderer draws with, and windows of its placements.
class PanelDrawing : public ::testing::Test {
protected:
    // A window of `size` showing every placement so far, in placing order, not drawn yet.
    std::unique_ptr<PanelRenderer> window(PIXPOINT size) {
        auto renderer = std::make_unique<PanelRenderer>(bitmaps, fonts, size, WINDOW_RGB);
        for (const auto& placement : engine.placements()) renderer->add(*placement);
        return renderer;
    }

    // The same, drawn once.
    std::unique_ptr<PanelRenderer> draw_window(PIXPOINT size) {
        auto renderer = window(size);
        renderer->draw();
        return renderer;
    }

    Engine engine;
    FontLibrary fonts{fonts_config_beside_executable()};
    BitmapSurfaces bitmaps;
};

// The same with the render tests' module loaded.
class RenderTest : public PanelDrawing {
protected:
    RenderTest() { engine.load(RENDER_TEST_GAUGES); }

    const Placement& place(const std::string& gauge, PIXPOINT at = {0, 0}, std::optional<PIXPOINT> size = {}) {
        const std::string id = "p" + std::to_string(engine.placements().size());
        return engine.place({.id = id, .module = "render_test_gauges", .gauge = gauge, .position = at, .size = size});
    }

    // Updates the gauges at these token values and draws a window of `size`.
    std::unique_ptr<PanelRenderer> draw_at(std::vector<std::pair<SINT32, double>> values, PIXPOINT size) {
        for (const auto& [token, value] : values) engine.tokens().set(token, value);
        engine.update();
        return draw_window(size);
    }
};

}  // namespace panelhost::render
