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

}  // namespace
}  // namespace panelhost
