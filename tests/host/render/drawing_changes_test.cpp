// Which changes to what an element shows make the renderer draw it again.
#include "host/render/drawing_changes.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace panelhost::render {
namespace {

// Returns a new element on each call, so a test can alter one copy and compare it with an
// untouched one.
ElementDisplay needle() {
    return {.row = "1.1",
            .kind = ELEMENT_KIND_NEEDLE,
            .bitmap = 110,
            .position = {20, 20},
            .reference = {1, 1},
            .image_flags = 0x3,
            .tokens = {900},
            .values = {45.0},
            .shows = NeedleShows{.angle_deg = 45.0}};
}

struct Change {
    const char* label;
    std::function<void(ElementDisplay&)> apply;
    bool drawn_again;
};

// Each row alters one property of the needle. Its row, tokens and values do not count by
// themselves: values may go from 45 to 400, but while the angle in shows stays at 45 degrees the
// picture is the same.
const std::vector<Change> changes = {
    {"its row", [](ElementDisplay& e) { e.row = "1.2"; }, false},
    {"its tokens", [](ElementDisplay& e) { e.tokens = {901}; }, false},
    {"its values", [](ElementDisplay& e) { e.values = {400.0}; }, false},
    {"hidden", [](ElementDisplay& e) { e.visible = false; }, true},
    {"dark", [](ElementDisplay& e) { e.dark = true; }, true},
    {"its bitmap", [](ElementDisplay& e) { e.bitmap = 111; }, true},
    {"its position", [](ElementDisplay& e) { e.position.y = 21; }, true},
    {"its reference point", [](ElementDisplay& e) { e.reference.x = 2; }, true},
    {"its image flags", [](ElementDisplay& e) { e.image_flags = 0x83; }, true},
    {"its angle", [](ElementDisplay& e) { e.shows = NeedleShows{.angle_deg = 46.0}; }, true},
    {"another kind of showing", [](ElementDisplay& e) { e.shows = SliderShows{}; }, true},
};

TEST(DrawingChanges, OnlyWhatReachesThePixelsDrawsAnElementAgain) {
    for (const Change& change : changes) {
        ElementDisplay changed = needle();
        change.apply(changed);
        EXPECT_EQ(!same_drawing(needle(), changed), change.drawn_again) << change.label;
        // Compared in both directions, because the answer must not depend on which element was
        // drawn first.
        EXPECT_EQ(!same_drawing(changed, needle()), change.drawn_again) << change.label;
    }
}

// Position and angle differ here, but neither element puts anything on the screen. Hiding only one
// of the two does count as a change.
TEST(DrawingChanges, TwoHiddenElementsDrawAlikeWhateverTheyShow) {
    ElementDisplay a = needle();
    ElementDisplay b = needle();
    a.visible = b.visible = false;
    b.shows = NeedleShows{.angle_deg = 200.0};
    b.position = {0, 0};
    EXPECT_TRUE(same_drawing(a, b));
}

TEST(DrawingChanges, ListsDrawAlikeElementByElement) {
    const std::vector<ElementDisplay> drawn = {needle(), needle()};
    std::vector<ElementDisplay> now = drawn;
    EXPECT_TRUE(same_drawings(drawn, now));
    now[1].shows = NeedleShows{.angle_deg = 90.0};
    EXPECT_FALSE(same_drawings(drawn, now));
    // The element left equals the first one drawn, so only the difference in length can make the
    // lists differ.
    now.pop_back();
    EXPECT_FALSE(same_drawings(drawn, now)) << "one element fewer";
}

}  // namespace
}  // namespace panelhost::render
