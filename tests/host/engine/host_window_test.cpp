#include "host/engine/host_window.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"

namespace panelhost {
namespace {

TEST(HostWindow, IsFoundUnderItsClassWhileItLives) {
    std::string window_class;
    {
        const HostWindow window;
        window_class = window.window_class();
        EXPECT_NE(platform_find_window(window_class.c_str()), nullptr);
    }
    EXPECT_EQ(platform_find_window(window_class.c_str()), nullptr);
}

// A verb's own engine lives on while a short-lived one finds out what a gauge reads.
TEST(HostWindow, MadeWhileAnotherLivesGivesTheClassBackWhenItEnds) {
    const HostWindow lasting;
    void* const found = platform_find_window(lasting.window_class().c_str());
    { const HostWindow passing; }
    EXPECT_EQ(platform_find_window(lasting.window_class().c_str()), found);
}

}  // namespace
}  // namespace panelhost
