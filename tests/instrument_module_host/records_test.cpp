// Every record of the instrument gauges as panelhost dump reads it from the built module,
// held row by row against the gauge tables, and the resources the module carries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/instrument_module_host/instrument_eval.h"
#include "tests/module_eval/records.h"

namespace {

using namespace module_eval;

const Json lamp_icon = {{"switch_type", 0}, {"scale", 1.0}, {"offset", 0}, {"frames", 2}};
const Json one_frame_icon = {{"switch_type", 0}, {"scale", 1.0}, {"offset", 0}, {"frames", 1}};

Json quartz_line(int width, int height, int chars, unsigned text, unsigned background, Json highlights) {
    return {{"size", {width, height}}, {"text_color", text},  {"background_color", background},
            {"highlight_color", 0},    {"font", "Quartz"},    {"weight", 400},
            {"charset", 1},            {"format_flags", 0x25}, {"chars", chars},
            {"highlights", highlights}};
}

const Json clock_volts = quartz_line(54, 13, 6, 0x0000ff, 0x00ff00, {{23, 0, 5}});
const Json clock_time = quartz_line(66, 18, 8, 0x0000ff, 0x00ff00, Json::array());
const Json timer_volts = quartz_line(75, 12, 8, 0x080808, 0xffffff, {{23, 0, 7}});
const Json timer_time = quartz_line(75, 12, 8, 0x080808, 0xffffff, {{24, 0, 1}, {25, 3, 4}, {26, 6, 7}});
const Json placard = {{"size", {150, 25}}, {"text_color", 0xffffff}, {"background_color", 0x5c5c5c},
                      {"highlight_color", 0}, {"font", "Arial"},     {"weight", 400},
                      {"charset", 1},         {"format_flags", 0x25}, {"chars", 7},
                      {"highlights", Json::array()}};

// An axis of a slider or sprite, and of a moving image, with its callback's name or "none".
Json scaled(int token, double scale, const char* callback = "none") {
    return {{"token", token}, {"scale", scale}, {"callback", std::string(callback) != "none"}};
}
Json ranged(int token, double min, double max) {
    return {{"token", token}, {"min", min}, {"max", max}, {"callback", false}};
}
Json sprite(Json x, Json y, Json rotation, double texture_x, double texture_y) {
    return {{"x", x}, {"y", y}, {"rotation", rotation}, {"texture_scale", {texture_x, texture_y}}};
}
Json slider(Json x, Json y) { return {{"x", x}, {"y", y}}; }

const Json bank_disc = sprite(scaled(0, 0.0), scaled(0, 1.0), scaled(80, -1.0), 1.0, 1.0);
const Json pitch_disc = sprite(scaled(0, 0.0), scaled(78, 1.5, "attitude_pitch_limit"), scaled(80, -1.0),
                               1.10000002384185791015625, 0.926771640777587890625);
const Json command_bars = sprite(scaled(792, 0.0), scaled(793, 1.0, "attitude_bars_pitch"),
                                 scaled(794, -1.0, "attitude_bars_bank"), 1.0, 1.0);
const Json turn_ball = slider(scaled(69, 0.234375), scaled(69, -0.00018310546875, "turn_ball_lift"));
const Json deviation_bar = sprite(scaled(849, -36.0), scaled(0, 1.0), scaled(854, -1.0, "hsi_deviation_bar_angle"),
                                  1.0, 1.0);
const Json glideslope = slider(scaled(852, 1.0), scaled(850, 34.0, "hsi_glideslope_value"));
const Json compass_card = {{"x", ranged(83, 360.0, 0.0)}, {"y", ranged(0, 360.0, 360.0)}};

// clang-format off
const ElementRow radio_alt[] = {
    {"1",         "static", 10, {0, 0},     blank,   "",    "none", 0x4003, "",                              0, 0x0},
    {"1.1",       "needle", 20, {151, 156}, {6, 11}, "614", "21:2", 0x4083, "radio_alt_height_needle_value", 0, 0x0},
    {"1.1.1",     "needle", 30, {151, 156}, {6, 11}, "615", "none", 0x4083, "none",                          0, 0x0},
    {"1.1.1.1",   "icon",   40, {100, 50},  blank,   "616", "21:3", 0x7,    "radio_alt_dh_lamp_value",       0, 0x0, &lamp_icon},
    {"1.1.1.1.1", "static", 50, {0, 0},     blank,   "",    "none", 0x3,    "",                              0, 0x0},
};
const ElementRow radio_alt_switch[] = {
    {"1",   "static", 190, {0, 0}, blank, "",  "none", 0x3, "",                            0, 0x0},
    {"1.1", "icon",   200, {0, 0}, blank, "0", "none", 0x3, "radio_alt_switch_icon_value", 0, 0x0, &one_frame_icon},
};
const ElementRow clock[] = {
    {"1",     "static", 1320,      {0, 0},   blank, "",        "none", 0x3, "",                0, 0x0},
    {"1.1",   "string", no_bitmap, {17, 23}, blank, "336, 0, 0", "20:3", 0x7, "clock_upper_text", 0, 0x0, &clock_volts},
    {"1.1.1", "string", no_bitmap, {11, 39}, blank, "3, 4, 5",   "20:3", 0x7, "clock_time_text",  0, 0x0, &clock_time},
};
const ElementRow timer[] = {
    {"1",     "static", 1330,      {0, 0},  blank, "",            "none", 0x4003, "",                0, 0x0},
    {"1.1",   "string", no_bitmap, {8, 42}, blank, "336, 604, 0", "20:3", 0x7,    "timer_lower_text", 0, 0x0, &timer_volts},
    {"1.1.1", "string", no_bitmap, {8, 29}, blank, "3, 4, 5",     "20:3", 0x7,    "timer_time_text",  0, 0x0, &timer_time},
};
const ElementRow registration[] = {
    {"1",   "static", 2200,      {0, 0}, blank, "",        "none", 0x3, "",                  0, 0x0},
    {"1.1", "string", no_bitmap, {0, 0}, blank, "0, 0, 0", "none", 0x3, "registration_text", 0, 0x0, &placard},
};

const ElementRow attitude[] = {
    {"1",         "static", 410, {0, 0},   blank,    "", "none",          0x3,    "", 0, 0x0},
    {"1.1",       "sprite", 420, {11, 12}, {93, 94}, "", "8:0, 2:0, 4:0", 0x4083, "", 0, 0x0, &bank_disc},
    {"1.1.1",     "sprite", 430, {30, 35}, {93, 94}, "", "8:0, 2:0, 4:0", 0x4083, "", 0, 0x0, &pitch_disc},
    {"1.1.1.1",   "sprite", 440, {11, 12}, {93, 94}, "", "8:0, 2:0, 4:0", 0x4083, "", 0, 0x0, &command_bars},
    {"1.1.1.1.1", "static", 450, {86, 24}, blank,    "", "none",          0x4003, "", 0, 0x0},
};
const ElementRow turn_coordinator[] = {
    {"1",           "static", 1170, {0, 0},    blank,   "",    "none",       0x4003, "",                      0, 0x0},
    {"1.1",         "slider", 1190, {71, 100}, blank,   "",    "none",       0x4083, "",                      0, 0x0, &turn_ball},
    {"1.1.1",       "static", 1200, {0, 0},    blank,   "",    "none",       0x3,    "",                      0, 0x0},
    {"1.1.1.1",     "icon",   1210, {107, 78}, blank,   "753", "none",       0x4003, "turn_flag_cover_value", 0, 0x0, &one_frame_icon},
    {"1.1.1.1.1",   "needle", 1180, {79, 76},  {8, 47}, "70",  "18:1, 20:2", 0x4083, "turn_rate_value",       0, 0x0},
    {"1.1.1.1.1.1", "static", 1220, {0, 0},    blank,   "",    "none",       0x3,    "",                      0, 0x0},
};
const ElementRow whiskey_compass[] = {
    {"1",   "static", 1230, {0, 0}, blank, "", "none", 0x3,    "", 0, 0x0},
    {"1.1", "moving", 1240, {0, 0}, blank, "", "12:0", 0x4083, "", 0, 0x0, &compass_card},
};
const ElementRow hsi[] = {
    {"1",                       "static", 210, {0, 0},     blank,    "",    "none",                   0x3,    "",                     0, 0x0},
    {"1.1",                     "needle", 220, {93, 90},   {67, 67}, "84",  "20:1, 11:1",             0x4083, "hsi_card_angle",       0, 0x0},
    {"1.1.1",                   "needle", 240, {93, 90},   {10, 66}, "855", "20:1, 11:1",             0x4083, "hsi_heading_relative", 0, 0x0},
    {"1.1.1.1",                 "needle", 250, {93, 90},   {50, 58}, "854", "20:1, 21:2, 11:1, 14:2", 0x4083, "hsi_heading_relative", 0, 0x0},
    {"1.1.1.1.1",               "needle", 230, {93, 90},   {12, 21}, "853", "20:1, 21:2, 11:1, 14:2", 0x4083, "hsi_to_from_angle",    0, 0x0},
    {"1.1.1.1.1.1",             "sprite", 260, {0, 0},     {93, 90}, "",    "20:1, 21:2, 11:1, 14:2", 0x4083, "",                     0, 0x0, &deviation_bar},
    {"1.1.1.1.1.1.1",           "icon",   290, {47, 29},   blank,    "851", "none",                   0x4003, "hsi_nav_flag_value",   0, 0x0, &one_frame_icon},
    {"1.1.1.1.1.1.1.1",         "icon",   320, {102, 29},  blank,    "282", "none",                   0x4003, "hsi_hdg_flag_value",   0, 0x0, &one_frame_icon},
    {"1.1.1.1.1.1.1.1.1",       "slider", 280, {17, 85},   blank,    "",    "21:3, 14:3",             0x4083, "",                     0, 0x0, &glideslope},
    {"1.1.1.1.1.1.1.1.1.1",     "slider", 270, {163, 85},  blank,    "",    "21:3, 14:3",             0x4083, "",                     0, 0x0, &glideslope},
    {"1.1.1.1.1.1.1.1.1.1.1",   "needle", 310, {21, 145},  {15, 15}, "45",  "none",                   0x83,   "none",                 0, 0x0},
    {"1.1.1.1.1.1.1.1.1.1.1.1", "needle", 300, {165, 145}, {15, 15}, "855", "none",                   0x83,   "none",                 0, 0x2},
};

const MouseRow radio_alt_mouse[] = {
    {parent,        {0, 0, 0, 0},      -1, 0xAA14, 0x0,        0,     "none"},
    {child,         {15, 236, 24, 48},  2, 0x0,    0x20200000, 66322, "none"},
    {child,         {39, 236, 24, 48},  1, 0x0,    0x20200000, 66321, "none"},
    {end_of_parent, {0, 0, 0, 0},      -1, 0x0,    0x0,        0,     "none"},
    {end_of_list,   {0, 0, 0, 0},      -1, 0x0,    0x0,        0,     "none"},
};
const MouseRow radio_alt_switch_mouse[] = {
    {parent,        {0, 0, 0, 0},   -1, 0x0, 0x0,        0, "none"},
    {child,         {0, 0, 30, 36},  5, 0x0, 0x20000000, 0, "radio_alt_switch_toggle_mouse"},
    {end_of_parent, {0, 0, 0, 0},   -1, 0x0, 0x0,        0, "none"},
    {end_of_list,   {0, 0, 0, 0},   -1, 0x0, 0x0,        0, "none"},
};
const MouseRow clock_mouse[] = {
    {parent,        {0, 0, 0, 0},     -1, 0xAB16, 0x0,        0,     "none"},
    {child,         {19, 39, 8, 18},   1, 0x0,    0x20200000, 65658, "none"},
    {child,         {11, 39, 8, 18},   2, 0x0,    0x20200000, 65657, "none"},
    {child,         {44, 39, 8, 18},   1, 0x0,    0x20200000, 65660, "none"},
    {child,         {36, 39, 8, 18},   2, 0x0,    0x20200000, 65659, "none"},
    {child,         {61, 39, 16, 18},  5, 0x0,    0x20000000, 65661, "none"},
    {parent,        {17, 23, 54, 13}, -1, 0xAB60, 0x0,        0,     "none"},
    {child,         {27, 0, 27, 13},   1, 0x0,    0x20000000, 65789, "none"},
    {child,         {0, 0, 27, 13},    2, 0x0,    0x20000000, 65790, "none"},
    {end_of_parent, {0, 0, 0, 0},     -1, 0x0,    0x0,        0,     "none"},
    {end_of_parent, {0, 0, 0, 0},     -1, 0x0,    0x0,        0,     "none"},
    {end_of_list,   {0, 0, 0, 0},     -1, 0x0,    0x0,        0,     "none"},
};
const MouseRow timer_mouse[] = {
    {parent,        {0, 0, 0, 0},     -1, 0xAB16, 0x0,        0,     "none"},
    {child,         {16, 29, 8, 12},   1, 0x0,    0x20200000, 0,     "timer_hours_right_mouse"},
    {child,         {8, 29, 8, 12},    2, 0x0,    0x20200000, 0,     "timer_hours_left_mouse"},
    {child,         {41, 29, 8, 12},   1, 0x0,    0x20200000, 0,     "timer_minutes_right_mouse"},
    {child,         {33, 29, 8, 12},   2, 0x0,    0x20200000, 0,     "timer_minutes_left_mouse"},
    {child,         {58, 29, 16, 12},  5, 0x0,    0x20000000, 0,     "timer_seconds_mouse"},
    {parent,        {8, 42, 75, 12},  -1, 0xAB60, 0x0,        0,     "none"},
    {child,         {37, 0, 37, 12},   1, 0x0,    0x20000000, 65789, "none"},
    {child,         {0, 0, 37, 12},    2, 0x0,    0x20000000, 65790, "none"},
    {end_of_parent, {0, 0, 0, 0},     -1, 0x0,    0x0,        0,     "none"},
    {child,         {26, 71, 9, 9},    5, 0x0,    0x20000000, 0,     "timer_reset_mouse"},
    {child,         {45, 80, 9, 9},    5, 0x0,    0x20000000, 0,     "timer_mode_mouse"},
    {child,         {64, 71, 9, 9},    5, 0x0,    0x20000000, 0,     "timer_start_stop_mouse"},
    {end_of_parent, {0, 0, 0, 0},     -1, 0x0,    0x0,        0,     "none"},
    {end_of_list,   {0, 0, 0, 0},     -1, 0x0,    0x0,        0,     "none"},
};
const MouseRow attitude_mouse[] = {
    {parent,        {0, 0, 0, 0}, -1, 0xAB0D, 0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0}, -1, 0x0,    0x0, 0, "none"},
    {end_of_list,   {0, 0, 0, 0}, -1, 0x0,    0x0, 0, "none"},
};
const MouseRow turn_coordinator_mouse[] = {
    {parent,        {0, 0, 0, 0},     -1, 0x0,    0x0, 0, "none"},
    {parent,        {0, 0, 158, 109}, -1, 0xAB71, 0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0},     -1, 0x0,    0x0, 0, "none"},
    {parent,        {0, 49, 158, 49}, -1, 0xAB61, 0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0},     -1, 0x0,    0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0},     -1, 0x0,    0x0, 0, "none"},
    {end_of_list,   {0, 0, 0, 0},     -1, 0x0,    0x0, 0, "none"},
};
const MouseRow whiskey_compass_mouse[] = {
    {parent,        {0, 0, 0, 0}, -1, 0xAB77, 0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0}, -1, 0x0,    0x0, 0, "none"},
    {end_of_list,   {0, 0, 0, 0}, -1, 0x0,    0x0, 0, "none"},
};
const MouseRow hsi_mouse[] = {
    {parent,        {0, 0, 0, 0},       -1, 0xAB36, 0x0,        0,     "none"},
    {parent,        {150, 130, 30, 30}, -1, 0xAB33, 0x0,        0,     "none"},
    {child,         {0, 0, 15, 30},      2, 0x0,    0x20200000, 65880, "none"},
    {child,         {15, 0, 15, 30},     1, 0x0,    0x20200000, 65879, "none"},
    {end_of_parent, {0, 0, 0, 0},       -1, 0x0,    0x0,        0,     "none"},
    {parent,        {6, 130, 30, 30},   -1, 0xAB38, 0x0,        0,     "none"},
    {child,         {0, 0, 15, 30},      2, 0x0,    0x20200000, 65662, "none"},
    {child,         {15, 0, 15, 30},     1, 0x0,    0x20200000, 65663, "none"},
    {end_of_parent, {0, 0, 0, 0},       -1, 0x0,    0x0,        0,     "none"},
    {end_of_parent, {0, 0, 0, 0},       -1, 0x0,    0x0,        0,     "none"},
    {end_of_list,   {0, 0, 0, 0},       -1, 0x0,    0x0,        0,     "none"},
};
const MouseRow registration_mouse[] = {
    {parent,        {0, 0, 0, 0}, -1, 0x0, 0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0}, -1, 0x0, 0x0, 0, "none"},
    {end_of_list,   {0, 0, 0, 0}, -1, 0x0, 0x0, 0, "none"},
};

