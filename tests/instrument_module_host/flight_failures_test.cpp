// The failures of the airspeed indicator, altimeter and vertical speed indicator through
// panelhost eval: which keys take which needles away, the airspeed needle that drops to
// the stop instead, and keys that leave the needles alone.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/instrument_module_host/instrument_eval.h"

namespace {

using namespace instrument_host;

struct NeedleAfter {
    const char* row;
    bool visible;
    std::optional<double> angle_deg;  // checked where given
};

// One gauge, one failed key and the elements to look at afterwards. An element left out of the
// list is not checked.
struct FailureCase {
    const char* label;
    const char* gauge;
    int key;
    std::vector<NeedleAfter> needles;
};

// Cruise-like values, so that a needle at rest stands elsewhere.
const std::map<int, double> CRUISE = {{61, 140.0}, {65, 1300.0}, {74, 3250.0}, {75, 1013.0}};

// Straight above the pivot: the same x and a smaller y.
const double airspeed_stop_deg = direction_deg({79, 79}, {79, 33});
// Goes with the 140.0 for token 61 in CRUISE, and the two must change together. It lies well away
// from the stop, so a needle that stayed can be told from one that dropped.
const double airspeed_140_deg = direction_deg({79, 79}, {32, 109});

// The altimeter angles come from 3250 in CRUISE: 3250 / 100000 of a turn is 11.7 degrees, 3250 /
// 10000 is 117, and the 250 left over from whole thousands is 90. The table uses the two airspeed
// angles, so it stays below them.
const FailureCase cases[] = {
    {"airspeed_key_6_hides_the_needle", "Airspeed", 6, {{"1.1.1.1", false, {}}}},
    {"airspeed_key_3_drops_the_needle_to_the_stop", "Airspeed", 3, {{"1.1.1.1", true, airspeed_stop_deg}}},
    {"airspeed_key_7_leaves_it", "Airspeed", 7, {{"1.1.1.1", true, airspeed_140_deg}}},
    {"altimeter_key_3_hides_the_pointers_not_the_knob", "Altimeter", 3,
     {{"1.1.1", false, {}}, {"1.1.1.1", false, {}}, {"1.1.1.1.1", false, {}}, {"1.1.1.1.1.1.1", true, 90.0}}},
    {"altimeter_key_7_hides_the_pointers_not_the_knob", "Altimeter", 7,
     {{"1.1.1", false, {}}, {"1.1.1.1", false, {}}, {"1.1.1.1.1", false, {}}, {"1.1.1.1.1.1.1", true, 90.0}}},
    {"altimeter_key_19_leaves_them", "Altimeter", 19,
     {{"1.1.1", true, 11.7}, {"1.1.1.1", true, 117.0}, {"1.1.1.1.1", true, 90.0}}},
    {"vertical_speed_key_19_hides_the_needle", "Vertical_Speed", 19, {{"1.1", false, {}}}},
    {"vertical_speed_key_3_hides_the_needle", "Vertical_Speed", 3, {{"1.1", false, {}}}},
    {"vertical_speed_key_6_leaves_it", "Vertical_Speed", 6, {{"1.1", true, {}}}},
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.label; }

class FlightInstrumentFailure : public ::testing::TestWithParam<FailureCase> {};

// The first update moves the needles to their cruise values before the key fails, and the later
// updates let the failure act. The report must stay last, because the checks read results.back().
TEST_P(FlightInstrumentFailure, TakesAwayOnlyWhatItsKeyNames) {
    const FailureCase& c = GetParam();
    const std::vector<Json> results = run({
        load_instruments(),
        place("gauge", c.gauge),
        set_tokens(CRUISE),
        update(),
        failure(c.key, true),
        update(2),
        report(),
    });
    for (const NeedleAfter& n : c.needles) {
        SCOPED_TRACE(n.row);
        const Json& needle = element(results.back(), "gauge", n.row);
        EXPECT_EQ(needle.at("visible").get<bool>(), n.visible);
        // Hidden needles carry no angle, so only their visibility counts.
        if (n.angle_deg) {
            EXPECT_LT(angle_apart_deg(angle_deg(needle), *n.angle_deg), 1e-9);
        }
    }
}

// The labels become part of the test names, so each must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, FlightInstrumentFailure, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
