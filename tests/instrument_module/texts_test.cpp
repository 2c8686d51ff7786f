// What the clock, the timer and the registration placard write, called as the host
// calls them, into text buffers of exactly the room the host gives (the element's
// characters and a terminator) with guard bytes behind.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "instrument_module/clock_timer.h"
#include "instrument_module/registration.h"
#include "tests/engine_module/fresh_records.h"

namespace {

// Calls the text callbacks of the clock, the timer and the registration placard on fresh records,
// and checks the text written, the number returned where there is one of interest, and the bytes
// behind the text. Each test wraps an element in a GuardedText, which gives it its host buffer,
// then sets the inputs and calls the callback, so the wrapping has to come first. The timer's
// mode, hour form and elapsed time are globals, while the other inputs live in the records or in
// the parameter text.
constexpr unsigned char GUARD = 0xA5;
constexpr std::size_t GUARD_BYTES = 32;

// A host text buffer for `string`, with guard bytes after its room.
class GuardedText {
public:
    // Fills the whole buffer, the text's room included, so that a terminator found later must have
    // been written by the callback. The element is held by reference and has to outlive this
    // object, so tests declare the records first.
    explicit GuardedText(ELEMENT_STRING& string) : string_(string) {
        bytes_.fill(GUARD);
        string.host_text = reinterpret_cast<char*>(bytes_.data());
    }
    ~GuardedText() { string_.host_text = nullptr; }

    std::string text() const { return reinterpret_cast<const char*>(bytes_.data()); }
    bool guard_intact() const {
        // The room is chars characters and a terminator: with chars at 8, bytes 0 to 8 may be
        // written and the check starts at byte 9.
        for (std::size_t i = string_.chars + 1; i < bytes_.size(); ++i) {
            if (bytes_[i] != GUARD) return false;
        }
        // Intact guards are not enough: the text must also end within its room. GUARD is not zero,
        // so the fill cannot pass for a terminator.
        return std::memchr(bytes_.data(), '\0', string_.chars + 1) != nullptr;
    }

private:
    ELEMENT_STRING& string_;
    // Leaves at least 32 guard bytes for any element of up to 63 characters.
    std::array<unsigned char, 64 + GUARD_BYTES> bytes_;
};

// Writes all three sources each time, so a line that reads one value finds zeros in the others.
void set_sources(ELEMENT_STRING& string, FLOAT64 a, FLOAT64 b = 0.0, FLOAT64 c = 0.0) {
    string.sources[0].value.n = a;
    string.sources[1].value.n = b;
    string.sources[2].value.n = c;
}

// ---------------------------------------------------------------------------------------
// Clock and timer

struct TimeCase {
    const char* label;
    SINT32 mode;
    SINT32 twelve_hour;
    // Used only in mode 1; there the h, m and s sources affect neither the text nor the returned
    // value.
    FLOAT64 elapsed;
    FLOAT64 h, m, s;
    const char* shown;
    // In mode 0 the plain sum of the sources, before any 12-hour reduction or rounding: 13, 5 and
    // 9 show as 1:05:09 but return 27. In mode 1 it is the elapsed time, even when dashes are
    // shown.
    FLOAT64 returned;
};

// The 12-hour form pads with a space, takes 12 off hours past noon and leaves midnight as 0; the
// 24-hour form pads with a zero. Halves round to the even neighbour: 8.5 s shows 08, 5.5 min shows
// 06, 0.125 shows 0.12. The line is eight characters wide, so 99999.99 and -9999.99 just fit,
// while 100000.00 and -10000.00 would need nine and give eight dashes.
const TimeCase time_cases[] = {
    {"afternoon_in_12_hour_form", 0, 1, 0, 13, 5, 9, " 1:05:09", 27},
    {"noon_in_12_hour_form", 0, 1, 0, 12, 5, 9, "12:05:09", 26},
    {"midnight_in_12_hour_form", 0, 1, 0, 0, 5, 9, " 0:05:09", 14},
    {"late_evening_in_12_hour_form", 0, 1, 0, 23, 5, 9, "11:05:09", 37},
    {"morning_in_24_hour_form", 0, 0, 0, 9, 5, 9, "09:05:09", 23},
    {"timer_at_zero", 1, 1, 0.0, 9, 5, 9, "    0.00", 0.0},
    {"timer_running_an_hour", 1, 1, 3723.5, 9, 5, 9, " 3723.50", 3723.5},
    {"timer_at_its_widest", 1, 1, 99999.99, 0, 0, 0, "99999.99", 99999.99},
    {"timer_past_its_width", 1, 1, 100000.0, 0, 0, 0, "--------", 100000.0},
    {"timer_far_below_zero", 1, 1, -10000.0, 0, 0, 0, "--------", -10000.0},
    {"timer_left_running_for_ever", 1, 1, 1e300, 0, 0, 0, "--------", 1e300},
    {"timer_not_a_number", 1, 1, std::numeric_limits<FLOAT64>::quiet_NaN(), 0, 0, 0, "--------",
     std::numeric_limits<FLOAT64>::quiet_NaN()},
    {"timer_widest_negative", 1, 1, -9999.99, 0, 0, 0, "-9999.99", -9999.99},
    {"timer_exact_half_to_even", 1, 1, 0.125, 0, 0, 0, "    0.12", 0.125},
    {"seconds_half_to_even", 0, 0, 0, 9, 5, 8.5, "09:05:08", 22.5},
    {"minutes_half_to_even", 0, 0, 0, 9, 5.5, 9, "09:06:09", 23.5},
    {"half_hour_in_12_hour_form", 0, 1, 0, 23.5, 5, 9, "12:05:09", 37.5},
    {"hours_below_zero", 0, 0, 0, -1, 5, 9, "-1:05:09", 13},
    {"hours_too_wide", 0, 0, 0, 1e12, 5, 9, "--------", 1e12 + 14},
    {"hours_infinite", 0, 1, 0, std::numeric_limits<FLOAT64>::infinity(), 5, 9, "--------",
     std::numeric_limits<FLOAT64>::infinity()},
};

void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.label; }

