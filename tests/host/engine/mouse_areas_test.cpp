/*
 * Feeds flat lists of MOUSERECT records to resolve_mouse_areas and then asks mouse_child_at and
 * mouse_hover_at what lies under a point. Groups are opened and closed by records within the list,
 * and a child's box is given relative to the group around it. The tests cover where boxes land,
 * which of several overlapping children wins, and which lists are refused with
 * std::invalid_argument.
 */
#include "host/engine/mouse_areas.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "frame/gauge_declare.h"

namespace panelhost {
namespace {

BOOL FRAME_CALL no_handler(PIXPOINT*, FLAGS32) { return 0; }

// A 100 x 50 gauge: a nested group at (40, 10) with two overlapping children, a
// whole-gauge child listed after it, and a second top-level child overlapping that.
const std::vector<MOUSERECT> RECORDS = {
    frame::mouse_parent({0, 0, 0, 0}, 0),                                  // 0
    frame::mouse_parent({40, 10, 30, 20}, 0xab01),                         // 1
    frame::mouse_handler({0, 0, 10, 10}, 1, MOUSE_PRESS, no_handler),      // 2: the group's top left
    frame::mouse_event({5, 5, 20, 10}, 2, MOUSE_PRESS, 0x10001),          // 3
    frame::mouse_end_parent(),                                             // 4
    frame::mouse_event({0, 0, 100, 50}, 5, MOUSE_PRESS, 0x10002),         // 5: the whole gauge
    frame::mouse_event({0, 0, 20, 20}, 1, MOUSE_PRESS, 0x10003),          // 6: overlaps 5, listed later
    frame::mouse_end_parent(),                                             // 7
    frame::mouse_end(),                                                    // 8
};

// mouse_child_at answers with an index into the resolved areas, which need not equal the position
// in the record list. The record field leads back to that position, so the tests can use the
// numbers written beside RECORDS.
std::optional<std::size_t> record_at(PIXPOINT point) {
    const auto areas = resolve_mouse_areas(RECORDS, {100, 50});
    const auto child = mouse_child_at(areas, point);
    if (!child) return std::nullopt;
    return areas[*child].record;
}

TEST(MouseAreas, ANestedParentsChildAtZeroLiesAtTheParentsTopLeft) {
    EXPECT_EQ(record_at({40, 10}), 2u);
    // The group starts at (40, 10) and the child is 10 by 10, so it covers x 40 to 49 and y 10 to
    // 19; this is its last pixel.
    EXPECT_EQ(record_at({49, 19}), 2u);
    EXPECT_NE(record_at({0, 0}), 2u);  // not at the gauge's top left
}

TEST(MouseAreas, TheInnermostThenTheFirstListedChildActs) {
    // Record 3 starts at (40 + 5, 10 + 5) and covers x 45 to 64 and y 15 to 24, so the point lies
    // in both nested children.
    EXPECT_EQ(record_at({47, 17}), 2u);  // in 2 and 3 (both nested, 2 first) and 5
    EXPECT_EQ(record_at({60, 20}), 3u);  // nested 3 beats the outer 5
    EXPECT_EQ(record_at({10, 10}), 5u);  // 5 and 6 alike deep: 5 is listed first
    // The outermost parent is 0 by 0, yet its child is hit at the gauge's last pixel: a parent of
    // that size does not cut its children down to nothing.
    EXPECT_EQ(record_at({99, 49}), 5u);
    EXPECT_EQ(record_at({100, 50}), std::nullopt);  // boxes end before x + width
}

TEST(MouseAreas, AChildActsOnlyInsideItsParents) {
    const std::vector<MOUSERECT> records = {
        frame::mouse_parent({0, 0, 0, 0}, 0),
        frame::mouse_parent({10, 10, 5, 5}, 0),
        frame::mouse_event({0, 0, 50, 50}, 1, MOUSE_PRESS, 0x10001),  // larger than its parent
        frame::mouse_end_parent(),
        frame::mouse_end_parent(),
        frame::mouse_end(),
    };
    const auto areas = resolve_mouse_areas(records, {100, 100});
    // On the gauge the child spans 10 to 59 both ways but its parent only 10 to 14, so (12, 12)
    // lies in both and (30, 30) in the child alone.
    EXPECT_TRUE(mouse_child_at(areas, {12, 12}).has_value());
    EXPECT_FALSE(mouse_child_at(areas, {30, 30}).has_value());
}

TEST(MouseAreas, HoverGivesTheChildsCursorAndTheInnermostHelp) {
    const auto areas = resolve_mouse_areas(RECORDS, {100, 50});
    // The point hits record 3, whose cursor is 2. The help id comes from the group around it,
    // record 1.
    const MouseHover in_group = mouse_hover_at(areas, RECORDS, {60, 20});
    EXPECT_EQ(in_group.cursor, 2);
    EXPECT_EQ(in_group.help_id, 0xab01u);
    // Only record 5 lies here, and the one parent around it has help id 0.
    const MouseHover outside = mouse_hover_at(areas, RECORDS, {90, 45});
    EXPECT_EQ(outside.cursor, 5);
    EXPECT_EQ(outside.help_id, 0u);
}

TEST(MouseAreas, UnbalancedGroupsAreRefused) {
    // The first list reaches its end with a group still open; the second closes a group when none
    // is open.
    const std::vector<MOUSERECT> never_closed = {frame::mouse_parent({0, 0, 0, 0}, 0), frame::mouse_end()};
    const std::vector<MOUSERECT> closes_nothing = {frame::mouse_end_parent(), frame::mouse_end()};
    EXPECT_THROW(resolve_mouse_areas(never_closed, {10, 10}), std::invalid_argument);
    EXPECT_THROW(resolve_mouse_areas(closes_nothing, {10, 10}), std::invalid_argument);
}

// Corners and far edges are sums of 32-bit numbers, and a sum outside the range must be refused,
// not wrapped. In the first case the child would start at INT32_MAX - 10 + 100, 90 past the end;
// in the last at INT32_MIN + 5 - 10, 5 before the start.
TEST(MouseAreas, BoxesWhoseSumsPassThirtyTwoBitsAreRefused) {
    const struct {
        const char* name;
        std::vector<MOUSERECT> records;
    } cases[] = {
        {"a parent near INT32_MAX with a child past it",
         {frame::mouse_parent({INT32_MAX - 10, 0, 20, 20}, 0), frame::mouse_event({100, 0, 5, 5}, 1, MOUSE_PRESS, 1),
          frame::mouse_end_parent(), frame::mouse_end()}},
        {"a child whose width runs past INT32_MAX",
         {frame::mouse_event({INT32_MAX - 10, 0, INT32_MAX, 5}, 1, MOUSE_PRESS, 1), frame::mouse_end()}},
        {"a child whose height runs past INT32_MAX",
         {frame::mouse_event({0, 10, 5, INT32_MAX}, 1, MOUSE_PRESS, 1), frame::mouse_end()}},
        {"a parent near INT32_MIN with a child before it",
         {frame::mouse_parent({INT32_MIN + 5, INT32_MIN + 5, 10, 10}, 0), frame::mouse_event({-10, 0, 5, 5}, 1, MOUSE_PRESS, 1),
          frame::mouse_end_parent(), frame::mouse_end()}},
    };
    for (const auto& c : cases) EXPECT_THROW(resolve_mouse_areas(c.records, {10, 10}), std::invalid_argument) << c.name;
    // Near the ends but within them.
    const std::vector<MOUSERECT> near = {frame::mouse_event({INT32_MAX - 10, 0, 10, 5}, 1, MOUSE_PRESS, 1),
                                         frame::mouse_end()};
    // The far edge is exactly INT32_MAX, which still fits. The hit far outside the 10 by 10 gauge
    // shows that a box without a parent is not cut to the gauge's size.
    const auto areas = resolve_mouse_areas(near, {10, 10});
    EXPECT_EQ(mouse_child_at(areas, {INT32_MAX - 1, 0}), 0u);
    EXPECT_EQ(mouse_child_at(areas, {INT32_MAX, 0}), std::nullopt);
}

TEST(MouseAreas, APointFarFromItsBoxIsHeldWithinThirtyTwoBits) {
    // x would be INT32_MIN - (INT32_MAX - 10) and y INT32_MAX + 5. Both leave the 32-bit range, so
    // each is held at the end it passed.
    const PIXPOINT far = point_in_box({INT32_MIN, INT32_MAX}, {INT32_MAX - 10, -5, 20, 20});
    EXPECT_EQ(far.x, INT32_MIN);
    EXPECT_EQ(far.y, INT32_MAX);
    const PIXPOINT near = point_in_box({7, 8}, {2, 3, 20, 20});
    EXPECT_EQ(near.x, 5);
    EXPECT_EQ(near.y, 5);
}

}  // namespace
}  // namespace panelhost
