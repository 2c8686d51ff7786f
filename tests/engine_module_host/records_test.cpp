// Every record of the engine and airspeed gauges as panelhost dump reads it from the built
// modules, held row by row against the gauge tables.
#include <gtest/gtest.h>

#include "tests/engine_module_host/engine_eval.h"
#include "tests/module_eval/records.h"

namespace {

using Json = nlohmann::json;
using namespace module_eval;

// Lamp rows hold the address of this object, so it has to stay at namespace scope. One description
// serves the four lamps of both suction tables, and a change to it alters what is expected of all
// of them.
const Json lamp_icon = {{"switch_type", 0}, {"scale", 1.0}, {"offset", 0}, {"frames", 2}};
// The highlights entry needs Json::array(), because bare braces would not make an empty array and
// the comparison with the dumped record would fail.
const Json readout_string = {{"size", {81, 40}},       {"text_color", 0xffffff}, {"background_color", 0x5c5c5c},
                             {"highlight_color", 0},   {"font", "Courier New"},  {"weight", 400},
                             {"charset", 1},           {"format_flags", 0x25},   {"chars", 3},
                             {"highlights", Json::array()}};

// clang-format off
const ElementRow tit_egt[] = {  // "_F"; "_C" shows face 20 in row 1
    {"1",       "static", 10, {0, 0},     blank,   "",    "none", 0x4003, "",     0, 0x0},
    {"1.1",     "needle", 30, {84, 140},  {50, 8}, "414", "2:0",  0x4083, "none", 0, 0x0},
    {"1.1.1",   "needle", 30, {191, 140}, {50, 8}, "413", "2:0",  0x4083, "none", 0, 0x0},
    {"1.1.1.1", "static", 40, {0, 0},     blank,   "",    "none", 0x3,    "",     0, 0x0},
};
// The two needles share bitmap 70 and the same {3, 4} pair, so only pivot and token tell them
// apart. Swapped tokens would still look plausible on screen, which makes these rows worth holding
// exactly.
const ElementRow temperatures[] = {
    {"1",       "static", 50, {0, 0},     blank,  "",    "none",      0x4003, "",     0, 0x0},
    {"1.1",     "needle", 70, {82, 108},  {3, 4}, "415", "2:0, 20:2", 0x4083, "none", 0, 0x0},
    {"1.1.1",   "needle", 70, {218, 108}, {3, 4}, "416", "2:0, 20:2", 0x4083, "none", 0, 0x0},
    {"1.1.1.1", "static", 80, {0, 0},     blank,  "",    "none",      0x3,    "",     0, 0x0},
};
// This is the engine table with a single needle. Its gauges name no callback, so token 413 stays
// in place whatever parameter text a placement carries.
const ElementRow egt_1700[] = {  // "_NS"; "_WS" shows overlay 130 in row 1.1.1
    {"1",     "static", 100, {0, 0},     blank,  "",    "none", 0x4003, "",     0, 0x0},
    {"1.1",   "needle", 110, {135, 194}, {6, 5}, "413", "2:0",  0x4083, "none", 0, 0x0},
    {"1.1.1", "static", 120, {0, 0},     blank,  "",    "none", 0x3,    "",     0, 0x0},
};
// Both needles turn about the same point, {150, 150}. They differ in bitmap, 150 against 160, in
// token, and in the flow needle's longer sixth column.
const ElementRow manifold_fuel_flow[] = {  // "_NS"; "_WS" shows overlay 180 in row 1.1.1.1
    {"1",       "static", 140, {0, 0},     blank,   "",    "none",           0x4003, "",     0, 0x0},
    {"1.1",     "needle", 150, {150, 150}, {8, 11}, "391", "2:0",            0x4083, "none", 0, 0x0},
    {"1.1.1",   "needle", 160, {150, 150}, {8, 11}, "421", "2:0, 10:2, 20:2", 0x4083, "none", 0, 0x0},
    {"1.1.1.1", "static", 170, {0, 0},     blank,   "",    "none",           0x3,    "",     0, 0x0},
};
// Both lamps and the needle read token 353, and both lamps name the same callback, so the two
// lamps are expected to light and go out together.
const ElementRow suction_1[] = {  // "_NS"; "_WS" shows overlay 240 in row 1.1.1.1.1
    {"1",         "static", 200, {0, 0},     blank,    "",    "none",     0x4003, "",                 0, 0x0},
    {"1.1",       "icon",   220, {55, 133},  blank,    "353", "20:3, 4:0", 0x7,    "suction_low_flag", 0, 0x0, &lamp_icon},
    {"1.1.1",     "icon",   220, {118, 133}, blank,    "353", "20:3, 4:0", 0x7,    "suction_low_flag", 0, 0x0, &lamp_icon},
    {"1.1.1.1",   "needle", 210, {100, 100}, {12, 12}, "353", "2:0, 4:0",  0x4083, "none",             0, 0x0},
    {"1.1.1.1.1", "static", 230, {0, 0},     blank,    "",    "none",     0x3,    "",                 0, 0x0},
};
// Only the token and callback of the two lamp rows differ from suction_1. The rest has to be kept
// equal by hand, since a Difference in the gauge list covers one row's bitmap and could not
// express this.
const ElementRow suction_2[] = {  // "_NS"; "_WS" shows overlay 240 in row 1.1.1.1.1
    {"1",         "static", 200, {0, 0},     blank,    "",    "none",     0x4003, "",                          0, 0x0},
    {"1.1",       "icon",   220, {55, 133},  blank,    "288", "20:3, 4:0", 0x7,    "suction_left_source_flag",  0, 0x0, &lamp_icon},
    {"1.1.1",     "icon",   220, {118, 133}, blank,    "778", "20:3, 4:0", 0x7,    "suction_right_source_flag", 0, 0x0, &lamp_icon},
    {"1.1.1.1",   "needle", 210, {100, 100}, {12, 12}, "353", "2:0, 4:0",  0x4083, "none",                      0, 0x0},
    {"1.1.1.1.1", "static", 230, {0, 0},     blank,    "",    "none",     0x3,    "",                          0, 0x0},
};
// Unlike the engine needles, the one here names a callback. The string row draws no bitmap, hence
// no_bitmap, and its details are held through readout_string.
const ElementRow velmora[] = {
    {"1",       "static", 4096,      {0, 0},     blank,   "",         "none", 0x4001, "",                     0, 0x0},
    {"1.1",     "static", 12288,     {0, 0},     blank,   "",         "none", 0x4001, "",                     0, 0x0},
    {"1.1.1",   "string", no_bitmap, {110, 188}, blank,   "61, 0, 1", "none", 0x6,    "velmora_readout_text", 0, 0x0, &readout_string},
    {"1.1.1.1", "needle", 8192,      {151, 151}, {33, 5}, "61",       "none", 0x4003, "velmora_needle_limit", 6, 0x0},
};

// Parents nest: an outer one with an empty rectangle opens first, two areas open and close inside
// it, then the outer one closes and the list ends. Rectangles read as x, y, width and height, so
// the left area covers x from 0 to 152 and the right one starts at 153, with no gap or overlap.
const MouseRow tit_egt_mouse[] = {
    {parent,        {0, 0, 0, 0},       -1, 0x0,    0x0, 0, "none"},
    {parent,        {0, 0, 153, 300},   -1, 0xAB1D, 0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0},       -1, 0x0,    0x0, 0, "none"},
    {parent,        {153, 0, 153, 300}, -1, 0xAB6F, 0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0},       -1, 0x0,    0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0},       -1, 0x0,    0x0, 0, "none"},
    {end_of_list,   {0, 0, 0, 0},       -1, 0x0,    0x0, 0, "none"},
};
// The nesting is that of the list above, with the split at x = 150: two areas 150 wide and 164
// high that meet without overlapping.
const MouseRow temperatures_mouse[] = {
    {parent,        {0, 0, 0, 0},       -1, 0x0,    0x0, 0, "none"},
    {parent,        {0, 0, 150, 164},   -1, 0xAB15, 0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0},       -1, 0x0,    0x0, 0, "none"},
    {parent,        {150, 0, 150, 164}, -1, 0xAB4F, 0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0},       -1, 0x0,    0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0},       -1, 0x0,    0x0, 0, "none"},
    {end_of_list,   {0, 0, 0, 0},       -1, 0x0,    0x0, 0, "none"},
};
// A single parent carries the id itself and its rectangle is all zeros, so the list has no inner
// areas. It still needs both closing rows, one for the parent and one for the list.
const MouseRow egt_1700_mouse[] = {
    {parent,        {0, 0, 0, 0}, -1, 0xAB1D, 0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0}, -1, 0x0,    0x0, 0, "none"},
    {end_of_list,   {0, 0, 0, 0}, -1, 0x0,    0x0, 0, "none"},
};
// The areas are split at x = 150, the same x as the pivot the two needles share, giving a left and
// a right half of the dial.
const MouseRow manifold_fuel_flow_mouse[] = {
    {parent,        {0, 0, 0, 0},       -1, 0x0,    0x0, 0, "none"},
    {parent,        {0, 0, 150, 300},   -1, 0xAB46, 0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0},       -1, 0x0,    0x0, 0, "none"},
    {parent,        {150, 0, 150, 300}, -1, 0xAB28, 0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0},       -1, 0x0,    0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0},       -1, 0x0,    0x0, 0, "none"},
    {end_of_list,   {0, 0, 0, 0},       -1, 0x0,    0x0, 0, "none"},
};
// The four suction gauges share this list, so an edit here changes what is expected of all of
// them.
const MouseRow suction_mouse[] = {
    {parent,        {0, 0, 0, 0}, -1, 0xAB66, 0x0, 0, "none"},
    {end_of_parent, {0, 0, 0, 0}, -1, 0x0,    0x0, 0, "none"},
    {end_of_list,   {0, 0, 0, 0}, -1, 0x0,    0x0, 0, "none"},
};