// The gauges built so far, in their stored order.
const GaugeCase instrument_gauges[] = {
    {0, "Radio_Alt",        700,  90, "radio_alt_gauge_callback",    radio_alt,        {}, radio_alt_mouse},
    {1, "Radio_Alt_Switch", 700,  30, "none",                        radio_alt_switch, {}, radio_alt_switch_mouse},
    {2, "Attitude Indicator", 700, 100, "none",                      attitude,         {}, attitude_mouse},
    {3, "Turn Coordinator", 700, 100, "none",                        turn_coordinator, {}, turn_coordinator_mouse},
    {4, "Whiskey Compass",  700, 100, "none",                        whiskey_compass,  {}, whiskey_compass_mouse},
    {5, "Clock",            700, 100, "none",                        clock,            {}, clock_mouse},
    {6, "Timer",            700, 100, "timer_gauge_callback",        timer,            {}, timer_mouse},
    {7, "Registration",     700, 150, "registration_gauge_callback", registration,     {}, registration_mouse},
    {8, "HSI",              700,  90, "none",                        hsi,              {}, hsi_mouse},
};

// Point -> height in metres: each is the dial's feet divided by 3.28084.
const Json radio_height_table = {
    {151,  38, 0.0},
    {182,  42, 15.239999512320015},
    {210,  55, 30.47999902464003},
    {250,  99, 60.95999804928006},
    {265, 158, 91.4399970739201},
    {243, 214, 121.91999609856012},
    {194, 253, 152.39999512320017},
    {155, 261, 304.79999024640034},
    {117, 254, 457.1999853696005},
    { 82, 236, 609.5999804928007},
    { 56, 208, 761.9999756160008},
    { 48, 185, 30479.694224649786},
};

