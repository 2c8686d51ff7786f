// The power levers, flaps, trims, cowl flaps, gear panel and fuel selector through
// panelhost eval: what a pilot's clicks and drags send, and where the knobs, marks,
// wheels, lamps and handles stand for the tokens.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/instrument_module_host/instrument_eval.h"

namespace {

using namespace instrument_host;

// The defaulted equality lets whole lists of events be compared, so a missing, extra or reordered
// event fails a test as surely as a wrong value.
struct SentEvent {
    int event;
    int value;
    bool operator==(const SentEvent&) const = default;
};

void PrintTo(const SentEvent& e, std::ostream* os) { *os << "{" << e.event << ", " << e.value << "}"; }

std::vector<SentEvent> sent(const Json& report) {
    std::vector<SentEvent> events;
    for (const Json& e : report.at("key_events")) events.push_back({e.at("event").get<int>(), e.at("value").get<int>()});
    return events;
}

// Runs the lines on a fresh module with `gauge` placed as "g" and returns the last report.
Json after(const std::string& gauge, std::vector<std::string> lines) {
    // Loading and placing go in front of the caller's lines, because those lines address a gauge
    // called "g" that must exist by then. The report goes last so that the final result is the
    // report.
    lines.insert(lines.begin(), {load_instruments(), place("g", gauge)});
    lines.push_back(report());
    return run(lines).back();
}

// Serves any case struct with a label member. The labels must be unique within a suite and made of
// letters, digits and underscores, or GoogleTest rejects them.
template <typename Case>
std::string label_of(const ::testing::TestParamInfo<Case>& info) {
    return info.param.label;
}

// ---------------------------------------------------------------------------------------
// Power levers

constexpr int THROTTLE = 65697;
constexpr int PROPELLER = 65767;
constexpr int MIXTURE = 65773;

struct LeverCase {
    const char* label;
    int area_x;  // left edge of the lever's area in the gauge, which starts at y 1
    int event;
    int y;       // in the area
    int sends;
};

void PrintTo(const LeverCase& c, std::ostream* os) { *os << c.label; }

class LeverDrag : public ::testing::TestWithParam<LeverCase> {};

// The value sent is (80 - y) * 16384 / 80, cut toward zero, with y counted down from the top of
// the area. At 79 that is 204.8, sent as 204, and at 81 it is -204.8, sent as -204, where rounding
// down would give -205. Neither end is limited: -40 gives 120 * 204.8 = 24576.
const LeverCase lever_cases[] = {
    {"throttle_top", 8, THROTTLE, 0, 16384},
    {"throttle_middle", 8, THROTTLE, 40, 8192},
    {"throttle_last_row_cut_toward_zero", 8, THROTTLE, 79, 204},
    {"throttle_foot", 8, THROTTLE, 80, 0},
    {"throttle_dragged_below", 8, THROTTLE, 81, -204},
    {"throttle_dragged_above", 8, THROTTLE, -40, 24576},
    {"propeller_top", 75, PROPELLER, 0, 16384},
    {"propeller_last_row", 75, PROPELLER, 79, 204},
    {"propeller_dragged_below", 75, PROPELLER, 81, -204},
    {"mixture_foot", 140, MIXTURE, 80, 0},
    {"mixture_last_row", 140, MIXTURE, 79, 204},
    {"mixture_dragged_below", 140, MIXTURE, 81, -204},
};

// A press in the area's middle, then a drag to the point: each sends its own value.
TEST_P(LeverDrag, SendsThePointersHeightInTheSlot) {
    const LeverCase& c = GetParam();
    const Json report = after("Thrust_Controls", {
        mouse("g", "press", c.area_x + 20, 41),
        mouse("g", "drag", c.area_x + 20, 1 + c.y),
        mouse("g", "release", c.area_x + 20, 1 + c.y),
    });
    // The press at gauge y 41 is y 40 in the area, hence the first 8192. The release adds no
    // event.
    EXPECT_EQ(sent(report), (std::vector<SentEvent>{{c.event, 8192}, {c.event, c.sends}}));
}

INSTANTIATE_TEST_SUITE_P(Levers, LeverDrag, ::testing::ValuesIn(lever_cases), label_of<LeverCase>);

// ---------------------------------------------------------------------------------------
// Sliders: each bitmap is offset by its token's value times the axis's scale

struct OffsetCase {
    const char* label;
    const char* gauge;
    const char* row;
    int token;
    double value;
    double x_px;
    double y_px;
};

void PrintTo(const OffsetCase& c, std::ostream* os) { *os << c.label; }

class SliderOffset : public ::testing::TestWithParam<OffsetCase> {};

// Offsets count from the resting place, and a negative y is upward: a full throttle moves its knob
// by -50, from y 63 to 13, and half-open cowl flaps move by -67, from 151 to 84. The trim tokens
// are in radians, so the rudder mark moves 4.6 px per degree and the elevator mark 1.525 px.
const OffsetCase slider_cases[] = {
    {"throttle_full_raises_the_knob_to_y_13", "Thrust_Controls", "1.1", 128, 16384, 0, -50},
    {"throttle_closed_rests_at_y_63", "Thrust_Controls", "1.1", 128, 0, 0, 0},
    {"propeller_full", "Thrust_Controls", "1.2", 129, 16384, 0, -50},
    {"mixture_half", "Thrust_Controls", "1.3", 130, 8192, 0, -25},
    {"flap_handle_full_lowers_it_to_y_64", "Flaps", "1.1", 328, 16384, 0, 50},
    {"flap_pointer_full", "Flaps", "1.1.1", 329, 16384, 0, 50},
    {"flap_pointer_half", "Flaps", "1.1.1", 329, 8192, 0, 25},
    {"cowl_flaps_half_to_y_84", "Cowl_Flaps", "1.1", 362, 0.5, 0, -67},
    {"cowl_flaps_open_to_y_17", "Cowl_Flaps", "1.1", 362, 1.0, 0, -134},
    {"rudder_mark_ten_degrees_right", "Rudder_Trim", "1.1.1", 787, 0.17453292519943295, 46, 0},
    {"rudder_mark_ten_degrees_left", "Rudder_Trim", "1.1.1", 787, -0.17453292519943295, -46, 0},
    {"elevator_mark_twenty_degrees_nose_up", "Vertical_Trim", "1.1.1", 783, 0.3490658503988659, 0, 30.5},
    {"elevator_mark_twenty_degrees_nose_down", "Vertical_Trim", "1.1.1", 783, -0.3490658503988659, 0, -30.5},
};

TEST_P(SliderOffset, MovesByTheValueTimesTheScale) {
    const OffsetCase& c = GetParam();
    const Json report = after(c.gauge, {set_tokens({{c.token, c.value}}), update()});
    const Json& offset = element(report, "g", c.row).at("shows").at("offset");
    // Both axes are checked, so a bitmap that also drifts along the axis it should keep to 0
    // fails.
    EXPECT_NEAR(offset.at(0).get<double>(), c.x_px, 1e-9);
    EXPECT_NEAR(offset.at(1).get<double>(), c.y_px, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Sliders, SliderOffset, ::testing::ValuesIn(slider_cases), label_of<OffsetCase>);

// ---------------------------------------------------------------------------------------
// Trim wheels: the frame each turns to, and the elevator trim's steps

struct WheelCase {
    const char* label;
    const char* gauge;
    int token;
    double trim_rad;
    double value;  // the callback's
    int frame;     // the one drawn
};

void PrintTo(const WheelCase& c, std::ostream* os) { *os << c.label; }

class TrimWheelFrame : public ::testing::TestWithParam<WheelCase> {};

constexpr double ONE_DEGREE = 0.017453292519943295;

// The frame is the value with its fraction dropped: 4.968 draws frame 4, not 5. One degree to the
// right adds 1.8 to the rudder wheel's value, and one degree nose up takes 1.2 from the elevator
// wheel's. The elevator value wraps at 6: one degree nose down makes 4.968 + 1.2 = 6.168, which is
// expected as 0.168 on frame 0.
const WheelCase wheel_cases[] = {
    {"rudder_centred", "Rudder_Trim", 787, 0.0, 2.9051430021139657, 2},
    {"rudder_one_degree_right", "Rudder_Trim", 787, ONE_DEGREE, 4.705143002113945, 4},
    {"rudder_one_degree_left", "Rudder_Trim", 787, -ONE_DEGREE, 1.1051430021139859, 1},
    {"elevator_centred", "Vertical_Trim", 783, 0.0, 4.968381000704639, 4},
    {"elevator_one_degree_nose_up", "Vertical_Trim", 783, ONE_DEGREE, 3.7683810007046525, 3},
    {"elevator_one_degree_nose_down", "Vertical_Trim", 783, -ONE_DEGREE, 0.168381000704626, 0},
};

TEST_P(TrimWheelFrame, TurnsWithTheTrim) {
    const WheelCase& c = GetParam();
    const Json report = after(c.gauge, {set_tokens({{c.token, c.trim_rad}}), update()});
    const Json& wheel = element(report, "g", "1.1");
    EXPECT_DOUBLE_EQ(wheel.at("values").at(0).get<double>(), c.value);
    EXPECT_EQ(wheel.at("shows").at("frame"), c.frame);
}

INSTANTIATE_TEST_SUITE_P(Wheels, TrimWheelFrame, ::testing::ValuesIn(wheel_cases), label_of<WheelCase>);

constexpr int ELEVATOR_TRIM_SET = 65706;
constexpr int UPPER_HALF_Y = 14 + 50;   // in the wheel's area, which starts at (14, 14)
constexpr int LOWER_HALF_Y = 14 + 180;

struct StepCase {
    const char* label;
    double trim_rad;
    int y;
    bool held;           // a repeat follows the press
    std::vector<int> sends;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.label; }

class ElevatorTrimStep : public ::testing::TestWithParam<StepCase> {};

// The trim is scaled so that 20 degrees is about 16383 and cut to an integer; the lower half then
// adds 32 and the upper half takes it away, or 320 on a repeat. For 0.1 that is 4693, giving 4661
// and then 4373. The cut comes before the step: -0.00001 scales to about -0.47 and becomes 0, so
// 32 is sent, not 31. The limit comes after the step: 1e300 with the upper half still sends 16383,
// where limiting first would give 16351.
const StepCase step_cases[] = {
    {"centred_click_lower_half", 0.0, LOWER_HALF_Y, false, {32}},
    {"centred_click_upper_half", 0.0, UPPER_HALF_Y, false, {-32}},
    {"centred_held_lower_half", 0.0, LOWER_HALF_Y, true, {32, 320}},
    {"centred_held_upper_half", 0.0, UPPER_HALF_Y, true, {-32, -320}},
    {"a_tenth_held_upper_half", 0.1, UPPER_HALF_Y, true, {4661, 4373}},
    {"near_full_nose_up_limited", 0.349, LOWER_HALF_Y, false, {16383}},
    {"full_nose_down_limited", -0.3490658503988659, UPPER_HALF_Y, false, {-16383}},
    {"just_below_centre_cuts_toward_zero", -0.00001, LOWER_HALF_Y, false, {32}},
    {"huge_nose_up_stays_at_the_limit", 1e300, UPPER_HALF_Y, true, {16383, 16383}},
    {"huge_nose_down_stays_at_the_limit", -1e300, LOWER_HALF_Y, true, {-16383, -16383}},
};

TEST_P(ElevatorTrimStep, SendsTheSteppedTrimWithinItsLimits) {
    const StepCase& c = GetParam();
    // The token is set once and no line here feeds the sent value back into it, so the repeat
    // steps from the same trim as the press. Held from the centre, the lower half sends 32 and
    // then 320, not 352.
    std::vector<std::string> lines = {set_tokens({{783, c.trim_rad}}), mouse("g", "press", 26, c.y)};
    if (c.held) lines.push_back(mouse("g", "repeat", 26, c.y));
    lines.push_back(mouse("g", "release", 26, c.y));
    std::vector<SentEvent> expected;
    for (int value : c.sends) expected.push_back({ELEVATOR_TRIM_SET, value});
    EXPECT_EQ(sent(after("Vertical_Trim", lines)), expected);
}

INSTANTIATE_TEST_SUITE_P(Steps, ElevatorTrimStep, ::testing::ValuesIn(step_cases), label_of<StepCase>);

// ---------------------------------------------------------------------------------------
// Areas whose events the host sends itself

struct AreaCase {
    const char* label;
    const char* gauge;
    int x;
    int y;
    int event;
    bool repeats;
};

void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.label; }

class AreaEvent : public ::testing::TestWithParam<AreaCase> {};

const AreaCase area_cases[] = {
    {"flaps_upper_half_raises_once", "Flaps", 26, 18, 65759, false},
    {"flaps_lower_half_lowers_once", "Flaps", 26, 55, 65758, false},
    {"rudder_trim_left_half", "Rudder_Trim", 80, 56, 66278, true},
    {"rudder_trim_right_half", "Rudder_Trim", 180, 56, 66279, true},
    {"cowl_flaps_upper_half_opens", "Cowl_Flaps", 30, 57, 66243, true},
    {"cowl_flaps_lower_half_closes", "Cowl_Flaps", 30, 157, 66244, true},
    {"gear_handle_upper_half_up", "Landing_Gear", 50, 50, 66079, false},
    {"gear_handle_lower_half_down", "Landing_Gear", 50, 105, 66080, false},
    {"fuel_selector_left", "Fuel Selector", 30, 60, 65957, false},
    {"fuel_selector_both", "Fuel Selector", 115, 18, 65956, false},
    {"fuel_selector_right", "Fuel Selector", 190, 60, 65958, false},
};

// A press sends the area's event; a held button sends it again only where the area asks.
TEST_P(AreaEvent, PressSendsTheEventAndRepeatsOnlyWhereAsked) {
    const AreaCase& c = GetParam();
    const Json report = after(c.gauge, {
        mouse("g", "press", c.x, c.y),
        mouse("g", "repeat", c.x, c.y),
        mouse("g", "repeat", c.x, c.y),
        mouse("g", "release", c.x, c.y),
    });
    // One press and two repeats make three events where the area repeats and one where it does
    // not. The release sends none, and each event carries the value 0.
    std::vector<SentEvent> expected(c.repeats ? 3 : 1, SentEvent{c.event, 0});
    EXPECT_EQ(sent(report), expected);
}

INSTANTIATE_TEST_SUITE_P(Areas, AreaEvent, ::testing::ValuesIn(area_cases), label_of<AreaCase>);

// ---------------------------------------------------------------------------------------
// Gear panel

constexpr double DOWN = 16383.0;
// A lit lamp draws frame 0, so lit and dark are told apart by whether there is a frame at all, not
// by its number being non-zero.
std::optional<int> LIT = 0;
std::optional<int> DARK = std::nullopt;

// A null frame in the report becomes an empty optional, and that is checked before the number is
// read.
std::optional<int> frame_of(const Json& report, const std::string& row) {
    const Json& frame = element(report, "g", row).at("shows").at("frame");
    return frame.is_null() ? std::nullopt : std::optional<int>(frame.get<int>());
}

struct LampCase {
    const char* label;
    double nose;
    double left;
    double right;
    std::optional<int> unsafe;
    std::optional<int> locked;
};

void PrintTo(const LampCase& c, std::ostream* os) { *os << c.label; }

class GearLamps : public ::testing::TestWithParam<LampCase> {};

// A leg counts as up at 0 or less, as down at 16383 or more, and as in transit between. One leg in
// transit is enough to light the unsafe lamp, as 16382.9 on the right shows, and the locked lamp
// needs all three down. With the left leg up and the others down neither rule is met, so both
// lamps stay dark.
const LampCase lamp_cases[] = {
    {"all_up", 0.0, 0.0, 0.0, DARK, DARK},
    {"all_down_and_locked", DOWN, DOWN, DOWN, DARK, LIT},
    {"beyond_down_counts_as_down", 20000.0, DOWN, 1e9, DARK, LIT},
    {"below_up_counts_as_up", -5.0, -1.0, 0.0, DARK, DARK},
    {"nose_in_transit", 8000.0, DOWN, DOWN, LIT, DARK},
    {"right_just_off_down", DOWN, DOWN, 16382.9, LIT, DARK},
    {"left_just_off_up", 0.0, 0.1, 0.0, LIT, DARK},
    {"left_up_others_down", DOWN, 0.0, DOWN, DARK, DARK},
};

TEST_P(GearLamps, ShowTheLegsPositions) {
    const LampCase& c = GetParam();
    const Json report = after("Landing_Gear", {set_tokens({{332, c.nose}, {333, c.left}, {334, c.right}}), update()});
    EXPECT_EQ(frame_of(report, "1.1"), c.unsafe) << "gear unsafe";
    EXPECT_EQ(frame_of(report, "1.2"), c.locked) << "gear locked";
}

INSTANTIATE_TEST_SUITE_P(Legs, GearLamps, ::testing::ValuesIn(lamp_cases), label_of<LampCase>);

struct TestPressCase {
    const char* label;
    int lamp_y;            // where the pressed lamp is
    const char* pressed;   // its row
    const char* other;     // the other lamp's row
    int repeats;           // how many updates the button is held through
};

void PrintTo(const TestPressCase& c, std::ostream* os) { *os << c.label; }

class GearLampTest : public ::testing::TestWithParam<TestPressCase> {};

const TestPressCase press_cases[] = {
    {"unsafe_lamp_clicked", 37 + 14, "1.1", "1.2", 0},
    {"locked_lamp_clicked", 73 + 14, "1.2", "1.1", 0},
    {"unsafe_lamp_held_through_five_updates", 37 + 14, "1.1", "1.2", 5},
};

// With the gear up both lamps are dark. A press lights the pressed lamp while it is held
// and for the next 17 updates after the last handler call; the 18th is dark again, and the
// other lamp stays dark all along.
TEST_P(GearLampTest, LightsThePressedLampForSeventeenUpdates) {
    const TestPressCase& c = GetParam();
    std::vector<std::string> lines = {load_instruments(), place("g", "Landing_Gear"),
                                      set_tokens({{332, 0.0}, {333, 0.0}, {334, 0.0}}), update(),
                                      mouse("g", "press", 19, c.lamp_y)};
    // In each round the update and report come before the repeat, so a report shows the lamp as
    // the previous handler call left it: the first one rests on the press alone.
    for (int i = 0; i < c.repeats; ++i) {
        lines.push_back(update());
        lines.push_back(report());
        lines.push_back(mouse("g", "repeat", 19, c.lamp_y));
    }
    lines.push_back(mouse("g", "release", 19, c.lamp_y));
    // Index of the first update after the release. In the held case five updates have already run
    // since the press, yet 17 lit ones are still expected from here, so the later calls must start
    // the count again; counting from the press would leave 12.
    const std::size_t first_after = lines.size();
    for (int i = 0; i < 19; ++i) {
        lines.push_back(update());
        lines.push_back(report());
    }
    const std::vector<Json> results = run(lines);
    for (int i = 0; i < c.repeats; ++i) {
        SCOPED_TRACE("held, update " + std::to_string(i + 1));
        // Results match the lines one for one. Load, place, tokens, update and press take 0 to 4,
        // and each round adds update, report and repeat, so round i reports at 6 + 3 * i. Another
        // setup line would shift this index.
        EXPECT_EQ(frame_of(results.at(6 + 3 * i), c.pressed), LIT);
    }
    for (int i = 0; i < 19; ++i) {
        SCOPED_TRACE("update " + std::to_string(i + 1) + " after the last call");
        const Json& report = results.at(first_after + 2 * i + 1);
        // i counts from 0, so i = 16 is the 17th update and the last lit one. The two rounds after
        // it check that the lamp goes dark and stays dark.
        EXPECT_EQ(frame_of(report, c.pressed), i < 17 ? LIT : DARK);
        EXPECT_EQ(frame_of(report, c.other), DARK);
    }
}

INSTANTIATE_TEST_SUITE_P(PressToTest, GearLampTest, ::testing::ValuesIn(press_cases), label_of<TestPressCase>);

// The handle changes over exactly at 16383, so 16382.9 still draws frame 0. Unlike the lamps it
// has a frame in both positions, and a missing frame fails here too, because an empty optional
// never equals an int.
TEST(GearHandle, ShowsDownFrom16383) {
    const struct {
        double handle;
        int frame;
    } cases[] = {{0.0, 0}, {16382.9, 0}, {16383.0, 1}, {20000.0, 1}, {-1.0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handle);
        const Json report = after("Landing_Gear", {set_tokens({{331, c.handle}}), update()});
        EXPECT_EQ(frame_of(report, "1.3"), c.frame);
    }
}

// ---------------------------------------------------------------------------------------
// Fuel selector: token 307 is a 32-bit integer

struct SelectorCase {
    const char* label;
    double position;
    double value;  // the callback's
    int frame;
};

void PrintTo(const SelectorCase& c, std::ostream* os) { *os << c.label; }

class FuelSelectorFrame : public ::testing::TestWithParam<SelectorCase> {};

// The value is the position minus 1, but not below 0. Taking 1 from the lowest 32-bit integer
// would overflow in 32 bits, and the case requires 0 all the same. At the top the value is not
// limited and reaches 2147483646, while the frame drawn is 2, the same as for position 3.
const SelectorCase selector_cases[] = {
    {"minus_five_both", -5, 0.0, 0},
    {"zero_both", 0, 0.0, 0},
    {"one_both", 1, 0.0, 0},
    {"two_left", 2, 1.0, 1},
    {"three_right", 3, 2.0, 2},
    {"lowest_integer_does_not_wrap_round", -2147483648.0, 0.0, 0},
    {"highest_integer", 2147483647.0, 2147483646.0, 2},
};

TEST_P(FuelSelectorFrame, ShowsTheHandleAtThePosition) {
    const SelectorCase& c = GetParam();
    const Json report = after("Fuel Selector", {set_tokens({{307, c.position}}), update()});
    const Json& handle = element(report, "g", "1.1");
    EXPECT_EQ(handle.at("values").at(0).get<double>(), c.value);
    EXPECT_EQ(handle.at("shows").at("frame"), c.frame);
}

INSTANTIATE_TEST_SUITE_P(Positions, FuelSelectorFrame, ::testing::ValuesIn(selector_cases), label_of<SelectorCase>);

}  // namespace
