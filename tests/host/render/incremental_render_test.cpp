// Drawing only what changed must give the frame a whole redraw gives, over gauges that
// overlap, a scaled one and every kind of moving element.
#include <cstring>

#include "tests/host/render/render_fixture.h"

namespace panelhost::render {
namespace {

// The constructor places the gauges once per test. The first dial covers 0 to 39 both ways if
// drawn at its 40 x 40 art size, so the gauge placed at (30, 20) cuts into it, and a redraw of one
// has to restore the other in placing order.
class IncrementalRender : public RenderTest {
protected:
    static constexpr PIXPOINT SIZE{120, 90};

    IncrementalRender() {
        place("Needle_Dial", {0, 0});
        place("Windows", {30, 20});  // over the dial's lower right
        place("Lamps", {0, 50}, PIXPOINT{60, 20});
        place("Readout", {70, 60}, PIXPOINT{50, 20});
        // The dial again at 50 x 50, a scale of 1.25, so needle edges fall between whole pixels.
        // It reads the same token as the first dial.
        place("Needle_Dial", {70, 0}, PIXPOINT{50, 50});
    }

    // Stops at the first differing pixel, so a bad frame gives one message and not up to 10,800.
    // The failure added here does not end the test; the caller's ASSERT does that on false.
    static bool same_frames(const PanelRenderer& a, const PanelRenderer& b) {
        for (int y = 0; y < SIZE.y; ++y) {
            for (int x = 0; x < SIZE.x; ++x) {
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    ADD_FAILURE() << "first difference at " << x << ", " << y;
                    return false;
                }
            }
        }
        return true;
    }
};

TEST_F(IncrementalRender, FrameAfterChangesEqualsAWholeRedraw) {
    struct State {
        double needle_deg, frame, strip, pointer_deg, dot, readout;
        bool lamps_failed;
    };
    // Each row is drawn over the one before, so the order matters: the fourth keeps the needle at
    // 200 and changes only the frame and the lamps' failure, and the fifth clears that failure.
    const State states[] = {
        {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, false},       {30.0, 1.0, 5.0, 17.0, 2.0, 7.0, false},
        {200.0, -1.0, 12.5, 115.0, 7.5, 123.0, false}, {200.0, 0.0, 12.5, 115.0, 7.5, 123.0, true},
        {359.0, 1.0, 20.0, -57.0, 0.0, 5.0, false},
    };
    engine.tokens().set(TOKEN_BRIGHT_LAMP, 0.0);
    engine.tokens().set(TOKEN_PLAIN_LAMP, 0.0);
    // Made once, outside the loop, so it carries its pixels from state to state, while draw_at
    // makes a new window each time.
    const auto incremental = window(SIZE);
    for (const State& s : states) {
        engine.set_failure(FAILURE_LAMPS, s.lamps_failed);
        // Has to run before the incremental draw, because draw_at also sets the tokens and updates
        // the engine both windows show.
        const auto whole = draw_at({{TOKEN_NEEDLE, s.needle_deg},
                                    {TOKEN_FRAME, s.frame},
                                    {TOKEN_STRIP, s.strip},
                                    {TOKEN_POINTER, s.pointer_deg},
                                    {TOKEN_DOT, s.dot},
                                    {TOKEN_READOUT, s.readout}},
                                   SIZE);
        incremental->draw();
        ASSERT_TRUE(same_frames(*incremental, *whole)) << "needle at " << s.needle_deg;
    }
}

TEST_F(IncrementalRender, ThePngHoldsTheFrameAsDrawn) {
    engine.tokens().set(TOKEN_NEEDLE, 120.0);
    engine.tokens().set(TOKEN_READOUT, 42.0);
    const auto renderer = window(SIZE);
    renderer->draw();
    const std::string png = renderer->png();
    std::size_t read = 0;
    // Captures nothing, so that it converts to cairo's plain function pointer; the PNG and the
    // read position arrive through the closure.
    const auto next_bytes = [](void* closure, unsigned char* data, unsigned int length) {
        auto* source = static_cast<std::pair<const std::string*, std::size_t*>*>(closure);
        // A request past the end becomes an error status on the surface, which the test checks
        // before its size.
        if (*source->second + length > source->first->size()) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, source->first->data() + *source->second, length);
        *source->second += length;
        return CAIRO_STATUS_SUCCESS;
    };
    std::pair<const std::string*, std::size_t*> source{&png, &read};
    const Surface decoded(cairo_image_surface_create_from_png_stream(next_bytes, &source));
    ASSERT_EQ(cairo_surface_status(decoded.get()), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(decoded.get()), SIZE.x);
    ASSERT_EQ(cairo_image_surface_get_height(decoded.get()), SIZE.y);
    cairo_surface_flush(decoded.get());
    const unsigned char* data = cairo_image_surface_get_data(decoded.get());
    const int stride = cairo_image_surface_get_stride(decoded.get());
    for (int y = 0; y < SIZE.y; ++y) {
        for (int x = 0; x < SIZE.x; ++x) {
            // The stride counts bytes, so it is added before the cast to 32-bit pixels. The mask
            // drops the top byte, which holds no colour.
            const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0x00FFFFFFu;
            ASSERT_EQ(pixel, renderer->pixel(x, y)) << x << ", " << y;
        }
    }
}

TEST_F(IncrementalRender, NothingChangedDrawsNothing) {
    const auto renderer = window(SIZE);
    engine.update();
    EXPECT_EQ(renderer->draw(), 1u);  // the whole window, the first time
    engine.update();
    EXPECT_EQ(renderer->draw(), 0u);
    engine.tokens().set(TOKEN_NEEDLE, 45.0);
    engine.update();
    EXPECT_EQ(renderer->draw(), 2u);  // both dials' needles
}

}  // namespace
}  // namespace panelhost::render