struct BitmapRow {
    int id;
    int width;
    int height;
    int bits = 8;
};
const BitmapRow bitmaps[] = {
    {10, 302, 302}, {20, 112, 25}, {30, 132, 21}, {40, 34, 34}, {41, 34, 34}, {50, 302, 302},
    {190, 30, 36},  {200, 30, 36},
    {210, 186, 177}, {220, 134, 134}, {230, 24, 13}, {240, 19, 15}, {250, 98, 110}, {260, 99, 113},
    {261, 186, 177}, {270, 6, 11}, {280, 6, 11}, {290, 37, 19}, {300, 30, 30}, {310, 30, 30},
    {320, 37, 19, 24},
    {410, 186, 177}, {420, 186, 177}, {421, 165, 123}, {430, 134, 134}, {431, 129, 97}, {440, 186, 177},
    {441, 165, 123}, {450, 16, 32},
    {1170, 158, 158}, {1180, 25, 94}, {1190, 16, 20}, {1200, 158, 158}, {1210, 15, 17}, {1220, 158, 158},
    {1230, 77, 44}, {1240, 492, 40}, {1241, 77, 44},
    {1320, 88, 88}, {1330, 98, 98}, {2200, 150, 25},
};

struct WaveRow {
    int id;
    int data_bytes;
};
const WaveRow waves[] = {
    {60, 11322}, {70, 9950}, {80, 10226}, {90, 10020}, {100, 9570}, {110, 9586}, {120, 9893},
    {130, 5442}, {140, 4468}, {150, 4531}, {160, 3273}, {170, 5099}, {180, 6095},
};
// clang-format on

