// Every needle family of the engine module, turned by panelhost from its calibration
// table: on a row, held at a doubled end from either side, and in proportion between rows.
// The expected directions are the table points' directions about the needle's position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine_module_host/engine_eval.h"

namespace engine_host {
namespace {

// The gauge name and element row together find the needle in a report. The position is its pivot
// in gauge pixels, and the expected directions are measured from it, so a wrong pivot bends every
// expected angle of that needle.
struct Needle {
    std::string gauge;
    std::string row;
    int token;
    Pixel position;
};

// The F and C gauges share tokens 414 and 413 and the same two pivots. Only the table points
// differ, which is why the cases below give them different rows and end directions.
const Needle TIT_F{"TIT_EGT_Indicator_F", "1.1", 414, {84, 140}};
const Needle EGT_F{"TIT_EGT_Indicator_F", "1.1.1", 413, {191, 140}};
const Needle TIT_C{"TIT_EGT_Indicator_C", "1.1", 414, {84, 140}};
const Needle EGT_C{"TIT_EGT_Indicator_C", "1.1.1", 413, {191, 140}};
const Needle CYLINDER_HEAD{"Temperatures_Indicator_F", "1.1", 415, {82, 108}};
const Needle OIL{"Temperatures_Indicator_F", "1.1.1", 416, {218, 108}};
const Needle EGT_1700{"EGT_1700_Indicator_NS", "1.1", 413, {135, 194}};
const Needle MANIFOLD{"Manifold_Fuel_Flow_NS", "1.1", 391, {150, 150}};
const Needle FUEL_FLOW{"Manifold_Fuel_Flow_NS", "1.1.1", 421, {150, 150}};
const Needle SUCTION{"Suction_Indicator_1_NS", "1.1.1.1", 353, {100, 100}};

// Where the needle should point: `fraction` of the way from the direction of `from` to
// that of `to`.
struct Expected {
    Pixel from;
    Pixel to;
    double fraction;
};

// With both ends at the same point the fraction has no effect, so 0.0 is only a filler. This form
// serves both a value exactly on a row and a value held at an end of the table.
Expected on(Pixel point) { return {point, point, 0.0}; }
Expected halfway(Pixel from, Pixel to) { return {from, to, 0.5}; }

struct NeedleCase {
    // This is a reference, so it must be bound to one of the namespace-scope needles above, which
    // outlive the case list. A temporary Needle written inside a case would be gone before the
    // loop reads it.
    const Needle& needle;
    std::string region;
    double value;
    Expected expected;
};

TEST(EngineNeedles, SitOnTheirTablesInEveryRegion) {
    // Each midpoint value is the mean of its two rows, so the fraction is one half: for 1300 and
    // 1800, (1550 - 1300) / (1800 - 1300) = 0.5, and for 707.328 and 2829.312, 1060.992 / 2121.984
    // = 0.5. The suction case at 4 gives (4 - 3) / (6 - 3), a third, which also catches a needle
    // that stops midway whatever the value. Change a row here and its midpoint must move with it.
    const std::vector<NeedleCase> cases = {
        // Stored from high to low: the needle turns anticlockwise as the value rises.
        {TIT_F, "below the doubled low end", -100, on({176, 226})},
        {TIT_F, "inside the doubled low end", 900, on({176, 226})},
        {TIT_F, "on the 1300 row", 1300, on({176, 226})},
        {TIT_F, "between 1300 and 1800", 1550, halfway({176, 226}, {176, 54})},
        {TIT_F, "on the 1800 row", 1800, on({176, 54})},
        {TIT_F, "above the doubled high end", 2500, on({176, 54})},
        {EGT_F, "below the doubled low end", -100, on({99, 225})},
        {EGT_F, "on the 1300 row", 1300, on({99, 225})},
        {EGT_F, "between 1300 and 1800", 1550, halfway({99, 225}, {97, 54})},
        {EGT_F, "on the 1800 row", 1800, on({97, 54})},
        {EGT_F, "above the doubled high end", 2500, on({97, 54})},
        {TIT_C, "below the doubled low end", -100, on({174, 229})},
        {TIT_C, "on the 1260 row", 1260, on({174, 229})},
        {TIT_C, "between 1260 and 1800", 1530, halfway({174, 229}, {168, 44})},
        {TIT_C, "on the 1800 row", 1800, on({168, 44})},
        {TIT_C, "between the doubled high rows", 1801, on({168, 44})},
        {TIT_C, "above the doubled high end", 2500, on({168, 44})},
        {EGT_C, "below the doubled low end", -100, on({105, 225})},
        {EGT_C, "on the 1260 row", 1260, on({105, 225})},
        {EGT_C, "between 1260 and 1800", 1530, halfway({105, 225}, {114, 55})},
        {EGT_C, "on the 1800 row", 1800, on({114, 55})},
        {EGT_C, "above the doubled high end", 2500, on({114, 55})},
        {CYLINDER_HEAD, "on the lowest row", 459.67, on({39, 45})},
        {CYLINDER_HEAD, "on the 659.67 row", 659.67, on({47, 45})},
        {CYLINDER_HEAD, "between 659.67 and 919.67", 789.67, halfway({47, 45}, {118, 43})},
        {CYLINDER_HEAD, "on the 919.67 row", 919.67, on({118, 43})},
        {CYLINDER_HEAD, "above the doubled high end", 1200, on({118, 43})},
        {OIL, "on the lowest row", 459.67, on({174, 43})},
        {OIL, "on the 559.67 row", 559.67, on({182, 43})},
        {OIL, "between 559.67 and 699.67", 629.67, halfway({182, 43}, {254, 43})},
        {OIL, "on the 699.67 row", 699.67, on({254, 43})},
        {OIL, "above the doubled high end", 900, on({254, 43})},
        {EGT_1700, "at rest on the 0 row", 0, on({45, 133})},
        {EGT_1700, "between the rest and the arc", 650, halfway({45, 133}, {52, 122})},
        {EGT_1700, "on the 1300 row, the arc's left end", 1300, on({52, 122})},
        {EGT_1700, "between 1300 and 1900, across straight up", 1600, halfway({52, 122}, {225, 120})},
        {EGT_1700, "on the 1900 row", 1900, on({225, 120})},
        {EGT_1700, "above the doubled high end", 2500, on({225, 120})},
        {MANIFOLD, "below the doubled low end", -500, on({122, 253})},
        {MANIFOLD, "inside the doubled low end", 300, on({122, 253})},
        {MANIFOLD, "on the 707.328 row", 707.328, on({122, 253})},
        {MANIFOLD, "between 707.328 and 2829.312", 1768.32, halfway({122, 253}, {124, 51})},
        {MANIFOLD, "on the 2829.312 row", 2829.312, on({124, 51})},
        {MANIFOLD, "above the doubled high end", 3500, on({124, 51})},
        // Stored from high to low, like TIT.
        {FUEL_FLOW, "on the lowest row", 0, on({175, 241})},
        {FUEL_FLOW, "on the 140 row", 140, on({245, 160})},
        {FUEL_FLOW, "between 140 and 160", 150, halfway({245, 160}, {243, 131})},
        {FUEL_FLOW, "between 220 and 230", 225, halfway({175, 58}, {150, 55})},
        {FUEL_FLOW, "on the 230 row", 230, on({150, 55})},
        {FUEL_FLOW, "above the doubled high end", 400, on({150, 55})},
        {SUCTION, "at rest on the 0 row", 0, on({69, 146})},
        {SUCTION, "on the 3 row", 3, on({46, 61})},
        {SUCTION, "a third of the way from 3 to 6", 4, {{46, 61}, {153, 60}, 1.0 / 3.0}},
        {SUCTION, "between 3 and 6, across straight up", 4.5, halfway({46, 61}, {153, 60})},
        {SUCTION, "on the 6 row", 6, on({153, 60})},
        {SUCTION, "above the doubled high end", 9, on({153, 60})},
    };
    for (const NeedleCase& c : cases) {
        SCOPED_TRACE(c.needle.gauge + " " + c.needle.row + ", " + c.region);
        // Every case sends its own load, placement, tokens, update and report. The tokens have to
        // be set before the update, because the report shows what the gauge read at that update.
        const std::vector<Json> results = run({load_engine(), place("g", c.needle.gauge),
                                               set_tokens({{c.needle.token, c.value}}), update(), report()});
        // One result is expected for each of the five commands, and the last is the report. A
        // failed ASSERT leaves the whole test function, so the cases after it do not run; the
        // EXPECT checks further down let the loop go on.
        ASSERT_EQ(results.size(), 5u);
        const Json& needle = element(results.back(), "g", c.needle.row);
        EXPECT_EQ(needle.at("tokens"), Json::array({c.needle.token}));
        // The value is reported as it was set, even where the needle is held at an end. With TIT_F
        // at -100 the report must still say -100 while the needle points at {176, 226}, the
        // direction of the 1300 row.
        EXPECT_EQ(needle.at("values"), Json::array({c.value}));
        const Expected& e = c.expected;
        // Angles are compared about the pivot, not tip positions. For TIT_F at 1550 the ends lie
        // at (+92, +86) and (+92, -86) from the pivot {84, 140}, so the expected needle points
        // straight to the right, midway between them.
        EXPECT_TRUE(same_direction(angle_deg(needle), along_deg(c.needle.position, e.from, e.to, e.fraction)));
    }
}

}  // namespace
}  // namespace engine_host
