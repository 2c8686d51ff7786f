// The committed art fits the gauges as their headers declare them: scale marks lie where
// the calibration tables point the needles, pivots sit in the needles' hubs, windows and
// see-through parts are black, the coloured arcs, lamps, screws and buttons are where the
// gauges expect them, display windows lie round the strings the host draws, and no legend
// lies under a needle at its usual readings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "airspeed_module/velmora.h"
#include "bmp_reader.h"
#include "engine_module/egt_1700.h"
#include "engine_module/manifold_fuel_flow.h"
#include "engine_module/suction.h"
#include "engine_module/temperatures.h"
#include "engine_module/tit_egt.h"
#include "instrument_module/attitude.h"
#include "instrument_module/clock_timer.h"
#include "instrument_module/engine_fuel_indicators.h"
#include "instrument_module/radio_alt.h"
#include "host/engine/needle_angle.h"
#include "instrument_module/airspeed.h"
#include "instrument_module/altimeter.h"
#include "instrument_module/vertical_speed.h"
#include "instrument_module/heading.h"
#include "instrument_module/radio_alt.h"
#include "instrument_module/turn_coordinator.h"

namespace {

// Bitmap paths in the tables below are relative to this folder and begin with velmora, engine or
// instrument.
const std::filesystem::path RESOURCES{RESOURCES_DIR};

// A scale mark lies along the line from a needle's position towards a table row's point,
// between two distances from the position.
struct MarkOnRay {
    const char* file;
    // The needle's position in the pixels of the face, from which both radii are measured.
    PIXPOINT pivot;
    // Gives a direction and nothing more: the test divides by the distance, so the point may lie
    // far beyond the mark or even off the face. It must differ from pivot, or that distance would
    // be zero.
    PIXPOINT toward;
    // Both ends are sampled, in steps of half a pixel: 100 to 112 makes 25 samples. The range
    // should cover the mark's length and little else, since samples off the mark count against it.
    double from_radius_px;
    double to_radius_px;
    // Appears in the failure trace next to the file name, to tell apart the many marks of one
    // face.
    const char* mark;
};

// The brightest channel decides, so coloured marks count as well as white ones: (200, 30, 30) is a
// marking, a grey of 150 is not.
bool is_marking(PaletteColour c) { return std::max({c.r, c.g, c.b}) >= 160; }

// The angle a needle at `position` shows `value` at, by the host's rule.
double needle_angle_deg(PIXPOINT position, std::span<const NONLINEARITY> table, double value) {
    std::vector<panelhost::CalibrationRow> rows;
    // The tables store points, while dial_angle_deg works on values paired with angles, so each
    // point is first turned into its angle about the needle's position. Both functions are the
    // host's own: when its rule changes, the pixels examined here move with it.
    for (const NONLINEARITY& row : table) rows.push_back({row.value, panelhost::point_angle_deg(position, row.point)});
    return panelhost::dial_angle_deg(rows, value);
}

// A point at an angle clockwise from up about `centre`.
PIXPOINT at_angle(PIXPOINT centre, double angle_deg, double radius_px) {
    const double a = angle_deg * std::numbers::pi / 180.0;
    // Half a pixel is added to start from the middle of the centre pixel, and floor then names the
    // pixel that holds the result. Sine goes with x and cosine is subtracted from y because 0
    // degrees is up and y grows downward: centre (100, 100), 90 degrees and radius 50 give (150,
    // 100).
    return {static_cast<SINT32>(std::floor(centre.x + 0.5 + radius_px * std::sin(a))),
            static_cast<SINT32>(std::floor(centre.y + 0.5 - radius_px * std::cos(a)))};
}

constexpr PIXPOINT VELMORA = VELMORA_NEEDLE_POSITION;
constexpr PIXPOINT MANIFOLD_FUEL_FLOW = MANIFOLD_FUEL_FLOW_NEEDLE_POSITION;
// Sharing the pivot's y makes the ray exactly horizontal, and x = 0 merely points it left. The
// manifold scale's 25 lies midway between rows 1 and 2 of its table, at 10 and 40, so no row
// supplies a point for it. Level on the vertical speed dial is the same case, midway between -3000
// and 3000.
constexpr PIXPOINT STRAIGHT_LEFT_OF_MANIFOLD_FUEL_FLOW = {0, MANIFOLD_FUEL_FLOW.y};
constexpr PIXPOINT STRAIGHT_LEFT_OF_VERTICAL_SPEED = {0, VERTICAL_SPEED_NEEDLE_POSITION.y};
// References to the faces' own tables, not copies, so the checks follow an edit to either face.
// Mind the row order: the TIT tables hold the top of the arc in row 1 and the bottom in row 2, the
// EGT tables the other way round.
constexpr auto& TIT_F = TIT_EGT_FACE_F.tit_table;
constexpr auto& EGT_F = TIT_EGT_FACE_F.egt_table;
constexpr auto& TIT_C = TIT_EGT_FACE_C.tit_table;
constexpr auto& EGT_C = TIT_EGT_FACE_C.egt_table;
constexpr PIXPOINT RADIO_ALT = RADIO_ALT_NEEDLE_POSITION;
constexpr auto& HEIGHTS = RADIO_HEIGHT_TABLE;
constexpr PIXPOINT TACHOMETER = TACHOMETER_NEEDLE_POSITION;
constexpr PIXPOINT OAT = OAT_NEEDLE_POSITION;
constexpr PIXPOINT LEFT_FUEL = FUEL_LEFT_NEEDLE_POSITION;
constexpr PIXPOINT RIGHT_FUEL = FUEL_RIGHT_NEEDLE_POSITION;

// A point far out from the temperature dial's pivot in the direction the needle takes for
// `celsius`: the dial turns clockwise from its -57 row to its 66 row, the long way round.
PIXPOINT toward_celsius(double celsius) {
    // The angle is clockwise from up but not wrapped, so it can be negative, down to -180. The
    // fmod below takes care of that.
    const auto direction_deg = [](PIXPOINT to) {
        return std::atan2(to.x - OAT.x, OAT.y - to.y) * 180.0 / std::numbers::pi;
    };
    const double from_deg = direction_deg(OAT_TABLE[1].point);
    // Adding 720 keeps fmod's argument positive for any pair of directions, which makes the result
    // the clockwise turn in [0, 360). From -120 to 120 degrees the sum is 960 and the sweep 240.
    const double sweep_deg = std::fmod(direction_deg(OAT_TABLE[2].point) - from_deg + 720.0, 360.0);
    // Linear in the value between the two rows: 0 degrees Celsius is (0 + 57) / 123, about 0.46 of
    // the sweep. Values outside the rows would run on past the ends, because nothing limits the
    // fraction here.
    const double fraction = (celsius - OAT_TABLE[1].value) / (OAT_TABLE[2].value - OAT_TABLE[1].value);
    const double a = (from_deg + fraction * sweep_deg) * std::numbers::pi / 180.0;
    // The point must be whole pixels, and rounding moves it by less than one. At 1000 pixels out
    // that turns the direction by under 0.05 degrees, where at the scale's own radius the error
    // would be more than ten times as large. It lies far off the face, so use it as a direction
    // and never as a pixel to read.
    return {static_cast<SINT32>(std::lround(OAT.x + 1000.0 * std::sin(a))),
            static_cast<SINT32>(std::lround(OAT.y - 1000.0 * std::cos(a)))};
}

// Points come from the gauges' own tables, so moving a calibration row without repainting its mark
// fails here, and so does the reverse. The radii belong to each scale: on the temperature face 67
// to 76 examines the Celsius marks and 82 to 91 the Fahrenheit ones. Directions for the latter are
// still given in Celsius, so 50 F is asked for as 10.
const MarkOnRay MARKS[] = {
    // velmora, speed table rows 0, 40, 100, 200, 260
    {"velmora/velmora_face.bmp", VELMORA, VELMORA_SPEED_TABLE[0].point, 100, 112, "0 kt"},
    {"velmora/velmora_face.bmp", VELMORA, VELMORA_SPEED_TABLE[1].point, 100, 112, "40 kt"},
    {"velmora/velmora_face.bmp", VELMORA, VELMORA_SPEED_TABLE[4].point, 100, 112, "100 kt"},
    {"velmora/velmora_face.bmp", VELMORA, VELMORA_SPEED_TABLE[9].point, 100, 112, "200 kt"},
    {"velmora/velmora_face.bmp", VELMORA, VELMORA_SPEED_TABLE[10].point, 100, 112, "260 kt"},
    // the figured marks in the caution range, between the table's rows 200 and 260
    {"velmora/velmora_face.bmp", VELMORA, at_angle(VELMORA, needle_angle_deg(VELMORA, VELMORA_SPEED_TABLE, 220), 140),
     100, 112, "220 kt"},
    {"velmora/velmora_face.bmp", VELMORA, at_angle(VELMORA, needle_angle_deg(VELMORA, VELMORA_SPEED_TABLE, 240), 140),
     100, 112, "240 kt"},
    // TIT and EGT arc ends, °F and °C faces
    {"engine/tit_egt_face_f.bmp", TIT_NEEDLE_POSITION, TIT_F[2].point, 115, 124, "TIT 1300"},
    {"engine/tit_egt_face_f.bmp", TIT_NEEDLE_POSITION, TIT_F[1].point, 115, 124, "TIT 1800"},
    {"engine/tit_egt_face_f.bmp", EGT_NEEDLE_POSITION, EGT_F[1].point, 115, 124, "EGT 1300"},
    {"engine/tit_egt_face_f.bmp", EGT_NEEDLE_POSITION, EGT_F[2].point, 115, 124, "EGT 1800"},
    {"engine/tit_egt_face_c.bmp", TIT_NEEDLE_POSITION, TIT_C[2].point, 115, 124, "TIT 700 °C"},
    {"engine/tit_egt_face_c.bmp", TIT_NEEDLE_POSITION, TIT_C[1].point, 115, 124, "TIT top"},
    {"engine/tit_egt_face_c.bmp", EGT_NEEDLE_POSITION, EGT_C[1].point, 115, 124, "EGT bottom"},
    {"engine/tit_egt_face_c.bmp", EGT_NEEDLE_POSITION, EGT_C[2].point, 115, 124, "EGT top"},
    // cylinder-head 200 and 460, oil 100 and 240: marks cross the scale line at the points
    {"engine/temperatures_face.bmp", CYLINDER_HEAD_POINTER_POSITION, CYLINDER_HEAD_TABLE[1].point, 70, 78, "CHT 200"},
    {"engine/temperatures_face.bmp", CYLINDER_HEAD_POINTER_POSITION, CYLINDER_HEAD_TABLE[2].point, 72, 80, "CHT 460"},
    {"engine/temperatures_face.bmp", OIL_POINTER_POSITION, OIL_TABLE[1].point, 72, 80, "oil 100"},
    {"engine/temperatures_face.bmp", OIL_POINTER_POSITION, OIL_TABLE[2].point, 72, 80, "oil 240"},
    // EGT_1700 arc ends
    {"engine/egt_1700_face.bmp", EGT_1700_NEEDLE_POSITION, EGT_1700_TABLE[1].point, 111, 125, "EGT 1300"},
    {"engine/egt_1700_face.bmp", EGT_1700_NEEDLE_POSITION, EGT_1700_TABLE[2].point, 111, 125, "EGT 1900"},
    // manifold 10, 25 (straight left, halfway in value) and 40; fuel flow 4, 14 and 22
    {"engine/manifold_fuel_flow_face.bmp", MANIFOLD_FUEL_FLOW, MANIFOLD_TABLE[1].point, 98, 110, "10 in Hg"},
    {"engine/manifold_fuel_flow_face.bmp", MANIFOLD_FUEL_FLOW, STRAIGHT_LEFT_OF_MANIFOLD_FUEL_FLOW, 98, 110,
     "25 in Hg"},
    {"engine/manifold_fuel_flow_face.bmp", MANIFOLD_FUEL_FLOW, MANIFOLD_TABLE[2].point, 98, 110, "40 in Hg"},
    {"engine/manifold_fuel_flow_face.bmp", MANIFOLD_FUEL_FLOW, FUEL_FLOW_TABLE[11].point, 92, 102, "fuel flow 4"},
    {"engine/manifold_fuel_flow_face.bmp", MANIFOLD_FUEL_FLOW, FUEL_FLOW_TABLE[6].point, 92, 102, "fuel flow 14"},
    {"engine/manifold_fuel_flow_face.bmp", MANIFOLD_FUEL_FLOW, FUEL_FLOW_TABLE[2].point, 92, 102, "fuel flow 22"},
    // suction 3 and 6
    {"engine/suction_face.bmp", SUCTION_NEEDLE_POSITION, SUCTION_TABLE[1].point, 59, 68, "3 in Hg"},
    {"engine/suction_face.bmp", SUCTION_NEEDLE_POSITION, SUCTION_TABLE[2].point, 59, 68, "6 in Hg"},
    // radio altimeter, every row of the height table to 2500 ft
    {"instrument/radio_alt_face.bmp", RADIO_ALT, HEIGHTS[0].point, 97, 109, "0 ft"},
    {"instrument/radio_alt_face.bmp", RADIO_ALT, HEIGHTS[1].point, 97, 109, "50 ft"},
    {"instrument/radio_alt_face.bmp", RADIO_ALT, HEIGHTS[2].point, 97, 109, "100 ft"},
    {"instrument/radio_alt_face.bmp", RADIO_ALT, HEIGHTS[3].point, 97, 109, "200 ft"},
    {"instrument/radio_alt_face.bmp", RADIO_ALT, HEIGHTS[4].point, 97, 109, "300 ft"},
    {"instrument/radio_alt_face.bmp", RADIO_ALT, HEIGHTS[5].point, 97, 109, "400 ft"},
    {"instrument/radio_alt_face.bmp", RADIO_ALT, HEIGHTS[6].point, 97, 109, "500 ft"},
    {"instrument/radio_alt_face.bmp", RADIO_ALT, HEIGHTS[7].point, 97, 109, "1000 ft"},
    {"instrument/radio_alt_face.bmp", RADIO_ALT, HEIGHTS[8].point, 97, 109, "1500 ft"},
    {"instrument/radio_alt_face.bmp", RADIO_ALT, HEIGHTS[9].point, 97, 109, "2000 ft"},
    {"instrument/radio_alt_face.bmp", RADIO_ALT, HEIGHTS[10].point, 97, 109, "2500 ft"},
    // airspeed rows 40, 100, 140 and 200
    {"instrument/airspeed_face.bmp", AIRSPEED_NEEDLE_POSITION, AIRSPEED_TABLE[1].point, 54, 61, "40 kt"},
    {"instrument/airspeed_face.bmp", AIRSPEED_NEEDLE_POSITION, AIRSPEED_TABLE[2].point, 54, 61, "100 kt"},
    {"instrument/airspeed_face.bmp", AIRSPEED_NEEDLE_POSITION, AIRSPEED_TABLE[3].point, 54, 61, "140 kt"},
    {"instrument/airspeed_face.bmp", AIRSPEED_NEEDLE_POSITION, AIRSPEED_TABLE[4].point, 54, 61, "200 kt"},
    // altimeter 0 and 500 ft on the hundreds scale
    {"instrument/altimeter_face.bmp", ALTIMETER_POINTER_POSITION, ALTIMETER_HUNDREDS_TABLE[0].point, 57, 65, "0 ft"},
    {"instrument/altimeter_face.bmp", ALTIMETER_POINTER_POSITION, ALTIMETER_HUNDREDS_TABLE[1].point, 57, 65,
     "500 ft"},
    // vertical speed: descent and climb of 3000 ft/min, and level straight left
    {"instrument/vertical_speed_face.bmp", VERTICAL_SPEED_NEEDLE_POSITION, VERTICAL_SPEED_TABLE[1].point, 104, 118,
     "-3000 ft/min"},
    {"instrument/vertical_speed_face.bmp", VERTICAL_SPEED_NEEDLE_POSITION, VERTICAL_SPEED_TABLE[2].point, 104, 118,
     "3000 ft/min"},
    {"instrument/vertical_speed_face.bmp", VERTICAL_SPEED_NEEDLE_POSITION, STRAIGHT_LEFT_OF_VERTICAL_SPEED, 100, 118,
     "level"},
    // tachometer, every row of its table
    {"instrument/tachometer_face.bmp", TACHOMETER, TACHOMETER_TABLE[0].point, 47, 55, "0 rpm"},
    {"instrument/tachometer_face.bmp", TACHOMETER, TACHOMETER_TABLE[1].point, 47, 55, "500 rpm"},
    {"instrument/tachometer_face.bmp", TACHOMETER, TACHOMETER_TABLE[2].point, 47, 55, "1000 rpm"},
    {"instrument/tachometer_face.bmp", TACHOMETER, TACHOMETER_TABLE[3].point, 47, 55, "1500 rpm"},
    {"instrument/tachometer_face.bmp", TACHOMETER, TACHOMETER_TABLE[4].point, 47, 55, "2000 rpm"},
    {"instrument/tachometer_face.bmp", TACHOMETER, TACHOMETER_TABLE[5].point, 47, 55, "2500 rpm"},
    {"instrument/tachometer_face.bmp", TACHOMETER, TACHOMETER_TABLE[6].point, 47, 55, "3000 rpm"},
    {"instrument/tachometer_face.bmp", TACHOMETER, TACHOMETER_TABLE[7].point, 47, 55, "3500 rpm"},
    // temperature, Celsius marks inside the needle's tip and Fahrenheit outside it
    {"instrument/oat_face.bmp", OAT, toward_celsius(-40), 67, 76, "-40 C"},
    {"instrument/oat_face.bmp", OAT, toward_celsius(0), 67, 76, "0 C"},
    {"instrument/oat_face.bmp", OAT, toward_celsius(60), 67, 76, "60 C"},
    {"instrument/oat_face.bmp", OAT, toward_celsius(-40), 82, 91, "-40 F"},
    {"instrument/oat_face.bmp", OAT, toward_celsius(10), 82, 86, "50 F"},
    {"instrument/oat_face.bmp", OAT, toward_celsius(60), 82, 91, "140 F"},
    // fuel, empty and full on both scales
    {"instrument/fuel_quantity_face.bmp", LEFT_FUEL, FUEL_LEFT_TABLE[1].point, 68, 75, "left empty"},
    {"instrument/fuel_quantity_face.bmp", LEFT_FUEL, FUEL_LEFT_TABLE[2].point, 68, 75, "left full"},
    {"instrument/fuel_quantity_face.bmp", RIGHT_FUEL, FUEL_RIGHT_TABLE[1].point, 68, 75, "right empty"},
    {"instrument/fuel_quantity_face.bmp", RIGHT_FUEL, FUEL_RIGHT_TABLE[2].point, 68, 75, "right full"},
};

// Walks outward along each ray and counts the samples that fall on bright paint. A mark painted a
// little to one side of the needle's direction leaves the ray dark for much of its length, which
// is how a small angular error shows.
TEST(ArtworkGeometry, ScaleMarksLieWhereTheTablesPointTheNeedles) {
    for (const MarkOnRay& m : MARKS) {
        SCOPED_TRACE(std::string(m.file) + ", " + m.mark);
        const PaletteBitmap face = read_palette_bmp(RESOURCES / m.file);
        const double dx = m.toward.x - m.pivot.x;
        const double dy = m.toward.y - m.pivot.y;
        // Dividing dx and dy by this length below makes r a distance in pixels, however far away
        // the table point lies.
        const double length = std::hypot(dx, dy);
        int samples = 0;
        int on_mark = 0;
        // samples is advanced in the loop header, so dark samples are counted too and the share
        // below is taken over the whole range.
        for (double r = m.from_radius_px; r <= m.to_radius_px; r += 0.5, ++samples) {
            // The same rounding as on_ray uses: start in the middle of the pivot's pixel, then
            // take the pixel that holds the point. Starting from the pixel's corner would shift
            // the whole ray by half a pixel.
            const int x = static_cast<int>(std::floor(m.pivot.x + 0.5 + r * dx / length));
            const int y = static_cast<int>(std::floor(m.pivot.y + 0.5 + r * dy / length));
            if (is_marking(face.colour_at(x, y))) ++on_mark;
        }
        // Four fifths must be bright, which leaves room for the mark's soft or short ends. The
        // integer division rounds down: 25 samples need 20, and 29 need 23.
        EXPECT_GE(on_mark, samples * 8 / 10) << on_mark << " of " << samples << " samples on the mark";
    }
}

// The kinds of pixel a probe can ask for, with their limits in matches. They are not exclusive:
// pure black counts as shadow, and a hub grey pixel also counts as drawn.
enum class Expect { see_through, drawn, dial, shadow, hub_grey, white, green, yellow, red, unlit_red, unlit_amber };

// The palette index matters to see_through alone; the other kinds judge by colour. Channels are
// widened to int first, so differences and sums such as g + 30 are signed and cannot wrap.
bool matches(PaletteColour c, std::uint8_t index, Expect expect) {
    const int r = c.r, g = c.g, b = c.b;
    switch (expect) {
    // Both conditions are needed: a black pixel stored under another palette index is rejected,
    // and so is index 0 when the palette gives it a colour.
    case Expect::see_through: return index == 0 && r == 0 && g == 0 && b == 0;
    case Expect::drawn: return r != 0 || g != 0 || b != 0;
    // Bare dial paint is dark but not black: (20, 22, 24) passes, while (0, 0, 0) and any channel
    // of 40 or more fail. A figure or mark in the way is therefore noticed.
    case Expect::dial: return (r != 0 || g != 0 || b != 0) && std::max({r, g, b}) < 40;
    // Unlike dial, this accepts pure black, since a wall in shadow may be painted so.
    case Expect::shadow: return std::max({r, g, b}) < 16;
    // Neutral and of middle brightness: (120, 125, 128) passes. A white pointer fails on
    // brightness, a coloured one on the difference between channels.
    case Expect::hub_grey: return std::abs(r - g) < 10 && std::abs(g - b) < 10 && g > 70 && g < 190;
    case Expect::white: return std::min({r, g, b}) > 200;
    case Expect::green: return g > 120 && r < 100 && b < 120;
    case Expect::yellow: return r > 180 && g > 150 && b < 100;
    case Expect::red: return r > 180 && g < 100 && b < 100;
    // Red must lead both other channels by more than 30 yet stay under 180, where Expect::red
    // begins. (90, 40, 40) is an unlit lens, and (200, 40, 40) would be a lit one.
    case Expect::unlit_red: return r > g + 30 && r > b + 30 && r < 180;
    // Amber keeps much of its green, so red is compared with blue alone; (90, 60, 20) passes. The
    // limit of 130 rules out a lens painted as lit.
    case Expect::unlit_amber: return r > b + 20 && std::max({r, g, b}) < 130;
    }
    // Reached only with a value outside the enumerators; it gives the function a result on that
    // path too.
    return false;
}

struct Probe {
    const char* file;
    // In the pixels of the named file. A needle's bitmap is therefore probed at its reference
    // point, and a face or bezel at the position on the gauge.
    PIXPOINT at;
    Expect expect;
    // Says in the failure trace what the pixel stands for, since a coordinate alone tells a reader
    // little.
    const char* what;
};

// A point of the velmora overlay, at an angle clockwise from up about the dial centre, the
// needle's position.
PIXPOINT on_velmora_dial(double angle_deg, double radius_px) { return at_angle(VELMORA, angle_deg, radius_px); }

// The middle of a lamp frame (27 pixels square) placed at `position`.
constexpr PIXPOINT lamp_middle(PIXPOINT position) { return {position.x + 13, position.y + 13}; }

// The pixel at a distance from a needle's position along the line towards a table point.
PIXPOINT on_ray(PIXPOINT pivot, PIXPOINT toward, double radius_px) {
    // The same arithmetic as the scale mark test, for a single distance. The table point sets the
    // direction and must differ from the pivot.
    const double dx = toward.x - pivot.x;
    const double dy = toward.y - pivot.y;
    const double length = std::hypot(dx, dy);
    // For pivot (100, 100), point (100, 20) and radius 70 this gives (100, 30): straight up,
    // whatever the point's own distance of 80.
    return {static_cast<SINT32>(std::floor(pivot.x + 0.5 + radius_px * dx / length)),
            static_cast<SINT32>(std::floor(pivot.y + 0.5 + radius_px * dy / length))};
}

// The DH lamp frames are 34 pixels square; their lens is lettered across the middle.
constexpr PIXPOINT DH_LENS_ABOVE_LETTERS = {17, 9};
// Both lens points use column 17, the middle of the frame, and keep clear of the lettering by
// their row: 9 lies above it and 24 below. Changing the frame's size or lettering means choosing
// them anew.
constexpr PIXPOINT DH_LENS_BELOW_LETTERS = {17, 24};
// Moves a point of the lamp's frame into gauge pixels. The face and the bezel are probed through
// this, while the lamp's own bitmaps take the point as it stands.
constexpr PIXPOINT on_dh_lamp(PIXPOINT in_frame) {
    return {RADIO_ALT_DH_LAMP_POSITION.x + in_frame.x, RADIO_ALT_DH_LAMP_POSITION.y + in_frame.y};
}
// Needle bitmaps lie with the pointer towards the right, so a distance along the needle is added
// to x and the row stays that of the reference point.
constexpr PIXPOINT along_needle(PIXPOINT reference, SINT32 distance_px) {
    return {reference.x + distance_px, reference.y};
}

// Many probes come in pairs that settle one question from both sides. The ws bezel of EGT_1700
// must have a screw at (256, 256) and none at (256, 13), and the ns bezel must be clear at (13,
// 13) where ws is drawn. Others follow one spot through its layers: the unlit DH lamp is painted
// on the face, and the bezel has to be clear above it.
const Probe PROBES[] = {
    {"velmora/velmora_needle.bmp", VELMORA_NEEDLE_REFERENCE, Expect::hub_grey, "pivot in the grey hub"},
    {"velmora/velmora_needle.bmp", {150, 5}, Expect::white, "white pointer towards the tip"},
    {"velmora/velmora_needle.bmp", {100, 0}, Expect::see_through, "beside the pointer"},
    {"velmora/velmora_range_marks.bmp", VELMORA, Expect::see_through, "dial centre"},
    {"velmora/velmora_range_marks.bmp", on_velmora_dial(40.0, 125.0), Expect::see_through, "before the arcs"},
    {"velmora/velmora_range_marks.bmp", on_velmora_dial(72.0, 116.0), Expect::white, "flap range"},
    {"velmora/velmora_range_marks.bmp", on_velmora_dial(200.0, 132.0), Expect::green, "normal range"},
    {"velmora/velmora_range_marks.bmp", on_velmora_dial(295.0, 132.0), Expect::yellow, "caution range"},
    {"velmora/velmora_range_marks.bmp", on_velmora_dial(306.5, 125.0), Expect::red, "never-exceed line"},
    {"velmora/velmora_range_marks.bmp", on_velmora_dial(312.0, 125.0), Expect::see_through, "past the red line"},
    {"velmora/velmora_face.bmp", {VELMORA_READOUT_POSITION.x + 40, VELMORA_READOUT_POSITION.y - 2}, Expect::shadow,
     "counter window's upper wall, in shadow"},
    {"velmora/velmora_face.bmp", {VELMORA_READOUT_POSITION.x - 2, VELMORA_READOUT_POSITION.y + 20}, Expect::shadow,
     "counter window's left wall, in shadow"},
    {"velmora/velmora_face.bmp",
     {VELMORA_READOUT_POSITION.x + 40, VELMORA_READOUT_POSITION.y + VELMORA_READOUT_SIZE.y}, Expect::hub_grey,
     "counter window's lower wall, in the light"},
    {"engine/tit_egt_needle.bmp", TIT_EGT_NEEDLE_REFERENCE, Expect::drawn, "pivot"},
    // The other needle's scale passes this close behind the pivot.
    {"engine/tit_egt_needle.bmp", {TIT_EGT_NEEDLE_REFERENCE.x - 8, TIT_EGT_NEEDLE_REFERENCE.y}, Expect::see_through,
     "counterweight short of the other scale"},
    {"engine/temperatures_pointer.bmp", BAR_POINTER_REFERENCE, Expect::drawn, "pivot"},
    {"engine/egt_1700_needle.bmp", EGT_1700_NEEDLE_REFERENCE, Expect::drawn, "pivot"},
    {"engine/manifold_needle.bmp", MANIFOLD_FUEL_FLOW_NEEDLE_REFERENCE, Expect::drawn, "pivot"},
    {"engine/fuel_flow_needle.bmp", MANIFOLD_FUEL_FLOW_NEEDLE_REFERENCE, Expect::drawn, "pivot"},
    {"engine/suction_needle.bmp", SUCTION_NEEDLE_REFERENCE, Expect::drawn, "pivot"},
    {"engine/tit_egt_bezel.bmp", {138, 140}, Expect::see_through, "centre window"},
    {"engine/temperatures_frame.bmp", {CYLINDER_HEAD_POINTER_POSITION.x, 50}, Expect::see_through,
     "cylinder-head window, above its pointer"},
    {"engine/temperatures_frame.bmp", {OIL_POINTER_POSITION.x, 50}, Expect::see_through,
     "oil window, above its pointer"},
    {"engine/egt_1700_bezel_ns.bmp", {135, 135}, Expect::see_through, "centre window"},
    {"engine/egt_1700_bezel_ns.bmp", {13, 13}, Expect::see_through, "no screw top left"},
    {"engine/egt_1700_bezel_ws.bmp", {13, 13}, Expect::drawn, "screw top left"},
    {"engine/egt_1700_bezel_ws.bmp", {256, 256}, Expect::drawn, "screw bottom right"},
    {"engine/egt_1700_bezel_ws.bmp", {256, 13}, Expect::see_through, "no screw top right"},
    {"engine/manifold_fuel_flow_bezel_ns.bmp", MANIFOLD_FUEL_FLOW, Expect::see_through, "centre window"},
    {"engine/manifold_fuel_flow_bezel_ns.bmp", {14, 285}, Expect::see_through, "no screw bottom left"},
    {"engine/manifold_fuel_flow_bezel_ws.bmp", {14, 285}, Expect::drawn, "screw bottom left"},
    {"engine/manifold_fuel_flow_bezel_ws.bmp", {285, 14}, Expect::drawn, "screw top right"},
    {"engine/suction_bezel_ns.bmp", SUCTION_NEEDLE_POSITION, Expect::see_through, "centre window"},
    {"engine/suction_bezel_ns.bmp", {188, 188}, Expect::see_through, "no screw bottom right"},
    {"engine/suction_bezel_ws.bmp", {188, 188}, Expect::drawn, "screw bottom right"},
    {"engine/suction_bezel_ws.bmp", {11, 188}, Expect::drawn, "screw bottom left"},
    {"engine/suction_face.bmp", lamp_middle(SUCTION_LEFT_LAMP_POSITION), Expect::unlit_red, "unlit left lamp"},
    {"engine/suction_face.bmp", lamp_middle(SUCTION_RIGHT_LAMP_POSITION), Expect::unlit_red, "unlit right lamp"},
    {"engine/suction_lamp_off.bmp", {13, 13}, Expect::see_through, "the face's unlit lamp shows through"},
    {"engine/suction_lamp_lit.bmp", {16, 16}, Expect::red, "lit lens, below its highlight"},
    {"instrument/radio_alt_height_needle.bmp", RADIO_ALT_NEEDLE_REFERENCE, Expect::hub_grey, "pivot in the grey hub"},
    {"instrument/radio_alt_height_needle.bmp", along_needle(RADIO_ALT_NEEDLE_REFERENCE, 95), Expect::yellow,
     "yellow pointer towards the tip"},
    {"instrument/radio_alt_height_needle.bmp", {60, 2}, Expect::see_through, "beside the pointer"},
    // The marker is clear where the marks are and yellow beyond them, where the face is bare.
    {"instrument/radio_alt_decision_height_bug.bmp", RADIO_ALT_NEEDLE_REFERENCE, Expect::see_through, "no hub"},
    {"instrument/radio_alt_decision_height_bug.bmp", along_needle(RADIO_ALT_NEEDLE_REFERENCE, 60), Expect::see_through,
     "nothing over the figures"},
    {"instrument/radio_alt_decision_height_bug.bmp", along_needle(RADIO_ALT_NEEDLE_REFERENCE, 108), Expect::see_through,
     "nothing over the marks"},
    {"instrument/radio_alt_decision_height_bug.bmp", along_needle(RADIO_ALT_NEEDLE_REFERENCE, 116), Expect::yellow,
     "the marker, outside the marks"},
    {"instrument/radio_alt_face.bmp", on_ray(RADIO_ALT, HEIGHTS[0].point, 116), Expect::dial, "marker's path at 0 ft"},
    {"instrument/radio_alt_face.bmp", on_ray(RADIO_ALT, HEIGHTS[3].point, 116), Expect::dial,
     "marker's path at 200 ft"},
    {"instrument/radio_alt_face.bmp", on_ray(RADIO_ALT, HEIGHTS[7].point, 116), Expect::dial,
     "marker's path at 1000 ft"},
    {"instrument/radio_alt_face.bmp", on_ray(RADIO_ALT, HEIGHTS[10].point, 116), Expect::dial,
     "marker's path at 2500 ft"},
    {"instrument/radio_alt_face.bmp", on_dh_lamp(DH_LENS_ABOVE_LETTERS), Expect::unlit_amber, "unlit DH lamp"},
    {"instrument/radio_alt_dh_lamp_yellow.bmp", DH_LENS_BELOW_LETTERS, Expect::yellow, "lit yellow lens"},
    {"instrument/radio_alt_dh_lamp_red.bmp", DH_LENS_BELOW_LETTERS, Expect::red, "lit red lens"},
    {"instrument/radio_alt_dh_lamp_yellow.bmp", {1, 1}, Expect::see_through, "the face shows round the lamp"},
    {"instrument/radio_alt_dh_lamp_red.bmp", {1, 1}, Expect::see_through, "the face shows round the lamp"},
    {"instrument/radio_alt_bezel.bmp", RADIO_ALT, Expect::see_through, "centre window"},
    {"instrument/radio_alt_bezel.bmp", on_dh_lamp(DH_LENS_ABOVE_LETTERS), Expect::see_through,
     "the DH lamp shows through"},
    {"instrument/radio_alt_bezel.bmp", on_ray(RADIO_ALT, HEIGHTS[10].point, 116), Expect::see_through,
     "the marker shows through at 2500 ft"},
    {"instrument/airspeed_needle.bmp", AIRSPEED_NEEDLE_REFERENCE, Expect::drawn, "pivot"},
    {"instrument/airspeed_needle.bmp", {50, 7}, Expect::white, "white pointer towards the tip"},
    {"instrument/airspeed_bezel.bmp", AIRSPEED_NEEDLE_POSITION, Expect::see_through, "centre window"},
    {"instrument/airspeed_true_ring_mask.bmp", {0, 0}, Expect::see_through, "the ring shows everywhere"},
    {"instrument/airspeed_true_ring_mask.bmp", {157, 157}, Expect::see_through, "the ring shows everywhere"},
    {"instrument/airspeed_true_ring.bmp", {0, 0}, Expect::see_through, "the face shows outside the ring"},
    {"instrument/airspeed_true_ring.bmp", {79, 79}, Expect::see_through, "the face shows inside the ring"},
    {"instrument/airspeed_altitude_strip_mask.bmp", {12, 7}, Expect::see_through, "the strip's window"},
    {"instrument/airspeed_altitude_strip_mask.bmp", {23, 14}, Expect::see_through, "the strip's window"},
    {"instrument/altimeter_hundreds_pointer.bmp", ALTIMETER_HUNDREDS_REFERENCE, Expect::drawn, "pivot"},
    {"instrument/altimeter_thousands_pointer.bmp", ALTIMETER_THOUSANDS_REFERENCE, Expect::drawn, "pivot"},
    {"instrument/altimeter_ten_thousands_pointer.bmp", ALTIMETER_TEN_THOUSANDS_REFERENCE, Expect::drawn, "pivot"},
    {"instrument/altimeter_knob.bmp", ALTIMETER_KNOB_REFERENCE, Expect::drawn, "pivot"},
    {"instrument/altimeter_bezel.bmp", ALTIMETER_POINTER_POSITION, Expect::see_through, "centre window"},
    {"instrument/altimeter_setting_drum_mask.bmp", {10, 10}, Expect::see_through, "the drum's window"},
    {"instrument/altimeter_setting_drum_mask.bmp", {19, 19}, Expect::see_through, "the drum's window"},
    {"instrument/vertical_speed_needle.bmp", VERTICAL_SPEED_NEEDLE_REFERENCE, Expect::drawn, "pivot"},
    {"instrument/vertical_speed_needle.bmp", {120, 10}, Expect::white, "white pointer towards the tip"},
    {"instrument/vertical_speed_bezel.bmp", VERTICAL_SPEED_NEEDLE_POSITION, Expect::see_through, "centre window"},
    {"instrument/tachometer_needle.bmp", TACHOMETER_NEEDLE_REFERENCE, Expect::hub_grey, "pivot in the grey hub"},
    {"instrument/tachometer_needle.bmp", {50, 6}, Expect::white, "white pointer towards the tip"},
    {"instrument/tachometer_needle.bmp", {50, 0}, Expect::see_through, "beside the pointer"},
    {"instrument/tachometer_bezel.bmp", TACHOMETER, Expect::see_through, "centre window"},
    {"instrument/tachometer_bezel.bmp", HOUR_METER_DRUMS[0].position, Expect::see_through,
     "the hour meter shows through"},
    {"instrument/hour_meter_running_window.bmp", {4, 6}, Expect::see_through, "the drum shows through"},
    {"instrument/hour_meter_tenths_window.bmp", {4, 6}, Expect::see_through, "the drum shows through"},
    {"instrument/hour_meter_hours_window.bmp", {4, 6}, Expect::see_through, "the drum shows through"},
    {"instrument/oat_needle.bmp", OAT_NEEDLE_REFERENCE, Expect::hub_grey, "pivot in the grey hub"},
    {"instrument/oat_needle.bmp", {110, 15}, Expect::white, "white pointer towards the tip"},
    {"instrument/oat_needle.bmp", {110, 2}, Expect::see_through, "beside the pointer"},
    {"instrument/oat_bezel.bmp", OAT, Expect::see_through, "centre window"},
    // The fuel needle's pivot lies left of its bitmap; only the pointer's outer part is drawn.
    {"instrument/fuel_quantity_needle.bmp", {24, 3}, Expect::white, "white pointer"},
    {"instrument/fuel_quantity_needle.bmp", {4, 3}, Expect::see_through, "nothing over the pound figures"},
    {"instrument/fuel_quantity_cover.bmp", on_ray(LEFT_FUEL, FUEL_LEFT_TABLE[1].point, 70), Expect::see_through,
     "the left needle shows through at empty"},
    {"instrument/fuel_quantity_cover.bmp", on_ray(LEFT_FUEL, FUEL_LEFT_TABLE[2].point, 70), Expect::see_through,
     "the left needle shows through at full"},
    {"instrument/fuel_quantity_cover.bmp", on_ray(RIGHT_FUEL, FUEL_RIGHT_TABLE[2].point, 70), Expect::see_through,
     "the right needle shows through at full"},
};

// One pixel is read for each probe, so a probe should sit well inside the feature it checks; on a
// smoothed edge a small repaint could change its colour.
TEST(ArtworkGeometry, PivotsWindowsArcsLampsAndScrewsAreWhereTheGaugesExpectThem) {
    for (const Probe& p : PROBES) {
        SCOPED_TRACE(std::string(p.file) + " (" + std::to_string(p.at.x) + ", " + std::to_string(p.at.y) + "): " +
                     p.what);
        // Read afresh for each probe, so the entries are independent and can stand in any order.
        const PaletteBitmap bitmap = read_palette_bmp(RESOURCES / p.file);
        const PaletteColour c = bitmap.colour_at(p.at.x, p.at.y);
        // The index is passed beside the colour because the colour alone cannot tell a see-through
        // pixel from one painted black.
        EXPECT_TRUE(matches(c, bitmap.index_at(p.at.x, p.at.y), p.expect))
            << "colour " << int(c.r) << "," << int(c.g) << "," << int(c.b);
    }
}

// The host fills each string's box with its own background colour; the face's display
// window must lie all round it, a pixel beyond it at least, so that no edge of the box
// stands on the face's paint or lettering.
enum class Glass { smoked, lcd_green };

// Recognises window glass by its tint as much as by its brightness, so neighbouring paint of
// similar darkness is told apart.
bool is_glass(PaletteColour c, Glass glass) {
    const int r = c.r, g = c.g, b = c.b;
    switch (glass) {
    // Dark with a slight lean to green: (30, 40, 35) passes. Pure black fails because green does
    // not lead, and so does neutral grey.
    case Glass::smoked: return g >= r + 6 && g >= b + 3 && std::max({r, g, b}) < 60;
    // Green has to lead red by more than 30 and blue by more than 40: (100, 150, 90) passes. Dark
    // lettering on the glass fails, so the window must be painted without any where a string goes.
    case Glass::lcd_green: return g > r + 30 && g > b + 40;
    }
    return false;
}

struct DisplayWindow {
    const char* file;
    // The gauge's own line, whose position and size give the box that the host fills, so moving a
    // string in the header moves the check too.
    DisplayLine line;
    // Chooses the colour rule; the clock and the timer have different glass.
    Glass glass;
    const char* what;
};

// Each line of the two displays has an entry of its own, because its box is checked separately. A
// new line on either display needs one as well.
const DisplayWindow DISPLAY_WINDOWS[] = {
    {"instrument/clock_face.bmp", CLOCK_VOLTS_LINE, Glass::smoked, "clock, volts line"},
    {"instrument/clock_face.bmp", CLOCK_TIME_LINE, Glass::smoked, "clock, time line"},
    {"instrument/timer_face.bmp", TIMER_TIME_LINE, Glass::lcd_green, "timer, time line"},
    {"instrument/timer_face.bmp", TIMER_VOLTS_LINE, Glass::lcd_green, "timer, lower line"},
};

TEST(ArtworkGeometry, DisplayWindowsLieRoundTheStringBoxes) {
    for (const DisplayWindow& w : DISPLAY_WINDOWS) {
        SCOPED_TRACE(std::string(w.file) + ", " + w.what);
        const PaletteBitmap face = read_palette_bmp(RESOURCES / w.file);
        int outside_glass = 0;
        // Starting one before the box and ending at position plus size takes in a border one pixel
        // wide. A box at 40 with a height of 20 covers rows 40 to 59, and the loop runs from 39 to
        // 60. The columns work the same way.
        for (SINT32 y = w.line.position.y - 1; y <= w.line.position.y + w.line.size.y; ++y) {
            for (SINT32 x = w.line.position.x - 1; x <= w.line.position.x + w.line.size.x; ++x) {
                // Counting instead of stopping at the first miss shows how bad the fit is: a
                // single row of misses suggests a shift by one pixel, a large number a wrong place
                // or a wrong tint.
                if (!is_glass(face.colour_at(x, y), w.glass)) ++outside_glass;
            }
        }
        EXPECT_EQ(outside_glass, 0) << "pixels of the box and its border that are not window glass";
    }
}

struct Button {
    // The mouse area in face pixels, taken from the gauge's header and not measured from the
    // picture.
    PIXBOX box;
    const char* what;
};

// The list must name each red button of the face. One left out would have its paint counted as red
// outside the boxes in the second half of the test.
const Button TIMER_BUTTONS[] = {
    {TIMER_RESET_BUTTON, "reset"},
    {TIMER_MODE_BUTTON, "mode"},
    {TIMER_START_STOP_BUTTON, "start/stop"},
};

// The far edges are excluded: a box at x = 10 with a width of 5 holds 10 to 14. The counting loops
// below use the same limits, so a pixel belongs to a box in both halves of the test or in neither.
bool inside(PIXBOX box, SINT32 x, SINT32 y) {
    return x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
}

// A click lands where the pilot sees a button: each mouse box is mostly red button, and
// no red lies outside them.
TEST(ArtworkGeometry, TimerButtonsAreRedWhereTheirMouseBoxesAre) {
    const PaletteBitmap face = read_palette_bmp(RESOURCES / "instrument/timer_face.bmp");
    // Index 0 is just a filler here, because Expect::red looks at the colour alone.
    const auto red = [&face](SINT32 x, SINT32 y) { return matches(face.colour_at(x, y), 0, Expect::red); };
    for (const Button& button : TIMER_BUTTONS) {
        SCOPED_TRACE(button.what);
        const PIXBOX& box = button.box;
        // The share below could be met by paint gathered towards one side; this pins the button to
        // the centre of its box.
        EXPECT_TRUE(red(box.x + box.width / 2, box.y + box.height / 2)) << "middle of the box";
        int red_pixels = 0;
        for (SINT32 y = box.y; y < box.y + box.height; ++y) {
            for (SINT32 x = box.x; x < box.x + box.width; ++x) red_pixels += red(x, y) ? 1 : 0;
        }
        // At least 60 percent must be red, and the rest may be rim, corners or lettering. The
        // division rounds down: a box of 20 by 15 pixels has 300 and needs 180.
        EXPECT_GE(red_pixels, box.width * box.height * 6 / 10) << red_pixels << " red pixels in the box";
    }
    // The opposite check: the boxes could be filled with red and the painted buttons still reach
    // beyond them, leaving an edge that looks pressable and does nothing.
    int red_elsewhere = 0;
    for (SINT32 y = 0; y < face.height_px; ++y) {
        for (SINT32 x = 0; x < face.width_px; ++x) {
            // The boxes are tried together, since red that lies outside one button's box may
            // rightly belong to another's.
            const bool in_a_box = std::ranges::any_of(TIMER_BUTTONS, [x, y](const Button& b) { return inside(b.box, x, y); });
            if (!in_a_box && red(x, y)) ++red_elsewhere;
        }
    }
    // No allowance is made here, so a single stray pixel fails. Other red artwork on this face
    // would need an exception.
    EXPECT_EQ(red_elsewhere, 0) << "red pixels outside the buttons' boxes";
}

// Images drawn over others, and backgrounds drawn transparent, lose their black pixels:
// these must lose none.
struct Opaque {
    const char* file;
    // The reason the bitmap may have no holes; it is shown with the file name when the check
    // fails.
    const char* why;
};

// The two switch pictures are listed for different reasons: a hole in one would let the panel
// through, a hole in the other would show the lever in its opposite place.
const Opaque OPAQUE_BITMAPS[] = {
    {"instrument/radio_alt_switch_down.bmp", "the switch is drawn transparent, and the panel must not show through"},
    {"instrument/radio_alt_switch_up.bmp", "the lever-up frame must hide the lever-down picture wholly"},
};

TEST(ArtworkGeometry, SwitchPlatesArePaintedAllOver) {
    for (const Opaque& o : OPAQUE_BITMAPS) {
        SCOPED_TRACE(std::string(o.file) + ": " + o.why);
        const PaletteBitmap bitmap = read_palette_bmp(RESOURCES / o.file);
        // Counts pixels by the colour their index leads to, not by index 0. A second black entry
        // in the palette would be lost in drawing just the same and is caught this way.
        const auto black = std::ranges::count_if(bitmap.indices, [&bitmap](std::uint8_t index) {
            return bitmap.palette[index] == PaletteColour{0, 0, 0};
        });
        EXPECT_EQ(black, 0) << "see-through pixels";
    }
}

TEST(ArtworkGeometry, RegistrationPlacardIsSeeThroughAllOver) {
    const PaletteBitmap placard = read_palette_bmp(RESOURCES / "instrument/registration_placard.bmp");
    // Both checks belong together: the pixels all use index 0, and the next line makes sure that
    // this index is black. Together they are what Expect::see_through demands of one pixel.
    EXPECT_TRUE(std::ranges::all_of(placard.indices, [](std::uint8_t index) { return index == 0; }));
    EXPECT_EQ(placard.palette[0], (PaletteColour{0, 0, 0}));
}

// A needle's line at a reading, between two distances from its position: the face there
// is what the needle covers.
struct NeedleLine {
    const char* file;
    PIXPOINT position;
    // The span refers to the gauge's own table and copies nothing; the tables are constants that
    // last as long as the program.
    std::span<const NONLINEARITY> table;
    // In the table's own units, which can differ from the figures on the face. The manifold
    // readings are multiplied by MANIFOLD_VALUE_PER_INHG, and the Celsius face is given 1620
    // because its table still takes Fahrenheit.
    double value;
    // Starts some pixels out from the needle's position, past the hub and whatever the face
    // carries beneath it.
    double from_radius_px;
    // Ends before the scale, whose marks are as bright as lettering: the TIT and EGT lines stop at
    // 112, and the marks there begin at 115.
    double to_radius_px;
    const char* reading;
};

// Legends and small figures, not the dial's paint nor a dark boss.
bool is_lettered(PaletteColour c) { return std::max({c.r, c.g, c.b}) >= 100; }

// Each line stops short of the needle's own scale, whose mark and figure it reads.
const NeedleLine NEEDLE_LINES[] = {
    {"velmora/velmora_face.bmp", VELMORA, VELMORA_SPEED_TABLE, 0, 12, 80, "airspeed at rest"},
    {"velmora/velmora_face.bmp", VELMORA, VELMORA_SPEED_TABLE, 230, 12, 80, "airspeed 230 kt"},
    {"engine/tit_egt_face_f.bmp", TIT_NEEDLE_POSITION, TIT_F, 1550, 8, 112, "TIT 1550 °F"},
    {"engine/tit_egt_face_f.bmp", TIT_NEEDLE_POSITION, TIT_F, 1650, 8, 112, "TIT 1650 °F"},
    {"engine/tit_egt_face_f.bmp", EGT_NEEDLE_POSITION, EGT_F, 1400, 8, 112, "EGT 1400 °F"},
    {"engine/tit_egt_face_f.bmp", EGT_NEEDLE_POSITION, EGT_F, 1560, 8, 112, "EGT 1560 °F"},
    {"engine/tit_egt_face_c.bmp", TIT_NEEDLE_POSITION, TIT_C, 1620, 8, 112, "TIT 1620 °F on the °C face"},
    {"engine/tit_egt_face_c.bmp", EGT_NEEDLE_POSITION, EGT_C, 1560, 8, 112, "EGT 1560 °F on the °C face"},
    {"engine/suction_face.bmp", SUCTION_NEEDLE_POSITION, SUCTION_TABLE, 4.8, 8, 40, "suction 4.8 in Hg"},
    {"engine/suction_face.bmp", SUCTION_NEEDLE_POSITION, SUCTION_TABLE, 5.2, 8, 40, "suction 5.2 in Hg"},
    {"engine/manifold_fuel_flow_face.bmp", MANIFOLD_FUEL_FLOW, MANIFOLD_TABLE, 25 * MANIFOLD_VALUE_PER_INHG, 10, 72,
     "manifold 25 in Hg"},
    {"engine/manifold_fuel_flow_face.bmp", MANIFOLD_FUEL_FLOW, MANIFOLD_TABLE, 27 * MANIFOLD_VALUE_PER_INHG, 10, 72,
     "manifold 27 in Hg"},
    {"engine/manifold_fuel_flow_face.bmp", MANIFOLD_FUEL_FLOW, FUEL_FLOW_TABLE, 140, 10, 88, "fuel flow 140 lb/hr"},
    {"engine/manifold_fuel_flow_face.bmp", MANIFOLD_FUEL_FLOW, FUEL_FLOW_TABLE, 150, 10, 88, "fuel flow 150 lb/hr"},
};

// Follows the needle's centre line and its two neighbours across the face and expects no bright
// pixel beneath them. Only the listed readings are covered; elsewhere on the scale a needle may
// cross a legend.
TEST(ArtworkGeometry, NoLegendLiesUnderANeedleAtItsUsualReadings) {
    for (const NeedleLine& n : NEEDLE_LINES) {
        SCOPED_TRACE(std::string(n.file) + ": " + n.reading);
        const PaletteBitmap face = read_palette_bmp(RESOURCES / n.file);
        const double a = needle_angle_deg(n.position, n.table, n.value) * std::numbers::pi / 180.0;
        // A step of one pixel along the needle. y is negated because the angle counts from up
        // while rows count downward, so 0 degrees gives (0, -1).
        const double along_x = std::sin(a), along_y = -std::cos(a);
        int lettered = 0;
        for (double r = n.from_radius_px; r <= n.to_radius_px; r += 0.5) {
            // The needle's width: its centre line and a pixel either side.
            for (const double side : {-1.0, 0.0, 1.0}) {
                // The sideways step is the needle's direction turned by a right angle, (-along_y,
                // along_x). For a needle pointing up it is (1, 0), so side -1 and 1 read the
                // columns to the left and right of the centre line.
                const int x = static_cast<int>(std::floor(n.position.x + 0.5 + r * along_x - side * along_y));
                const int y = static_cast<int>(std::floor(n.position.y + 0.5 + r * along_y + side * along_x));
                // Steps of half a pixel can read the same pixel twice, so the total counts
                // samples, not pixels. That does no harm when the expected number is zero.
                if (is_lettered(face.colour_at(x, y))) ++lettered;
            }
        }
        EXPECT_EQ(lettered, 0) << "samples on lettering under the needle";
    }
}

// A mask is a window: black, so the moving image shows, wherever the pilot must see it,
// with only its own fixed marks drawn. Each mask is probed where its image must show and
// on each mark it carries.
struct MaskPoint {
    PIXPOINT at;  // in the mask's own pixels
    bool window;  // true: see-through; false: a mark drawn over the image
    // Traced together with the mask's file, to say which of its points failed.
    const char* what;
};

struct MaskCase {
    const char* file;
    double most_drawn;  // the largest share of its pixels that may be drawn
    // Holds as many points as the mask needs: one for a plain window, five for the mask with the
    // aircraft symbol.
    std::vector<MaskPoint> points;
};

// Turns a gauge pixel into a pixel of the mask by taking off the window's upper left corner: (100,
// 80) in a window at (60, 50) is (40, 30). It lets points be given relative to the pivot on the
// gauge.
PIXPOINT in_window(PIXPOINT gauge_pixel, PIXPOINT window) { return {gauge_pixel.x - window.x, gauge_pixel.y - window.y}; }

// A share of 0.0 demands a mask with nothing drawn on it, and its single point then merely
// confirms the middle. For the others the share limits the amount of paint while the points fix
// where it must and must not be. The pitch disc's points pass through in_window; the HSI's are
// used directly, so HSI_CARD_PIVOT has to be in that mask's own pixels.
const MaskCase MASKS[] = {
    {"instrument/attitude_bank_disc_mask.bmp", 0.0, {{{82, 61}, true, "middle"}}},
    {"instrument/attitude_command_bars_mask.bmp", 0.0, {{{82, 61}, true, "middle"}}},
    {"instrument/attitude_pitch_disc_mask.bmp", 0.2,
     {{in_window({ATTITUDE_PIVOT.x, ATTITUDE_PIVOT.y - 25}, ATTITUDE_PITCH_WINDOW), true, "sky above the symbol"},
      {in_window({ATTITUDE_PIVOT.x - 30, ATTITUDE_PIVOT.y + 12}, ATTITUDE_PITCH_WINDOW), true, "below a wing"},
      {in_window({ATTITUDE_PIVOT.x - 20, ATTITUDE_PIVOT.y}, ATTITUDE_PITCH_WINDOW), false, "left wing"},
      {in_window({ATTITUDE_PIVOT.x + 20, ATTITUDE_PIVOT.y}, ATTITUDE_PITCH_WINDOW), false, "right wing"},
      {in_window(ATTITUDE_PIVOT, ATTITUDE_PITCH_WINDOW), false, "the symbol's dot on the pivot"}}},
    {"instrument/hsi_deviation_bar_mask.bmp", 0.05,
     {{HSI_CARD_PIVOT, false, "aircraft on the pivot"},
      {{HSI_CARD_PIVOT.x, 20}, false, "lubber line"},
      {{HSI_CARD_PIVOT.x + 18, HSI_CARD_PIVOT.y + 18}, true, "inside the ring, where the bar moves"},
      {{HSI_CARD_PIVOT.x + 55, HSI_CARD_PIVOT.y}, true, "the card's figures"}}},
    {"instrument/compass_card_mask.bmp", 0.05,
     {{{38, 30}, false, "lubber line over the marks"},
      {{38, 16}, true, "the figure under the lubber line"},
      {{10, 16}, true, "the strip beside it"}}},
};

TEST(ArtworkGeometry, MasksAreWindowsWithOnlyTheirOwnMarks) {
    for (const MaskCase& m : MASKS) {
        SCOPED_TRACE(m.file);
        const PaletteBitmap mask = read_palette_bmp(RESOURCES / m.file);
        // An index other than 0 counts as drawn whatever its colour, which is also how the points
        // below are judged.
        const auto drawn = std::ranges::count_if(mask.indices, [](std::uint8_t index) { return index != 0; });
        // The limit is a share of the bitmap's whole area: 0.05 of a mask of 60 by 40 pixels
        // allows 120 drawn ones. It catches paint that spreads over the window between the probed
        // points.
        EXPECT_LE(static_cast<double>(drawn), m.most_drawn * static_cast<double>(mask.indices.size())) << drawn;
        for (const MaskPoint& p : m.points) {
            SCOPED_TRACE(p.what);
            // One comparison serves both kinds of point: a window must be index 0, and a mark must
            // not be.
            EXPECT_EQ(mask.index_at(p.at.x, p.at.y) == 0, p.window);
        }
    }
}

// The tube is painted along the ball's track, whose lift the slider gives as token 69
// squared times its negative y scale: the ball never leaves the glass.
TEST(ArtworkGeometry, TurnCoordinatorTubeFollowsTheBall) {
    const PaletteBitmap face = read_palette_bmp(RESOURCES / "instrument/turn_face.bmp");
    // Both ends, the middle and steps between are tried on each side, because a tube can fit a
    // curved track at its ends and still miss it halfway.
    for (double slip : {-128.0, -96.0, -64.0, 0.0, 64.0, 96.0, 128.0}) {
        SCOPED_TRACE(slip);
        // Sideways travel grows in proportion to slip, so 64 moves the ball half as far as 128.
        const double x = TURN_BALL_POSITION.x + 8.0 + slip * TURN_BALL_PX_PER_UNIT;
        // The lift grows with the square: 64 raises the ball a quarter as much as 128, and slips
        // of equal size to either side give the same height. The tube must therefore be painted as
        // a symmetrical curve.
        const double y = TURN_BALL_POSITION.y + 10.0 + slip * slip * TURN_BALL_LIFT_PX_PER_UNIT2;
        // Seven pixels above and below the track are probed as well as the track itself, so the
        // painted tube has to be deep enough for the ball and not just a line under its middle.
        for (double dy : {-7.0, 0.0, 7.0}) {
            const PaletteColour c = face.colour_at(static_cast<SINT32>(x), static_cast<SINT32>(y + dy));
            // The weakest channel must exceed 150, so the glass has to be light in red, green and
            // blue alike. Dark dial paint and strongly coloured paint both fail.
            EXPECT_GT(std::min({c.r, c.g, c.b}), 150) << "glass at " << x << ", " << y + dy;
        }
    }
}

}  // namespace
