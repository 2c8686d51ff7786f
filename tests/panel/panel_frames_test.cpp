// The shipped panel drawn frame after frame as `run` draws it, only what changed each
// time, against the whole window drawn again at the same moment: to the last bit, with
// every token the panel reads moving at every update.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <set>
#include <vector>

#include "host/cli/panel_setup.h"
#include "host/engine/engine.h"
#include "host/formats/panel_config.h"
#include "host/render/panel_renderer.h"

namespace panelhost {
namespace {

// The frame's colours, without the byte of each pixel that RGB24 leaves unused.
std::vector<std::uint32_t> colours(const render::PanelRenderer& renderer) {
    const render::Rgb24View view = renderer.frame_view();
    std::vector<std::uint32_t> colours;
    for (int y = 0; y < view.height; ++y) {
        for (int x = 0; x < view.width; ++x) {
            std::uint32_t pixel;
            std::memcpy(&pixel, view.bytes.data() + static_cast<std::ptrdiff_t>(y) * view.stride + x * 4, sizeof pixel);
            colours.push_back(pixel & 0x00FFFFFFu);
        }
    }
    return colours;
}

TEST(PanelFrames, EachFrameDrawnAfterChangesEqualsTheWholeWindowDrawnAgain) {
    Engine engine;
    render::FontLibrary fonts{render::fonts_config_beside_executable()};
    render::BitmapSurfaces bitmaps;
    const formats::PanelConfig config = formats::read_panel_config(FULL_PANEL);
    const std::vector<std::filesystem::path> search{MODULES_DIR};
    std::set<SINT32> read;
    engine.tokens().log_reads(&read);
    const cli::PlacedWindow placed = cli::place_window(engine, config, config.windows.front(), search);
    engine.update();
    engine.tokens().log_reads(nullptr);
    render::PanelRenderer renderer = cli::window_renderer(engine, placed, bitmaps, fonts);
    renderer.draw();
    for (int frame = 1; frame <= 12; ++frame) {
        for (int update = 0; update < 3; ++update) {
            for (const SINT32 token : read) engine.tokens().set(token, 50.0 + 40.0 * std::sin(frame * 0.7 + update * 0.2 + token));
            engine.update();
        }
        renderer.draw();
        const std::vector<std::uint32_t> after_changes = colours(renderer);
        renderer.invalidate();
        renderer.draw();
        ASSERT_TRUE(after_changes == colours(renderer)) << "frame " << frame;
    }
}

}  // namespace
}  // namespace panelhost
