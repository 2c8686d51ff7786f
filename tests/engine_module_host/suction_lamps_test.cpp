// The suction source lamps through panelhost: the module's callbacks pick each lamp's
// frame from the host's tokens, token 288 arriving as the host's 32-bit integer.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/engine_module_host/engine_eval.h"

namespace engine_host {
namespace {

struct LampCase {
    std::string what;
    std::string gauge;
    // Only the tokens a gauge reads are listed. The first suction gauge needs 353 alone, while the
    // second also takes its lamps' 288 and 778.
    std::map<int, double> tokens;
    int left_frame;  // 0 off, 1 lit
    int right_frame;
};

TEST(SuctionLamps, ShowTheFramesTheirTokensCallFor) {
    // On the first gauge both lamps light below 4.0, with 4.0 itself unlit. On the second the left
    // lamp lights when suction is low or 288 is nonzero, and the right one when 778 is zero. The
    // two source tokens thus have opposite senses: 288 at 1 and 778 at 0 mean failure. A 288 of
    // 0.9 becomes 0 and leaves the lamp off.
    const std::vector<LampCase> cases = {
        {"low suction lights both", "Suction_Indicator_1_NS", {{353, 3.99}}, 1, 1},
        {"4.0 is not low", "Suction_Indicator_1_NS", {{353, 4.0}}, 0, 0},
        {"good suction", "Suction_Indicator_1_WS", {{353, 5.0}}, 0, 0},
        {"left source good, right source good", "Suction_Indicator_2_NS", {{353, 4.5}, {288, 0}, {778, 1}}, 0, 0},
        {"left source failed", "Suction_Indicator_2_NS", {{353, 4.5}, {288, 1}, {778, 1}}, 1, 0},
        {"a fraction on the integer token is cut toward zero", "Suction_Indicator_2_NS",
         {{353, 4.5}, {288, 0.9}, {778, 1}}, 0, 0},
        {"right source failed", "Suction_Indicator_2_NS", {{353, 4.5}, {288, 0}, {778, 0}}, 0, 1},
        {"low suction lights the left lamp whatever 288 holds", "Suction_Indicator_2_WS",
         {{353, 3.5}, {288, 0}, {778, 1}}, 1, 0},
        {"the right lamp follows 778 whatever the suction", "Suction_Indicator_2_WS",
         {{353, 3.5}, {288, 0}, {778, 0}}, 1, 1},
    };
    for (const LampCase& c : cases) {
        SCOPED_TRACE(c.gauge + ": " + c.what);
        const std::vector<Json> results =
            run({load_engine(), place("g", c.gauge), set_tokens(c.tokens), update(), report()});
        ASSERT_EQ(results.size(), 5u);
        // Both suction gauges keep the left lamp in row 1.1 and the right one in 1.1.1, so one
        // lookup serves every case.
        const Json& left = element(results.back(), "g", "1.1");
        const Json& right = element(results.back(), "g", "1.1.1");
        EXPECT_EQ(left.at("shows").at("frame"), c.left_frame);
        EXPECT_EQ(right.at("shows").at("frame"), c.right_frame);
        // An unlit lamp is still visible and shows frame 0, so hiding the element would be wrong.
        EXPECT_TRUE(left.at("visible").get<bool>());
        EXPECT_TRUE(right.at("visible").get<bool>());
    }
}

}  // namespace
}  // namespace engine_host
