// The altimeter drum's limit called directly: values the simulator cannot send through
// a script (not a number, infinities), and a drum of another range to show that the
// limit reads the element's own minimum and maximum.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "instrument_module/altimeter.h"

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

struct Limit {
    const char* label;
    double min;
    double max;
    double setting;
    double shown;
};

const Limit limits[] = {
    {"not_a_number_shows_the_first_figure", 28.1, 31.5, NOT_A_NUMBER, 28.1},
    {"minus_infinity_held_at_the_minimum", 28.1, 31.5, -INFINITE, 28.1},
    {"infinity_held_at_the_maximum", 28.1, 31.5, INFINITE, 31.5},
    {"the_minimum_itself_passes", 28.1, 31.5, 28.1, 28.1},
    {"the_maximum_itself_passes", 28.1, 31.5, 31.5, 31.5},
    {"another_drum_below", 940.0, 1050.0, 29.92, 940.0},
    {"another_drum_within", 940.0, 1050.0, 1013.25, 1013.25},
    {"another_drum_above", 940.0, 1050.0, 1100.0, 1050.0},
};

void PrintTo(const Limit& l, std::ostream* os) { *os << l.label; }

class AltimeterSettingLimit : public ::testing::TestWithParam<Limit> {};

TEST_P(AltimeterSettingLimit, HoldsTheSettingWithinTheDrumsOwnRange) {
    const Limit& l = GetParam();
    ELEMENT_MOVING_IMAGE drum = altimeter.setting_drum;
    drum.min_y = l.min;
    drum.max_y = l.max;
    drum.source_y.value.n = l.setting;
    EXPECT_EQ(altimeter_setting_limit(&drum), l.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, AltimeterSettingLimit, ::testing::ValuesIn(limits),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
