// Bitmaps of "Temperatures_Indicator_F": the face with the cylinder-head and oil scales,
// the bar pointer both use and the frame over them.
//
// Each pointer turns about a point below its window and points up at a straight scale, so
// a mark stands where the pointer's line at that value crosses the scale line through the
// table's two marked points.
#include <cmath>
#include <numbers>
#include <span>
#include <string>

#include "dial.h"
#include "engine_art.h"
#include "engine_module/temperatures.h"
#include "paint.h"
#include "resources/engine/engine_bitmaps.h"

namespace artgen {

namespace {

constexpr double PI = std::numbers::pi;
constexpr int FACE_WIDTH_PX = 300;
constexpr int FACE_HEIGHT_PX = 164;
// The windows are 98 - 12 = 86 px tall and end 10 px above the pointers' pivots at y = 108, so the
// solid part of the frame covers the hubs.
constexpr double WINDOW_TOP_PX = 12.0;
constexpr double WINDOW_BOTTOM_PX = 98.0;
constexpr double WINDOW_INSET_PX = 12.0;
constexpr double WINDOW_GAP_PX = 12.0;
constexpr double WINDOW_CORNER_RADIUS_PX = 8.0;

// Readings here are in °F while the tables run in degrees Rankine, so every lookup through scale
// adds RANKINE_AT_ZERO_F first. A bare reading would be taken as a value 459.67 too low.
struct StraightScale {
    Scale scale;
    // The marks stand at the table's rows for these two readings, in °F.
    double low_reading_f;
    double high_reading_f;
    PIXPOINT low_point;
    PIXPOINT high_point;
    double window_left_px;
    const char* title;
};

// The points come from the table's two middle rows, and the readings beside them must be those
// rows' values in °F: 659.67 - 459.67 = 200 and 919.67 - 459.67 = 460. If a row's value changes,
// its reading has to follow, or the end marks leave the ends of the band.
const StraightScale CYLINDER_HEAD{{CYLINDER_HEAD_POINTER_POSITION, CYLINDER_HEAD_TABLE},
                                  200,
                                  460,
                                  CYLINDER_HEAD_TABLE[1].point,
                                  CYLINDER_HEAD_TABLE[2].point,
                                  WINDOW_INSET_PX,
                                  "CYL HEAD"};
// The window starts at (300 + 12) / 2 = 156, half a gap to the right of the face's middle.
const StraightScale OIL{{OIL_POINTER_POSITION, OIL_TABLE},
                        100,
                        240,
                        OIL_TABLE[1].point,
                        OIL_TABLE[2].point,
                        (FACE_WIDTH_PX + WINDOW_GAP_PX) / 2.0,
                        "OIL"};

// (300 - 12) / 2 - 12 = 132 px, so the windows span 12 to 144 and 156 to 288 and leave equal
// margins at both sides.
constexpr double WINDOW_WIDTH_PX = (FACE_WIDTH_PX - WINDOW_GAP_PX) / 2.0 - WINDOW_INSET_PX;

// Distance from the pivot, along the pointer at this value, to the scale line.
double distance_to_scale_px(const StraightScale& s, double reading_f) {
    const Point low = centre_of(s.low_point);
    const Point high = centre_of(s.high_point);
    const Point pivot = s.scale.centre();
    // The direction has length one, so the t solved for below is already a distance in pixels.
    const Point along = polar({0.0, 0.0}, s.scale.angle_deg(reading_f + RANKINE_AT_ZERO_F), 1.0);
    const double line_x = high.x - low.x;
    const double line_y = high.y - low.y;
    // pivot + t * along = low + u * line, solved for t.
    const double det = along.x * -line_y + line_x * along.y;
    return ((low.x - pivot.x) * -line_y + line_x * (low.y - pivot.y)) / det;
}

// The mark lies along the pointer's own direction, not square to the scale line, so the pointer
// covers it at that reading. below_px and above_px are measured from the line towards the pivot
// and away from it.
void mark(cairo_t* cr, const StraightScale& s, double reading_f, double below_px, double above_px, double width_px,
          Rgb colour) {
    const double distance_px = distance_to_scale_px(s, reading_f);
    radial_mark(cr, s.scale.centre(), s.scale.angle_deg(reading_f + RANKINE_AT_ZERO_F), distance_px - below_px, distance_px + above_px,
                width_px, colour);
}

// The band goes down first, so that the marks and figures stay visible on top of it.
void draw_scale(cairo_t* cr, const StraightScale& s) {
    // The green band lies along the scale line, where the pointer's tip travels.
    const Point low = centre_of(s.low_point);
    const Point high = centre_of(s.high_point);
    const double length = std::hypot(high.x - low.x, high.y - low.y);
    const Point normal{(high.y - low.y) / length, -(high.x - low.x) / length};  // towards the top
    constexpr double band_half_px = 3.0;
    fill_polygon(cr,
                 {{low.x + normal.x * band_half_px, low.y + normal.y * band_half_px},
                  {high.x + normal.x * band_half_px, high.y + normal.y * band_half_px},
                  {high.x - normal.x * band_half_px, high.y - normal.y * band_half_px},
                  {low.x - normal.x * band_half_px, low.y - normal.y * band_half_px}},
                 paint::band_green);

    // Quarter steps: (460 - 200) / 4 = 65 puts the short cylinder-head marks at 265, 330 and 395,
    // and the oil step of 35 puts them at 135, 170 and 205. The loop leaves out both ends, which
    // get longer marks of their own.
    const double step_f = (s.high_reading_f - s.low_reading_f) / 4.0;
    for (int i = 1; i < 4; ++i) mark(cr, s, s.low_reading_f + i * step_f, 3.0, 5.0, 1.6, paint::marking);
    mark(cr, s, s.low_reading_f, 4.0, 9.0, 2.6, paint::marking);
    mark(cr, s, s.high_reading_f, 4.0, 9.0, 3.0, paint::limit_red);

    // The figure stands 19 px past the scale line on the pointer's line, clear of the end marks
    // that reach 9 px past it. The cast drops any fraction, so labelled readings should be whole
    // degrees.
    const auto figure = [&](double reading_f) {
        const double distance_px = distance_to_scale_px(s, reading_f);
        centred_text(cr, s.scale.at(reading_f + RANKINE_AT_ZERO_F, distance_px + 19.0),
                     std::to_string(static_cast<int>(reading_f)), Typeface::figures, 15.0, paint::marking);
    };
    figure(s.low_reading_f);
    figure(s.high_reading_f);

    centred_text(cr, {s.window_left_px + WINDOW_WIDTH_PX - 20.0, WINDOW_BOTTOM_PX - 16.0}, "°F", Typeface::legend,
                 SMALL_LEGEND_PX, paint::legend);
}

// Adds one rounded window to the current path without clearing or painting it, so that draw_frame
// can combine it with other outlines. Cairo's y axis points down, so rising angles run clockwise,
// and cairo_arc joins each corner to the one before with a straight edge.
void window_path(cairo_t* cr, double left_px) {
    const double r = WINDOW_CORNER_RADIUS_PX;
    const double right_px = left_px + WINDOW_WIDTH_PX;
    // Without a new sub-path, cairo would draw a line from the previous outline's end to this
    // window's first corner.
    cairo_new_sub_path(cr);
    cairo_arc(cr, left_px + r, WINDOW_TOP_PX + r, r, PI, 1.5 * PI);
    cairo_arc(cr, right_px - r, WINDOW_TOP_PX + r, r, 1.5 * PI, 2.0 * PI);
    cairo_arc(cr, right_px - r, WINDOW_BOTTOM_PX - r, r, 0.0, 0.5 * PI);
    cairo_arc(cr, left_px + r, WINDOW_BOTTOM_PX - r, r, 0.5 * PI, PI);
    cairo_close_path(cr);
}

// Paints everything but the two windows, whose pixels keep what was there before. It serves both
// as the last step of the face and as the separate bitmap laid over the pointers, so the two
// always match.
void draw_frame(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0.0, 0.0, FACE_WIDTH_PX, FACE_HEIGHT_PX);
    window_path(cr, CYLINDER_HEAD.window_left_px);
    window_path(cr, OIL.window_left_px);
    // A point inside a window is enclosed twice, by the rectangle and by the window, which
    // even-odd counts as outside. All the outlines run clockwise, so the winding rule would fill
    // the windows with metal.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_pattern_t* metal = cairo_pattern_create_linear(0.0, 0.0, 0.0, FACE_HEIGHT_PX);
    cairo_pattern_add_color_stop_rgb(metal, 0.0, 0.26, 0.26, 0.28);
    cairo_pattern_add_color_stop_rgb(metal, 1.0, 0.14, 0.14, 0.15);
    cairo_set_source(cr, metal);
    cairo_fill(cr);
    cairo_pattern_destroy(metal);
    // The fill rule stays set on the context, so it is put back for the shapes drawn later.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);

