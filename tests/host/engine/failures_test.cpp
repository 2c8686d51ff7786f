/*
 * Runs failure_effect over one fixed table of rows with different sets of keys on, and compares
 * all four flags of the result, so a flag set by mistake fails a case just as a flag left out
 * does.
 */
#include "host/engine/failures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace panelhost {
namespace {

struct FailureCase {
    std::string region;
    std::set<SINT32> keys_on;
    FailureEffect expected;
};

bool operator==(const FailureEffect& a, const FailureEffect& b) {
    return a.frozen == b.frozen && a.hidden == b.hidden && a.at_rest == b.at_rest && a.dark == b.dark;
}

TEST(FailureEffect, FollowsTheActionsOfTheKeysThatAreOn) {
    // The first number of a row is its key and the second its action: key 5 carries action 3, and
    // key 6 carries 9, which no effect belongs to.
    const std::vector<FAILURE_RECORD> rows = {{2, 0, 0}, {3, 1, 0}, {4, 2, 0}, {5, 3, 0}, {6, 9, 0}};
    const std::vector<FailureCase> cases = {
        {"no key on", {}, {}},
        {"a key the element does not list", {7}, {}},
        {"0 freezes", {2}, {.frozen = true}},
        {"1 hides", {3}, {.hidden = true}},
        {"2 rests", {4}, {.at_rest = true}},
        {"3 freezes and darkens", {5}, {.frozen = true, .dark = true}},
        {"an unknown action does nothing", {6}, {}},
        {"rest wins over freezing", {2, 4}, {.at_rest = true}},
        {"hiding and darkness add up", {3, 5}, {.frozen = true, .hidden = true, .dark = true}},
    };
    for (const FailureCase& c : cases) EXPECT_TRUE(failure_effect(rows, c.keys_on) == c.expected) << c.region;
}

}  // namespace
}  // namespace panelhost