// Five gauges below name this callback, and they are the ones whose tokens follow the parameter
// text of a placement. The others are held to "none".
const char* const remap = "engine_remap_gauge_callback";

// Variants share one element table, and a Difference names the single row whose bitmap departs
// from it. For TIT_EGT_Indicator_C, row "1" is expected to show 20 where the shared table says 10,
// and every other column and row stays as written. The first column is the gauge's place in the
// module and runs from 0 without gaps, so a gauge inserted in the middle shifts the numbers after
// it.
const GaugeCase engine_gauges[] = {
    {0,  "TIT_EGT_Indicator_F",      700, 100, remap,  tit_egt,            {},                      tit_egt_mouse},
    {1,  "TIT_EGT_Indicator_C",      700, 100, remap,  tit_egt,            Difference{"1", 20},     tit_egt_mouse},
    {2,  "Temperatures_Indicator_F", 700, 100, remap,  temperatures,       {},                      temperatures_mouse},
    {3,  "EGT_1700_Indicator_NS",    700, 100, "none", egt_1700,           {},                      egt_1700_mouse},
    {4,  "EGT_1700_Indicator_WS",    700, 100, "none", egt_1700,           Difference{"1.1.1", 130}, egt_1700_mouse},
    {5,  "Manifold_Fuel_Flow_NS",    700, 100, remap,  manifold_fuel_flow, {},                      manifold_fuel_flow_mouse},
    {6,  "Manifold_Fuel_Flow_WS",    700, 100, remap,  manifold_fuel_flow, Difference{"1.1.1.1", 180}, manifold_fuel_flow_mouse},
    {7,  "Suction_Indicator_1_NS",   700, 100, "none", suction_1,          {},                      suction_mouse},
    {8,  "Suction_Indicator_1_WS",   700, 100, "none", suction_1,          Difference{"1.1.1.1.1", 240}, suction_mouse},
    {9,  "Suction_Indicator_2_NS",   700, 100, "none", suction_2,          {},                      suction_mouse},
    {10, "Suction_Indicator_2_WS",   700, 100, "none", suction_2,          Difference{"1.1.1.1.1", 240}, suction_mouse},
};
// The empty braces at the end mean no departing row and no mouse rows, so a mouse list appearing
// in this gauge would no longer match.
const GaugeCase velmora_gauges[] = {
    {0, "velmora", 610, 100, "none", velmora, {}, {}},
};
// clang-format on

TEST(Records, EngineGaugesHoldTheirTablesRows) { expect_records(dump(ENGINE_MODULE), engine_gauges); }

// This gauge is built into a module of its own, so it needs a separate dump and its numbering
// starts again at 0.
TEST(Records, VelmoraHoldsItsTablesRows) { expect_records(dump(VELMORA_MODULE), velmora_gauges); }

}  // namespace
