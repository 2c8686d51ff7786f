// The lever, trim and selector callbacks called straight, as the host calls them, over
// a service table of the test's own: what they send, and what they make of token values
// and pointer positions no panel text can carry (not-a-number, infinities, the 32-bit
// limits).
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "frame/frame.h"
#include "instrument_module/gear_fuel_selector.h"
#include "instrument_module/thrust_controls.h"
#include "instrument_module/trim_flap_controls.h"

namespace {

constexpr FLOAT64 NaN = std::numeric_limits<FLOAT64>::quiet_NaN();
constexpr FLOAT64 INF = std::numeric_limits<FLOAT64>::infinity();
constexpr SINT32 INT_LOWEST = std::numeric_limits<SINT32>::min();
constexpr SINT32 INT_HIGHEST = std::numeric_limits<SINT32>::max();

struct Sent {
    UINT32 event;
    SINT32 value;
};

FLOAT64 elevator_trim_rad = 0.0;
std::vector<Sent> sent;

void FRAME_CALL serve_lookup_var(MODULE_VAR* var) {
    if (var->id == TOKEN_ELEVATOR_TRIM) var->value.n = elevator_trim_rad;
}
void FRAME_CALL record_key_event(UINT32 event, UINT32 value) { sent.push_back({event, static_cast<SINT32>(value)}); }

class Controls : public ::testing::Test {
protected:
    void SetUp() override {
        saved_panels_ = ImportTable.panels.pointer;
        saved_header_ = thrust_gauge_header;
        std::memset(&panels_, 0, sizeof panels_);
        panels_.lookup_var = serve_lookup_var;
        panels_.trigger_key_event = record_key_event;
        ImportTable.panels.pointer = &panels_;
        sent.clear();
    }
    void TearDown() override {
        ImportTable.panels.pointer = saved_panels_;
        thrust_gauge_header = saved_header_;
    }

private:
    PANELS panels_;
    void* saved_panels_ = nullptr;
    GAUGEHDR* saved_header_ = nullptr;
};

struct TrimStepCase {
    const char* label;
    FLOAT64 trim_rad;
    SINT32 direction;
    FLAGS32 flags;
    SINT32 sends;
};

void PrintTo(const TrimStepCase& c, std::ostream* os) { *os << c.label; }

class ElevatorTrimStep : public Controls, public ::testing::WithParamInterface<TrimStepCase> {};

// A trim beyond anything the 32 bits hold reads as the limit of its own sign, so a step
// from it stays at that end of the travel.
const TrimStepCase trim_steps[] = {
    {"huge_nose_up_click_down", 1e300, -1, MOUSE_PRESS, 16383},
    {"huge_nose_down_click_up", -1e300, +1, MOUSE_PRESS, -16383},
    {"infinite_nose_up_held_down", INF, -1, MOUSE_PRESS | MOUSE_REPEAT, 16383},
    {"infinite_nose_down_held_up", -INF, +1, MOUSE_PRESS | MOUSE_REPEAT, -16383},
    {"just_below_the_lowest_integer", -45762.0, +1, MOUSE_PRESS, -16383},  // -2147483648.x steps
    {"just_above_the_highest_integer", 45757.0, -1, MOUSE_PRESS, 16383},   //  2147483647.x steps
};

TEST_P(ElevatorTrimStep, SendsALimitedTrim) {
    elevator_trim_rad = GetParam().trim_rad;
    vertical_trim_step(GetParam().flags, GetParam().direction);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].event, EVENT_ELEVATOR_TRIM_SET);
    EXPECT_EQ(sent[0].value, GetParam().sends);
}

INSTANTIATE_TEST_SUITE_P(ExtremeTrims, ElevatorTrimStep, ::testing::ValuesIn(trim_steps),
                         [](const auto& info) { return std::string(info.param.label); });

// A cut of not-a-number would come out as the lowest integer on most machines and drive
// the trim to full nose down; there is no trim to step from, so nothing is sent.
TEST_F(Controls, ElevatorTrimThatIsNoNumberSendsNothing) {
    elevator_trim_rad = NaN;
    EXPECT_EQ(vertical_trim_upper_mouse(nullptr, MOUSE_PRESS), 0);
    EXPECT_EQ(vertical_trim_lower_mouse(nullptr, MOUSE_PRESS | MOUSE_REPEAT), 0);
    EXPECT_TRUE(sent.empty());
}