    // Bevelled window edges: shadow above, light below.
    for (const StraightScale* s : {&CYLINDER_HEAD, &OIL}) {
        cairo_new_path(cr);
        window_path(cr, s->window_left_px);
        cairo_set_line_width(cr, 3.0);
        cairo_pattern_t* bevel = cairo_pattern_create_linear(0.0, WINDOW_TOP_PX, 0.0, WINDOW_BOTTOM_PX);
        cairo_pattern_add_color_stop_rgb(bevel, 0.0, 0.05, 0.05, 0.06);
        cairo_pattern_add_color_stop_rgb(bevel, 1.0, 0.50, 0.50, 0.52);
        cairo_set_source(cr, bevel);
        cairo_stroke(cr);
        cairo_pattern_destroy(bevel);
        const double middle_x = s->window_left_px + WINDOW_WIDTH_PX / 2.0;
        centred_text(cr, {middle_x, 118.0}, s->title, Typeface::legend_bold, 12.0, paint::marking);
        centred_text(cr, {middle_x, 134.0}, "TEMP", Typeface::legend_bold, 12.0, paint::marking);
    }
    // x = 150 is the middle of the 12 px strip between the windows.
    rivet(cr, {FACE_WIDTH_PX / 2.0, 30.0}, 4.0);
    rivet(cr, {FACE_WIDTH_PX / 2.0, 134.0}, 4.0);
}

void draw_face(cairo_t* cr) {
    set_colour(cr, paint::dial);
    cairo_paint(cr);
    draw_scale(cr, CYLINDER_HEAD);
    draw_scale(cr, OIL);
    draw_frame(cr);
}

void draw_pointer(cairo_t* cr) {
    const Point pivot = centre_of(BAR_POINTER_REFERENCE);
    // The tip ends at the right edge of the bitmap, whose width of 75 is given again in
    // add_temperatures_art; change the two together.
    constexpr double tip_x = 75.0;
    fill_polygon(cr,
                 {{0.5, pivot.y - 2.2}, {tip_x - 6.0, pivot.y - 2.2}, {tip_x, pivot.y}, {tip_x - 6.0, pivot.y + 2.2},
                  {0.5, pivot.y + 2.2}},
                 paint::marking);
    fill_circle(cr, pivot, 3.2, paint::hub_grey);
}

}  // namespace

