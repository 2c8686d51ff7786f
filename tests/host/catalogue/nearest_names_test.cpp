/*
 * Checks the search for the known names closest to a mistyped one, and the "did you mean" hint
 * worded from such names. Both take the text and the candidates, and give an empty result when
 * nothing is close enough.
 */
#include "host/catalogue/nearest_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace panelhost {
namespace {

const std::vector<std::string> NAMES = {"manifold_pressure",  "fuel_flow",     "altitude", "altimeter_setting",
                                        "Navrel_Instruments", "Brisel_Engine", "velmora"};

struct NearCase {
    const char* label;
    const char* text;
    std::vector<std::string> nearest;
};

// "altitudes" is one letter from "altitude", and such a close match shuts out the weaker ones.
// "alti" is a part of two names, which come in the order of NAMES; "al" is too short to count as a
// part.
const NearCase near_cases[] = {
    {"one letter missing", "manifold_presure", {"manifold_pressure"}},
    {"two letters swapped", "fuel_folw", {"fuel_flow"}},
    {"case ignored", "VELMORA", {"velmora"}},
    {"a part of the names", "alti", {"altitude", "altimeter_setting"}},
    {"only the nearest", "altitudes", {"altitude"}},
    {"the name within the text", "Navrel_Instruments.gau", {"Navrel_Instruments"}},
    {"nothing alike", "xyzzy", {}},
    {"too short to be a part", "al", {}},
    {"empty", "", {}},
};

TEST(NearestNames, FindTheNamesASlipCameFrom) {
    for (const NearCase& c : near_cases) EXPECT_EQ(nearest_names(c.text, NAMES), c.nearest) << c.label;
}

TEST(NearestNames, AtMostTheCountAsked) {
    EXPECT_EQ(nearest_names("alti", NAMES, 1), std::vector<std::string>{"altitude"});
}

struct MeanCase {
    const char* label;
    const char* text;
    const char* message;
};

const MeanCase mean_cases[] = {
    {"one", "fuel_flw", " (did you mean 'fuel_flow'?)"},
    {"two", "alti", " (did you mean 'altitude' or 'altimeter_setting'?)"},
    {"none", "xyzzy", ""},
};

TEST(NearestNames, DidYouMeanListsThemInWords) {
    for (const MeanCase& c : mean_cases) EXPECT_EQ(did_you_mean(c.text, NAMES), c.message) << c.label;
    // Of four candidates three are named, each one letter away from "gear_u"; "gear_upx" is two
    // away.
    const std::vector<std::string> three = {"gear_up", "gear_uq", "gear_ur", "gear_upx"};
    EXPECT_EQ(did_you_mean("gear_u", three), " (did you mean 'gear_up', 'gear_uq' or 'gear_ur'?)");
    // A candidate may be a file's name, of any bytes.
    const std::vector<std::string> files = {"gauges\n\x1b[2J"};
    EXPECT_EQ(did_you_mean("gauges", files), " (did you mean 'gauges\\x0a\\x1b[2J'?)");
}

}  // namespace
}  // namespace panelhost
