// Every record of the instrument gauges as panelhost dump reads it from the built module,
// held row by row against the gauge tables, and the resources the module carries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/instrument_module_host/instrument_eval.h"
#include "tests/module_eval/records.h"

namespace {

using namespace module_eval;

// The JSON library turns a brace list into an object only if each item is a pair that starts with
// a string; any other list becomes an array. These constants rely on that rule. The two frames go
// with two neighbouring bitmaps, ids 40 and 41 in the bitmap list.
const Json lamp_icon = {{"switch_type", 0}, {"scale", 1.0}, {"offset", 0}, {"frames", 2}};
// Whole numbers here may stand against dumped doubles, because the library compares numbers by
// value: 0 equals 0.0.
const Json one_frame_icon = {{"switch_type", 0}, {"scale", 1.0}, {"offset", 0}, {"frames", 1}};

// The font, weight, charset, format flags and highlight colour are the same for the four Quartz
// lines, so a change to one of them here moves the clock and the timer together. What differs
// between the lines comes in as arguments.
Json quartz_line(int width, int height, int chars, unsigned text, unsigned background, Json highlights) {
    return {{"size", {width, height}}, {"text_color", text},  {"background_color", background},
            {"highlight_color", 0},    {"font", "Quartz"},    {"weight", 400},
            {"charset", 1},            {"format_flags", 0x25}, {"chars", chars},
            {"highlights", highlights}};
}

// The last two numbers of a highlight run from 0 to 5 over a line of 6 characters, so both ends
// count.
const Json clock_volts = quartz_line(54, 13, 6, 0x0000ff, 0x00ff00, {{23, 0, 5}});
// A line without highlights needs Json::array() spelled out: empty braces would make a null, and a
// null does not equal an empty array.
const Json clock_time = quartz_line(66, 18, 8, 0x0000ff, 0x00ff00, Json::array());
const Json timer_volts = quartz_line(75, 12, 8, 0x080808, 0xffffff, {{23, 0, 7}});
// The three highlights cover characters 0 to 1, 3 to 4 and 6 to 7 of 8, so positions 2 and 5
// belong to none of them.
const Json timer_time = quartz_line(75, 12, 8, 0x080808, 0xffffff, {{24, 0, 1}, {25, 3, 4}, {26, 6, 7}});
// An hour-meter drum: no x axis, token 607 on y from 0 to one turn, through the drum callback.
Json drum_axes(double turn) {
    // The unused x axis is written out with zeros rather than left out, so the expected object has
    // the same two keys as that of a drum moving on both axes.
    return {{"x", {{"token", 0}, {"min", 0.0}, {"max", 0.0}, {"callback", false}}},
            {"y", {{"token", 607}, {"min", 0.0}, {"max", turn}, {"callback", true}}}};
}
// Each drum from here on takes ten times the range of the one before, from 360 up to 360 * 100000
// = 36000000 for the last. While token 607 runs through one turn of a drum, the drum before it
// makes ten.
const Json running_drum = drum_axes(360);
const Json tenths_drum = drum_axes(3600);
const Json units_drum = drum_axes(36000);
const Json tens_drum = drum_axes(360000);
const Json hundreds_drum = drum_axes(3600000);
const Json thousands_drum = drum_axes(36000000);

// Built by hand because quartz_line fixes the font to Quartz. The size is that of bitmap 2200, 150
// by 25, so the text box covers the whole plate.
const Json placard = {{"size", {150, 25}}, {"text_color", 0xffffff}, {"background_color", 0x5c5c5c},
                      {"highlight_color", 0}, {"font", "Arial"},     {"weight", 400},
                      {"charset", 1},         {"format_flags", 0x25}, {"chars", 7},
                      {"highlights", Json::array()}};

// A slider's two axes: token and scale; no slider here has a callback.
Json slider_axes(int x_token, double x_scale, int y_token, double y_scale) {
    // The callback flag is fixed to false for both axes; a slider axis that has a callback is
    // built with scaled() instead.
    return {{"x", {{"token", x_token}, {"scale", x_scale}, {"callback", false}}},
            {"y", {{"token", y_token}, {"scale", y_scale}, {"callback", false}}}};
}
// A frame count goes with a run of consecutive bitmap ids that starts at the id in the icon's row.
// Six frames from 1441 need bitmaps 1441 to 1446, so a change of count also touches the bitmap
// list.
Json icon_frames(int frames) { return {{"switch_type", 0}, {"scale", 1.0}, {"offset", 0}, {"frames", frames}}; }

// The y scale is exactly -50/16384, so a token value of 16384 comes out as -50. The fraction has a
// finite binary form, which lets the decimal text give the very same double. The propeller and
// mixture axes differ from this one only in their token.
const Json throttle_axes = slider_axes(0, 1.0, 128, -0.0030517578125);
const Json propeller_axes = slider_axes(0, 1.0, 129, -0.0030517578125);
const Json mixture_axes = slider_axes(0, 1.0, 130, -0.0030517578125);
// The same 50/16384 as the thrust levers but with a plus sign, so the handle moves the other way
// for a growing token. The x scale is 0.0 here and 1.0 for the levers, although both have token 0:
// the rows hold what the record stores, not only what shows on screen.
const Json flap_handle_axes = slider_axes(0, 0.0, 328, 0.0030517578125);
const Json flap_pointer_axes = slider_axes(0, 0.0, 329, 0.0030517578125);
// The scales are 4.6 and 1.5 times 180/pi, written out to full double precision. Shortening the
// digits would give a different double.
const Json rudder_mark_axes = slider_axes(787, 263.5605857601787, 0, 85.94366926962348);
// Again multiples of 180/pi: 0.75 on x, which has token 0, and 1.525 on y, which follows token
// 783.
const Json elevator_mark_axes = slider_axes(0, 42.97183463481174, 783, 87.37606375745054);
// The lever's row puts it at y 151. At a token value of 1 the y scale gives -134, and 151 - 134 =
// 17, the top of the box in cowl_flaps_mouse.
const Json cowl_lever_axes = slider_axes(0, -60.0, 362, -134.0);
// Holds the same values as one_frame_icon, as two_frames does for lamp_icon, but they are separate
// objects: a change to one does not reach the rows that point to the other.
const Json one_frame = icon_frames(1);
const Json two_frames = icon_frames(2);
const Json three_frames = icon_frames(3);
const Json six_frames = icon_frames(6);
// The axes of a moving image and of a sprite, as their rows give them.
Json range_axis(int token, double min, double max, bool callback) {
    // Takes the callback flag as an argument, unlike ranged() below, because the altimeter's
    // setting drum has a callback on its y axis.
    return {{"token", token}, {"min", min}, {"max", max}, {"callback", callback}};
}
Json scaled_axis(int token, double scale) { return {{"token", token}, {"scale", scale}, {"callback", false}}; }

// Only the rotation has a token; x and y have token 0 and scale 0.0, so the ring turns in place.
const Json true_airspeed_ring = {{"x", scaled_axis(0, 0.0)}, {"y", scaled_axis(0, 0.0)},
                                 {"rotation", scaled_axis(62, 2.0)}, {"texture_scale", {1.0, 1.0}}};
// Reads token 62 like the ring above, so strip and ring follow the same value, the strip by
// sliding along x over the range 0 to 90.
const Json altitude_strip = {{"x", range_axis(62, 0.0, 90.0, false)}, {"y", range_axis(0, 0.0, 0.0, false)}};
// Only y moves, over 28.1 to 31.5 of token 76 and through a callback. The strip it moves, bitmap
// 1260, is 22 wide and 431 high, so its travel is vertical.
const Json setting_drum = {{"x", range_axis(0, 0.0, 0.0, false)}, {"y", range_axis(76, 28.1, 31.5, true)}};
// An axis of a slider or sprite, and of a moving image, with its callback's name or "none".
Json scaled(int token, double scale, const char* callback = "none") {
    // The comparison goes through std::string because comparing two char pointers would compare
    // addresses, not letters. Only the yes or no enters the object: "turn_ball_lift" becomes true,
    // and the name itself serves the reader.
    return {{"token", token}, {"scale", scale}, {"callback", std::string(callback) != "none"}};
}
// The order of min and max is kept as given, so a reversed range such as 360 down to 0 stays
// reversed.
Json ranged(int token, double min, double max) {
    return {{"token", token}, {"min", min}, {"max", max}, {"callback", false}};
}
// The three axes are passed as finished objects, so each can have its own token, scale and
// callback. The texture scale is stored as a pair, x first.
Json sprite(Json x, Json y, Json rotation, double texture_x, double texture_y) {
    return {{"x", x}, {"y", y}, {"rotation", rotation}, {"texture_scale", {texture_x, texture_y}}};
}
Json slider(Json x, Json y) { return {{"x", x}, {"y", y}}; }

// Shares its rotation, token 80 at scale -1.0, with pitch_disc, so both discs turn together in the
// attitude indicator. Changing the sign of only one would make them turn against each other.
const Json bank_disc = sprite(scaled(0, 0.0), scaled(0, 1.0), scaled(80, -1.0), 1.0, 1.0);
// The texture scales are single-precision values written out in full. 1.1 stored as a float is
// 1.10000002384185791015625, and the double 1.1 would not equal it.
const Json pitch_disc = sprite(scaled(0, 0.0), scaled(78, 1.5, "attitude_pitch_limit"), scaled(80, -1.0),
                               1.10000002384185791015625, 0.926771640777587890625);
// The x axis names token 792 but its scale is 0.0, so the token's value is multiplied away and the
// bars move only along y and in rotation, both through callbacks.
const Json command_bars = sprite(scaled(792, 0.0), scaled(793, 1.0, "attitude_bars_pitch"),
                                 scaled(794, -1.0, "attitude_bars_bank"), 1.0, 1.0);
// Both axes read token 69: x directly at 30/128 = 0.234375, y through a callback at -3/16384. One
// token thus gives the ball its sideways travel and its lift. Both fractions are exact in binary.
const Json turn_ball = slider(scaled(69, 0.234375), scaled(69, -0.00018310546875, "turn_ball_lift"));
const Json deviation_bar = sprite(scaled(849, -36.0), scaled(0, 1.0), scaled(854, -1.0, "hsi_deviation_bar_angle"),
                                  1.0, 1.0);
// Two HSI rows point to this one object, the sliders at x 17 and x 163, so an edit here changes
// both sides of the dial.
const Json glideslope = slider(scaled(852, 1.0), scaled(850, 34.0, "hsi_glideslope_value"));
// The x range runs backwards, 360 down to 0, which reverses the card's travel as token 83 grows.
// The y range starts and ends at 360, so it has no span to move over.
const Json compass_card = {{"x", ranged(83, 360.0, 0.0)}, {"y", ranged(0, 360.0, 360.0)}};

// clang-format off
const ElementRow radio_alt[] = {
    {"1",         "static", 10, {0, 0},     blank,   "",    "none", 0x4003, "",                              0, 0x0},
    {"1.1",       "needle", 20, {151, 156}, {6, 11}, "614", "21:2", 0x4083, "radio_alt_height_needle_value", 0, 0x0},
    {"1.1.1",     "needle", 30, {151, 156}, {6, 11}, "615", "none", 0x4083, "none",                          0, 0x0},
    {"1.1.1.1",   "icon",   40, {100, 50},  blank,   "616", "21:3", 0x7,    "radio_alt_dh_lamp_value",       0, 0x0, &lamp_icon},
    {"1.1.1.1.1", "static", 50, {0, 0},     blank,   "",    "none", 0x3,    "",                              0, 0x0},
};
// Both pictures are 30 by 36 and lie at (0, 0), so the icon covers the static picture while it is
// visible. The icon has a single frame, and its callback works by showing or hiding it: after one
// press it is hidden and the picture below shows.
const ElementRow radio_alt_switch[] = {
    {"1",   "static", 190, {0, 0}, blank, "",  "none", 0x3, "",                            0, 0x0},
    {"1.1", "icon",   200, {0, 0}, blank, "0", "none", 0x3, "radio_alt_switch_icon_value", 0, 0x0, &one_frame_icon},
};
// A path gives a row's place in the tree: 1.1.1 is the child of 1.1, which is the child of 1. The
// needle therefore sits between two static pictures of the same size, 340 and 360, both 306 by
// 309. A row inserted in the middle shifts every path below it.
const ElementRow vertical_speed[] = {
    {"1",     "static", 340, {0, 0},     blank,    "",   "none",    0x8003, "",     0, 0x0},
    {"1.1",   "needle", 350, {154, 152}, {35, 10}, "65", "19:1,3:1", 0x4083, "none", 0, 0x0},
    {"1.1.1", "static", 360, {0, 0},     blank,    "",   "none",    0x3,    "",     0, 0x0},
};
// Rows follow the nesting and not the bitmap ids, so 1030 comes after 1060. The needle is the
// fourth row, which is why needle_tables names it as element 3, counting from 0.
const ElementRow airspeed[] = {
    {"1",         "static", 1020, {0, 0},   blank,    "",   "none",    0x4003, "",     0, 0x0},
    {"1.1",       "sprite", 1050, {0, 0},   {79, 79}, "",   "none",    0x4083, "",     0, 0x0, &true_airspeed_ring},
    {"1.1.1",     "moving", 1060, {68, 30}, blank,    "",   "none",    0x4083, "",     0, 0x0, &altitude_strip},
    {"1.1.1.1",   "needle", 1030, {79, 79}, {7, 7},   "61", "6:1,3:2", 0x4083, "none", 0, 0x0},
    {"1.1.1.1.1", "static", 1040, {0, 0},   blank,    "",   "none",    0x3,    "",     0, 0x0},
};
// The three hands read the same token 74 and turn about the same centre (79, 78); only their point
// tables tell them apart. The setting drum at index 1 and the static picture at index 5 have no
// table, so needle_tables uses indices 2, 3, 4 and 6.
const ElementRow altimeter[] = {
    {"1",             "static", 1250, {0, 0},    blank,    "",   "none",    0x4003, "",     0, 0x0},
    {"1.1",           "moving", 1260, {112, 68}, blank,    "",   "none",    0x4003, "",     0, 0x0, &setting_drum},
    {"1.1.1",         "needle", 1290, {79, 78},  {5, 7},   "74", "3:1,7:1", 0x4083, "none", 0, 0x0},
    {"1.1.1.1",       "needle", 1280, {79, 78},  {5, 8},   "74", "3:1,7:1", 0x4083, "none", 0, 0x0},
    {"1.1.1.1.1",     "needle", 1270, {79, 78},  {29, 5},  "74", "3:1,7:1", 0x4083, "none", 0, 0x0},
    {"1.1.1.1.1.1",   "static", 1300, {0, 0},    blank,    "",   "none",    0x3,    "",     0, 0x0},
    {"1.1.1.1.1.1.1", "needle", 1310, {21, 136}, {13, 13}, "75", "none",    0x83,   "none", 0, 0x0},
};
// The drums stand 9 pixels apart, from x 89 leftwards to 44, and each step left goes with a range
// ten times larger. The four on the left share strip 490 and differ only in position and axes,
// while 1010 and 1000 have strips of their own.
const ElementRow tachometer[] = {
    {"1",                 "static", 460,  {0, 0},   blank,  "",    "none", 0x4003, "",     0, 0x0},
    {"1.1",               "needle", 470,  {72, 72}, {7, 7}, "390", "2:0",  0x4083, "none", 0, 0x0},
    {"1.1.1",             "moving", 1010, {89, 95}, blank,  "",    "none", 0x4083, "",     0, 0x0, &running_drum},
    {"1.1.1.1",           "moving", 1000, {80, 95}, blank,  "",    "none", 0x4083, "",     0, 0x0, &tenths_drum},
    {"1.1.1.1.1",         "moving", 490,  {71, 95}, blank,  "",    "none", 0x4083, "",     0, 0x0, &units_drum},
    {"1.1.1.1.1.1",       "moving", 490,  {62, 95}, blank,  "",    "none", 0x4083, "",     0, 0x0, &tens_drum},
    {"1.1.1.1.1.1.1",     "moving", 490,  {53, 95}, blank,  "",    "none", 0x4083, "",     0, 0x0, &hundreds_drum},
    {"1.1.1.1.1.1.1.1",   "moving", 490,  {44, 95}, blank,  "",    "none", 0x4083, "",     0, 0x0, &thousands_drum},
    {"1.1.1.1.1.1.1.1.1", "static", 480,  {0, 0},   blank,  "",    "none", 0x3,    "",     0, 0x0},
};
// String rows have no picture, hence no_bitmap, and take their size from the object at the end of
// the row. The upper line lies at (17, 23) and is 54 by 13, the same rectangle as the inner parent
// in clock_mouse, so the two must move together.
const ElementRow clock[] = {
    {"1",     "static", 1320,      {0, 0},   blank, "",        "none", 0x3, "",                0, 0x0},
    {"1.1",   "string", no_bitmap, {17, 23}, blank, "336, 0, 0", "20:3", 0x7, "clock_upper_text", 0, 0x0, &clock_volts},
    {"1.1.1", "string", no_bitmap, {11, 39}, blank, "3, 4, 5",   "20:3", 0x7, "clock_time_text",  0, 0x0, &clock_time},
};
// The lower text comes first in the tree although it is drawn at y 42, below the time at y 29.
// Each line is 12 high, so the time ends at row 40 and the two do not overlap.
const ElementRow timer[] = {
    {"1",     "static", 1330,      {0, 0},  blank, "",            "none", 0x4003, "",                0, 0x0},
    {"1.1",   "string", no_bitmap, {8, 42}, blank, "336, 604, 0", "20:3", 0x7,    "timer_lower_text", 0, 0x0, &timer_volts},
    {"1.1.1", "string", no_bitmap, {8, 29}, blank, "3, 4, 5",     "20:3", 0x7,    "timer_time_text",  0, 0x0, &timer_time},
};
// The pointer is a child of the handle in the tree, yet each reads its own token, 328 and 329, so
// the two can stand at different places.
const ElementRow flaps[] = {
    {"1",     "static", 1070, {0, 0},   blank, "", "none", 0x3, "", 0, 0x0},
    {"1.1",   "slider", 1080, {17, 14}, blank, "", "none", 0x3, "", 0, 0x0, &flap_handle_axes},
    {"1.1.1", "slider", 1090, {43, 12}, blank, "", "none", 0x3, "", 0, 0x0, &flap_pointer_axes},
};
// The three levers are siblings, 1.1 to 1.3, all directly below the base picture. Their bitmap ids
// fall from 1130 to 1110 while x rises from 8 to 140, so the ids do not give the order from left
// to right.
const ElementRow thrust_controls[] = {
    {"1",   "static", 1100, {0, 0},    blank, "", "none", 0x3, "", 0, 0x0},
    {"1.1", "slider", 1130, {8, 63},   blank, "", "none", 0x3, "", 0, 0x0, &throttle_axes},
    {"1.2", "slider", 1120, {75, 63},  blank, "", "none", 0x3, "", 0, 0x0, &propeller_axes},
    {"1.3", "slider", 1110, {140, 63}, blank, "", "none", 0x3, "", 0, 0x0, &mixture_axes},
};
// The two lamps have token 0 and get their state from their callbacks alone, while the handle
// passes token 331 to its callback to pick one of two frames. The positions match the inner boxes
// in landing_gear_mouse: a lamp at (5, 37) has its press area there too.
const ElementRow landing_gear[] = {
    {"1",   "static", 1370, {0, 0},   blank, "",    "none", 0x3, "",                       0, 0x0},
    {"1.1", "icon",   1400, {5, 37},  blank, "0",   "20:3", 0x7, "gear_unsafe_lamp_value", 0, 0x0, &one_frame},
    {"1.2", "icon",   1390, {5, 73},  blank, "0",   "20:3", 0x7, "gear_locked_lamp_value", 0, 0x0, &one_frame},
    {"1.3", "icon",   1380, {34, 25}, blank, "331", "none", 0x3, "gear_handle_frame",      0, 0x0, &two_frames},
};
// The wheel and the mark both read token 787, one through a frame callback and one through a
// scale, so they follow the same value. Picture 1420 has the size of the base, 250 by 85, and is
// nested inside the mark.
const ElementRow rudder_trim[] = {
    {"1",         "static", 1410, {0, 0},    blank, "",    "none", 0x3, "",                        0, 0x0},
    {"1.1",       "icon",   1441, {30, 36},  blank, "787", "none", 0x3, "rudder_trim_wheel_frame", 0, 0x0, &six_frames},
    {"1.1.1",     "slider", 1430, {120, 25}, blank, "",    "none", 0x3, "",                        0, 0x0, &rudder_mark_axes},
    {"1.1.1.1",   "static", 1420, {0, 0},    blank, "",    "none", 0x3, "",                        0, 0x0},
};
// Built like the rudder trim but upright: the wheel pictures are 35 by 230, and both wheel and
// mark follow token 783. The mark moves along y here.
const ElementRow vertical_trim[] = {
    {"1",         "static", 1450, {0, 0},    blank, "",    "none", 0x3, "",                          0, 0x0},
    {"1.1",       "icon",   1481, {14, 14},  blank, "783", "none", 0x3, "vertical_trim_wheel_frame", 0, 0x0, &six_frames},
    {"1.1.1",     "slider", 1470, {64, 106}, blank, "",    "none", 0x3, "",                          0, 0x0, &elevator_mark_axes},
    {"1.1.1.1",   "static", 1460, {0, 0},    blank, "",    "none", 0x3, "",                          0, 0x0},
};
// The lever picture is 60 by 46 and starts at y 151, so at rest it covers rows 151 to 196 of a
// base that is 220 high.
const ElementRow cowl_flaps[] = {
    {"1",   "static", 1490, {0, 0},   blank, "", "none", 0x3, "", 0, 0x0},
    {"1.1", "slider", 2000, {0, 151}, blank, "", "none", 0x3, "", 0, 0x0, &cowl_lever_axes},
};
// Each of the three frames, 2110 to 2112, is as large as the base, 220 by 90, so a change of frame
// replaces the whole picture rather than a part of it.
const ElementRow fuel_selector[] = {
    {"1",   "static", 2100, {0, 0}, blank, "",    "none", 0x3,  "",                    0, 0x0},
    {"1.1", "icon",   2110, {0, 0}, blank, "307", "none", 0x83, "fuel_selector_frame", 0, 0x0, &three_frames},
};
// The needle turns about (125, 125), the middle of the 250 by 250 face, and picture 1360 of the
// same size is nested inside it.
const ElementRow oat_indicator[] = {
    {"1",     "static", 1340, {0, 0},     blank,    "",    "none", 0x8003, "",     0, 0x0},
    {"1.1",   "needle", 1350, {125, 125}, {60, 15}, "341", "none", 0x4083, "none", 0, 0x0},
    {"1.1.1", "static", 1360, {0, 0},     blank,    "",    "none", 0x3,    "",     0, 0x0},
};
// Both needles share bitmap 2020. The pivot offset of -44 puts the turning point 44 pixels left of
// the picture's edge, and the centre at y 92 is below a face only 59 high. The needle is therefore
// a short bar that swings far from its hidden centre.
const ElementRow fuel_quantity[] = {
    {"1",       "static", 2010, {0, 0},    blank,    "",    "none",           0x4003, "",     0, 0x0},
    {"1.1",     "needle", 2020, {57, 92},  {-44, 3}, "304", "20:2,10:2,2:0", 0x4083, "none", 0, 0x0},
    {"1.1.1",   "needle", 2020, {178, 92}, {-44, 3}, "303", "20:2,10:2,2:0", 0x4083, "none", 0, 0x0},
    {"1.1.1.1", "static", 2030, {0, 0},    blank,    "",    "none",           0x3,    "",     0, 0x0},
};
// The text box starts at (0, 0) and reads no token, as the three zeros show; what it displays
// comes from its callback.
const ElementRow registration[] = {
    {"1",   "static", 2200,      {0, 0}, blank, "",        "none", 0x3, "",                  0, 0x0},
    {"1.1", "string", no_bitmap, {0, 0}, blank, "0, 0, 0", "none", 0x3, "registration_text", 0, 0x0, &placard},
};

// The three sprites share the pivot (93, 94) inside their pictures, but 1.1.1 is placed at (30,
// 35) and the other two at (11, 12). A change to the common pivot has to be made in all three
// rows.
const ElementRow attitude[] = {
    {"1",         "static", 410, {0, 0},   blank,    "", "none",          0x3,    "", 0, 0x0},
    {"1.1",       "sprite", 420, {11, 12}, {93, 94}, "", "8:0, 2:0, 4:0", 0x4083, "", 0, 0x0, &bank_disc},
    {"1.1.1",     "sprite", 430, {30, 35}, {93, 94}, "", "8:0, 2:0, 4:0", 0x4083, "", 0, 0x0, &pitch_disc},
    {"1.1.1.1",   "sprite", 440, {11, 12}, {93, 94}, "", "8:0, 2:0, 4:0", 0x4083, "", 0, 0x0, &command_bars},
    {"1.1.1.1.1", "static", 450, {86, 24}, blank,    "", "none",          0x4003, "", 0, 0x0},
};
// The needle is the fifth row, so needle_tables reaches it as element 4. The ball and the needle
// read different tokens, 69 and 70, and can move independently.
const ElementRow turn_coordinator[] = {
    {"1",           "static", 1170, {0, 0},    blank,   "",    "none",       0x4003, "",                      0, 0x0},
    {"1.1",         "slider", 1190, {71, 100}, blank,   "",    "none",       0x4083, "",                      0, 0x0, &turn_ball},
    {"1.1.1",       "static", 1200, {0, 0},    blank,   "",    "none",       0x3,    "",                      0, 0x0},
    {"1.1.1.1",     "icon",   1210, {107, 78}, blank,   "753", "none",       0x4003, "turn_flag_cover_value", 0, 0x0, &one_frame_icon},
    {"1.1.1.1.1",   "needle", 1180, {79, 76},  {8, 47}, "70",  "18:1, 20:2", 0x4083, "turn_rate_value",       0, 0x0},
    {"1.1.1.1.1.1", "static", 1220, {0, 0},    blank,   "",    "none",       0x3,    "",                      0, 0x0},
};
// The card is 492 wide while the case picture is only 77, so just a part of the card fits the
// window at a time and the x range decides which.
const ElementRow whiskey_compass[] = {
    {"1",   "static", 1230, {0, 0}, blank, "", "none", 0x3,    "", 0, 0x0},
    {"1.1", "moving", 1240, {0, 0}, blank, "", "12:0", 0x4083, "", 0, 0x0, &compass_card},
};
// Each of the twelve rows is the child of the one before it, so the paths only grow. Tokens 854
// and 855 both occur in more than one row: 855 turns the needle at 1.1.1 and also the knob in the
// last row, which keeps the two in step.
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

// A list is a nested structure written flat: a parent opens a box, children follow, end_of_parent
// closes the box and end_of_list ends the whole list. Directly below the outer parent the
// rectangles are in gauge pixels. The left area covers x 15 to 38, so the right one starts at 39.
const MouseRow radio_alt_mouse[] = {
    {parent,        {0, 0, 0, 0},      -1, 0xAA14, 0x0,        0,     "none"},
    {child,         {15, 236, 24, 48},  2, 0x0,    0x20200000, 66322, "none"},
    {child,         {39, 236, 24, 48},  1, 0x0,    0x20200000, 66321, "none"},
    {end_of_parent, {0, 0, 0, 0},      -1, 0x0,    0x0,        0,     "none"},
    {end_of_list,   {0, 0, 0, 0},      -1, 0x0,    0x0,        0,     "none"},
};
// One area covers the whole 30 by 36 picture. Its event number is 0 because the press goes to a
// callback instead of sending a key event.
const MouseRow radio_alt_switch_mouse[] = {
    {parent,        {0, 0, 0, 0},   -1, 0x0, 0x0,        0, "none"},
    {child,         {0, 0, 30, 36},  5, 0x0, 0x20000000, 0, "radio_alt_switch_toggle_mouse"},
    {end_of_parent, {0, 0, 0, 0},   -1, 0x0, 0x0,        0, "none"},
    {end_of_list,   {0, 0, 0, 0},   -1, 0x0, 0x0,        0, "none"},
};
// A list without press areas still needs its parent closed and its end marked, so three rows are
// the least there can be.
const MouseRow vertical_speed_mouse[] = {
    {parent,        {0, 0, 0, 0}, -1, 0xAB76, 0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0}, -1, 0x0,    0x0, 0, "none"},
    {end_of_list,   {0, 0, 0, 0}, -1, 0x0,    0x0, 0, "none"},
};
// Child rectangles count from the corner of their own parent. The right half at x 13 in the box at
// x 12 starts at gauge x 12 + 13 = 25 and ends at 37. Two parents are open here, so two
// end_of_parent rows are needed before the list ends.
const MouseRow airspeed_mouse[] = {
    {parent,        {0, 0, 0, 0},      -1, 0xAB02, 0x0,        0,     "none"},
    {parent,        {12, 121, 26, 26}, -1, 0xAB69, 0x0,        0,     "none"},
    {child,         {0, 0, 13, 26},     2, 0x0,    0x20200000, 65886, "none"},
    {child,         {13, 0, 13, 26},    1, 0x0,    0x20200000, 65885, "none"},
    {end_of_parent, {0, 0, 0, 0},      -1, 0x0,    0x0,        0,     "none"},
    {end_of_parent, {0, 0, 0, 0},      -1, 0x0,    0x0,        0,     "none"},
    {end_of_list,   {0, 0, 0, 0},      -1, 0x0,    0x0,        0,     "none"},
};
// The knob tests expect these same events: 65884 from gauge x 8 to 20 and 65883 from 21 to 33. A
// change of box or event number has to be made in both places.
const MouseRow altimeter_mouse[] = {
    {parent,        {0, 0, 0, 0},     -1, 0xAB07, 0x0,        0,     "none"},
    {parent,        {8, 123, 27, 27}, -1, 0xAB3A, 0x0,        0,     "none"},
    {child,         {0, 0, 13, 27},    2, 0x0,    0x20200000, 65884, "none"},
    {child,         {13, 0, 13, 27},   1, 0x0,    0x20200000, 65883, "none"},
    {end_of_parent, {0, 0, 0, 0},     -1, 0x0,    0x0,        0,     "none"},
    {end_of_parent, {0, 0, 0, 0},     -1, 0x0,    0x0,        0,     "none"},
    {end_of_list,   {0, 0, 0, 0},     -1, 0x0,    0x0,        0,     "none"},
};
// The drums and the needle have no press areas, so the outer parent stands alone.
const MouseRow tachometer_mouse[] = {
    {parent,        {0, 0, 0, 0}, -1, 0xAB68, 0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0}, -1, 0x0,    0x0, 0, "none"},
    {end_of_list,   {0, 0, 0, 0}, -1, 0x0,    0x0, 0, "none"},
};
// The areas cut the time line at (11, 39) into pairs of halves: x 11 to 18 and 19 to 26, then 36
// to 43 and 44 to 51, and one undivided area from 61 to 76. The last one ends where the 66-wide
// text ends, as 11 + 66 = 77. The inner box splits the upper line into two halves of 27.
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
// The digit areas call callbacks where the clock's send key events; only the lower line still
// sends 65789 and 65790. The three 9 by 9 buttons come after the inner box is closed, so their
// rectangles are in gauge pixels again. Placed before that end_of_parent, they would be shifted by
// (8, 42).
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
// Upper and lower half are 37 high each and meet at y 37, so together they cover 74 of the
// picture's 75 rows.
const MouseRow flaps_mouse[] = {
    {parent,        {0, 0, 0, 0},    -1, 0xAB7D, 0x0,        0,     "none"},
    {child,         {0, 0, 52, 37},   2, 0x0,    0x20000000, 65759, "none"},
    {child,         {0, 37, 52, 37},  1, 0x0,    0x20000000, 65758, "none"},
    {end_of_parent, {0, 0, 0, 0},    -1, 0x0,    0x0,        0,     "none"},
    {end_of_list,   {0, 0, 0, 0},    -1, 0x0,    0x0,        0,     "none"},
};
// Each lever has its own box, closed before the next one opens, at the same x as its slider: 8, 75
// and 140. One child fills the whole box, so a drag can start anywhere in it, not only on the
// lever's picture.
const MouseRow thrust_controls_mouse[] = {
    {parent,        {0, 0, 0, 0},     -1, 0x0,    0x0,        0, "none"},
    {parent,        {8, 1, 54, 80},   -1, 0xAB6C, 0x0,        0, "none"},
    {child,         {0, 0, 54, 80},    5, 0x0,    0x20800000, 0, "thrust_throttle_drag_mouse"},
    {end_of_parent, {0, 0, 0, 0},     -1, 0x0,    0x0,        0, "none"},
    {parent,        {75, 1, 54, 80},  -1, 0xAB6A, 0x0,        0, "none"},
    {child,         {0, 0, 54, 80},    5, 0x0,    0x20800000, 0, "thrust_prop_drag_mouse"},
    {end_of_parent, {0, 0, 0, 0},     -1, 0x0,    0x0,        0, "none"},
    {parent,        {140, 1, 54, 80}, -1, 0xAB6B, 0x0,        0, "none"},
    {child,         {0, 0, 54, 80},    5, 0x0,    0x20800000, 0, "thrust_mixture_drag_mouse"},
    {end_of_parent, {0, 0, 0, 0},     -1, 0x0,    0x0,        0, "none"},
    {end_of_parent, {0, 0, 0, 0},     -1, 0x0,    0x0,        0, "none"},
    {end_of_list,   {0, 0, 0, 0},     -1, 0x0,    0x0,        0, "none"},
};
// The handle's box is 33 by 110 like its picture and is split at row 55 into two events. The lamp
// boxes are 28 by 28 like the lamps, and a press there goes to a callback. Moving a picture in
// landing_gear means moving its box here.
const MouseRow landing_gear_mouse[] = {
    {parent,        {0, 0, 0, 0},      -1, 0x0,    0x0,        0,     "none"},
    {parent,        {34, 25, 33, 110}, -1, 0xAB30, 0x0,        0,     "none"},
    {child,         {0, 0, 33, 55},     1, 0x0,    0x20000000, 66079, "none"},
    {child,         {0, 55, 33, 55},    2, 0x0,    0x20000000, 66080, "none"},
    {end_of_parent, {0, 0, 0, 0},      -1, 0x0,    0x0,        0,     "none"},
    {parent,        {5, 37, 28, 28},   -1, 0xAB31, 0x0,        0,     "none"},
    {child,         {0, 0, 28, 28},     5, 0x0,    0x20200000, 0,     "gear_unsafe_test_mouse"},
    {end_of_parent, {0, 0, 0, 0},      -1, 0x0,    0x0,        0,     "none"},
    {parent,        {5, 73, 28, 28},   -1, 0xAB31, 0x0,        0,     "none"},
    {child,         {0, 0, 28, 28},     5, 0x0,    0x20200000, 0,     "gear_locked_test_mouse"},
    {end_of_parent, {0, 0, 0, 0},      -1, 0x0,    0x0,        0,     "none"},
    {end_of_parent, {0, 0, 0, 0},      -1, 0x0,    0x0,        0,     "none"},
    {end_of_list,   {0, 0, 0, 0},      -1, 0x0,    0x0,        0,     "none"},
};
// The box has the wheel picture's place and size, (30, 36) and 200 by 40, and is cut at x 100. In
// gauge pixels the right half starts at 30 + 100 = 130.
const MouseRow rudder_trim_mouse[] = {
    {parent,        {0, 0, 0, 0},       -1, 0xAB78, 0x0,        0,     "none"},
    {parent,        {30, 36, 200, 40},  -1, 0x0,    0x0,        0,     "none"},
    {child,         {0, 0, 100, 40},     2, 0x0,    0x20200000, 66278, "none"},
    {child,         {100, 0, 100, 40},   1, 0x0,    0x20200000, 66279, "none"},
    {end_of_parent, {0, 0, 0, 0},       -1, 0x0,    0x0,        0,     "none"},
    {end_of_parent, {0, 0, 0, 0},       -1, 0x0,    0x0,        0,     "none"},
    {end_of_list,   {0, 0, 0, 0},       -1, 0x0,    0x0,        0,     "none"},
};
// The box starts at the wheel's corner (14, 14) and has its height of 230, cut at 115. It is 25
// wide while the wheel pictures are 35. Both halves go to callbacks, where the rudder trim sends
// key events.
const MouseRow vertical_trim_mouse[] = {
    {parent,        {0, 0, 0, 0},      -1, 0xAB53, 0x0,        0, "none"},
    {parent,        {14, 14, 25, 230}, -1, 0x0,    0x0,        0, "none"},
    {child,         {0, 0, 25, 115},    1, 0x0,    0x20200000, 0, "vertical_trim_upper_mouse"},
    {child,         {0, 115, 25, 115},  2, 0x0,    0x20200000, 0, "vertical_trim_lower_mouse"},
    {end_of_parent, {0, 0, 0, 0},      -1, 0x0,    0x0,        0, "none"},
    {end_of_parent, {0, 0, 0, 0},      -1, 0x0,    0x0,        0, "none"},
    {end_of_list,   {0, 0, 0, 0},      -1, 0x0,    0x0,        0, "none"},
};
// The two halves of 94 fill the box of 188 exactly. Starting at gauge y 17, the lower half begins
// at 17 + 94 = 111.
const MouseRow cowl_flaps_mouse[] = {
    {parent,        {0, 0, 0, 0},     -1, 0xAB17, 0x0,        0,     "none"},
    {parent,        {0, 17, 60, 188}, -1, 0xAB17, 0x0,        0,     "none"},
    {child,         {0, 0, 60, 94},    1, 0x0,    0x20200000, 66243, "none"},
    {child,         {0, 94, 60, 94},   2, 0x0,    0x20200000, 66244, "none"},
    {end_of_parent, {0, 0, 0, 0},     -1, 0x0,    0x0,        0,     "none"},
    {end_of_parent, {0, 0, 0, 0},     -1, 0x0,    0x0,        0,     "none"},
    {end_of_list,   {0, 0, 0, 0},     -1, 0x0,    0x0,        0,     "none"},
};
// The areas lie to the left, at the top and to the right without overlapping: the top one ends at
// row 35 and the side ones start at row 36. The space between the two side areas, x 60 to 169
// below row 35, sends nothing.
const MouseRow fuel_selector_mouse[] = {
    {parent,        {0, 0, 0, 0},       -1, 0xAB2D, 0x0,        0,     "none"},
    {child,         {0, 36, 60, 54},     5, 0x0,    0x20000000, 65957, "none"},
    {child,         {60, 0, 110, 36},    5, 0x0,    0x20000000, 65956, "none"},
    {child,         {170, 36, 60, 54},   5, 0x0,    0x20000000, 65958, "none"},
    {end_of_parent, {0, 0, 0, 0},       -1, 0x0,    0x0,        0,     "none"},
    {end_of_list,   {0, 0, 0, 0},       -1, 0x0,    0x0,        0,     "none"},
};
// The outer parent carries the number 0xAB39 but no child, so a press on the dial sends no event.
const MouseRow oat_indicator_mouse[] = {
    {parent,        {0, 0, 0, 0}, -1, 0xAB39, 0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0}, -1, 0x0,    0x0, 0, "none"},
    {end_of_list,   {0, 0, 0, 0}, -1, 0x0,    0x0, 0, "none"},
};
// The inner parent has no children. It only gives the right half of the 232-wide face its own
// number, 0xAB2A, while the left half keeps the outer parent's 0xAB29.
const MouseRow fuel_quantity_mouse[] = {
    {parent,        {0, 0, 0, 0},      -1, 0xAB29, 0x0, 0, "none"},
    {parent,        {116, 0, 116, 59}, -1, 0xAB2A, 0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0},      -1, 0x0,    0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0},      -1, 0x0,    0x0, 0, "none"},
    {end_of_list,   {0, 0, 0, 0},      -1, 0x0,    0x0, 0, "none"},
};
// The discs and bars take no presses, so nothing stands between the parent and its end.
const MouseRow attitude_mouse[] = {
    {parent,        {0, 0, 0, 0}, -1, 0xAB0D, 0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0}, -1, 0x0,    0x0, 0, "none"},
    {end_of_list,   {0, 0, 0, 0}, -1, 0x0,    0x0, 0, "none"},
};
// Two childless boxes side by side in the tree: the second, rows 49 to 97, lies inside the rows of
// the first, 0 to 108. Their order in the list is part of the record and should be kept.
const MouseRow turn_coordinator_mouse[] = {
    {parent,        {0, 0, 0, 0},     -1, 0x0,    0x0, 0, "none"},
    {parent,        {0, 0, 158, 109}, -1, 0xAB71, 0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0},     -1, 0x0,    0x0, 0, "none"},
    {parent,        {0, 49, 158, 49}, -1, 0xAB61, 0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0},     -1, 0x0,    0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0},     -1, 0x0,    0x0, 0, "none"},
    {end_of_list,   {0, 0, 0, 0},     -1, 0x0,    0x0, 0, "none"},
};
// The compass only displays, hence the bare list.
const MouseRow whiskey_compass_mouse[] = {
    {parent,        {0, 0, 0, 0}, -1, 0xAB77, 0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0}, -1, 0x0,    0x0, 0, "none"},
    {end_of_list,   {0, 0, 0, 0}, -1, 0x0,    0x0, 0, "none"},
};
// The boxes are centred on the two knob needles of hsi: (150 + 15, 130 + 15) is (165, 145) and (6
// + 15, 130 + 15) is (21, 145). The right knob's box comes first, so the list order is not the
// order from left to right.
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
// The plate needs no number on its parent either, but the three rows stay.
const MouseRow registration_mouse[] = {
    {parent,        {0, 0, 0, 0}, -1, 0x0, 0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0}, -1, 0x0, 0x0, 0, "none"},
    {end_of_list,   {0, 0, 0, 0}, -1, 0x0, 0x0, 0, "none"},
};