struct WheelCase {
    const char* label;
    ICON_CALLBACK frame_of;
    FLOAT64 trim_rad;
    FLOAT64 frame;  // -1: any of the six frames
};

void PrintTo(const WheelCase& c, std::ostream* os) { *os << c.label; }

class TrimWheelFrame : public ::testing::TestWithParam<WheelCase> {};

constexpr FLOAT64 ANY_FRAME = -1.0;

// Far beyond the travel the remainder of the turn would come out negative, a frame the
// icon does not have; it is wrapped into the turn. Half a turn past the wrap is frame 3.
const WheelCase wheel_cases[] = {
    {"rudder_not_a_number", rudder_trim_wheel_frame, NaN, 0.0},
    {"rudder_infinitely_right", rudder_trim_wheel_frame, INF, 0.0},
    {"rudder_infinitely_left", rudder_trim_wheel_frame, -INF, 0.0},
    {"rudder_half_a_turn_below_the_wrap", rudder_trim_wheel_frame, -5.729577951308232 - 0.029088820866572155, 3.0},
    {"rudder_huge_right", rudder_trim_wheel_frame, 1e300, ANY_FRAME},
    {"rudder_huge_left", rudder_trim_wheel_frame, -1e300, ANY_FRAME},
    {"elevator_not_a_number", vertical_trim_wheel_frame, NaN, 0.0},
    {"elevator_infinitely_nose_up", vertical_trim_wheel_frame, INF, 0.0},
    {"elevator_infinitely_nose_down", vertical_trim_wheel_frame, -INF, 0.0},
    {"elevator_half_a_turn_past_the_wrap", vertical_trim_wheel_frame, 2.864788975654116 + 0.04363323129985824, 3.0},
    {"elevator_huge_nose_up", vertical_trim_wheel_frame, 1e300, ANY_FRAME},
    {"elevator_huge_nose_down", vertical_trim_wheel_frame, -1e300, ANY_FRAME},
};

TEST_P(TrimWheelFrame, StaysOnOneOfItsSixFrames) {
    ELEMENT_ICON wheel{};
    wheel.source.value.n = GetParam().trim_rad;
    const FLOAT64 frame = GetParam().frame_of(&wheel);
    EXPECT_GE(frame, 0.0);
    EXPECT_LT(frame, 6.0);
    if (GetParam().frame != ANY_FRAME) {
        EXPECT_NEAR(frame, GetParam().frame, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(ExtremeTrims, TrimWheelFrame, ::testing::ValuesIn(wheel_cases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(Controls, LeverHandlersSendNothingBeforeTheGaugeCallbackRan) {
    thrust_gauge_header = nullptr;
    PIXPOINT point{10, 40};
    for (auto handler : {thrust_throttle_drag_mouse, thrust_prop_drag_mouse, thrust_mixture_drag_mouse}) {
        EXPECT_EQ(handler(&point, MOUSE_PRESS), 0);
    }
    EXPECT_TRUE(sent.empty());
}

// A drag that runs off far past either end of the slot sends the 32-bit limit of that
// side instead of a conversion the language leaves undefined.
TEST_F(Controls, LeverDragsFarBeyondTheSlotStopAtThe32BitLimits) {
    thrust_gauge_callback(&thrust_controls.header, SERVICE_PRE_UPDATE, 0);
    const struct {
        SINT32 y;
        SINT32 sends;
    } drags[] = {
        {INT_LOWEST, INT_HIGHEST},   // far above: (1 + 2^31/80) x 16384 is beyond the top
        {INT_HIGHEST, INT_LOWEST},   // far below
        {-10485760, INT_HIGHEST},    // 2^31 + 16384 steps
        {-10485600, 2147467264},     // (1 + 131070) x 16384, still within
    };
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.y);
        sent.clear();
        PIXPOINT point{0, drag.y};
        thrust_throttle_drag_mouse(&point, MOUSE_PRESS | MOUSE_DRAG);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].value, drag.sends);
    }
}

TEST_F(Controls, FuelSelectorAtTheIntegerLimits) {
    const struct {
        SINT32 position;
        FLOAT64 frame;
    } cases[] = {
        {INT_LOWEST, 0.0},  // n - 1 would wrap round to the highest integer
        {INT_LOWEST + 1, 0.0},
        {INT_HIGHEST, 2147483646.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        fuel_selector.handle.source.value.i = c.position;
        EXPECT_EQ(fuel_selector_frame(&fuel_selector.handle), c.frame);
    }
}

}  // namespace
