// The HSI and the standby compass through panelhost eval: every pointer relative to the
// heading, the TO/FROM pointer and glide-slope pointers hiding themselves, the two
// warning flags over the tokens that decide them, and the compass strip at both ends.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/instrument_module_host/instrument_eval.h"

namespace {

using namespace instrument_host;

// The rows form one chain, each the child of the one before. Putting an element into the chain
// lengthens the path of every element after it, so the constants below must move with it.
constexpr const char* CARD = "1.1";
constexpr const char* HEADING_BUG = "1.1.1";
constexpr const char* COURSE_POINTER = "1.1.1.1";
constexpr const char* TO_FROM = "1.1.1.1.1";
constexpr const char* DEVIATION_BAR = "1.1.1.1.1.1";
constexpr const char* NAV_FLAG = "1.1.1.1.1.1.1";
constexpr const char* HDG_FLAG = "1.1.1.1.1.1.1.1";
constexpr const char* GLIDESLOPE_LEFT = "1.1.1.1.1.1.1.1.1";
constexpr const char* GLIDESLOPE_RIGHT = "1.1.1.1.1.1.1.1.1.1";

// Bit 30 of an element's image_flags, checked beside "visible" so that the two cannot disagree.
constexpr unsigned HIDDEN = 0x40000000;

// Picks one number from an element's "values". The turning pointers use entry 0, the glide-slope
// pointers entry 1 and the bar's rotation entry 2. A missing entry throws, which fails the test.
double value(const Json& element, int axis = 0) { return element.at("values").at(axis).get<double>(); }

// The _deg fields are directions brought into 0 to 360, while bar_rotation is the plain difference
// of course and heading and may be negative.
struct RelativeCase {
    const char* label;
    double heading;  // token 84
    double bug;      // token 855
    double course;   // token 854
    double card_deg;
    double bug_deg;
    double course_deg;    // where the course pointer, the TO pointer and the bar stand
    double bar_rotation;  // the bar's rotation value, before its scale of -1.0
};

void PrintTo(const RelativeCase& c, std::ostream* os) { *os << c.label; }

// With heading 90, bug 120 and course 45, the card is at -90, which is 270, the bug at 30 and the
// course at -45, which is 315. Heading 400 with course 100 leaves the raw value at -300, not
// wrapped, though it points to 60.
const RelativeCase relative_cases[] = {
    {"north_all_up", 0, 0, 0, 0.0, 0.0, 0.0, 0.0},
    {"east_bug_right_course_left", 90, 120, 45, 270.0, 30.0, 315.0, -45.0},
    {"bug_across_north", 350, 10, 340, 10.0, 20.0, 350.0, -10.0},
    {"course_right", 10, 10, 100, 350.0, 0.0, 90.0, 90.0},
    {"course_reciprocal", 30, 30, 210, 330.0, 0.0, 180.0, 180.0},
    {"heading_past_360", 400, 40, 100, 320.0, 0.0, 60.0, -300.0},
};

class HsiRelative : public ::testing::TestWithParam<RelativeCase> {};

// The needles have no tables, so each is drawn as its bitmap stands turned clockwise by
// its angle; the bar, a sprite, is drawn clockwise by its angle_deg. Both must agree.
TEST_P(HsiRelative, PointersStandRelativeToTheHeading) {
    const RelativeCase& c = GetParam();
    // Token 853 at 1 means TO, so the TO/FROM pointer is not turned half round and must match the
    // course pointer.
    const Json report = reading("HSI", {{84, c.heading}, {855, c.bug}, {854, c.course}, {853, 1}});
    // The raw values are compared exactly, as differences of whole numbers have no rounding in a
    // double. They are not wrapped, unlike the angles further down.
    EXPECT_EQ(value(element(report, "g", CARD)), -c.heading);
    EXPECT_EQ(value(element(report, "g", HEADING_BUG)), c.bug - c.heading);
    EXPECT_EQ(value(element(report, "g", COURSE_POINTER)), c.course - c.heading);
    EXPECT_EQ(value(element(report, "g", TO_FROM)), c.course - c.heading);
    EXPECT_NEAR(angle_deg(element(report, "g", CARD)), c.card_deg, 1e-9);
    EXPECT_NEAR(angle_deg(element(report, "g", HEADING_BUG)), c.bug_deg, 1e-9);
    EXPECT_NEAR(angle_deg(element(report, "g", COURSE_POINTER)), c.course_deg, 1e-9);
    EXPECT_NEAR(angle_deg(element(report, "g", TO_FROM)), c.course_deg, 1e-9);
    const Json& bar = element(report, "g", DEVIATION_BAR);
    // The bar's sign is followed in three steps. For course 45 on heading 90 the value is -45, the
    // scale of -1.0 makes rotation_deg 45, and the drawn clockwise angle must come out at 315, the
    // same as the course pointer.
    EXPECT_EQ(value(bar, 2), c.bar_rotation);
    EXPECT_EQ(bar.at("shows").at("rotation_deg").get<double>(), -c.bar_rotation);
    EXPECT_NEAR(bar.at("shows").at("angle_deg").get<double>(), c.course_deg, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, HsiRelative, ::testing::ValuesIn(relative_cases),
                         [](const auto& info) { return std::string(info.param.label); });

// The value is course less heading, 45 - 90 = -45, and FROM adds 180 to give 135. Zero hides the
// pointer but still computes its value, while -0.5 shows it without the half turn.
struct ToFromCase {
    const char* label;
    double to_from;  // token 853
    bool shown;
    double value;
};

void PrintTo(const ToFromCase& c, std::ostream* os) { *os << c.label; }

// Course 45 on heading 90.
const ToFromCase to_from_cases[] = {
    {"off_hidden_still_computed", 0.0, false, -45.0},
    {"to", 1.0, true, -45.0},
    {"from_turned_half_round", -1.0, true, 135.0},
    {"minus_a_half_is_not_from", -0.5, true, -45.0},
};

class HsiToFrom : public ::testing::TestWithParam<ToFromCase> {};

TEST_P(HsiToFrom, PointsToOrFromOrHides) {
    const ToFromCase& c = GetParam();
    const Json report = reading("HSI", {{84, 90}, {854, 45}, {853, c.to_from}});
    const Json& pointer = element(report, "g", TO_FROM);
    EXPECT_EQ(pointer.at("visible"), c.shown);
    // The expected side is the bit itself or 0, so this looks at that one bit and leaves the other
    // image flags alone.
    EXPECT_EQ(pointer.at("image_flags").get<unsigned>() & HIDDEN, c.shown ? 0u : HIDDEN);
    EXPECT_EQ(value(pointer), c.value);
}

INSTANTIATE_TEST_SUITE_P(Cases, HsiToFrom, ::testing::ValuesIn(to_from_cases),
                         [](const auto& info) { return std::string(info.param.label); });

// The hidden bit is the element's own: set at one update, cleared at the next.
TEST(Hsi, ToFromPointerComesBackWhenTheSignalDoes) {
    // Each command adds one result, counted from 0: the first report is number 4 and the second
    // number 7. Adding a command shifts these indexes.
    const std::vector<Json> results = run({
        load_instruments(), place("g", "HSI"),
        set_tokens({{853, 0}}), update(), report(),
        set_tokens({{853, 1}}), update(), report(),
    });
    EXPECT_FALSE(element(results.at(4), "g", TO_FROM).at("visible"));
    EXPECT_TRUE(element(results.at(7), "g", TO_FROM).at("visible"));
    // The whole flag word is compared, so coming back must clear the hidden bit and leave no other
    // bit changed.
    EXPECT_EQ(element(results.at(7), "g", TO_FROM).at("image_flags"), 0x4083);
}

// In these cases NAV stays away while 851 is above 0.5, 279 is clear, and either 848 is set or
// both power is at least 10 and 285 is clear. HDG shows when 279 is set or when 282, cut to an
// integer, is not 0: -7 counts and 0.9 does not.
struct FlagCase {
    const char* label;
    std::map<int, double> tokens;
    bool nav_shown;
    bool hdg_shown;
};

void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.label; }

// 851 signal, 279 gyro failed, 848 receiver, 285 receiver failed, 755 power; 282 HDG.
const FlagCase flag_cases[] = {
    {"signal_receiver_set", {{851, 1}, {848, 1}}, false, false},
    {"gyro_failed_shows_both", {{851, 1}, {848, 1}, {279, 1}}, true, true},
    {"receiver_checks_low_power", {{851, 1}, {848, 0}, {755, 9.9}}, true, false},
    {"receiver_checks_power_at_10", {{851, 1}, {848, 0}, {755, 10}}, false, false},
    {"receiver_checks_receiver_failed", {{851, 1}, {848, 0}, {755, 10}, {285, 1}}, true, false},
    {"receiver_set_ignores_its_checks", {{851, 1}, {848, 1}, {285, 1}, {755, 0}}, false, false},
    {"signal_at_a_half_shows", {{851, 0.5}, {848, 1}}, true, false},
    {"signal_just_above_a_half_hides", {{851, 0.51}, {848, 1}}, false, false},
    {"no_signal_shows", {{851, 0}, {848, 1}, {755, 28}}, true, false},
    {"heading_failed_shows_hdg", {{851, 1}, {848, 1}, {282, 1}}, false, true},
    {"heading_failed_negative_shows_hdg", {{851, 1}, {848, 1}, {282, -7}}, false, true},
    {"heading_below_one_reads_as_integer_0", {{851, 1}, {848, 1}, {282, 0.9}}, false, false},
};

class HsiFlags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(HsiFlags, ShowWhatTheTokensSay) {
    const FlagCase& c = GetParam();
    const Json report = reading("HSI", c.tokens);
    // Both flags are checked in each case, so a token that wrongly moves the other flag is caught
    // as well.
    EXPECT_EQ(element(report, "g", NAV_FLAG).at("visible"), c.nav_shown);
    EXPECT_EQ(element(report, "g", HDG_FLAG).at("visible"), c.hdg_shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, HsiFlags, ::testing::ValuesIn(flag_cases),
                         [](const auto& info) { return std::string(info.param.label); });

// A half is enough here, unlike the signal token 851, where exactly a half still shows the NAV
// flag.
struct GlideslopeCase {
    const char* label;
    double valid;  // token 852
    bool shown;
};

void PrintTo(const GlideslopeCase& c, std::ostream* os) { *os << c.label; }

const GlideslopeCase glideslope_cases[] = {
    {"below_a_half_hidden", 0.49, false},
    {"at_a_half_shown", 0.5, true},
    {"one_shown", 1.0, true},
};

class HsiGlideslope : public ::testing::TestWithParam<GlideslopeCase> {};

TEST_P(HsiGlideslope, BothPointersShowTheDeviation) {
    const GlideslopeCase& c = GetParam();
    const Json report = reading("HSI", {{852, c.valid}, {850, -0.25}});
    // One report serves both pointers, which must agree on visibility, value and place.
    for (const char* row : {GLIDESLOPE_LEFT, GLIDESLOPE_RIGHT}) {
        SCOPED_TRACE(row);
        const Json& pointer = element(report, "g", row);
        EXPECT_EQ(pointer.at("visible"), c.shown);
        // Expected even when the pointer is hidden, so hiding must not stop the deviation from
        // being computed.
        EXPECT_EQ(value(pointer, 1), -0.25);
        // The sideways part equals token 852 itself, so 0.49 shifts the pointer by 0.49. The other
        // part is the deviation at 34 pixels a unit: -0.25 gives -8.5.
        EXPECT_EQ(pointer.at("shows").at("offset"), (Json{c.valid, -0.25 * 34.0}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HsiGlideslope, ::testing::ValuesIn(glideslope_cases),
                         [](const auto& info) { return std::string(info.param.label); });

// Half a unit moves the bar 18 pixels to the negative side, or -36 pixels a unit. The offset is
// along the bar's own axis, so its second part stays 0 and the course does not enter into it.
TEST(Hsi, DeviationBarSlidesAcrossTheCourse) {
    const Json report = reading("HSI", {{849, 0.5}});
    const Json& bar = element(report, "g", DEVIATION_BAR);
    EXPECT_EQ(bar.at("shows").at("offset"), (Json{-18.0, 0.0}));
}

// The offset is 415 * (360 - heading) / 360 with the heading held to 0 to 360, so 180 gives 207.5.
// North has two places, one at each end of the strip, and a heading beyond either end stays there
// and does not wrap round.
struct CompassCase {
    const char* label;
    double heading;  // token 83
    double offset_x;
};

void PrintTo(const CompassCase& c, std::ostream* os) { *os << c.label; }

// The strip is 492 wide behind a 77-wide window: 415 pixels of travel.
const CompassCase compass_cases[] = {
    {"north_from_360_at_the_left_end", 360, 0.0},
    {"north_from_0_at_the_right_end", 0, 415.0},
    {"south_half_way", 180, 207.5},
    {"beyond_360_held_at_the_left_end", 400, 0.0},
    {"below_0_held_at_the_right_end", -10, 415.0},
};

class WhiskeyCompass : public ::testing::TestWithParam<CompassCase> {};

TEST_P(WhiskeyCompass, StripSlidesAgainstTheHeading) {
    const CompassCase& c = GetParam();
    const Json report = reading("Whiskey Compass", {{83, c.heading}});
    const Json& strip = element(report, "g", "1.1");
    EXPECT_EQ(strip.at("shows").at("offset"), (Json{c.offset_x, 0.0}));
}

INSTANTIATE_TEST_SUITE_P(Cases, WhiskeyCompass, ::testing::ValuesIn(compass_cases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
