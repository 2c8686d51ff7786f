// The hour meter's drum callback called as the host calls it, on each drum of fresh
// tachometer records: the readings the counter is built around, bit for bit; every
// reading of a long run against a counter worked out digit by digit; and readings no
// running engine gives.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "instrument_module/engine_fuel_indicators.h"
#include "tests/engine_module/fresh_records.h"
#include "tests/instrument_module/hour_meter_cases.h"

// Found by argument lookup beside the case type the Windows test shares.
void PrintTo(const HourMeterCase& c, std::ostream* os) { *os << c.label; }

namespace {

class HourMeter {
public:
    HourMeter() : records_(fresh_records(tachometer_records)) {}

    // The drums from the right, as the tree holds them.
    std::array<ELEMENT_MOVING_IMAGE*, HOUR_METER_DRUM_COUNT> drums() {
        TachometerRecords& r = *records_;
        return {&r.running_drum, &r.tenths_drum, &r.units_drum, &r.tens_drum, &r.hundreds_drum, &r.thousands_drum};
    }

    FLOAT64 drum_at(std::size_t drum, FLOAT64 seconds) {
        ELEMENT_MOVING_IMAGE* element = drums()[drum];
        element->source_y.value.n = seconds;
        return tach_drum_value(element);
    }

private:
    std::unique_ptr<TachometerRecords> records_;
};

class HourMeterReadings : public ::testing::TestWithParam<HourMeterCase> {};

TEST_P(HourMeterReadings, EachDrumShowsItsValueBitForBit) {
    const HourMeterCase& c = GetParam();
    HourMeter meter;
    for (std::size_t drum = 0; drum < HOUR_METER_DRUM_COUNT; ++drum) {
        SCOPED_TRACE("drum " + std::to_string(drum) + " from the right");
        EXPECT_EQ(meter.drum_at(drum, c.seconds), c.drums[drum]);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HourMeterReadings, ::testing::ValuesIn(HOUR_METER_CASES),
                         [](const auto& info) { return std::string(info.param.label); });

// A counter read the way a mechanic reads one: each drum's figure is the running time's
// digit in that place, and while the rightmost drum is in its last cell, every drum whose
// lower places are all nines is on its way to the next figure.
TEST(HourMeter, EveryDrumAgreesWithTheCounterDigitByDigitOverALongRun) {
    HourMeter meter;
    for (FLOAT64 seconds = 0; seconds < 400000; seconds += 7) {
        for (std::size_t drum = 0; drum < HOUR_METER_DRUM_COUNT; ++drum) {
            const FLOAT64 figure_s = HOUR_METER_DRUMS[drum].turn_seconds / 10;
            const FLOAT64 digit = std::fmod(std::floor(seconds / figure_s), 10);
            const FLOAT64 to_next_s = figure_s - std::fmod(seconds, figure_s);
            const FLOAT64 shown = meter.drum_at(drum, seconds);
            if (drum == 0) {
                ASSERT_EQ(shown, std::fmod(seconds, 360.0)) << seconds << " s: the rightmost drum turns evenly";
            } else if (to_next_s > HOUR_METER_ROLL_SECONDS) {
                ASSERT_EQ(shown, digit * figure_s) << seconds << " s, drum " << drum << " at rest";
            } else {
                const FLOAT64 rolled = (HOUR_METER_ROLL_SECONDS - to_next_s) / HOUR_METER_ROLL_SECONDS;
                ASSERT_NEAR(shown, (digit + rolled) * figure_s, 1e-9 * figure_s)
                    << seconds << " s, drum " << drum << " rolling";
            }
        }
    }
}

struct ExtremeCase {
    const char* label;
    FLOAT64 seconds;
};

void PrintTo(const ExtremeCase& c, std::ostream* os) { *os << c.label; }

class HourMeterExtremes : public ::testing::TestWithParam<ExtremeCase> {};

// Past 2^53 seconds the wrap into a turn is coarser than a figure and lands anywhere;
// there, and without a number, the meter shows zeros instead of sending a strip off
// its window.
TEST_P(HourMeterExtremes, ShowZerosOnEveryDrum) {
    HourMeter meter;
    for (std::size_t drum = 0; drum < HOUR_METER_DRUM_COUNT; ++drum) {
        SCOPED_TRACE("drum " + std::to_string(drum));
        EXPECT_EQ(meter.drum_at(drum, GetParam().seconds), 0.0);
    }
}

constexpr FLOAT64 TWO_TO_53 = 9007199254740992.0;

const ExtremeCase extreme_cases[] = {
    {"not_a_number", std::numeric_limits<FLOAT64>::quiet_NaN()},
    {"infinite", std::numeric_limits<FLOAT64>::infinity()},
    {"minus_infinite", -std::numeric_limits<FLOAT64>::infinity()},
    {"two_to_the_53", TWO_TO_53},
    {"minus_two_to_the_53", -TWO_TO_53},
    {"largest_double", std::numeric_limits<FLOAT64>::max()},
    {"a_googol_below_zero", -1e100},
};

INSTANTIATE_TEST_SUITE_P(Cases, HourMeterExtremes, ::testing::ValuesIn(extreme_cases),
                         [](const auto& info) { return std::string(info.param.label); });

// Just inside the limit the arithmetic still holds whole seconds: each drum stays within
// its strip.
TEST(HourMeter, LargestWholeSecondReadingsStayOnTheStrips) {
    HourMeter meter;
    for (FLOAT64 seconds : {TWO_TO_53 - 1, -(TWO_TO_53 - 1), 1e15 + 35.5, -1e15 - 0.25}) {
        for (std::size_t drum = 0; drum < HOUR_METER_DRUM_COUNT; ++drum) {
            const FLOAT64 shown = meter.drum_at(drum, seconds);
            EXPECT_GE(shown, 0.0) << seconds << " s, drum " << drum;
            EXPECT_LE(shown, HOUR_METER_DRUMS[drum].turn_seconds) << seconds << " s, drum " << drum;
        }
    }
}

}  // namespace