class InstrumentRecords : public ::testing::Test {
protected:
    static void SetUpTestSuite() { module_ = new Json(dump(INSTRUMENT_MODULE)); }
    static void TearDownTestSuite() {
        delete module_;
        module_ = nullptr;
    }
    static const Json& module() { return *module_; }

private:
    static inline Json* module_ = nullptr;
};

TEST_F(InstrumentRecords, GaugesHoldTheirTablesRows) { expect_records(module(), instrument_gauges); }

TEST_F(InstrumentRecords, BothRadioAltimeterNeedlesReadTheHeightTable) {
    const Json& elements = module().at("gauges").at(0).at("elements");
    EXPECT_EQ(elements.at(1).at("table"), radio_height_table);
    EXPECT_EQ(elements.at(2).at("table"), radio_height_table);
}

// The doubled ends stop the aircraft symbol on the L and R marks.
TEST_F(InstrumentRecords, TurnCoordinatorReadsTheRateTable) {
    const Json& aircraft = module().at("gauges").at(3).at("elements").at(4);
    EXPECT_EQ(aircraft.at("table"), (Json{{46, 43, -5.0}, {46, 43, -4.5}, {112, 43, 4.5}, {112, 43, 5.0}}));
}

TEST_F(InstrumentRecords, RadioAltimeterStartsWithAnEmptyParameterText) {
    EXPECT_EQ(module().at("gauges").at(0).at("parameters"), "");
}

TEST_F(InstrumentRecords, BitmapsHaveTheirSizesAndDepths) {
    Json expected = Json::array();
    for (const BitmapRow& b : bitmaps) {
        expected.push_back({{"id", b.id}, {"width", b.width}, {"height", b.height}, {"bits", b.bits}});
    }
    EXPECT_EQ(module().at("bitmaps"), expected);
}

TEST_F(InstrumentRecords, ThirteenCalloutsAsTheRadioAltimeterLoadsThem) {
    const Json& stored = module().at("waves");
    ASSERT_EQ(stored.size(), std::size(waves));
    for (std::size_t i = 0; i < std::size(waves); ++i) {
        SCOPED_TRACE(waves[i].id);
        const Json& w = stored.at(i);
        EXPECT_EQ(w.at("id"), waves[i].id);
        EXPECT_EQ(w.at("data_bytes"), waves[i].data_bytes);
        EXPECT_EQ(w.at("channels"), 1);
        EXPECT_EQ(w.at("rate"), 11025);
        EXPECT_EQ(w.at("bits"), 8);
        EXPECT_EQ(w.at("riff_length"), w.at("resource_bytes").get<int>() + 84)
            << "the length field claims 92 bytes more than the resource holds";
    }
}

}  // namespace