// The gauges built so far, in their stored order.
const GaugeCase instrument_gauges[] = {
    {0,  "Radio_Alt",          700,  90, "radio_alt_gauge_callback",    radio_alt,        {}, radio_alt_mouse},
    {1,  "Radio_Alt_Switch",   700,  30, "none",                        radio_alt_switch, {}, radio_alt_switch_mouse},
    {2,  "Vertical_Speed",     700, 100, "none",                        vertical_speed,   {}, vertical_speed_mouse},
    {3,  "Attitude Indicator", 700, 100, "none",                      attitude,         {}, attitude_mouse},
    {4,  "Tachometer",         700, 100, "none",                        tachometer,       {}, tachometer_mouse},
    {5,  "Airspeed",           700, 100, "none",                        airspeed,         {}, airspeed_mouse},
    {6,  "Flaps",              700,  33, "none",                        flaps,            {}, flaps_mouse},
    {7,  "Thrust_Controls",    700, 123, "thrust_gauge_callback",       thrust_controls,  {}, thrust_controls_mouse},
    {8,  "Turn Coordinator",   700, 100, "none",                        turn_coordinator, {}, turn_coordinator_mouse},
    {9,  "Whiskey Compass",    700, 100, "none",                        whiskey_compass,  {}, whiskey_compass_mouse},
    {10, "Altimeter",          700, 100, "none",                        altimeter,        {}, altimeter_mouse},
    {11, "Clock",              700, 100, "none",                        clock,            {}, clock_mouse},
    {12, "Timer",              700, 100, "timer_gauge_callback",        timer,            {}, timer_mouse},
    {13, "OAT_Indicator",      700, 100, "none",                        oat_indicator,    {}, oat_indicator_mouse},
    {14, "Landing_Gear",       700, 100, "none",                        landing_gear,     {}, landing_gear_mouse},
    {15, "Rudder_Trim",        700, 100, "none",                        rudder_trim,      {}, rudder_trim_mouse},
    {16, "Vertical_Trim",      700, 100, "none",                        vertical_trim,    {}, vertical_trim_mouse},
    {17, "Cowl_Flaps",         700, 100, "none",                        cowl_flaps,       {}, cowl_flaps_mouse},
    {18, "Fuel_Quantity",      700, 100, "none",                        fuel_quantity,    {}, fuel_quantity_mouse},
    {19, "Fuel Selector",      700, 100, "none",                        fuel_selector,    {}, fuel_selector_mouse},
    {20, "Registration",       700, 150, "registration_gauge_callback", registration,     {}, registration_mouse},
    {21, "HSI",                700,  90, "none",                        hsi,              {}, hsi_mouse},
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

// Point -> 1/256 m/s: -4000, -3000, 3000 and 4000 ft/min.
const Json vertical_speed_table = {
    {257, 179, -5201.919833538565},
    {257, 179, -3901.4398751539243},
    {257, 125, 3901.4398751539243},
    {257, 125, 5201.919833538565},
};
// Each entry is a point on the dial and the value there. (79, 33) lies straight above the centre
// (79, 79), so 0 points up. The last two entries share one point, so the needle stands still from
// 200 to 201.
const Json airspeed_table = {
    {79, 33, 0.0}, {106, 33, 40.0}, {94, 132, 100.0}, {32, 109, 140.0}, {43, 40, 200.0}, {43, 40, 201.0},
};

// The entries are 500 apart but their points are not evenly spread round the centre (72, 72), so
// the scale is given point by point rather than as one factor.
const Json tachometer_table = {
    {30, 99, 0.0}, {23, 77, 500.0}, {18, 46, 1000.0}, {44, 25, 1500.0},
    {86, 25, 2000.0}, {115, 43, 2500.0}, {119, 74, 3000.0}, {110, 109, 3500.0},
};
// Both ends are doubled: the needle has the same place at -70 and -57, and again at 66 and 70.
const Json oat_table = {{100, 199, -70.0}, {100, 199, -57.0}, {133, 206, 66.0}, {133, 206, 70.0}};
// Only the low end is doubled, at -1 and 0; the scale stops at 50 without a second entry.
const Json left_fuel_table = {{17, 36, -1.0}, {17, 36, 0.0}, {83, 36, 50.0}};
// Not simply the left table moved over: the left scale spans x 17 to 83, which is 66 pixels, and
// this one 139 to 204, which is 65.
const Json right_fuel_table = {{139, 36, -1.0}, {139, 36, 0.0}, {204, 36, 50.0}};

// The element number counts from 0 in tree order and includes rows that have no table, so adding a
// row to a gauge above can shift it. The table is held by value, so each row keeps its own copy.
struct TableRow {
    const char* label;
    const char* gauge;
    int element;
    Json table;
};
// The rows copy the table constants while the program starts, and initialisation within one file
// runs from top to bottom, so those constants must stay above this array. For the altimeter, (79,
// 28) and (79, 128) lie 50 above and 50 below the centre, so half a turn is 50000, 5000 or 500.
const TableRow needle_tables[] = {
    {"vertical_speed",           "Vertical_Speed", 1, vertical_speed_table},
    {"airspeed",                 "Airspeed",       3, airspeed_table},
    {"altimeter_ten_thousands",  "Altimeter",      2, {{79, 28, 0.0}, {79, 128, 50000.0}}},
    {"altimeter_thousands",      "Altimeter",      3, {{79, 28, 0.0}, {79, 128, 5000.0}}},
    {"altimeter_hundreds",       "Altimeter",      4, {{79, 28, 0.0}, {79, 128, 500.0}}},
    {"altimeter_knob",           "Altimeter",      6, {{34, 136, 1013.0}, {8, 136, 1070.0}}},
    {"tachometer",               "Tachometer",     1, tachometer_table},
    {"oat",                      "OAT_Indicator",  1, oat_table},
    {"left_fuel",                "Fuel_Quantity",  1, left_fuel_table},
    {"right_fuel",               "Fuel_Quantity",  2, right_fuel_table},
    // The doubled ends stop the aircraft symbol on the L and R marks.
    {"turn_rate",                "Turn Coordinator", 4, {{46, 43, -5.0}, {46, 43, -4.5}, {112, 43, 4.5}, {112, 43, 5.0}}},
};

// The default depth of 8 lets most rows leave it out; only bitmaps 320 with 24 bits and 1430 with
// 4 give their own.
struct BitmapRow {
    int id;
    int width;
    int height;
    int bits = 8;
};
// Kept in rising order of id, because the test compares the complete array and so the order
// counts. Icon frames that no element row names, such as 41 or 1442, must be listed as well.
const BitmapRow bitmaps[] = {
    {10, 302, 302}, {20, 112, 25}, {30, 132, 21}, {40, 34, 34}, {41, 34, 34}, {50, 302, 302},
    {190, 30, 36}, {200, 30, 36}, {210, 186, 177}, {220, 134, 134}, {230, 24, 13}, {240, 19, 15},
    {250, 98, 110}, {260, 99, 113}, {261, 186, 177}, {270, 6, 11}, {280, 6, 11}, {290, 37, 19},
    {300, 30, 30}, {310, 30, 30}, {320, 37, 19, 24}, {340, 306, 309}, {350, 138, 21}, {360, 306, 309},
    {410, 186, 177}, {420, 186, 177}, {421, 165, 123}, {430, 134, 134}, {431, 129, 97}, {440, 186, 177},
    {441, 165, 123}, {450, 16, 32}, {460, 143, 143}, {470, 66, 13}, {480, 143, 143}, {490, 8, 132},
    {491, 8, 12}, {1000, 8, 132}, {1001, 8, 12}, {1010, 8, 132}, {1011, 8, 12}, {1020, 158, 158},
    {1030, 70, 13}, {1040, 158, 158}, {1050, 158, 158}, {1051, 158, 158}, {1060, 225, 17}, {1061, 24, 15},
    {1070, 52, 75}, {1080, 24, 9}, {1090, 8, 14}, {1100, 201, 82}, {1110, 54, 59}, {1120, 56, 56},
    {1130, 55, 57}, {1170, 158, 158}, {1180, 25, 94}, {1190, 16, 20}, {1200, 158, 158}, {1210, 15, 17},
    {1220, 158, 158}, {1230, 77, 44}, {1240, 492, 40}, {1241, 77, 44}, {1250, 158, 158}, {1260, 22, 431},
    {1261, 20, 20}, {1270, 91, 11}, {1280, 52, 17}, {1290, 69, 15}, {1300, 158, 158}, {1310, 27, 27},
    {1320, 88, 88}, {1330, 98, 98}, {1340, 250, 250}, {1350, 140, 30}, {1360, 250, 250}, {1370, 108, 135},
    {1380, 33, 110}, {1381, 33, 110}, {1390, 28, 28}, {1400, 28, 28}, {1410, 250, 85}, {1420, 250, 85},
    {1430, 4, 15, 4}, {1441, 200, 40}, {1442, 200, 40}, {1443, 200, 40}, {1444, 200, 40}, {1445, 200, 40},
    {1446, 200, 40}, {1450, 100, 270}, {1460, 100, 270}, {1470, 15, 3}, {1481, 35, 230}, {1482, 35, 230},
    {1483, 35, 230}, {1484, 35, 230}, {1485, 35, 230}, {1486, 35, 230}, {1490, 100, 220}, {2000, 60, 46},
    {2010, 232, 59}, {2020, 31, 6}, {2030, 232, 59}, {2100, 220, 90}, {2110, 220, 90}, {2111, 220, 90},
    {2112, 220, 90}, {2200, 150, 25},
};

// The size is that of the sample data alone; the test checks the size of the whole resource
// separately.
struct WaveRow {
    int id;
    int data_bytes;
};
// At one channel, 8 bits and 11025 samples a second, a byte is one sample, so 9893 bytes last 9893
// / 11025, about 0.897 s. The repeat test of the radio altimeter uses that very length for callout
// 120, so a new recording changes that test too.
const WaveRow waves[] = {
    {60, 11322}, {70, 9950}, {80, 10226}, {90, 10020}, {100, 9570}, {110, 9586}, {120, 9893},
    {130, 5442}, {140, 4468}, {150, 4531}, {160, 3273}, {170, 5099}, {180, 6095},
};
// clang-format on

class InstrumentRecords : public ::testing::Test {
protected:
    // GoogleTest calls this once before the first test of the suite, so the module is dumped a
    // single time and the tests share the result.
    static void SetUpTestSuite() { module_ = new Json(dump(INSTRUMENT_MODULE)); }
    // Setting the pointer back to null after the delete leaves no dangling pointer if the suite is
    // set up again in the same process.
    static void TearDownTestSuite() {
        delete module_;
        module_ = nullptr;
    }
    // Valid only between suite set-up and tear-down, since it dereferences the pointer unchecked.
    // The result is const so that one test cannot alter what the next one reads.
    static const Json& module() { return *module_; }

private:
    // Owned by the suite: created in set-up and deleted in tear-down. Being inline, it needs no
    // definition outside the class.
    static inline Json* module_ = nullptr;
};

// The order of instrument_gauges matters, as each entry carries its stored index.
TEST_F(InstrumentRecords, GaugesHoldTheirTablesRows) { expect_records(module(), instrument_gauges); }

// Gauge 0 is Radio_Alt, and its elements 1 and 2 are the needles for tokens 614 and 615. Both are
// held against one table, so the height and the height setting are shown on the same scale and can
// be compared by eye.
TEST_F(InstrumentRecords, BothRadioAltimeterNeedlesReadTheHeightTable) {
    const Json& elements = module().at("gauges").at(0).at("elements");
    EXPECT_EQ(elements.at(1).at("table"), radio_height_table);
    EXPECT_EQ(elements.at(2).at("table"), radio_height_table);
}

// The table of the element at `index` in tree order of the gauge called `name`.
const Json& table_of(const Json& module, const std::string& name, std::size_t index) {
    // The first gauge with the name wins. A bad index makes at() throw, which GoogleTest reports
    // as a failure of the running test.
    for (const Json& gauge : module.at("gauges")) {
        if (gauge.at("name") == name) return gauge.at("elements").at(index).at("table");
    }
    // Static, because the function returns a reference and a local object would be gone by the
    // time the caller reads it.
    static const Json none;
    // Records the failure without leaving the function, since the fatal macros only work in
    // functions that return void. The caller then compares a null with its table and fails a
    // second time.
    ADD_FAILURE() << "no gauge " << name;
    return none;
}

TEST_F(InstrumentRecords, NeedlesHoldTheirTablesRowsBitForBit) {
    for (const TableRow& t : needle_tables) {
        // Puts the row's label into each failure message inside the loop, where gauge and index
        // alone would be hard to match to a row.
        SCOPED_TRACE(t.label);
        // Doubles inside the JSON are compared exactly, with no tolerance. As a non-fatal check it
        // lets the loop go on, so one run shows all tables that differ.
        EXPECT_EQ(table_of(module(), t.gauge, t.element), t.table);
    }
}

TEST_F(InstrumentRecords, RadioAltimeterStartsWithAnEmptyParameterText) {
    EXPECT_EQ(module().at("gauges").at(0).at("parameters"), "");
}

TEST_F(InstrumentRecords, BitmapsHaveTheirSizesAndDepths) {
    // Starts as an explicit empty array so that push_back builds a list of objects in the order of
    // the rows.
    Json expected = Json::array();
    for (const BitmapRow& b : bitmaps) {
        expected.push_back({{"id", b.id}, {"width", b.width}, {"height", b.height}, {"bits", b.bits}});
    }
    // One comparison covers the count, the order and every field, so a bitmap added to the module
    // without a row here fails just as a missing one does.
    EXPECT_EQ(module().at("bitmaps"), expected);
}

TEST_F(InstrumentRecords, ThirteenCalloutsAsTheRadioAltimeterLoadsThem) {
    const Json& stored = module().at("waves");
    // Has to stop the test on a mismatch, because the loop below reads stored.at(i) for each
    // expected row and would throw on a shorter list.
    ASSERT_EQ(stored.size(), std::size(waves));
    for (std::size_t i = 0; i < std::size(waves); ++i) {
        SCOPED_TRACE(waves[i].id);
        const Json& w = stored.at(i);
        EXPECT_EQ(w.at("id"), waves[i].id);
        EXPECT_EQ(w.at("data_bytes"), waves[i].data_bytes);
        EXPECT_EQ(w.at("channels"), 1);
        // Rate, channels and depth are the same for all callouts; the playing times worked out
        // from data_bytes depend on them.
        EXPECT_EQ(w.at("rate"), 11025);
        EXPECT_EQ(w.at("bits"), 8);
        // A RIFF length normally leaves out the first 8 bytes of the file. For a resource of 10000
        // bytes that would be 9992, while the field holds 10084, which is the difference of 92 in
        // the message.
        EXPECT_EQ(w.at("riff_length"), w.at("resource_bytes").get<int>() + 84)
            << "the length field claims 92 bytes more than the resource holds";
    }
}

}  // namespace
