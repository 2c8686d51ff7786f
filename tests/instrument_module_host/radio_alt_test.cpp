// The radio altimeter's callouts through panelhost eval, on the host's own sound device,
// whose clock is the update cycle's: which callout starts in the update where a descent
// crosses a height, at which vertical speed, and when one repeats.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/instrument_module_host/descent.h"
#include "tests/instrument_module_host/instrument_eval.h"

namespace {

using namespace instrument_host;

// Token 65 that holds the filtered vertical speed at `fpm` once the filter has settled:
// the filter's gain at rest is 1/256 m/s to feet a minute.
double vertical_speed_units(double fpm) { return fpm / (0.00390625 * 3.28084 * 60.0); }

constexpr int SETTLING_UPDATES = 400;  // 0.9^400: the filter has forgotten its start

struct Descent {
    const char* label;
    std::optional<std::string> parameters;
    double permission;    // token 755
    double decision_m;    // token 615
    double speed_fpm;     // the settled filter
    double previous_m;    // token 614 while the filter settles
    double height_m;      // token 614 at the update under test
    std::vector<int> started;  // WAVE resources started in that update
};

const Descent descents[] = {
    {"hundred_feet_at_600_fpm", "s1", 28, 0, -600, 31.0, 30.0, {WAVE_100_FT}},
    {"hundred_feet_at_20_fpm_is_too_slow", "s1", 28, 0, -20, 31.0, 30.0, {}},
    {"2500_feet_at_700_fpm_is_too_slow", "s1", 28, 0, -700, 770.0, 760.0, {}},
    {"2500_feet_at_800_fpm", "s1", 28, 0, -800, 770.0, 760.0, {WAVE_2500_FT}},
    {"climbing_through_a_height", "s1", 28, 0, -600, 30.0, 31.0, {}},
    {"two_heights_at_once_the_higher_first", "s1", 28, 0, -600, 35.0, 14.0, {WAVE_100_FT}},
    {"decision_height_before_200_feet", "s1", 28, 60.96, -600, 62.0, 60.0, {WAVE_MINIMUMS}},
    {"permission_just_below_20", "s1", 19.99, 0, -600, 31.0, 30.0, {}},
    {"permission_at_20", "s1", 20.0, 0, -600, 31.0, 30.0, {WAVE_100_FT}},
    {"no_parameter_text", std::nullopt, 28, 0, -600, 31.0, 30.0, {}},
    {"empty_parameter_text", "", 28, 0, -600, 31.0, 30.0, {}},
    {"s_then_spaces_then_1", "s  1", 28, 0, -600, 31.0, 30.0, {WAVE_100_FT}},
    {"first_s_in_a_longer_text", "callouts: s1", 28, 0, -600, 31.0, 30.0, {}},
    {"s1_before_a_comment", "s1 // callouts", 28, 0, -600, 31.0, 30.0, {WAVE_100_FT}},
    {"s_equals_1", "s=1", 28, 0, -600, 31.0, 30.0, {}},
    {"s2", "s2", 28, 0, -600, 31.0, 30.0, {}},
    {"s_then_a_letter", "sx1", 28, 0, -600, 31.0, 30.0, {}},
    {"slash_before_the_s", "/s1", 28, 0, -600, 31.0, 30.0, {}},
    {"upper_case_S", "S1", 28, 0, -600, 31.0, 30.0, {}},
};

void PrintTo(const Descent& d, std::ostream* os) { *os << d.label; }

class RadioAltDescent : public ::testing::TestWithParam<Descent> {};

TEST_P(RadioAltDescent, StartsTheCalloutOfTheHeightItCrosses) {
    const Descent& d = GetParam();
    const std::vector<Json> results = run({
        load_instruments(),
        place("ra", "Radio_Alt", d.parameters),
        set_tokens({{755, d.permission}, {615, d.decision_m}, {65, vertical_speed_units(d.speed_fpm)},
                    {614, d.previous_m}}),
        update(SETTLING_UPDATES),
        report(),
        set_tokens({{614, d.height_m}}),
        update(),
        report(),
        update(),
        report(),
    });
    ASSERT_EQ(results.size(), 10u);
    EXPECT_EQ(started(results[4]), std::vector<int>{}) << "nothing while the height stands";
    EXPECT_EQ(started(results[7]), d.started);
    EXPECT_EQ(started(results[9]), std::vector<int>{}) << "the next update starts from the new height";
}

INSTANTIATE_TEST_SUITE_P(Cases, RadioAltDescent, ::testing::ValuesIn(descents),
                         [](const auto& info) { return std::string(info.param.label); });

// The filter's first step from rest with token 65 at -256, and where it settles, read
// by the decision-height callout: it starts only when the speed reaches the height
// setting in feet a minute, negated.
struct FilterCase {
    const char* label;
    int updates;         // at the first height, before the crossing
    double decision_m;
    bool starts;
};

const FilterCase filter_cases[] = {
    {"first_update_reaches_19_68504", 0, 19.68503, true},
    {"first_update_stops_short_of_19_68505", 0, 19.68505, false},
    {"settled_reaches_196_8504", SETTLING_UPDATES, 196.85039, true},
    {"settled_stops_short_of_196_8505", SETTLING_UPDATES, 196.85041, false},
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.label; }

class RadioAltFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(RadioAltFilter, VerticalSpeedAsTheDecisionHeightCalloutSeesIt) {
    const FilterCase& c = GetParam();
    // Heights clear of every entry of the table, on both sides of the setting.
    const double above_m = c.decision_m + 3.0;
    const double below_m = c.decision_m - 0.5;
    std::vector<std::string> lines = {
        load_instruments(),
        set_tokens({{755, 28}, {615, c.decision_m}, {65, -256}, {614, above_m}}),
        place("ra", "Radio_Alt", "s1"),
    };
    if (c.updates > 0) lines.push_back(update(c.updates));
    lines.push_back(set_tokens({{614, below_m}}));
    lines.push_back(update());
    lines.push_back(report());
    const std::vector<Json> results = run(lines);
    EXPECT_EQ(started(results.back()), c.starts ? std::vector<int>{WAVE_MINIMUMS} : std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, RadioAltFilter, ::testing::ValuesIn(filter_cases),
                         [](const auto& info) { return std::string(info.param.label); });

// Standing on a callout's height, descending fast enough, the callout starts again each
// time its sound has ended, and not before.
TEST(RadioAltRepeat, ACalloutStandingOnItsHeightRepeatsAfterItsSoundEnds) {
    const double hundred_feet_m = 30.47999902464003;
    const std::vector<Json> results = run({
        load_instruments(),
        set_tokens({{755, 28}, {614, hundred_feet_m}, {65, vertical_speed_units(-600)}}),
        place("ra", "Radio_Alt", "s1"),
        update(60),
        report(),
    });
    const std::vector<double> times = start_times(results.back(), WAVE_100_FT);
    ASSERT_GE(times.size(), 3u);
    const double sound_s = 9893.0 / 11025.0;
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], sound_s) << "not while it still plays";
        EXPECT_LT(times[i] - times[i - 1], sound_s + 1.0 / 18.0) << "at the first update after it ends";
    }
}

