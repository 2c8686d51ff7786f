// The HSI drawn on its own art at 1:1: its needles have no tables, so each bitmap shows
// as it stands turned by its angle, and the deviation bar, a sprite, must lie along the
// course pointer. Each case samples the drawn pixels where the art puts the bug, the
// arrow head, the TO/FROM triangle and the displaced bar.
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "host/engine/engine.h"
#include "host/render/fonts.h"
#include "host/render/panel_renderer.h"
#include "instrument_module/heading.h"

namespace {

using panelhost::render::PanelRenderer;

constexpr double DEVIATION = 0.5;  // token 849: the bar sits 18 px to the left of the course
// Tokens 851 and 848 at 1 keep the NAV flag out of the way.

struct Rgb {
    int r, g, b;
};

Rgb rgb(std::uint32_t pixel) {
    return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
            static_cast<int>(pixel & 0xFF)};
}

bool yellow(std::uint32_t pixel) {
    const Rgb c = rgb(pixel);
    return c.r > 180 && c.g > 140 && c.b < 110;
}

bool orange(std::uint32_t pixel) {
    const Rgb c = rgb(pixel);
    return c.r > 180 && c.g > 80 && c.g < 170 && c.b < 90;
}

bool white(std::uint32_t pixel) {
    const Rgb c = rgb(pixel);
    return c.r > 190 && c.g > 190 && c.b > 190;
}

struct HsiCase {
    const char* label;
    double heading;  // token 84
    double bug;      // token 855
    double course;   // token 854
    double to_from;  // token 853: 1 TO, -1 FROM
};

void PrintTo(const HsiCase& c, std::ostream* os) { *os << c.label; }

class HsiDrawn : public ::testing::TestWithParam<HsiCase> {
protected:
    void SetUp() override {
        engine.load(INSTRUMENT_MODULE);
        engine.place({.id = "hsi", .module = "Navrel_Instruments", .gauge = "HSI"});
    }

    std::unique_ptr<PanelRenderer> draw(const HsiCase& c) {
        for (const auto& [token, value] : {std::pair{84, c.heading}, {855, c.bug}, {854, c.course},
                                           {853, c.to_from}, {849, DEVIATION}, {851, 1.0}, {848, 1.0}}) {
            engine.tokens().set(token, value);
        }
        engine.update();
        auto frame = std::make_unique<PanelRenderer>(bitmaps, fonts, PIXPOINT{186, 177}, panelhost::formats::Rgb{0, 0, 0});
        for (const auto& placement : engine.placements()) frame->add(*placement);
        frame->draw();
        return frame;
    }

    // The pixel at `across` (to the right) and `ahead` of the card's centre in a needle's
    // own upright frame, turned clockwise by `angle_deg`.
    static std::uint32_t at(const PanelRenderer& frame, double angle_deg, double across, double ahead) {
        const double a = angle_deg * std::numbers::pi / 180.0;
        const double x = HSI_CARD_PIVOT.x + 0.5 + across * std::cos(a) + ahead * std::sin(a);
        const double y = HSI_CARD_PIVOT.y + 0.5 + across * std::sin(a) - ahead * std::cos(a);
        return frame.pixel(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    }

    panelhost::Engine engine;
    panelhost::render::FontLibrary fonts{panelhost::render::fonts_config_beside_executable()};
    panelhost::render::BitmapSurfaces bitmaps;
};

TEST_P(HsiDrawn, PointersStandWhereTheCardReadsThem) {
    const HsiCase& c = GetParam();
    const auto frame = draw(c);
    const double bug_deg = c.bug - c.heading;
    const double course_deg = c.course - c.heading;

    EXPECT_TRUE(orange(at(*frame, bug_deg, 0.0, 60.0))) << "the bug on the card's edge at its heading";
    EXPECT_FALSE(orange(at(*frame, bug_deg + 180.0, 0.0, 60.0))) << "nothing of the bug opposite";

    for (double across : {-3.5, 3.5}) {
        EXPECT_TRUE(yellow(at(*frame, course_deg, across, 36.0))) << "the arrow head's width " << across;
        EXPECT_FALSE(yellow(at(*frame, course_deg, across, -36.0))) << "the tail is a line " << across;
    }

    const double bar_across = DEVIATION * HSI_DEVIATION_PX_PER_UNIT;
    for (double ahead : {-14.0, -8.0, 8.0, 14.0}) {
        EXPECT_TRUE(yellow(at(*frame, course_deg, bar_across, ahead))) << "the bar along the course, " << ahead;
        EXPECT_FALSE(yellow(at(*frame, course_deg, -bar_across, ahead))) << "not on the other side, " << ahead;
    }

    const double triangle_deg = c.to_from < 0.0 ? course_deg + 180.0 : course_deg;
    EXPECT_TRUE(white(at(*frame, triangle_deg, 7.5, 12.5))) << "the TO/FROM triangle";
    EXPECT_FALSE(white(at(*frame, triangle_deg + 180.0, 7.5, 12.5))) << "and not turned the other way";
}

INSTANTIATE_TEST_SUITE_P(Cases, HsiDrawn,
                         ::testing::Values(HsiCase{"north_all_up", 0, 0, 0, 1},
                                           HsiCase{"east_bug_right_course_left", 90, 120, 45, 1},
                                           HsiCase{"from_across_north", 300, 270, 330, -1},
                                           HsiCase{"course_behind", 200, 210, 30, 1},
                                           HsiCase{"odd_angles", 17, 101, 263, -1}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
