// An engine with the render tests' module loaded, and windows drawn from its placements.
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

namespace panelhost::render {

// The test art's colours, as the frame reads them (0x00RRGGBB).
inline constexpr std::uint32_t BLACK = 0x000000;
inline constexpr std::uint32_t WHITE = 0xFFFFFF;
inline constexpr std::uint32_t BLUE = 0x0000A0;
inline constexpr std::uint32_t RED = 0xC80000;
inline constexpr std::uint32_t GREEN = 0x00B400;
inline constexpr std::uint32_t YELLOW = 0xDCDC00;
inline constexpr std::uint32_t SLATE = 0x646464;
inline constexpr std::uint32_t DARK_GREEN = 0x004000;
inline constexpr std::uint32_t WINDOW = 0x102030;  // the test windows' background

// The render tests' tokens (see test_gauges/render_test_gauges.cpp).
inline constexpr SINT32 TOKEN_NEEDLE = 900;
inline constexpr SINT32 TOKEN_FRAME = 910;
inline constexpr SINT32 TOKEN_BRIGHT_LAMP = 911;
inline constexpr SINT32 TOKEN_PLAIN_LAMP = 912;
inline constexpr SINT32 TOKEN_STRIP = 920;
inline constexpr SINT32 TOKEN_POINTER = 921;
inline constexpr SINT32 TOKEN_DOT = 922;
inline constexpr SINT32 TOKEN_READOUT = 930;
inline constexpr SINT32 FAILURE_LAMPS = 20;

class RenderTest : public ::testing::Test {
protected:
    RenderTest() { engine.load(RENDER_TEST_GAUGES); }

    const Placement& place(const std::string& gauge, PIXPOINT at = {0, 0}, std::optional<PIXPOINT> size = {}) {
        const std::string id = "p" + std::to_string(engine.placements().size());
        return engine.place({.id = id, .module = "render_test_gauges", .gauge = gauge, .position = at, .size = size});
    }

    // A window of `size` showing every placement so far, drawn once.
    std::unique_ptr<PanelRenderer> draw_window(PIXPOINT size) {
        auto renderer = std::make_unique<PanelRenderer>(bitmaps, fonts, size, formats::Rgb{0x10, 0x20, 0x30});
        for (const auto& placement : engine.placements()) renderer->add(*placement);
        renderer->draw();
        return renderer;
    }

    // Updates the gauges at these token values and draws a window of `size`.
    std::unique_ptr<PanelRenderer> draw_at(std::vector<std::pair<SINT32, double>> values, PIXPOINT size) {
        for (const auto& [token, value] : values) engine.tokens().set(token, value);
        engine.update();
        return draw_window(size);
    }

    Engine engine;
    FontLibrary fonts{fonts_config_beside_executable()};
    BitmapSurfaces bitmaps;
};

}  // namespace panelhost::render