class TimerText : public ::testing::TestWithParam<TimeCase> {
protected:
    // These are globals of the module and would carry one case's mode into whichever test runs
    // next.
    void TearDown() override {
        timer_mode = 0;
        clock_twelve_hour = 1;
        timer_elapsed = 0.0;
    }
};

TEST_P(TimerText, UpperLineInEachModeAndForm) {
    const TimeCase& c = GetParam();
    auto timer = fresh_records(timer_records);
    GuardedText text(timer->time_line);
    timer_mode = c.mode;
    clock_twelve_hour = c.twelve_hour;
    timer_elapsed = c.elapsed;
    set_sources(timer->time_line, c.h, c.m, c.s);
    const FLOAT64 returned = timer_time_text(&timer->time_line);
    EXPECT_EQ(text.text(), c.shown);
    EXPECT_TRUE(text.guard_intact());
    // NaN compares unequal even to itself, so EXPECT_EQ could not pass for that row.
    if (std::isnan(c.returned)) {
        EXPECT_TRUE(std::isnan(returned));
    } else {
        EXPECT_EQ(returned, c.returned);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TimerText, ::testing::ValuesIn(time_cases),
                         [](const auto& info) { return std::string(info.param.label); });

struct VoltsCase {
    const char* label;
    FLOAT64 volts;
    const char* clock_shows;
    const char* timer_shows;
};

// The clock's line is six characters wide and the timer's eight, yet both give up at the same
// values. 1000.00 and -100.00 take seven characters and would fit the timer's line, but it shows
// dashes there too; otherwise it shows the clock's text behind two spaces.
const VoltsCase volts_cases[] = {
    {"one_volt", 1.0, "  1.00", "    1.00"},
    {"ship_voltage", 28.25, " 28.25", "   28.25"},
    {"widest", 999.99, "999.99", "  999.99"},
    {"zero", 0.0, "  0.00", "    0.00"},
    {"exact_half_to_even", 0.125, "  0.12", "    0.12"},
    {"negative", -12.5, "-12.50", "  -12.50"},
    {"widest_negative", -99.99, "-99.99", "  -99.99"},
    {"too_wide_negative", -100.0, "------", "--------"},
    {"too_wide", 1000.0, "------", "--------"},
    {"huge", 1e200, "------", "--------"},
    {"not_a_number", std::numeric_limits<FLOAT64>::quiet_NaN(), "------", "--------"},
};

void PrintTo(const VoltsCase& c, std::ostream* os) { *os << c.label; }

class VoltsLine : public ::testing::TestWithParam<VoltsCase> {};

// Feeds one voltage to both gauges so that a change to the limits or rounding of one alone shows
// up.
TEST_P(VoltsLine, OnTheClockAndTheTimer) {
    const VoltsCase& c = GetParam();
    auto clock = fresh_records(clock_records);
    auto timer = fresh_records(timer_records);
    GuardedText clock_text(clock->volts_line);
    GuardedText timer_text(timer->volts_line);
    set_sources(clock->volts_line, c.volts);
    set_sources(timer->volts_line, c.volts);
    clock_upper_text(&clock->volts_line);
    timer_lower_text(&timer->volts_line);
    EXPECT_EQ(clock_text.text(), c.clock_shows);
    EXPECT_EQ(timer_text.text(), c.timer_shows);
    EXPECT_TRUE(clock_text.guard_intact());
    EXPECT_TRUE(timer_text.guard_intact());
}

INSTANTIATE_TEST_SUITE_P(Cases, VoltsLine, ::testing::ValuesIn(volts_cases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ClockText, TimeOfDayZeroPaddedAndTheSumReturned) {
    auto clock = fresh_records(clock_records);
    GuardedText text(clock->time_line);
    set_sources(clock->time_line, 9, 5, 9);
    EXPECT_EQ(clock_time_text(&clock->time_line), 23.0);
    EXPECT_EQ(text.text(), "09:05:09");
    // Three-digit hours would make 123:05:09, nine characters for a line of eight. The buffer
    // still holds the earlier time, so the dashes must replace all of it.
    set_sources(clock->time_line, 123, 5, 9);
    clock_time_text(&clock->time_line);
    EXPECT_EQ(text.text(), "--------") << "a time that does not fit";
    EXPECT_TRUE(text.guard_intact());
}

// ---------------------------------------------------------------------------------------
// Registration placard

struct PlacardCase {
    const char* label;
    const char* parameters;  // null for none
    const char* shown;
    // A COLORREF keeps red in the lowest byte and blue in the third: b255 with r0 and g0 is
    // 0xff0000, and r0 alone turns white into 0xffff00.
    COLORREF colour;
    const char* font;
};

// The registration counts only when the text starts with 't'; otherwise N700MS stands in, though
// colour keys still apply. A colour part outside 0 to 255 is ignored and stays 255, so r300 g-1 b0
// changes blue alone. After a slash the text is no longer cut at spaces, so r0 is shown and not
// read as a colour. The font key takes everything up to the end, spaces included; a name of 31
// characters fits, one of 32 leaves Arial in place.
const PlacardCase placard_cases[] = {
    {"text_colour_and_font", "tN123 r0 g0 b255 fCourier New", "N123", 0xff0000, "Courier New"},
    {"underscore_shows_as_space", "tD_EFGH", "D EFGH", 0xffffff, "Arial"},
    {"keys_without_a_text", "N123 r0", "N700MS", 0xffff00, "Arial"},
    {"parts_out_of_range", "tN123 r300 g-1 b0", "N123", 0x00ffff, "Arial"},
    {"font_takes_the_rest", "tN123 fArial Black r0", "N123", 0xffffff, "Arial Black r0"},
    {"t_not_first", "xtN123", "N700MS", 0xffffff, "Arial"},
    {"slash_stops_the_cuts", "tN1/3 r0", "N1/3 r0", 0xffffff, "Arial"},
    {"empty_text", "", "N700MS", 0xffffff, "Arial"},
    {"no_text", nullptr, "N700MS", 0xffffff, "Arial"},
    {"long_registration_shows_its_first_seven", "tABCDEFGHIJKLMNOP r0", "ABCDEFG", 0xffff00, "Arial"},
    {"font_name_of_31_characters", "tN1 fAAAAAAAAAABBBBBBBBBBCCCCCCCCCCD", "N1", 0xffffff,
     "AAAAAAAAAABBBBBBBBBBCCCCCCCCCCD"},
    {"font_name_too_long_keeps_the_face", "tN1 g0 fAAAAAAAAAABBBBBBBBBBCCCCCCCCCCDD", "N1", 0xff00ff, "Arial"},
};

void PrintTo(const PlacardCase& c, std::ostream* os) { *os << c.label; }

class Placard : public ::testing::TestWithParam<PlacardCase> {};

TEST_P(Placard, TextColourAndFontFromTheParameterText) {
    const PlacardCase& c = GetParam();
    auto placard = fresh_records(registration_records);
    // A null parameter text and an empty one are separate rows; the string stands in for null only
    // so that the comparison at the end has something to hold.
    const std::string host_text = c.parameters != nullptr ? c.parameters : "";
    std::string held = host_text;  // the host's memory, which the gauge must leave alone
    // Hands the parameter text to the gauge through its header and has to come before
    // registration_text, which takes its settings from it.
    host_pre_install(placard->header, c.parameters != nullptr ? held.data() : nullptr);
    GuardedText text(placard->placard);
    registration_text(&placard->placard);

    EXPECT_EQ(text.text(), c.shown);
    EXPECT_EQ(placard->placard.text_color, c.colour);
    EXPECT_STREQ(placard->placard.font_name, c.font);
    EXPECT_EQ(placard->placard.font_weight, 400) << "nothing written past the font name";
    EXPECT_TRUE(text.guard_intact());
    EXPECT_EQ(held, host_text) << "the parameter text is the host's";
}

INSTANTIATE_TEST_SUITE_P(Cases, Placard, ::testing::ValuesIn(placard_cases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(Placard, ParameterTextsOfAnyLengthStayInTheirFields) {
    // 31 and 32 lie on either side of the longest font name that fits; the large lengths would run
    // far past the fields if a copy were not bounded.
    for (std::size_t length : {8u, 31u, 32u, 33u, 255u, 4096u, 100000u}) {
        SCOPED_TRACE(length);
        auto placard = fresh_records(registration_records);
        std::string parameters = "t" + std::string(length, 'X') + " r1 f" + std::string(length, 'F');
        const std::string before = parameters;
        host_pre_install(placard->header, parameters.data());
        GuardedText text(placard->placard);
        registration_text(&placard->placard);
        // Even the shortest length, 8, is over the seven characters the placard shows, so the text
        // is the same for each.
        EXPECT_EQ(text.text(), "XXXXXXX");
        EXPECT_TRUE(text.guard_intact());
        EXPECT_EQ(placard->placard.font_weight, 400);
        // Asks only that the name ends inside its field, since whether it was taken or left alone
        // depends on the length.
        EXPECT_LT(std::strlen(placard->placard.font_name), sizeof placard->placard.font_name);
        EXPECT_EQ(parameters, before);
    }
}

}  // namespace
