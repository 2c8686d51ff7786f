// The clock and the timer through panelhost eval: their buttons and digit areas as a
// pilot uses them, and the timer's state shared by every "Timer" on the panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/instrument_module_host/instrument_eval.h"

namespace {

using namespace instrument_host;

// Centres of the timer's areas, in its face's pixels.
constexpr int RESET[] = {30, 75};
constexpr int MODE[] = {49, 84};
constexpr int START_STOP[] = {68, 75};
constexpr int HOURS_LEFT[] = {12, 35};

std::string press(const std::string& id, const int (&at)[2]) { return mouse(id, "press", at[0], at[1]); }

std::string elapsed_clock(double seconds) { return set_tokens({{604, seconds}}); }

// Each step's lines, then what the timer's upper line shows after them.
struct Step {
    std::vector<std::string> lines;
    const char* shows;
};

void expect_steps(const std::string& placement, const std::vector<Step>& steps, std::vector<std::string> lines) {
    std::vector<std::size_t> reports;
    for (const Step& step : steps) {
        lines.insert(lines.end(), step.lines.begin(), step.lines.end());
        lines.push_back(update());
        lines.push_back(report());
        reports.push_back(lines.size() - 1);
    }
    const std::vector<Json> results = run(lines);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(text(results.at(reports[i]), placement, "1.1.1"), steps[i].shows) << "after step " << i;
    }
}

TEST(Timer, ButtonsThroughBothModes) {
    expect_steps("timer", {
        {{}, " 1:05:09"},                                      // at load: clock mode, 12-hour form
        {{press("timer", START_STOP)}, "13:05:09"},            // right button in clock mode: 24-hour form
        {{press("timer", RESET)}, "13:05:09"},                 // left button in clock mode: nothing
        {{press("timer", MODE)}, "    0.00"},                  // middle button: timer mode, stopped
        {{elapsed_clock(110)}, "    0.00"},                    // stopped: 604 read, nothing counted
        {{press("timer", START_STOP), elapsed_clock(120)}, "   10.00"},
        {{press("timer", MODE), elapsed_clock(150)}, "13:05:09"},  // clock mode, still running
        {{press("timer", MODE)}, "   40.00"},                  // the time in clock mode counted
        {{press("timer", RESET)}, "    0.00"},                 // reset while running
        {{elapsed_clock(155)}, "    5.00"},                    // and it goes on counting
        {{elapsed_clock(153)}, "    3.00"},                    // 604 falling takes time away
        {{press("timer", START_STOP), elapsed_clock(200)}, "    3.00"},  // stopped
        {{press("timer", RESET)}, "    0.00"},
        {{elapsed_clock(3923.5)}, "    0.00"},
        {{press("timer", START_STOP), elapsed_clock(7647)}, " 3723.50"},
    }, {
        load_instruments(),
        set_tokens({{3, 13}, {4, 5}, {5, 9}, {336, 1.0}, {604, 100}}),
        place("timer", "Timer"),
    });
}

TEST(Timer, DigitAreasStartAndStopInTimerModeAtEveryRepeat) {
    expect_steps("timer", {
        {{press("timer", MODE), press("timer", START_STOP), elapsed_clock(10)}, "   10.00"},
        {{press("timer", HOURS_LEFT), elapsed_clock(20)}, "   10.00"},               // stopped
        {{mouse("timer", "repeat", HOURS_LEFT[0], HOURS_LEFT[1]), elapsed_clock(25)}, "   15.00"},  // running
        {{mouse("timer", "repeat", HOURS_LEFT[0], HOURS_LEFT[1]), elapsed_clock(30)}, "   15.00"},  // stopped
        {{mouse("timer", "release", HOURS_LEFT[0], HOURS_LEFT[1]), elapsed_clock(40)}, "   15.00"},
    }, {
        load_instruments(),
        set_tokens({{604, 0}}),
        place("timer", "Timer"),
    });
}

TEST(Timer, TwoTimersShareOneStateAndCountEachSecondOnce) {
    const std::vector<Json> results = run({
        load_instruments(),
        set_tokens({{604, 0}}),
        place("left", "Timer"),
        place("right", "Timer"),
        press("left", MODE),
        press("right", START_STOP),
        elapsed_clock(12.5),
        update(),
        report(),
    });
    EXPECT_EQ(text(results.back(), "left", "1.1.1"), "   12.50");
    EXPECT_EQ(text(results.back(), "right", "1.1.1"), "   12.50");
}

struct DigitArea {
    const char* label;
    int x;
    int y;
    int event;
};

// The timer's digit areas in clock mode send what the clock's send (by the host) from
// the same digits.
const DigitArea timer_digits[] = {
    {"hours_left", 12, 35, 65657},   {"hours_right", 20, 35, 65658}, {"minutes_left", 37, 35, 65659},
    {"minutes_right", 45, 35, 65660}, {"seconds", 66, 35, 65661},
};
const DigitArea clock_areas[] = {
    {"hours_left", 15, 45, 65657},   {"hours_right", 23, 45, 65658}, {"minutes_left", 40, 45, 65659},
    {"minutes_right", 48, 45, 65660}, {"seconds", 69, 45, 65661},    {"volts_line_left", 30, 29, 65790},
    {"volts_line_right", 60, 29, 65789},
};

void PrintTo(const DigitArea& a, std::ostream* os) { *os << a.label; }

class TimerDigit : public ::testing::TestWithParam<DigitArea> {};
class ClockArea : public ::testing::TestWithParam<DigitArea> {};

std::vector<int> events_sent(const Json& report) {
    std::vector<int> events;
    for (const Json& event : report.at("key_events")) {
        EXPECT_EQ(event.at("value"), 0);
        events.push_back(event.at("event").get<int>());
    }
    return events;
}

TEST_P(TimerDigit, SetsTheClockInClockMode) {
    const std::vector<Json> results = run({
        load_instruments(),
        place("timer", "Timer"),
        mouse("timer", "press", GetParam().x, GetParam().y),
        report(),
    });
    EXPECT_EQ(events_sent(results.back()), std::vector<int>{GetParam().event});
}

TEST_P(ClockArea, SendsItsEvent) {
    const std::vector<Json> results = run({
        load_instruments(),
        place("clock", "Clock"),
        mouse("clock", "press", GetParam().x, GetParam().y),
        report(),
    });
    EXPECT_EQ(events_sent(results.back()), std::vector<int>{GetParam().event});
}

INSTANTIATE_TEST_SUITE_P(Areas, TimerDigit, ::testing::ValuesIn(timer_digits),
                         [](const auto& info) { return std::string(info.param.label); });
INSTANTIATE_TEST_SUITE_P(Areas, ClockArea, ::testing::ValuesIn(clock_areas),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(Clock, ShowsTheTimeAndTheVoltsLine) {
    const std::vector<Json> results = run({
        load_instruments(),
        place("clock", "Clock"),
        place("timer", "Timer"),
        set_tokens({{3, 9}, {4, 5}, {5, 9}, {336, 1.0}}),
        update(),
        report(),
    });
    EXPECT_EQ(text(results.back(), "clock", "1.1.1"), "09:05:09");
    EXPECT_EQ(text(results.back(), "clock", "1.1"), "  1.00");
    EXPECT_EQ(text(results.back(), "timer", "1.1"), "    1.00");
}

}  // namespace
