// Strings: the font names gauges use, the text fitted to its box, and a readout drawn
// in its colours on the "Readout" art (a dark green plate, the box (4, 2) to (36, 14)).
#include <algorithm>

#include "host/render/string_box.h"
#include "tests/host/render/render_fixture.h"

namespace panelhost::render {
namespace {

// One lookup: the name and weight a gauge asks for, and the file that must answer it. The label
// becomes part of the test's name, so it has to be unique within the suite and made of letters,
// digits and underscores.
struct FontCase {
    const char* label;
    const char* name;
    SINT32 weight;
    const char* file;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FontCase; a failure then shows the label instead of the struct's bytes.
void PrintTo(const FontCase& c, std::ostream* out) { *out << c.label; }

class FontFiles : public RenderTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(FontFiles, NameResolvesThroughTheHostsOwnConfiguration) {
    // Only the file name is compared, so the directory the fonts are installed in may differ from
    // host to host.
    EXPECT_EQ(fonts.file(GetParam().name, GetParam().weight).filename(), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(Names, FontFiles,
                         ::testing::Values(FontCase{"arial", "Arial", 400, "LiberationSans-Regular.ttf"},
                                           FontCase{"arial_bold", "Arial", 700, "LiberationSans-Bold.ttf"},
                                           FontCase{"courier_new", "Courier New", 400, "LiberationMono-Regular.ttf"},
                                           FontCase{"quartz", "Quartz", 400, "DSEG7Classic-Regular.ttf"},
                                           FontCase{"an_unknown_face_falls_back_to_sans", "No Such Face", 400,
                                                    "LiberationSans-Regular.ttf"}),
                         [](const auto& info) { return std::string(info.param.label); });

// A text to be laid out for `chars` characters in a box of that width and height in pixels. The
// text may be longer than `chars`: the last case puts five digits in a layout for three.
struct FitCase {
    const char* label;
    const char* font;
    const char* text;
    PIXPOINT box;
    UINT32 chars;
};
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.label; }

class TextFitting : public RenderTest, public ::testing::WithParamInterface<FitCase> {};

// Laid out for its number of characters, the text fits the box both ways and fills it
// one way: the height for a wide box, the width for a narrow one.
TEST_P(TextFitting, TextFitsItsBoxAndFillsOneSide) {
    const FitCase c = GetParam();
    const StringShows string{
        .text = c.text, .size = c.box, .font = c.font, .font_weight = 400, .format_flags = 0x25, .chars = c.chars};
    // Nothing is drawn: cairo needs a surface behind a context even to measure text, and one pixel
    // is enough for that.
    const Surface scratch = make_image_surface(1, 1);
    const Context context = make_context(scratch.get());
    cairo_set_font_face(context.get(), fonts.face(c.font, 400));
    const TextFit fit = fit_text(context.get(), string);

    // The metrics below depend on the context's current size, so the fitted size has to be set
    // before they are read.
    cairo_set_font_size(context.get(), fit.size);
    cairo_font_extents_t font{};
    cairo_font_extents(context.get(), &font);
    cairo_text_extents_t digit{};
    cairo_text_extents(context.get(), "0", &digit);
    cairo_text_extents_t ink{};
    cairo_text_extents(context.get(), c.text, &ink);
    // The wider of the reserved digit cells and the text itself has to fit. For "12345" laid out
    // for 3, the text's five advances outweigh three cells; for "WWWWWW" the letters are wider
    // than digits.
    const double laid_out_width = std::max(c.chars * digit.x_advance, ink.x_advance);
    const double tolerance = 1e-6;
    EXPECT_LE(laid_out_width, c.box.x + tolerance);
    EXPECT_LE(font.ascent + font.descent, c.box.y + tolerance);
    // The upper bounds alone would pass for a tiny font. In the 81 by 40 box the text must be over
    // 80.19 wide or over 39.6 high.
    EXPECT_TRUE(laid_out_width > 0.99 * c.box.x || font.ascent + font.descent > 0.99 * c.box.y);
    // Bearings run from the text's origin to the edge of its ink. The vertical one is negative for
    // ink above the baseline, so adding it to the baseline gives the top edge.
    EXPECT_GE(fit.x + ink.x_bearing, -tolerance);
    EXPECT_LE(fit.x + ink.x_bearing + ink.width, c.box.x + tolerance);
    EXPECT_GE(fit.baseline_y + ink.y_bearing, -tolerance);
    EXPECT_LE(fit.baseline_y + ink.y_bearing + ink.height, c.box.y + tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TextFitting,
    ::testing::Values(FitCase{"wide_box_fills_the_height", "Courier New", "085", {81, 40}, 3},
                      FitCase{"narrow_box_fills_the_width", "Courier New", "085", {30, 40}, 3},
                      FitCase{"proportional_face_in_a_wide_box", "Arial", "N700MS", {150, 25}, 6},
                      FitCase{"wide_letters_in_a_narrow_box", "Arial", "WWWWWW", {60, 25}, 6},
                      FitCase{"seven_segment_digits", "Quartz", "12:45", {80, 20}, 5},
                      FitCase{"more_text_than_its_characters", "Courier New", "12345", {60, 30}, 3}),
    [](const auto& info) { return std::string(info.param.label); });

using ReadoutRender = RenderTest;

TEST_F(ReadoutRender, TextInItsColourOnItsBackgroundWithinItsBox) {
    place("Readout");
    const auto frame = draw_at({{TOKEN_READOUT, 42.0}}, {40, 16});
    constexpr std::uint32_t GREY = 0x5C5C5C;
    // The box is half open: (4, 2) plus 32 by 12 ends before (36, 14), so (35, 13) is its last
    // pixel and (36, 14) is plate again.
    EXPECT_EQ(frame->pixel(4, 2), GREY);
    EXPECT_EQ(frame->pixel(35, 13), GREY);
    EXPECT_EQ(frame->pixel(3, 2), DARK_GREEN);
    EXPECT_EQ(frame->pixel(36, 14), DARK_GREEN);
    int bright = 0;
    // Both start outside the box on the far side, so the first ink pixel replaces them.
    int ink_left = 40, ink_right = -1;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 40; ++x) {
            const std::uint32_t p = frame->pixel(x, y);
            const bool in_box = x >= 4 && x < 36 && y >= 2 && y < 14;
            if (!in_box) {
                EXPECT_EQ(p, DARK_GREEN) << x << ", " << y;
            } else if (p != GREY) {
                // Whatever is not the background counts as ink, soft glyph edges included;
                // `bright` counts only pixels that are nearly white in all three channels.
                ink_left = std::min(ink_left, x);
                ink_right = std::max(ink_right, x);
                if (((p >> 16) & 0xFF) > 0xC0 && ((p >> 8) & 0xFF) > 0xC0 && (p & 0xFF) > 0xC0) ++bright;
            }
        }
    }
    // This must hold for the centring check to mean anything: with no ink the margins would be 40
    // - 4 and 35 + 1, both 36, and would pass as equal.
    EXPECT_GT(bright, 10);
    // Centred: the ink leaves about as much room on the left as on the right.
    EXPECT_NEAR(ink_left - 4, 35 - ink_right, 2);
}

}  // namespace
}  // namespace panelhost::render
