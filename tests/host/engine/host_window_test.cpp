#include "host/engine/host_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"

namespace panelhost {
namespace {

struct KindCase {
    std::string name;
    int expected_kind;
};

TEST(HostProgramKind, TestsPositionThreeThenTheFirstLetterThenPositionTwo) {
    const std::vector<KindCase> cases = {
        {"abc2", 4},   {"Cab2x", 4},  // '2' at position 3 wins, also over a leading 'C'
        {"Cx2y", 2},   {"C", 2},      // a leading 'C' without '2' at position 3
        {"ab2", 3},    {"xy2z", 3},   // '2' at position 2 and neither of the others
        {"panelhost", 1}, {"ab", 1}, {"", 1}, {"c2", 1},  // case counts; short names match nothing past their end
    };
    for (const KindCase& c : cases) EXPECT_EQ(host_program_kind(c.name), c.expected_kind) << c.name;
}

TEST(HostWindowClass, DependsOnTheKind) {
    EXPECT_STREQ(host_window_class(1), "FS98MAIN");
    EXPECT_STREQ(host_window_class(3), "FS98MAIN");
    EXPECT_STREQ(host_window_class(2), "MSCFSMAIN");
    EXPECT_STREQ(host_window_class(4), "MSCFSMAIN");
}

TEST(HostWindow, IsFoundUnderItsClassWhileItLives) {
    std::string window_class;
    {
        const HostWindow window;
        window_class = window.window_class();
        EXPECT_NE(platform_find_window(window_class.c_str()), nullptr);
    }
    EXPECT_EQ(platform_find_window(window_class.c_str()), nullptr);
}

}  // namespace
}  // namespace panelhost
