// Failures on the engine gauges' needles through panelhost: the host freezes a needle
// under action 0 and rests it at the low end of its scale under action 2; needles whose failure list
// does not name the key go on following their tokens.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/engine_module_host/engine_eval.h"

namespace engine_host {
namespace {

struct FailingNeedle {
    std::string name;
    std::string placement;
    std::string row;
    int token;
    Pixel position;
    double before;  // set before the failure, on a row at before_point
    Pixel before_point;
    double after;  // set while the failure is on, on or held at after_point
    Pixel after_point;
    double rest_value;  // the lowest value of the needle's table
    double rest_deg;    // where that value puts the needle
};

// The two Rankine scales start at 459.67, not at 0: at rest their pointers stand on
// their first rows.
const Pixel CYLINDER_HEAD_POSITION{82, 108};
const Pixel OIL_POSITION{218, 108};
const double CYLINDER_HEAD_REST_DEG = direction_deg(CYLINDER_HEAD_POSITION, {39, 45});
const double OIL_REST_DEG = direction_deg(OIL_POSITION, {174, 43});

const Pixel TIT_POSITION{84, 140};
const Pixel EGT_POSITION{191, 140};
const Pixel EGT_1700_POSITION{135, 194};
const Pixel DIAL_CENTRE{150, 150};

const std::vector<FailingNeedle> NEEDLES = {
    {"TIT, °F face", "tit_f", "1.1", 414, TIT_POSITION, 1300, {176, 226}, 1800, {176, 54},
     0, direction_deg(TIT_POSITION, {176, 226})},
    {"EGT, °F face", "tit_f", "1.1.1", 413, EGT_POSITION, 1300, {99, 225}, 1900, {97, 54},
     0, direction_deg(EGT_POSITION, {99, 225})},
    {"TIT, °C face, engine 2", "tit_c", "1.1", 453, TIT_POSITION, 1260, {174, 229}, 1800, {168, 44},
     0, direction_deg(TIT_POSITION, {174, 229})},
    {"EGT, °C face, engine 2", "tit_c", "1.1.1", 452, EGT_POSITION, 1260, {105, 225}, 1800, {114, 55},
     0, direction_deg(EGT_POSITION, {105, 225})},
    {"cylinder head", "temps", "1.1", 415, CYLINDER_HEAD_POSITION, 659.67, {47, 45}, 919.67, {118, 43},
     459.67, CYLINDER_HEAD_REST_DEG},
    {"oil", "temps", "1.1.1", 416, OIL_POSITION, 559.67, {182, 43}, 699.67, {254, 43},
     459.67, OIL_REST_DEG},
    {"EGT_1700 without screws", "egt_ns", "1.1", 413, EGT_1700_POSITION, 1300, {52, 122}, 1900, {225, 120},
     0, direction_deg(EGT_1700_POSITION, {45, 133})},
    {"EGT_1700 with screws", "egt_ws", "1.1", 413, EGT_1700_POSITION, 1300, {52, 122}, 1900, {225, 120},
     0, direction_deg(EGT_1700_POSITION, {45, 133})},
    {"manifold", "mff", "1.1", 391, DIAL_CENTRE, 707.328, {122, 253}, 2829.312, {124, 51},
     0, direction_deg(DIAL_CENTRE, {122, 253})},
    {"fuel flow", "mff", "1.1.1", 421, DIAL_CENTRE, 140, {245, 160}, 230, {150, 55},
     0, direction_deg(DIAL_CENTRE, {175, 241})},
};

struct FailureCase {
    int key;
    std::set<std::string> frozen;   // action 0
    std::set<std::string> at_rest;  // action 2; every other needle follows its token
};

std::vector<std::string> script_for(int key) {
    std::map<int, double> before;
    std::map<int, double> after;
    for (const FailingNeedle& n : NEEDLES) {
        before[n.token] = n.before;
        after[n.token] = n.after;
    }
    return {load_engine(),
            place("tit_f", "TIT_EGT_Indicator_F"),
            place("tit_c", "TIT_EGT_Indicator_C", "2"),
            place("temps", "Temperatures_Indicator_F"),
            place("egt_ns", "EGT_1700_Indicator_NS"),
            place("egt_ws", "EGT_1700_Indicator_WS"),
            place("mff", "Manifold_Fuel_Flow_NS"),
            set_tokens(before),
            update(),
            failure(key, true),
            set_tokens(after),
            update(),
            report(),
            failure(key, false),
            update(),
            report()};
}

void expect_shows(const Json& needle, double value, double angle_deg_expected) {
    EXPECT_EQ(needle.at("values"), Json::array({value}));
    EXPECT_TRUE(same_direction(angle_deg(needle), angle_deg_expected));
    EXPECT_TRUE(needle.at("visible").get<bool>());
    EXPECT_FALSE(needle.at("dark").get<bool>());
}

TEST(EngineFailures, FreezeOrRestTheNeedlesThatListTheKeyUntilItIsOff) {
    std::set<std::string> every_needle;
    for (const FailingNeedle& n : NEEDLES) every_needle.insert(n.name);
    const std::vector<FailureCase> cases = {
        {2, every_needle, {}},
        {10, {}, {"fuel flow"}},
        {20, {}, {"cylinder head", "oil", "fuel flow"}},
    };
    for (const FailureCase& c : cases) {
        std::vector<Json> reports;
        for (const Json& result : run(script_for(c.key))) {
            if (result.value("command", "") == "report") reports.push_back(result);
        }
        ASSERT_EQ(reports.size(), 2u) << "failure " << c.key;
        const Json& while_on = reports[0];
        const Json& once_off = reports[1];
        for (const FailingNeedle& n : NEEDLES) {
            SCOPED_TRACE("failure " + std::to_string(c.key) + ", " + n.name);
            const Json& on = element(while_on, n.placement, n.row);
            EXPECT_EQ(on.at("tokens"), Json::array({n.token}));
            if (c.frozen.contains(n.name)) {
                expect_shows(on, n.before, direction_deg(n.position, n.before_point));
            } else if (c.at_rest.contains(n.name)) {
                expect_shows(on, n.rest_value, n.rest_deg);
            } else {
                expect_shows(on, n.after, direction_deg(n.position, n.after_point));
            }
            expect_shows(element(once_off, n.placement, n.row), n.after, direction_deg(n.position, n.after_point));
        }
    }
}

}  // namespace
}  // namespace engine_host
