// Icons, lamps that fail dark, a strip behind its window, a texture turning behind an
// all-black window, and a slider, on the "Lamps" and "Windows" art (flat colours).
#include "host/render/bitmap_surfaces.h"
#include "tests/host/render/render_fixture.h"

namespace panelhost::render {
namespace {

struct Case {
    const char* name;
    double value;
    std::uint32_t expected;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

std::string case_name(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

class IconFrames : public RenderTest, public ::testing::WithParamInterface<Case> {};

// The icon's box is (0, 0) to (10, 10) on a slate plate.
TEST_P(IconFrames, ValuePicksTheFrameAndMinusOneHides) {
    place("Lamps");
    EXPECT_EQ(draw_at({{TOKEN_FRAME, GetParam().value}}, {30, 10})->pixel(5, 5), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, IconFrames,
                         ::testing::Values(Case{"first", 0.0, GREEN}, Case{"second", 1.0, RED},
                                           Case{"hidden", -1.0, SLATE}, Case{"past_the_last", 5.0, RED}),
                         case_name);

std::uint32_t dimmed(std::uint32_t rgb) {
    std::uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const auto channel = static_cast<double>((rgb >> shift) & 0xFFu);
        out |= static_cast<std::uint32_t>(channel * DARK_BRIGHTNESS + 0.5) << shift;
    }
    return out;
}

using LampRender = RenderTest;

TEST_F(LampRender, DarkLampThatGivesLightGoesOutAndAPlainOneDims) {
    place("Lamps");
    engine.tokens().set(TOKEN_BRIGHT_LAMP, 0.0);
    engine.tokens().set(TOKEN_PLAIN_LAMP, 0.0);
    const auto lit = draw_at({}, {30, 10});
    EXPECT_EQ(lit->pixel(15, 5), YELLOW);
    EXPECT_EQ(lit->pixel(25, 5), WHITE);

    engine.set_failure(FAILURE_LAMPS, true);
    const auto failed = draw_at({}, {30, 10});
    EXPECT_EQ(failed->pixel(15, 5), SLATE);
    EXPECT_EQ(failed->pixel(25, 5), dimmed(WHITE));
}

class StripWindow : public RenderTest, public ::testing::WithParamInterface<Case> {};

// The strip (red | green | blue, 10 pixels each) travels 20 pixels behind its window
// (0, 0) to (10, 4) as the value runs from 0 to 20; the window's left column is white.
TEST_P(StripWindow, StripSlidesBehindItsWindowUnderTheMaskPicture) {
    place("Windows");
    const auto frame = draw_at({{TOKEN_STRIP, GetParam().value}}, {40, 20});
    EXPECT_EQ(frame->pixel(5, 1), GetParam().expected);
    EXPECT_EQ(frame->pixel(0, 1), WHITE);
    EXPECT_EQ(frame->pixel(5, 6), SLATE);  // below the window
}

INSTANTIATE_TEST_SUITE_P(Values, StripWindow,
                         ::testing::Values(Case{"start", 0.0, RED}, Case{"middle", 10.0, GREEN},
                                           Case{"end", 20.0, BLUE}, Case{"past_the_end", 30.0, BLUE}),
                         case_name);

struct TurnCase {
    const char* name;
    double rotation_deg;  // the token's value; the rotation scale is 1.0
    int dx, dy;           // the pointer's direction on the screen
};
void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.name; }

class SpriteTurns : public RenderTest, public ::testing::WithParamInterface<TurnCase> {};

// The pointer texture points up from its centre, which sits on (30, 10); the window
// (20, 0) to (40, 20) is all black, so the plate shows around the pointer. A rotation in
// degrees turns it anticlockwise on the screen.
TEST_P(SpriteTurns, TextureTurnsAnticlockwiseByDegreesAboutItsReferencePoint) {
    const TurnCase& c = GetParam();
    place("Windows");
    const auto frame = draw_at({{TOKEN_POINTER, c.rotation_deg}}, {40, 20});
    const int directions[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (const auto& d : directions) {
        const bool pointed = d[0] == c.dx && d[1] == c.dy;
        EXPECT_EQ(frame->pixel(30 + 3 * d[0], 10 + 3 * d[1]), pointed ? WHITE : SLATE) << d[0] << ", " << d[1];
    }
}

INSTANTIATE_TEST_SUITE_P(Rotations, SpriteTurns,
                         ::testing::Values(TurnCase{"none_up", 0.0, 0, -1},
                                           TurnCase{"plus_90_to_the_left", 90.0, -1, 0},
                                           TurnCase{"minus_90_to_the_right", -90.0, 1, 0},
                                           TurnCase{"half_a_turn_down", 180.0, 0, 1},
                                           TurnCase{"a_turn_and_a_quarter_left", 450.0, -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

using SpriteRender = RenderTest;

TEST_F(SpriteRender, SliderMovesByItsOffset) {
    place("Windows");
    const auto resting = draw_at({{TOKEN_DOT, 0.0}}, {40, 20});
    EXPECT_EQ(resting->pixel(0, 10), WHITE);
    const auto moved = draw_at({{TOKEN_DOT, 5.0}}, {40, 20});
    EXPECT_EQ(moved->pixel(0, 10), SLATE);
    EXPECT_EQ(moved->pixel(6, 11), WHITE);
}

}  // namespace
}  // namespace panelhost::render
