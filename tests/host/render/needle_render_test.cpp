// A needle turned about its pivot, the cover's black letting the face show, and a gauge
// placed at another size, on the "Needle_Dial" art: a 40 x 40 blue face, a needle bitmap
// pointing right with its pivot (1, 1) on (20, 20) and its white pointer from 1 to 15
// pixels out, and a cover black but for a 2-pixel red rim. "Tableless_Dial" is the same
// art with no calibration table.
#include <string>

#include "tests/host/render/render_fixture.h"

namespace panelhost::render {
namespace {

struct Direction {
    const char* name;
    const char* gauge;
    double value;  // its angle, clockwise from straight up
    int dx, dy;    // one pixel step along the needle from the pivot
};
void PrintTo(const Direction& c, std::ostream* out) { *out << c.name; }

class NeedleRender : public RenderTest, public ::testing::WithParamInterface<Direction> {};

// With a table the bitmap points at the table's point for the value; without one it is
// drawn as it stands at 0 and turned clockwise by the value.
TEST_P(NeedleRender, PointerCoversItsDirectionAndNotTheOpposite) {
    const Direction d = GetParam();
    place(d.gauge);
    const auto frame = draw_at({{TOKEN_NEEDLE, d.value}}, {40, 40});
    for (int step : {3, 6, 9}) {
        EXPECT_EQ(frame->pixel(20 + step * d.dx, 20 + step * d.dy), WHITE) << "step " << step;
        EXPECT_EQ(frame->pixel(20 - step * d.dx, 20 - step * d.dy), BLUE) << "opposite step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, NeedleRender,
                         ::testing::Values(Direction{"table_0_up", "Needle_Dial", 0.0, 0, -1},
                                           Direction{"table_45", "Needle_Dial", 45.0, 1, -1},
                                           Direction{"table_90_right", "Needle_Dial", 90.0, 1, 0},
                                           Direction{"table_180_down", "Needle_Dial", 180.0, 0, 1},
                                           Direction{"table_270_left", "Needle_Dial", 270.0, -1, 0},
                                           Direction{"table_315", "Needle_Dial", 315.0, -1, -1},
                                           Direction{"no_table_0_as_drawn", "Tableless_Dial", 0.0, 1, 0},
                                           Direction{"no_table_90_clockwise", "Tableless_Dial", 90.0, 0, 1},
                                           Direction{"no_table_minus_90_anticlockwise", "Tableless_Dial", -90.0,
                                                     0, -1},
                                           Direction{"no_table_135", "Tableless_Dial", 135.0, -1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

using CoverRender = RenderTest;

TEST_F(CoverRender, BlackOfTheCoverLetsTheFaceShow) {
    place("Needle_Dial");
    const auto frame = draw_at({{TOKEN_NEEDLE, 0.0}}, {40, 40});
    EXPECT_EQ(frame->pixel(0, 0), RED);
    EXPECT_EQ(frame->pixel(1, 39), RED);
    EXPECT_EQ(frame->pixel(2, 2), BLUE);
    EXPECT_EQ(frame->pixel(30, 30), BLUE);
}

TEST_F(CoverRender, CoverWithoutTransparencyHidesTheFace) {
    place("Opaque_Cover");
    const auto frame = draw_at({}, {40, 40});
    EXPECT_EQ(frame->pixel(0, 0), RED);
    EXPECT_EQ(frame->pixel(20, 20), BLACK);
}

TEST_F(CoverRender, GaugePlacedAtTwiceItsSizeScales) {
    place("Needle_Dial", {10, 10}, PIXPOINT{80, 80});
    const auto frame = draw_at({{TOKEN_NEEDLE, 90.0}}, {100, 100});
    // The 2-pixel rim is 4 pixels wide, its outer and inner pixels smoothed.
    EXPECT_EQ(frame->pixel(5, 5), WINDOW);
    EXPECT_EQ(frame->pixel(11, 11), RED);
    EXPECT_EQ(frame->pixel(12, 12), RED);
    EXPECT_EQ(frame->pixel(15, 15), BLUE);
    EXPECT_EQ(frame->pixel(88, 88), RED);
    for (int x : {60, 70, 80}) EXPECT_EQ(frame->pixel(x, 51), WHITE) << x;  // pivot at (51, 51)
    EXPECT_EQ(frame->pixel(51, 40), BLUE);
    EXPECT_EQ(frame->pixel(30, 51), BLUE);
}

}  // namespace
}  // namespace panelhost::render
