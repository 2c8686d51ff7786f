// The committed art fits the gauges as their headers declare them: scale marks lie where
// the calibration tables point the needles, pivots sit in the needles' hubs, windows and
// see-through parts are black, and the coloured arcs, lamps and screws are where the
// gauges expect them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "airspeed_module/velmora.h"
#include "bmp_reader.h"
#include "engine_module/egt_1700.h"
#include "engine_module/manifold_fuel_flow.h"
#include "engine_module/suction.h"
#include "engine_module/temperatures.h"
#include "engine_module/tit_egt.h"
#include "instrument_module/airspeed.h"
#include "instrument_module/altimeter.h"
#include "instrument_module/vertical_speed.h"

namespace {

const std::filesystem::path RESOURCES{RESOURCES_DIR};

// A scale mark lies along the line from a needle's position towards a table row's point,
// between two distances from the position.
struct MarkOnRay {
    const char* file;
    PIXPOINT pivot;
    PIXPOINT toward;
    double from_radius_px;
    double to_radius_px;
    const char* mark;
};

bool is_marking(PaletteColour c) { return std::max({c.r, c.g, c.b}) >= 160; }

constexpr PIXPOINT VELMORA = VELMORA_NEEDLE_POSITION;
constexpr PIXPOINT MANIFOLD_FUEL_FLOW = MANIFOLD_FUEL_FLOW_NEEDLE_POSITION;
constexpr PIXPOINT STRAIGHT_LEFT_OF_MANIFOLD_FUEL_FLOW = {0, MANIFOLD_FUEL_FLOW.y};
constexpr PIXPOINT STRAIGHT_LEFT_OF_VERTICAL_SPEED = {0, VERTICAL_SPEED_NEEDLE_POSITION.y};
constexpr auto& TIT_F = TIT_EGT_FACE_F.tit_table;
constexpr auto& EGT_F = TIT_EGT_FACE_F.egt_table;
constexpr auto& TIT_C = TIT_EGT_FACE_C.tit_table;
constexpr auto& EGT_C = TIT_EGT_FACE_C.egt_table;

const MarkOnRay MARKS[] = {
    // velmora, speed table rows 0, 40, 100, 200, 260
    {"velmora/velmora_face.bmp", VELMORA, VELMORA_SPEED_TABLE[0].point, 100, 112, "0 kt"},
    {"velmora/velmora_face.bmp", VELMORA, VELMORA_SPEED_TABLE[1].point, 100, 112, "40 kt"},
    {"velmora/velmora_face.bmp", VELMORA, VELMORA_SPEED_TABLE[4].point, 100, 112, "100 kt"},
    {"velmora/velmora_face.bmp", VELMORA, VELMORA_SPEED_TABLE[9].point, 100, 112, "200 kt"},
    {"velmora/velmora_face.bmp", VELMORA, VELMORA_SPEED_TABLE[10].point, 100, 112, "260 kt"},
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
};

TEST(ArtworkGeometry, ScaleMarksLieWhereTheTablesPointTheNeedles) {
    for (const MarkOnRay& m : MARKS) {
        SCOPED_TRACE(std::string(m.file) + ", " + m.mark);
        const PaletteBitmap face = read_palette_bmp(RESOURCES / m.file);
        const double dx = m.toward.x - m.pivot.x;
        const double dy = m.toward.y - m.pivot.y;
        const double length = std::hypot(dx, dy);
        int samples = 0;
        int on_mark = 0;
        for (double r = m.from_radius_px; r <= m.to_radius_px; r += 0.5, ++samples) {
            const int x = static_cast<int>(std::floor(m.pivot.x + 0.5 + r * dx / length));
            const int y = static_cast<int>(std::floor(m.pivot.y + 0.5 + r * dy / length));
            if (is_marking(face.colour_at(x, y))) ++on_mark;
        }
        EXPECT_GE(on_mark, samples * 8 / 10) << on_mark << " of " << samples << " samples on the mark";
    }
}

enum class Expect { see_through, drawn, hub_grey, white, green, yellow, red, unlit_red };

bool matches(PaletteColour c, std::uint8_t index, Expect expect) {
    const int r = c.r, g = c.g, b = c.b;
    switch (expect) {
    case Expect::see_through: return index == 0 && r == 0 && g == 0 && b == 0;
    case Expect::drawn: return r != 0 || g != 0 || b != 0;
    case Expect::hub_grey: return std::abs(r - g) < 10 && std::abs(g - b) < 10 && g > 70 && g < 190;
    case Expect::white: return std::min({r, g, b}) > 200;
    case Expect::green: return g > 120 && r < 100 && b < 120;
    case Expect::yellow: return r > 180 && g > 150 && b < 100;
    case Expect::red: return r > 180 && g < 100 && b < 100;
    case Expect::unlit_red: return r > g + 30 && r > b + 30 && r < 180;
    }
    return false;
}

struct Probe {
    const char* file;
    PIXPOINT at;
    Expect expect;
    const char* what;
};

// A point of the velmora overlay, at an angle clockwise from up about the dial centre, the
// needle's position.
PIXPOINT on_velmora_dial(double angle_deg, double radius_px) {
    const double a = angle_deg * std::numbers::pi / 180.0;
    return {static_cast<SINT32>(std::floor(VELMORA.x + 0.5 + radius_px * std::sin(a))),
            static_cast<SINT32>(std::floor(VELMORA.y + 0.5 - radius_px * std::cos(a)))};
}

// The middle of a lamp frame (27 pixels square) placed at `position`.
constexpr PIXPOINT lamp_middle(PIXPOINT position) { return {position.x + 13, position.y + 13}; }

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
    {"engine/tit_egt_needle.bmp", TIT_EGT_NEEDLE_REFERENCE, Expect::drawn, "pivot"},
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
};

TEST(ArtworkGeometry, PivotsWindowsArcsLampsAndScrewsAreWhereTheGaugesExpectThem) {
    for (const Probe& p : PROBES) {
        SCOPED_TRACE(std::string(p.file) + " (" + std::to_string(p.at.x) + ", " + std::to_string(p.at.y) + "): " +
                     p.what);
        const PaletteBitmap bitmap = read_palette_bmp(RESOURCES / p.file);
        const PaletteColour c = bitmap.colour_at(p.at.x, p.at.y);
        EXPECT_TRUE(matches(c, bitmap.index_at(p.at.x, p.at.y), p.expect))
            << "colour " << int(c.r) << "," << int(c.g) << "," << int(c.b);
    }
}

}  // namespace