TEST(RadioAltRepeat, DecisionHeightAtZeroRepeatsOnTheGround) {
    const std::vector<Json> results = run({
        load_instruments(),
        set_tokens({{755, 28}, {614, 0.0}, {615, 0.0}, {65, 0.0}}),
        place("ra", "Radio_Alt", "s1"),
        update(40),
        report(),
    });
    EXPECT_GE(start_times(results.back(), WAVE_MINIMUMS).size(), 2u);
}

// ---------------------------------------------------------------------------------------
// The switch

TEST(RadioAltSwitch, OffParksTheNeedleHidesTheLampAndSilencesTheCallouts) {
    const std::vector<Json> results = run({
        load_instruments(),
        place("ra", "Radio_Alt", "s1"),
        place("switch", "Radio_Alt_Switch"),
        set_tokens({{755, 28}, {614, 31.0}, {615, 60.96}, {616, 1}, {65, vertical_speed_units(-600)}}),
        mouse("switch", "press", 15, 18),
        update(SETTLING_UPDATES),
        report(),
        set_tokens({{614, 30.0}}),
        update(),
        report(),
    });
    const Json& off = results[6];
    EXPECT_DOUBLE_EQ(angle_deg(element(off, "ra", "1.1")), 0.0) << "on the table's first point, (151, 38)";
    EXPECT_EQ(element(off, "ra", "1.1.1").at("values"), Json::array({60.96}))
        << "the decision-height marker is not switched";
    EXPECT_FALSE(element(off, "ra", "1.1.1.1").at("visible"));
    EXPECT_FALSE(element(off, "switch", "1.1").at("visible")) << "the lever-down picture shows";
    EXPECT_EQ(started(results[9]), std::vector<int>{});
}

TEST(RadioAltSwitch, OnAgainTheFilterIsCurrent) {
    const std::vector<Json> results = run({
        load_instruments(),
        place("ra", "Radio_Alt", "s1"),
        place("switch", "Radio_Alt_Switch"),
        set_tokens({{755, 28}, {614, 31.0}, {616, 1}, {65, vertical_speed_units(-600)}}),
        mouse("switch", "press", 15, 18),
        update(SETTLING_UPDATES),
        mouse("switch", "press", 15, 18),
        set_tokens({{614, 30.0}}),
        update(),
        report(),
    });
    const Json& on = results.back();
    EXPECT_EQ(started(on), std::vector<int>{WAVE_100_FT});
    EXPECT_EQ(element(on, "ra", "1.1.1.1").at("shows").at("frame"), 1) << "the red lamp, token 616";
    EXPECT_TRUE(element(on, "switch", "1.1").at("visible"));
}

}  // namespace

namespace {

// The descent of the run test, driven update by update through eval: every callout in
// order, each in the update that crosses its height, and each once.
TEST(RadioAltEvalDescent, CalloutsStartInOrderAsEachHeightIsCrossed) {
    std::vector<std::string> lines = {load_instruments(), place("ra", "Radio_Alt", "s1")};
    const int updates = static_cast<int>(RUN_S * UPDATES_PER_S);
    for (int update_number = 1; update_number <= updates; ++update_number) {
        lines.push_back(set_tokens(
            {{614, height_at(update_number / UPDATES_PER_S)}, {65, DESCENT_UNITS}, {755, 28}, {615, 0}}));
        lines.push_back(update());
    }
    lines.push_back(report());
    const std::vector<Json> results = run(lines);
    ASSERT_FALSE(results.empty());
    const Json& descent = results.back();
    std::vector<int> expected;
    for (const Callout& callout : callouts) expected.push_back(callout.resource);
    ASSERT_EQ(started(descent), expected);
    for (const Callout& callout : callouts) {
        EXPECT_EQ(start_times(descent, callout.resource), std::vector<double>{crossing_s(callout.height_m)})
            << "callout " << callout.resource;
    }
}

}  // namespace
