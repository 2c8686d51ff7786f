// velmora end to end through eval: its needle limit, its readout and the host's sweep.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/cli/eval_script.h"
#include "tests/module_eval/module_eval.h"

namespace panelhost::cli {
namespace {

using Json = nlohmann::json;

// Clockwise from straight up about the dial's pivot (151, 151), worked out here on its own.
double dial_deg(double x, double y) {
    // Passing x first makes atan2 measure from straight up instead of from the right, and 151 - y
    // turns the downward image y into an upward one. The point (211, 59) gives atan2(60, 92),
    // about 33.1 degrees.
    const double deg = std::atan2(x - 151.0, 151.0 - y) * 180.0 / std::numbers::pi;
    // atan2 is negative left of the pivot, while the dial counts on towards 360: (80, 60) comes
    // out near -38.0 and becomes 322.0.
    return deg < 0 ? deg + 360.0 : deg;
}

class VelmoraEval : public ::testing::Test {
protected:
    // Runs the lines (a text may hold several) after loading and placing velmora;
    // returns the last report's rows.
    Json report_after(const std::vector<std::string>& lines) {
        std::vector<std::string> script = {module_eval::load(VELMORA_MODULE),
                                           module_eval::place("asi", "velmora")};
        // settle_at returns two commands in one text, so each text is split to give the script one
        // command per entry; the size check below counts on that.
        for (const std::string& text : lines) {
            std::istringstream in(text);
            for (std::string line; std::getline(in, line);) script.push_back(line);
        }
        script.push_back(R"({"command": "report", "id": "asi"})");
        const std::vector<Json> results = module_eval::run(script);
        // With a different count, back() need not be the report. The empty object makes rows[2]
        // and rows[3] throw in the tests, so they fail instead of reading another command's
        // result.
        if (results.size() != script.size()) return Json::object();
        return results.back()["placements"][0]["elements"];
    }

    static std::string settle_at(double knots) {
        // Sixty updates at six degrees each, the limit the sweep test below pins, make a full 360,
        // so the needle reaches its angle from wherever it stood.
        return R"({"command": "tokens", "set": {"61": )" + Json(knots).dump() + R"(}}
{"command": "update", "count": 60})";
    }

