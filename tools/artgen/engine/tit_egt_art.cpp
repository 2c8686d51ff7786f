// Bitmaps of "TIT_EGT_Indicator_F" and "TIT_EGT_Indicator_C": the °F and °C faces, the
// needle both use twice and the bezel.
#include <optional>
#include <string>
#include <vector>

#include "dial.h"
#include "engine_art.h"
#include "engine_module/tit_egt.h"
#include "paint.h"
#include "resources/engine/engine_bitmaps.h"

namespace artgen {

namespace {

constexpr int FACE_WIDTH_PX = 306;
constexpr int FACE_HEIGHT_PX = 300;
// The round dial sits midway between the two arcs; the case extends to the lower right
// for the probe selector.
constexpr Point DIAL_CENTRE{138.0, 140.5};
constexpr double DIAL_RADIUS_PX = 124.0;
constexpr double BEZEL_OUTER_RADIUS_PX = 137.5;
constexpr Point SELECTOR_CENTRE{266.0, 257.0};
constexpr double SELECTOR_FIRST_POSITION_DEG = 270.0;

// Radii about each needle's own position. The needle's tip reaches 125 px.
constexpr double MARK_OUTER_RADIUS_PX = 126.0;
constexpr double LONG_MARK_PX = 13.0;
constexpr double SHORT_MARK_PX = 7.0;

struct LabelledMark {
    double value;
    const char* figure;  // empty for an unlabelled mark
};

struct FaceMarks {
    const TitEgtFace& gauge;                   // the face's two tables
    std::vector<LabelledMark> tit_long_marks;  // short marks stand halfway between
    double egt_low;
    double egt_high;
    int egt_divisions;  // long marks at every other division
    const char* degree_unit;
};

// TIT normal range and limit, in the tables' values, the same on both faces.
constexpr double TIT_GREEN_FROM = 1400.0;
constexpr double TIT_RED_LINE = 1750.0;

FaceMarks fahrenheit_face() {
    return {TIT_EGT_FACE_F,
            {{1300, ""}, {1400, "14"}, {1500, "15"}, {1600, "16"}, {1700, "17"}, {1800, ""}},
            1300,
            1800,
            20,
            "°F"};
}

// A face reading r hundred °C stands at the value 1.8 r hundred.
FaceMarks celsius_face() {
    return {TIT_EGT_FACE_C, {{1260, "7"}, {1440, "8"}, {1620, "9"}, {1800, ""}}, 1260, 1800, 12, "°C"};
}

void draw_tit_arc(cairo_t* cr, const FaceMarks& face) {
    const Scale scale{TIT_NEEDLE_POSITION, face.gauge.tit_table};
    scale_band(cr, scale, TIT_GREEN_FROM, TIT_RED_LINE, MARK_OUTER_RADIUS_PX, MARK_OUTER_RADIUS_PX + 5.0,
               paint::band_green);
    const auto& marks = face.tit_long_marks;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        scale_mark(cr, scale, marks[i].value, MARK_OUTER_RADIUS_PX - LONG_MARK_PX, MARK_OUTER_RADIUS_PX, 2.6,
                   paint::marking);
        if (*marks[i].figure != '\0') {
            centred_text(cr, scale.at(marks[i].value, MARK_OUTER_RADIUS_PX + 13.0), marks[i].figure,
                         Typeface::figures, 17.0, paint::marking);
        }
        if (i + 1 < marks.size()) {
            scale_mark(cr, scale, (marks[i].value + marks[i + 1].value) / 2.0, MARK_OUTER_RADIUS_PX - SHORT_MARK_PX,
                       MARK_OUTER_RADIUS_PX, 1.8, paint::marking);
        }
    }
    scale_mark(cr, scale, TIT_RED_LINE, MARK_OUTER_RADIUS_PX - LONG_MARK_PX - 2.0, MARK_OUTER_RADIUS_PX + 7.0, 3.0,
               paint::limit_red);
}

void draw_egt_arc(cairo_t* cr, const FaceMarks& face) {
    const Scale scale{EGT_NEEDLE_POSITION, face.gauge.egt_table};
    const double division = (face.egt_high - face.egt_low) / face.egt_divisions;
    for (int i = 0; i <= face.egt_divisions; ++i) {
        const bool long_mark = i % 2 == 0;
        scale_mark(cr, scale, face.egt_low + i * division,
                   MARK_OUTER_RADIUS_PX - (long_mark ? LONG_MARK_PX : SHORT_MARK_PX), MARK_OUTER_RADIUS_PX,
                   long_mark ? 2.6 : 1.8, paint::marking);
    }
}

void draw_selector_knob(cairo_t* cr) {
    // A fluted rim: twenty ridges around the grip.
    for (int ridge = 0; ridge < 20; ++ridge) {
        radial_mark(cr, SELECTOR_CENTRE, ridge * 18.0, 11.5, 15.0, 2.4, {92, 92, 98});
    }
    fill_dome(cr, SELECTOR_CENTRE, 13.0, {92, 92, 97}, {52, 52, 56}, {23, 23, 26});
    // The index points at EGT, the first position.
    radial_mark(cr, SELECTOR_CENTRE, SELECTOR_FIRST_POSITION_DEG, 3.0, 12.5, 2.2, paint::marking);
}

void draw_selector_legends(cairo_t* cr) {
    // EGT, the first position, then the six cylinders clockwise at 30 degree steps.
    centred_text(cr, polar(SELECTOR_CENTRE, SELECTOR_FIRST_POSITION_DEG, 30.0), "EGT", Typeface::legend_bold,
                 SMALL_LEGEND_PX, paint::marking);
    for (int cylinder = 1; cylinder <= 6; ++cylinder) {
        centred_text(cr, polar(SELECTOR_CENTRE, SELECTOR_FIRST_POSITION_DEG + 30.0 * cylinder, 23.0),
                     std::to_string(cylinder), Typeface::legend_bold, SMALL_LEGEND_PX, paint::marking);
    }
}

void draw_case(cairo_t* cr) {
    bezel_ring(cr, DIAL_CENTRE, DIAL_RADIUS_PX, BEZEL_OUTER_RADIUS_PX);
    for (Corner corner : ALL_CORNERS) corner_screw(cr, corner, 13.0, 6.5);
    draw_selector_knob(cr);
}

void draw_face(cairo_t* cr, const FaceMarks& face) {
    fill_case_front(cr);
    draw_selector_legends(cr);
    dial_disc(cr, DIAL_CENTRE, DIAL_RADIUS_PX);
    draw_egt_arc(cr, face);
    draw_tit_arc(cr, face);

    // The needles cross these only above a cruise TIT of about 1650 °F; at the foot of the
    // scales they part in a V, and the title stands inside it.
    const std::string unit = face.degree_unit;
    constexpr double egt_column_x = 114.0;
    constexpr double tit_column_x = 162.0;
    centred_text(cr, {egt_column_x, 78.0}, "EGT", Typeface::legend_bold, 12.0, paint::marking);
    centred_text(cr, {egt_column_x, 92.0}, "25" + unit, Typeface::legend, SMALL_LEGEND_PX, paint::legend);
    centred_text(cr, {egt_column_x, 103.0}, "PER DIV", Typeface::legend, SMALL_LEGEND_PX, paint::legend);
    centred_text(cr, {tit_column_x, 78.0}, "TIT", Typeface::legend_bold, 12.0, paint::marking);
    centred_text(cr, {tit_column_x, 92.0}, unit, Typeface::legend, SMALL_LEGEND_PX, paint::legend);
    centred_text(cr, {tit_column_x, 103.0}, "× 100", Typeface::legend, SMALL_LEGEND_PX, paint::legend);
    centred_text(cr, {134.0, 224.0}, "TEMP", Typeface::legend_bold, 11.0, paint::legend);
    draw_case(cr);
}

void draw_fahrenheit_face(cairo_t* cr) { draw_face(cr, fahrenheit_face()); }
void draw_celsius_face(cairo_t* cr) { draw_face(cr, celsius_face()); }

// The other needle's marks begin 8 px behind this one's pivot, so the counterweight stays
// within 6 px: a dark lobe on the hub that balances the pointer and never reads as one.
constexpr double COUNTERWEIGHT_REACH_PX = 6.0;

void draw_needle(cairo_t* cr) {
    const Point pivot = centre_of(TIT_EGT_NEEDLE_REFERENCE);
    constexpr double tip_x = 175.0;
    constexpr double lobe_radius_px = 3.6;
    fill_circle(cr, {pivot.x - (COUNTERWEIGHT_REACH_PX - lobe_radius_px), pivot.y}, lobe_radius_px, paint::hub_dark);
    fill_polygon(cr,
                 {{pivot.x, pivot.y - 2.4}, {tip_x - 14.0, pivot.y - 1.4}, {tip_x, pivot.y},
                  {tip_x - 14.0, pivot.y + 1.4}, {pivot.x, pivot.y + 2.4}},
                 paint::marking);
    fill_circle(cr, pivot, 5.0, paint::hub_dark);
    fill_circle(cr, pivot, 3.0, paint::hub_grey);
}

}  // namespace

