// Bitmaps of "HSI" and "Whiskey Compass".
//
// HSI: the case with its glide-slope scales, the compass card, the heading bug, the
// course pointer with its dot scale, the TO/FROM pointer, the deviation bar and its mask
// (lubber line, ring and aircraft), the NAV and HDG flags, the glide-slope pointers and
// the two knobs. The needles have no tables: each bitmap is drawn upright, as it shows
// at 0, about its own pivot, which the host puts on the card's centre (or the knob's).
//
// Whiskey Compass: the case, the card strip with headings falling to the right, and the
// window's lubber line.
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

#include "instrument_art.h"
#include "instrument_module/heading.h"
#include "paint.h"

namespace artgen {

namespace {

constexpr int CASE_WIDTH_PX = 186;
constexpr int CASE_HEIGHT_PX = 177;
constexpr int CARD_SIZE_PX = 134;
const Point CENTRE = centre_of(HSI_CARD_PIVOT);

constexpr double CARD_RADIUS_PX = 66.5;
constexpr double WINDOW_RADIUS_PX = 85.0;
constexpr double BEZEL_OUTER_RADIUS_PX = 90.0;
// The deviation dots: two either side, the outer one at full scale.
constexpr double FULL_DEVIATION_PX = -HSI_DEVIATION_PX_PER_UNIT;
constexpr double FULL_GLIDESLOPE_PX = HSI_GLIDESLOPE_PX_PER_UNIT;

constexpr Rgb POINTER_YELLOW{250, 204, 36};
constexpr Rgb BUG_ORANGE{250, 128, 24};
constexpr Rgb SYMBOL_ORANGE{245, 130, 20};
constexpr Rgb FLAG_RED{214, 30, 26};
constexpr Rgb CARD_PAINT{26, 26, 28};
constexpr Rgb RING_GREY{96, 96, 100};

void draw_dot(cairo_t* cr, Point centre, double radius_px, double width_px, Rgb colour) {
    cairo_new_path(cr);
    cairo_arc(cr, centre.x, centre.y, radius_px, 0.0, 2.0 * std::numbers::pi);
    set_colour(cr, colour);
    cairo_set_line_width(cr, width_px);
    cairo_stroke(cr);
}

// The glide-slope pointers' track: each pointer's middle at rest, and dots at half and
// full scale above and below.
Point glideslope_middle(PIXPOINT pointer_position) {
    return {pointer_position.x + 3.0, pointer_position.y + 5.5};
}

void draw_glideslope_scale(cairo_t* cr, PIXPOINT pointer_position) {
    const Point middle = glideslope_middle(pointer_position);
    for (double dot : {-1.0, -0.5, 0.5, 1.0}) {
        draw_dot(cr, {middle.x, middle.y + dot * FULL_GLIDESLOPE_PX}, 2.2, 1.2, paint::marking);
    }
    cairo_rectangle(cr, middle.x - 4.0, middle.y - 0.75, 8.0, 1.5);
    set_colour(cr, paint::marking);
    cairo_fill(cr);
}

Point knob_centre(PIXPOINT pivot) { return centre_of(pivot); }

// The HSI's needles have no calibration tables.
constexpr std::size_t NO_TABLE = 0;

void draw_case(cairo_t* cr) {
    fill_case_front(cr);
    fill_circle(cr, CENTRE, WINDOW_RADIUS_PX, paint::dial);
    // Under the card the case is black; the card covers it all.
    fill_circle(cr, CENTRE, CARD_RADIUS_PX - 1.0, paint::see_through);
    // Index marks every 45 degrees round the card; the lubber line on the mask marks 0.
    for (double angle : {45.0, 135.0, 225.0, 315.0}) {
        const Point tip = polar(CENTRE, angle, CARD_RADIUS_PX + 1.5);
        const Point left = polar(CENTRE, angle - 3.0, CARD_RADIUS_PX + 8.0);
        const Point right = polar(CENTRE, angle + 3.0, CARD_RADIUS_PX + 8.0);
        fill_polygon(cr, {tip, left, right}, paint::marking);
    }
    radial_mark(cr, CENTRE, 180.0, CARD_RADIUS_PX + 1.5, CARD_RADIUS_PX + 8.0, 2.0, paint::marking);
    draw_glideslope_scale(cr, HSI_GLIDESLOPE_LEFT_POSITION);
    draw_glideslope_scale(cr, HSI_GLIDESLOPE_RIGHT_POSITION);
    bezel_ring(cr, CENTRE, WINDOW_RADIUS_PX, BEZEL_OUTER_RADIUS_PX);
    for (Corner corner : {Corner::top_left, Corner::top_right}) corner_screw(cr, corner, 8.0, 4.5);
    // The knobs' legends, below them on the case.
    const Point course = knob_centre(HSI_COURSE_KNOB_PIVOT);
    const Point heading = knob_centre(HSI_HEADING_KNOB_PIVOT);
    centred_small_text(cr, {course.x + 2.0, 170.0}, "CRS", Typeface::legend_bold, 8.0, paint::legend);
    centred_small_text(cr, {heading.x - 2.0, 170.0}, "HDG", Typeface::legend_bold, 8.0, paint::legend);
}

// Upright about the card's pivot: N at the top, figures every 30 degrees read from the
// centre, marks every 5.
void draw_card(cairo_t* cr) {
    draw_upright_about(cr, HSI_CARD_REFERENCE, NO_TABLE);
    const Point centre{0.0, 0.0};
    fill_circle(cr, centre, CARD_RADIUS_PX, CARD_PAINT);
    for (int deg = 0; deg < 360; deg += 5) {
        const bool ten = deg % 10 == 0;
        radial_mark(cr, centre, deg, CARD_RADIUS_PX - (ten ? 8.5 : 5.0), CARD_RADIUS_PX - 0.5, ten ? 1.6 : 1.1,
                    paint::marking);
    }
    static const char* const FIGURES[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
    for (int i = 0; i < 12; ++i) {
        const double deg = i * 30.0;
        const bool cardinal = i % 3 == 0;
        cairo_save(cr);
        cairo_rotate(cr, deg * std::numbers::pi / 180.0);
        centred_text(cr, {0.0, -(CARD_RADIUS_PX - 17.0)}, FIGURES[i], Typeface::figures, cardinal ? 13.0 : 11.0,
                     paint::marking);
        cairo_restore(cr);
    }
}

// A notched bug on the card's edge, the notch cut in from the centre side. The bitmap
// lies wholly ahead of its pivot, from 51 to 66 px out.
void draw_heading_bug(cairo_t* cr) {
    draw_upright_about(cr, HSI_HEADING_BUG_REFERENCE, NO_TABLE);
    const double outer = -(HSI_HEADING_BUG_REFERENCE.y + 0.5) + 0.5;
    const double inner = outer + 14.0;
    constexpr double half = 8.5;
    cairo_new_path(cr);
    cairo_move_to(cr, -half, outer);
    cairo_line_to(cr, half, outer);
    cairo_line_to(cr, half, inner);
    cairo_line_to(cr, 3.0, inner);
    cairo_line_to(cr, 0.0, inner - 5.0);
    cairo_line_to(cr, -3.0, inner);
    cairo_line_to(cr, -half, inner);
    cairo_close_path(cr);
    set_colour(cr, BUG_ORANGE);
    cairo_fill(cr);
}

// The arrow ahead of the centre, its tail behind, and the deviation dots across it. The
// middle of the course line is the deviation bar.
void draw_course_pointer(cairo_t* cr) {
    draw_upright_about(cr, HSI_COURSE_POINTER_REFERENCE, NO_TABLE);
    constexpr double tip = -46.5;
    fill_polygon(cr, {{0.0, tip}, {6.0, tip + 12.0}, {-6.0, tip + 12.0}}, POINTER_YELLOW);
    fill_polygon(cr, {{-1.6, tip + 11.0}, {1.6, tip + 11.0}, {1.6, -22.0}, {-1.6, -22.0}}, POINTER_YELLOW);
    fill_polygon(cr, {{-1.6, 22.0}, {1.6, 22.0}, {1.6, 48.0}, {-1.6, 48.0}}, POINTER_YELLOW);
    for (double dot : {-1.0, -0.5, 0.5, 1.0}) draw_dot(cr, {dot * FULL_DEVIATION_PX, 0.0}, 2.4, 1.3, paint::marking);
}

// A triangle beside the course line, right of the centred deviation bar, pointing along
// the course: ahead for TO, turned round behind the centre for FROM. The bitmap lies
// 8.5 to 21.5 px ahead of its pivot.
void draw_to_from(cairo_t* cr) {
    draw_upright_about(cr, HSI_TO_FROM_REFERENCE, NO_TABLE);
    const double tip = -(HSI_TO_FROM_REFERENCE.y + 0.5) + 1.0;
    const double base = tip + 11.0;
    fill_polygon(cr, {{7.5, tip}, {11.5, base}, {3.5, base}}, paint::marking);
}

// The sprite's texture is centred on the pivot and turned with the course.
void draw_deviation_bar(cairo_t* cr) {
    const Point middle{99 / 2.0, 113 / 2.0};
    cairo_rectangle(cr, middle.x - 1.6, middle.y - 20.0, 3.2, 40.0);
    set_colour(cr, POINTER_YELLOW);
    cairo_fill(cr);
}

// Over the whole case: the lubber line at the top, the ring the dots lie in, and the
// aircraft in the centre. Everything else is window.
void draw_deviation_mask(cairo_t* cr) {
    fill_polygon(cr, {{CENTRE.x - 1.5, 12.0}, {CENTRE.x + 1.5, 12.0}, {CENTRE.x + 1.5, 30.0}, {CENTRE.x - 1.5, 30.0}},
                 paint::marking);
    draw_dot(cr, CENTRE, FULL_DEVIATION_PX + 8.0, 1.0, RING_GREY);
    const Point c = CENTRE;
    fill_polygon(cr, {{c.x - 1.5, c.y - 10.0}, {c.x + 1.5, c.y - 10.0}, {c.x + 1.5, c.y + 11.0}, {c.x - 1.5, c.y + 11.0}},
                 SYMBOL_ORANGE);
    fill_polygon(cr, {{c.x - 13.0, c.y - 3.0}, {c.x + 13.0, c.y - 3.0}, {c.x + 13.0, c.y}, {c.x - 13.0, c.y}},
                 SYMBOL_ORANGE);
    fill_polygon(cr, {{c.x - 5.5, c.y + 8.0}, {c.x + 5.5, c.y + 8.0}, {c.x + 5.5, c.y + 10.5}, {c.x - 5.5, c.y + 10.5}},
                 SYMBOL_ORANGE);
}

void draw_flag(cairo_t* cr, const char* letters) {
    cairo_rectangle(cr, 0.5, 0.5, 36.0, 18.0);
    set_colour(cr, FLAG_RED);
    cairo_fill_preserve(cr);
    set_colour(cr, {120, 16, 14});
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    centred_small_text(cr, {18.5, 9.5}, letters, Typeface::legend_bold, 11.0, paint::marking);
}

void draw_nav_flag(cairo_t* cr) { draw_flag(cr, "NAV"); }
void draw_hdg_flag(cairo_t* cr) { draw_flag(cr, "HDG"); }

// Each points in at the card from its side.
void draw_glideslope_left(cairo_t* cr) { fill_polygon(cr, {{0.0, 0.0}, {6.0, 5.5}, {0.0, 11.0}}, POINTER_YELLOW); }
void draw_glideslope_right(cairo_t* cr) { fill_polygon(cr, {{6.0, 0.0}, {0.0, 5.5}, {6.0, 11.0}}, POINTER_YELLOW); }

// A fluted knob with a white index; the heading knob carries the bug's orange.
void draw_knob(cairo_t* cr, Rgb index) {
    draw_upright_about(cr, HSI_KNOB_REFERENCE, NO_TABLE);
    constexpr double radius = 14.0;
    fill_circle(cr, {0.0, 0.0}, radius, {88, 88, 94});
    for (int ridge = 0; ridge < 24; ++ridge) radial_mark(cr, {0.0, 0.0}, ridge * 15.0, radius - 3.0, radius, 2.0, {30, 30, 33});
    fill_dome(cr, {0.0, 0.0}, radius - 3.5, {140, 140, 146}, {70, 70, 76}, {32, 32, 36});
    radial_mark(cr, {0.0, 0.0}, 0.0, 3.0, radius - 4.5, 2.4, index);
}

void draw_course_knob(cairo_t* cr) { draw_knob(cr, paint::marking); }
void draw_heading_knob(cairo_t* cr) { draw_knob(cr, BUG_ORANGE); }

void card_beneath(cairo_t* cr) {
    set_colour(cr, CARD_PAINT);
    cairo_paint(cr);
}

void case_beneath(cairo_t* cr) {
    set_colour(cr, paint::case_front);
    cairo_paint(cr);
}

// The standby compass. The strip runs from 390 at its left end down to -30 at its right,
// so that the window's middle reads the heading at either end of the moving image's range.
constexpr int COMPASS_WIDTH_PX = 77;
constexpr int COMPASS_HEIGHT_PX = 44;
constexpr int STRIP_WIDTH_PX = 492;
constexpr int STRIP_HEIGHT_PX = 40;
constexpr double STRIP_TRAVEL_PX = STRIP_WIDTH_PX - COMPASS_WIDTH_PX;
constexpr double WINDOW_MIDDLE_X = COMPASS_WIDTH_PX / 2.0;
constexpr Rgb STRIP_PAINT{30, 30, 30};
constexpr Rgb COMPASS_CASE{40, 40, 43};

double strip_x(double heading_deg) {
    const double offset = (COMPASS_CARD_LEFT_DEG - heading_deg) / (COMPASS_CARD_LEFT_DEG - COMPASS_CARD_RIGHT_DEG) *
                          STRIP_TRAVEL_PX;
    return offset + WINDOW_MIDDLE_X;
}

void draw_compass_case(cairo_t* cr) {
    set_colour(cr, COMPASS_CASE);
    cairo_paint(cr);
    cairo_rectangle(cr, 0.5, 0.5, COMPASS_WIDTH_PX - 1.0, COMPASS_HEIGHT_PX - 1.0);
    set_colour(cr, {74, 74, 78});
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

// Lettered from the left: 3, N, 33, 30, W, 24, 21, S, 15, 12, E, 6, 3, N, 33. A strip
// whose headings fall to the right has 330 to the right of N.
void draw_compass_strip(cairo_t* cr) {
    constexpr double top = 4.0;
    constexpr double bottom = 36.0;
    // The card is a drum seen edge on: shaded darker towards its top and bottom.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0.0, top, 0.0, bottom);
    cairo_pattern_add_color_stop_rgb(shade, 0.0, 0.06, 0.06, 0.06);
    cairo_pattern_add_color_stop_rgb(shade, 0.5, STRIP_PAINT.r / 255.0, STRIP_PAINT.g / 255.0, STRIP_PAINT.b / 255.0);
    cairo_pattern_add_color_stop_rgb(shade, 1.0, 0.06, 0.06, 0.06);
    cairo_rectangle(cr, 0.0, top, STRIP_WIDTH_PX, bottom - top);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    for (int deg = 390; deg >= -30; deg -= 5) {
        const double x = strip_x(deg);
        const bool ten = deg % 10 == 0;
        cairo_rectangle(cr, x - 0.6, bottom - (ten ? 9.0 : 5.0), 1.2, ten ? 9.0 : 5.0);
        set_colour(cr, paint::marking);
        cairo_fill(cr);
    }
    for (int deg = 390; deg >= -30; deg -= 30) {
        const int heading = (deg + 360) % 360;
        std::string label;
        switch (heading) {
            case 0: label = "N"; break;
            case 90: label = "E"; break;
            case 180: label = "S"; break;
            case 270: label = "W"; break;
            default: label = std::to_string(heading / 10); break;
        }
        centred_text(cr, {strip_x(deg), 16.0}, label, Typeface::figures, 13.0, paint::marking);
    }
}

// The lubber line stops short of the figures so that the one under it still reads.
void draw_compass_mask(cairo_t* cr) {
    cairo_rectangle(cr, WINDOW_MIDDLE_X - 1.0, 1.0, 2.0, 6.0);
    cairo_rectangle(cr, WINDOW_MIDDLE_X - 1.0, 24.0, 2.0, COMPASS_HEIGHT_PX - 25.0);
    set_colour(cr, paint::marking);
    cairo_fill(cr);
}

void strip_beneath(cairo_t* cr) {
    set_colour(cr, STRIP_PAINT);
    cairo_paint(cr);
}

}  // namespace

void add_heading_art(ModuleArtwork& instrument) {
    instrument.bitmaps.push_back({BITMAP_HSI_CASE, "hsi_case.bmp", CASE_WIDTH_PX, CASE_HEIGHT_PX, draw_case, {}});
    instrument.bitmaps.push_back({BITMAP_HSI_CARD, "hsi_card.bmp", CARD_SIZE_PX, CARD_SIZE_PX, draw_card,
                                  dial_paint_backdrop});
    instrument.bitmaps.push_back({BITMAP_HSI_TO_FROM, "hsi_to_from.bmp", 24, 13, draw_to_from, card_beneath});
    instrument.bitmaps.push_back({BITMAP_HSI_HEADING_BUG, "hsi_heading_bug.bmp", 19, 15, draw_heading_bug,
                                  card_beneath});
    instrument.bitmaps.push_back({BITMAP_HSI_COURSE_POINTER, "hsi_course_pointer.bmp", 98, 110, draw_course_pointer,
                                  card_beneath});
    instrument.bitmaps.push_back({BITMAP_HSI_DEVIATION_BAR, "hsi_deviation_bar.bmp", 99, 113, draw_deviation_bar,
                                  card_beneath});
    instrument.bitmaps.push_back({BITMAP_HSI_DEVIATION_BAR_MASK, "hsi_deviation_bar_mask.bmp", CASE_WIDTH_PX,
                                  CASE_HEIGHT_PX, draw_deviation_mask, card_beneath});
    instrument.bitmaps.push_back({BITMAP_HSI_GLIDESLOPE_RIGHT, "hsi_glideslope_right.bmp", 6, 11,
                                  draw_glideslope_right, dial_paint_backdrop});
    instrument.bitmaps.push_back({BITMAP_HSI_GLIDESLOPE_LEFT, "hsi_glideslope_left.bmp", 6, 11, draw_glideslope_left,
                                  dial_paint_backdrop});
    instrument.bitmaps.push_back({BITMAP_HSI_NAV_FLAG, "hsi_nav_flag.bmp", 37, 19, draw_nav_flag, card_beneath});
    instrument.bitmaps.push_back({BITMAP_HSI_HEADING_KNOB, "hsi_heading_knob.bmp", 30, 30, draw_heading_knob,
                                  case_beneath});
    instrument.bitmaps.push_back({BITMAP_HSI_COURSE_KNOB, "hsi_course_knob.bmp", 30, 30, draw_course_knob,
                                  case_beneath});
    instrument.bitmaps.push_back({BITMAP_HSI_HDG_FLAG, "hsi_hdg_flag.bmp", 37, 19, draw_hdg_flag, card_beneath, 24});

    instrument.bitmaps.push_back({BITMAP_COMPASS_CASE, "compass_case.bmp", COMPASS_WIDTH_PX, COMPASS_HEIGHT_PX,
                                  draw_compass_case, {}});
    instrument.bitmaps.push_back({BITMAP_COMPASS_CARD, "compass_card.bmp", STRIP_WIDTH_PX, STRIP_HEIGHT_PX,
                                  draw_compass_strip, [](cairo_t* cr) {
                                      set_colour(cr, COMPASS_CASE);
                                      cairo_paint(cr);
                                  }});
    instrument.bitmaps.push_back({BITMAP_COMPASS_CARD_MASK, "compass_card_mask.bmp", COMPASS_WIDTH_PX,
                                  COMPASS_HEIGHT_PX, draw_compass_mask, strip_beneath});
}

}  // namespace artgen
