// The suction lamps, run through their records as the host runs them: the host fills
// each lamp's own token and calls the lamp's callback; the left source lamp also asks
// the host for the suction through lookup_var.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine_module/suction.h"
#include "frame/frame.h"
#include "tests/engine_module/fresh_records.h"

namespace {

std::map<SINT32, FLOAT64> served_values;
std::vector<MODULE_VAR> lookups_received;

void FRAME_CALL serve_lookup_var(MODULE_VAR* var) {
    lookups_received.push_back(*var);
    const auto found = served_values.find(var->id);
    if (found != served_values.end()) var->value.n = found->second;
}

// Token 288 comes as a 32-bit integer in the first 32 bits of the value; the host leaves
// the rest as it was, here a pattern no FLOAT64 or 64-bit reading would ignore.
void host_fills(MODULE_VAR& var, const std::map<SINT32, FLOAT64>& values) {
    const FLOAT64 value = values.at(var.id);
    if (var.id == TOKEN_LEFT_SUCTION_SOURCE) {
        const std::uint64_t rest = 0xDEADBEEF00000000u;
        std::memcpy(&var.value, &rest, sizeof rest);
        var.value.i = static_cast<SINT32>(value);
    } else {
        var.value.n = value;
    }
}

class SuctionLamps : public ::testing::Test {
protected:
    void SetUp() override {
        saved_panels = ImportTable.panels.pointer;
        std::memset(&panels, 0, sizeof panels);
        panels.lookup_var = serve_lookup_var;
        ImportTable.panels.pointer = &panels;
        lookups_received.clear();
    }
    void TearDown() override { ImportTable.panels.pointer = saved_panels; }

    struct Frames {
        FLOAT64 left;
        FLOAT64 right;
    };

    static Frames show(SuctionRecords& gauge, const std::map<SINT32, FLOAT64>& values) {
        served_values = values;
        host_fills(gauge.left_lamp.source, values);
        host_fills(gauge.right_lamp.source, values);
        return {gauge.left_lamp.callback(&gauge.left_lamp), gauge.right_lamp.callback(&gauge.right_lamp)};
    }

    PANELS panels;
    void* saved_panels = nullptr;
};

struct LampCase {
    const SuctionVariant* gauge;
    FLOAT64 suction;       // token 353
    SINT32 left_source;    // token 288
    FLOAT64 right_source;  // token 778
    FLOAT64 left_frame;
    FLOAT64 right_frame;
};

TEST_F(SuctionLamps, FramesOverTheGaugesAndTokenValues) {
    const LampCase cases[] = {
        // Low suction lights both lamps of the "_1" gauges; 4.0 itself is not low.
        {&SUCTION_1_NS, 3.99, 0, 1, 1, 1},
        {&SUCTION_1_NS, 4.0, 0, 1, 0, 0},
        {&SUCTION_1_NS, 5.0, 0, 1, 0, 0},
        {&SUCTION_1_WS, 3.99, 0, 1, 1, 1},
        {&SUCTION_1_WS, 4.0, 0, 1, 0, 0},
        // Low suction lights the left lamp of the "_2" gauges whatever its source says;
        // the right lamp follows its own source only.
        {&SUCTION_2_WS, 3.5, 0, 0, 1, 1},
        {&SUCTION_2_WS, 3.5, 1, 1, 1, 0},
        {&SUCTION_2_WS, 3.5, 7, 1, 1, 0},
        {&SUCTION_2_NS, 4.5, 0, 1, 0, 0},
        {&SUCTION_2_NS, 4.5, 1, 0, 1, 1},
        {&SUCTION_2_NS, 4.0, 0, 1, 0, 0},
        // Values outside 0 and 1 go to the host as frames, unchecked.
        {&SUCTION_2_NS, 4.5, 2, 2, 2, -1},
        {&SUCTION_2_WS, 6.0, -1, 0.25, -1, 0.75},
    };
    for (const LampCase& c : cases) {
        SCOPED_TRACE(std::string(c.gauge->name) + " suction " + std::to_string(c.suction) + ", sources " +
                     std::to_string(c.left_source) + " " + std::to_string(c.right_source));
        auto gauge = fresh_records(suction_records, *c.gauge);
        const Frames frames = show(*gauge, {{TOKEN_SUCTION, c.suction},
                                            {TOKEN_LEFT_SUCTION_SOURCE, c.left_source},
                                            {TOKEN_RIGHT_SUCTION_SOURCE, c.right_source}});
        EXPECT_EQ(frames.left, c.left_frame);
        EXPECT_EQ(frames.right, c.right_frame);
    }
}

TEST_F(SuctionLamps, LeftSourceLampAsksForTheSuctionWithAFreshRecord) {
    auto gauge = fresh_records(suction_records, SUCTION_2_NS);
    show(*gauge, {{TOKEN_SUCTION, 4.5}, {TOKEN_LEFT_SUCTION_SOURCE, 0}, {TOKEN_RIGHT_SUCTION_SOURCE, 1}});

    ASSERT_EQ(lookups_received.size(), 1u);
    const MODULE_VAR& asked = lookups_received[0];
    EXPECT_EQ(asked.id, TOKEN_SUCTION);
    EXPECT_EQ(asked.host_var, nullptr);
    EXPECT_EQ(asked.host_var_type, 0);
    EXPECT_EQ(asked.value.n, 0.0);
    EXPECT_EQ(asked.previous_value.n, 0.0);
}

}  // namespace
