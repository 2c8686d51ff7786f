// The registration placard placed twice on one panel with different parameter texts:
// each placement shows its own text in its own colour and face.
#include <gtest/gtest.h>

#include <vector>

#include "tests/instrument_module_host/instrument_eval.h"

namespace {

using namespace instrument_host;

TEST(Registration, EachPlacementShowsItsOwnTextColourAndFace) {
    const std::vector<Json> results = run({
        load_instruments(),
        place("custom", "Registration", "tD_EFGH r0 g0 b255 fCourier New"),
        place("plain", "Registration"),
        update(),
        report(),
    });
    const Json& custom = element(results.back(), "custom", "1.1").at("shows");
    EXPECT_EQ(custom.at("text"), "D EFGH");
    EXPECT_EQ(custom.at("text_color"), 0xff0000);
    EXPECT_EQ(custom.at("font"), "Courier New");
    const Json& plain = element(results.back(), "plain", "1.1").at("shows");
    EXPECT_EQ(plain.at("text"), "N700MS");
    EXPECT_EQ(plain.at("text_color"), 0xffffff);
    EXPECT_EQ(plain.at("font"), "Arial");
}

}  // namespace