    // These row indexes, 3 for the needle and 2 for the readout, are also used directly in some
    // tests, so they must change together.
    static double needle_deg(const Json& rows) { return rows[3]["shows"]["angle_deg"].get<double>(); }
    static std::string readout(const Json& rows) { return rows[2]["shows"]["text"].get<std::string>(); }
};

TEST_F(VelmoraEval, BelowZeroTheNeedleStandsStraightUpAndTheReadoutShowsTheSign) {
    // The limit touches the needle's value only: the needle gets 0 while the text still receives
    // -3.
    const Json rows = report_after({settle_at(-3.0)});
    EXPECT_DOUBLE_EQ(needle_deg(rows), 0.0);
    EXPECT_EQ(readout(rows), "-03");
    EXPECT_EQ(rows[3]["values"], Json::array({0.0}));  // the needle callback's limit
    EXPECT_EQ(rows[2]["values"], Json::array({-3.0}));
}

TEST_F(VelmoraEval, JustAboveZeroTheNeedleIsJustPastStraightUp) {
    const Json rows = report_after({settle_at(0.6)});
    // From 0 to the row for 40 the angle grows in proportion: 0.6 / 40 of 33.1 degrees is about
    // 0.5.
    EXPECT_NEAR(needle_deg(rows), 0.6 / 40.0 * dial_deg(211, 59), 1e-9);
    EXPECT_GT(needle_deg(rows), 0.0);
    EXPECT_EQ(readout(rows), "000");
}

// Rounding would give "086" here.
TEST_F(VelmoraEval, TheReadoutCutsTowardZero) { EXPECT_EQ(readout(report_after({settle_at(85.9)})), "085"); }

TEST_F(VelmoraEval, AtTheTopOfTheTableAndAboveItTheNeedleStaysOnTheLastRow) {
    const Json at_260 = report_after({settle_at(260.0)});
    EXPECT_NEAR(needle_deg(at_260), dial_deg(80, 60), 1e-9);
    // 300 lies beyond the last row, so the needle keeps the angle of 260, about 322 degrees, but
    // the readout is not held back.
    const Json at_300 = report_after({settle_at(300.0)});
    EXPECT_NEAR(needle_deg(at_300), dial_deg(80, 60), 1e-9);
    EXPECT_EQ(readout(at_300), "300");
}

TEST_F(VelmoraEval, BetweenRowsTheNeedleFollowsTheValueInProportion) {
    // The mean of about 270.9 and 322.0 is 296.5; a plain mean serves because the way between the
    // two rows does not cross straight up.
    const double halfway = (dial_deg(27, 149) + dial_deg(80, 60)) / 2;  // rows for 200 and 260
    EXPECT_NEAR(needle_deg(report_after({settle_at(230.0)})), halfway, 1e-9);
}

TEST_F(VelmoraEval, TheReadoutStaysWithinItsThreeCharacters) {
    // 1000 and -100 would each need four characters. What is shown instead is left open; only its
    // length is pinned.
    for (const double knots : {1000.0, 123456.0, -100.0, -5000.0}) {
        const std::string text = readout(report_after({settle_at(knots)}));
        EXPECT_LE(text.size(), 3u) << knots << ": " << text;
        EXPECT_FALSE(text.empty()) << knots;
    }
}

TEST_F(VelmoraEval, TheNeedleSweepsAtMostSixDegreesAnUpdateWhileTheReadoutJumps) {
    // The needle settles at 0 first, so just the last two updates move it: 2 x 6 = 12 of the 322
    // degrees. The short way back would leave it at 348.
    const Json rows = report_after({settle_at(0.0), R"({"command": "tokens", "set": {"61": 260}})",
                                    R"({"command": "update", "count": 2})"});
    EXPECT_NEAR(needle_deg(rows), 12.0, 1e-9);  // clockwise along the dial, not the short way back
    EXPECT_EQ(readout(rows), "260");
}

TEST_F(VelmoraEval, TokensGoByNameAsByNumberAndTheReportNamesThem) {
    const Json by_number = report_after({settle_at(85.9)});
    const Json by_name = report_after({R"({"command": "tokens", "set": {"indicated_airspeed": 85.9}})",
                                       R"({"command": "update", "count": 60})"});
    EXPECT_EQ(by_name, by_number);
    EXPECT_EQ(by_name[2]["token_names"], Json::parse(R"(["indicated_airspeed", null, null])"));
    EXPECT_EQ(by_name[3]["token_names"], Json::parse(R"(["indicated_airspeed"])"));
}

struct NameFault {
    const char* label;
    const char* line;
    const char* message;
};

// Each faulty line follows the load and place commands, hence the ":3:" in each message.
const NameFault name_faults[] = {
    {"unknown name", R"({"command": "tokens", "set": {"indicated_airsped": 1}})",
     "velmora.jsonl:3: unknown token name 'indicated_airsped' (did you mean 'indicated_airspeed'?); 'panelhost "
     "tokens' lists them"},
    {"neither number nor name", R"({"command": "tokens", "set": {"6 1": 1}})",
     "velmora.jsonl:3: token \"6 1\" is not a token number from 1 to 2147483647 or a token name"},
    {"unknown integer name", R"({"command": "tokens", "integer": ["fuel_selectr"]})",
     "velmora.jsonl:3: unknown token name 'fuel_selectr' (did you mean 'fuel_selector'?); 'panelhost tokens' lists "
     "them"},
};

TEST(VelmoraEvalNames, UnknownTokenNamesAreRefusedWithTheNearest) {
    for (const NameFault& c : name_faults) {
        std::istringstream in(R"({"command": "load", "module": ")" + std::string(VELMORA_MODULE) + "\"}\n" +
                              R"({"command": "place", "gauge": "velmora"})" + "\n" + c.line + "\n");
        const ScriptOutcome outcome = run_eval_script(in, "velmora.jsonl");
        EXPECT_EQ(outcome.exit_code, 2) << c.label;
        EXPECT_EQ(outcome.message, c.message) << c.label;
    }
}

}  // namespace
}  // namespace panelhost::cli