void add_temperatures_art(ModuleArtwork& engine) {
    engine.bitmaps.push_back(
        {BITMAP_TEMPERATURES_FACE, "temperatures_face.bmp", FACE_WIDTH_PX, FACE_HEIGHT_PX, draw_face, {}});
    engine.bitmaps.push_back(
        {BITMAP_TEMPERATURES_POINTER, "temperatures_pointer.bmp", 75, 8, draw_pointer, dial_paint_backdrop});
    engine.bitmaps.push_back(
        {BITMAP_TEMPERATURES_FRAME, "temperatures_frame.bmp", FACE_WIDTH_PX, FACE_HEIGHT_PX, draw_frame, draw_face});

    // Takes the reading in °F and converts it, like the marks, so pointer and scale share one
    // lookup value.
    const auto pointer = [](PIXPOINT position, std::span<const NONLINEARITY> table, double reading_f) {
        return Layer{BITMAP_TEMPERATURES_POINTER, position,
                     NeedleTurn{BAR_POINTER_REFERENCE, table, reading_f + RANKINE_AT_ZERO_F}};
    };
    // Both scales at their low end, middle and high end: 330 is halfway from 200 to 460, and 170
    // halfway from 100 to 240. Only the cylinder-head reading enters the view's name, so it must
    // differ in each pair. The frame comes last in the layers to cover the pivots.
    for (const auto& [cylinder_head_f, oil_f] : {std::pair{200.0, 100.0}, std::pair{330.0, 170.0}, std::pair{460.0, 240.0}}) {
        engine.views.push_back({"Temperatures_Indicator_F_" + std::to_string(static_cast<int>(cylinder_head_f)),
                                {{BITMAP_TEMPERATURES_FACE, {0, 0}, {}},
                                 pointer(CYLINDER_HEAD_POINTER_POSITION, CYLINDER_HEAD_TABLE, cylinder_head_f),
                                 pointer(OIL_POINTER_POSITION, OIL_TABLE, oil_f),
                                 {BITMAP_TEMPERATURES_FRAME, {0, 0}, {}}}});
    }
}

}  // namespace artgen
