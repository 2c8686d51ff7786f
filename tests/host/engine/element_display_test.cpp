/*
 * Checks the plain calculations that turn an element's value into what is drawn: an icon's frame,
 * offsets in pixels, a sprite's angle and the shown text. Tables of labelled rows drive them, and
 * the label is printed when a row fails. The rows dwell on the edges, such as values that are not
 * finite, products that overflow and integer sums at the limits of 32 bits. The remaining tests
 * check how a display holds its entries per axis, and that changing one field makes two displays
 * unequal.
 */
#include "host/engine/element_display.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace panelhost {
namespace {

// The frame is value x scale, cut toward zero, plus offset, then held to the last of `frames`; a
// result below 0 hides the icon. A value of 1.5 with scale 2, offset 1 and 5 frames gives 3 + 1 =
// 4, the last.
struct IconCase {
    std::string region;
    FLOAT64 value;
    FLOAT64 scale;
    SINT32 offset;
    SINT32 frames;
    SINT32 expected;
};

TEST(IconFrame, HidesBelowZeroAndHoldsAtTheLastFrame) {
    // Around 2^31 the whole sum decides: just above -2^31 cuts to -2147483647, and adding
    // 2147483647 gives 0, while -2^31 itself gives -1 and hides. With the lowest offset, 2^32
    // leaves 2^31, one more than a signed 32-bit integer holds, and must still count as past the
    // last frame. That offset is written -0x7fffffff - 1 because 2^31 does not fit a signed 32-bit
    // literal.
    const std::vector<IconCase> cases = {
        {"-1 hides", -1, 1, 0, 2, NO_FRAME},
        {"far below hides", -40, 1, 0, 2, NO_FRAME},
        {"not a number hides", std::nan(""), 1, 0, 2, NO_FRAME},
        {"a fraction above -1 cuts toward zero to frame 0", -0.5, 1, 0, 2, 0},
        {"0 is the first frame", 0, 1, 0, 2, 0},
        {"one-frame icon: 0 shows its frame", 0, 1, 0, 1, 0},
        {"one-frame icon: 1 shows its frame too", 1, 1, 0, 1, 0},
        {"past the last frame holds at the last", 7, 1, 0, 3, 2},
        {"scale and offset pick the frame", 1.5, 2, 1, 5, 4},
        {"an offset brings a value below 0 to a frame", -2.5, 1, 3, 5, 1},
        {"an offset takes a value above 0 below it", 2.5, 1, -3, 5, NO_FRAME},
        {"no frames hides", 0, 1, 0, 0, NO_FRAME},
        {"just above -2^31 with the largest offset: frame 0", std::nextafter(-0x1p31, 0.0), 1, 0x7fffffff, 3, 0},
        {"-2^31 with the largest offset still hides", -0x1p31, 1, 0x7fffffff, 3, NO_FRAME},
        {"just below 2^31 with the lowest offset hides", std::nextafter(0x1p31, 0.0), 1, -0x7fffffff - 1, 3, NO_FRAME},
        {"2^31 with the lowest offset: frame 0", 0x1p31, 1, -0x7fffffff - 1, 3, 0},
        {"past 2^31 with the lowest offset: a frame above 0", 0x1p31 + 1, 1, -0x7fffffff - 1, 3, 1},
        {"just below 2^32 with the lowest offset is past the last", std::nextafter(0x1p32, 0.0), 1, -0x7fffffff - 1, 3, 2},
        {"2^32 with the lowest offset is past the last", 0x1p32, 1, -0x7fffffff - 1, 3, 2},
        {"far beyond with the lowest offset is past the last", 1e300, 1, -0x7fffffff - 1, 3, 2},
        {"a product past the doubles below 0 hides", -1e300, 1e300, 0x7fffffff, 3, NO_FRAME},
    };
    for (const IconCase& c : cases) EXPECT_EQ(icon_frame(c.value, c.scale, c.offset, c.frames), c.expected) << c.region;
}

// The offset is the value's share of the way from min to max, held between 0 and 1, times the
// travel: 90 of 0 to 360 is a quarter, so 5 of 20 px. With min above max the same sum works: (270
// - 360) / (0 - 360) is a quarter too.
struct MovingCase {
    std::string region;
    FLOAT64 value;
    FLOAT64 min;
    FLOAT64 max;
    FLOAT64 expected_px;
};

TEST(MovingImageOffset, RunsFromMinimumToMaximumEitherWay) {
    constexpr FLOAT64 travel_px = 20;
    // Equal min and max would divide by zero; the last row fixes the result at 0.
    const std::vector<MovingCase> cases = {
        {"at the minimum", 0, 0, 360, 0},
        {"a quarter along", 90, 0, 360, 5},
        {"at the maximum", 360, 0, 360, 20},
        {"beyond the maximum holds", 400, 0, 360, 20},
        {"below the minimum holds", -10, 0, 360, 0},
        {"reversed: at its minimum (360)", 360, 360, 0, 0},
        {"reversed: a quarter along from 360", 270, 360, 0, 5},
        {"reversed: the value that starts the forward one ends it", 0, 360, 0, 20},
        {"no range stays put", 5, 3, 3, 0},
    };
    for (const MovingCase& c : cases) {
        EXPECT_DOUBLE_EQ(moving_image_offset_px(c.value, c.min, c.max, travel_px), c.expected_px) << c.region;
    }
}

struct SpriteCase {
    const char* label;
    FLOAT64 rotation_deg;  // value x scale
    FLOAT64 drawn_deg;     // clockwise
};
// GoogleTest calls this to print a parameter; without it a failure would show the struct's raw
// bytes.
void PrintTo(const SpriteCase& c, std::ostream* out) { *out << c.label; }

class SpriteAngle : public ::testing::TestWithParam<SpriteCase> {};

TEST_P(SpriteAngle, IsTheRotationInDegreesAnticlockwise) {
    const SpriteCase& c = GetParam();
    // The sign turns round and the result is brought into one turn, from 0 up to but not including
    // 360: 405 is 45 past a turn, so 315; -370 becomes 370, so 10.
    EXPECT_DOUBLE_EQ(sprite_angle_deg(c.rotation_deg), c.drawn_deg);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpriteAngle,
                         ::testing::Values(SpriteCase{"none", 0.0, 0.0},
                                           SpriteCase{"quarter_anticlockwise", 90.0, 270.0},
                                           SpriteCase{"quarter_clockwise", -90.0, 90.0},
                                           SpriteCase{"a_degree_is_not_a_radian", 1.0, 359.0},
                                           SpriteCase{"past_a_turn", 405.0, 315.0},
                                           SpriteCase{"past_a_turn_clockwise", -370.0, 10.0}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ElementDisplay, ValuesWithoutAFiniteResultShowSomethingDefined) {
    constexpr FLOAT64 INF = std::numeric_limits<FLOAT64>::infinity();
    constexpr FLOAT64 NOT_A_NUMBER = std::numeric_limits<FLOAT64>::quiet_NaN();
    struct Case {
        std::string what;
        FLOAT64 got;
        FLOAT64 expected;
    };
    // Infinity times 0 is NaN, so it gives 0 and not the largest offset. Over the widest range the
    // distance from min to max, 3.4e308, is itself past the largest double, about 1.8e308, so no
    // share of it can be formed and the image stays at 0.
    const std::vector<Case> cases = {
        {"offset of infinity", scaled_offset_px(INF, 0.5), MAX_OFFSET_PX},
        {"offset of minus infinity", scaled_offset_px(-INF, 0.5), -MAX_OFFSET_PX},
        {"offset of a product past the doubles", scaled_offset_px(1.7e308, 10), MAX_OFFSET_PX},
        {"offset of NaN", scaled_offset_px(NOT_A_NUMBER, 1), 0},
        {"offset of infinity times 0", scaled_offset_px(INF, 0), 0},
        {"an ordinary offset", scaled_offset_px(4, 0.5), 2},
        {"rotation of infinity", sprite_rotation_deg(INF, -1), 0},
        {"rotation of NaN", sprite_rotation_deg(NOT_A_NUMBER, 1), 0},
        {"rotation of a product past the doubles", sprite_rotation_deg(1e308, 1e10), 0},
        {"an ordinary rotation", sprite_rotation_deg(2, -0.5), -1},
        {"moving image at infinity over the widest range", moving_image_offset_px(INF, -1.7e308, 1.7e308, 20), 0},
        {"moving image at infinity", moving_image_offset_px(INF, 0, 100, 20), 20},
        {"moving image at NaN", moving_image_offset_px(NOT_A_NUMBER, 0, 100, 20), 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.got, c.expected) << c.what;
    EXPECT_EQ(icon_frame(INF, 1, 0, 3), 2);
    EXPECT_EQ(icon_frame(-INF, 1, 0, 3), NO_FRAME);
    EXPECT_EQ(icon_frame(NOT_A_NUMBER, 1, 0, 3), NO_FRAME);
}

struct ChangeCase {
    std::string field;
    std::function<void(ElementDisplay&)> change;
};

struct TextCase {
    std::string name;
    std::string shown;   // before
    std::string record;  // the record's bytes, as many as its room
    std::string expected;
};

// What is shown is the record's text up to its terminator or its room, however the
// shown text compares with it.
TEST(ShowText, ShowsTheRecordsTextUpToItsTerminatorOrItsRoom) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes inside a literal; a plain one would end at the first. The
    // records without it have no terminator within their 4 bytes, so only the size passed on ends
    // the text.
    const std::vector<TextCase> cases = {
        {"the same text", "12", "12\0\0"s, "12"},
        {"the same, then other bytes past the terminator", "12", "12\0x"s, "12"},
        {"a longer text", "12", "123\0"s, "123"},
        {"a shorter text", "123", "12\0\0"s, "12"},
        {"another text of the same length", "12", "13\0\0"s, "13"},
        {"filling the room: the same", "1234", "1234", "1234"},
        {"filling the room, where the shown text ended", "123", "1234", "1234"},
        {"filling the room: another", "1234", "1243", "1243"},
        {"empty, from a text", "12", "\0\0\0\0"s, ""},
        {"a text, from empty", "", "7\0\0\0"s, "7"},
        {"a shown text longer than the room", "12345", "1234", "1234"},
    };
    for (const TextCase& c : cases) {
        std::string shown = c.shown;
        show_text(shown, c.record.data(), c.record.size());
        EXPECT_EQ(shown, c.expected) << c.name;
    }
}

// A display's entries per axis lie in it, the unused ones too: one taken back into use
// holds nothing from before.
TEST(PerAxis, GrowsWithNewEntriesZeroAndHoldsAtMostThree) {
    PerAxis<SINT32> tokens{7, 8, 9};
    // Entries 8 and 9 leave here and must come back as 0, not with their old values.
    tokens.resize(1);
    tokens.resize(3);
    EXPECT_EQ(tokens, (PerAxis<SINT32>{7, 0, 0}));
    EXPECT_THROW(tokens.resize(4), std::length_error);
}

TEST(ElementDisplayEquality, EveryFieldCounts) {
    ElementDisplay text_element;
    text_element.kind = ELEMENT_KIND_STRING;
    // Three tokens, the last two of them 0, so that cutting the count to 2 changes nothing but the
    // count.
    text_element.tokens = {100, 0, 0};
    text_element.values = {1.0};
    text_element.shows = StringShows{.text = "12", .size = {40, 10}, .font = "Arial", .chars = 3};
    // Throws std::bad_variant_access unless the display shows a string, which holds for each case
    // that uses it.
    const auto string_shows = [](ElementDisplay& d) -> StringShows& { return std::get<StringShows>(d.shows); };
    const std::vector<ChangeCase> cases = {
        {"row", [](ElementDisplay& d) { d.row = "1.2"; }},
        {"bitmap", [](ElementDisplay& d) { d.bitmap = 3; }},
        {"position x", [](ElementDisplay& d) { d.position.x = 1; }},
        {"reference y", [](ElementDisplay& d) { d.reference.y = 1; }},
        {"image flags", [](ElementDisplay& d) { d.image_flags = 0x3; }},
        {"visible", [](ElementDisplay& d) { d.visible = false; }},
        {"dark", [](ElementDisplay& d) { d.dark = true; }},
        {"a token", [](ElementDisplay& d) { d.tokens[1] = 101; }},
        {"how many tokens", [](ElementDisplay& d) { d.tokens.resize(2); }},
        {"a value", [](ElementDisplay& d) { d.values[0] = 2.0; }},
        {"how many values", [](ElementDisplay& d) { d.values.resize(2); }},
        {"what it shows, of another kind", [](ElementDisplay& d) { d.shows = NeedleShows{}; }},
        {"the text", [&](ElementDisplay& d) { string_shows(d).text = "13"; }},
        {"the text's size", [&](ElementDisplay& d) { string_shows(d).size.y = 11; }},
        {"the highlight colour", [&](ElementDisplay& d) { string_shows(d).highlight_color = 0xff; }},
        {"the font", [&](ElementDisplay& d) { string_shows(d).font = "Courier"; }},
    };
    for (const ChangeCase& c : cases) {
        ElementDisplay changed = text_element;
        // Equal before the change, so the inequality below can come only from it.
        EXPECT_EQ(changed, text_element) << c.field;
        c.change(changed);
        EXPECT_NE(changed, text_element) << c.field;
    }
    EXPECT_NE(ElementShows{SpriteShows{.texture_scale_y = 2.0}}, ElementShows{SpriteShows{}});
    // An icon at frame 0 must differ from one whose frame was not given.
    EXPECT_NE(ElementShows{IconShows{0}}, ElementShows{IconShows{}});
}

}  // namespace
}  // namespace panelhost