void add_tit_egt_art(ModuleArtwork& engine) {
    engine.bitmaps.push_back({BITMAP_TIT_EGT_FACE_F, "tit_egt_face_f.bmp", FACE_WIDTH_PX, FACE_HEIGHT_PX,
                              draw_fahrenheit_face, {}});
    engine.bitmaps.push_back({BITMAP_TIT_EGT_FACE_C, "tit_egt_face_c.bmp", FACE_WIDTH_PX, FACE_HEIGHT_PX,
                              draw_celsius_face, {}});
    engine.bitmaps.push_back({BITMAP_TIT_EGT_NEEDLE, "tit_egt_needle.bmp", 175, 16, draw_needle, dial_paint_backdrop});
    engine.bitmaps.push_back({BITMAP_TIT_EGT_BEZEL, "tit_egt_bezel.bmp", FACE_WIDTH_PX, FACE_HEIGHT_PX, draw_case,
                              draw_fahrenheit_face});

    const auto view = [](const char* name, const TitEgtFace& face, double tit_value, double egt_value) {
        return GaugeView{name,
                         {{face.face_bitmap, {0, 0}, {}},
                          {BITMAP_TIT_EGT_NEEDLE, TIT_NEEDLE_POSITION,
                           NeedleTurn{TIT_EGT_NEEDLE_REFERENCE, face.tit_table, tit_value}},
                          {BITMAP_TIT_EGT_NEEDLE, EGT_NEEDLE_POSITION,
                           NeedleTurn{TIT_EGT_NEEDLE_REFERENCE, face.egt_table, egt_value}},
                          {BITMAP_TIT_EGT_BEZEL, {0, 0}, {}}}};
    };
    engine.views.push_back(view("TIT_EGT_Indicator_F_1550_1400", TIT_EGT_FACE_F, 1550, 1400));
    engine.views.push_back(view("TIT_EGT_Indicator_F_1620_1560", TIT_EGT_FACE_F, 1620, 1560));
    engine.views.push_back(view("TIT_EGT_Indicator_F_1300_1300", TIT_EGT_FACE_F, 1300, 1300));
    engine.views.push_back(view("TIT_EGT_Indicator_F_1800_1800", TIT_EGT_FACE_F, 1800, 1800));
    engine.views.push_back(view("TIT_EGT_Indicator_C_1440_1620", TIT_EGT_FACE_C, 1440, 1620));
}

}  // namespace artgen
