// Bitmaps of "Clock" and "Timer": two round faces, each with a display window cut round
// its two string lines, which the host fills with their own background colour. Outside
// the round case the bitmaps are see-through black.
#include <algorithm>
#include <numbers>
#include <utility>

#include "dial.h"
#include "instrument_art.h"
#include "instrument_module/clock_timer.h"
#include "paint.h"
#include "resources/instrument/instrument_bitmaps.h"

namespace artgen {

namespace {

constexpr double PI = std::numbers::pi;

struct Box {
    double left;
    double top;
    double right;
    double bottom;
};

Box box_of(const DisplayLine& line) {
    return {static_cast<double>(line.position.x), static_cast<double>(line.position.y),
            static_cast<double>(line.position.x + line.size.x), static_cast<double>(line.position.y + line.size.y)};
}
Box box_of(const PIXBOX& box) {
    return {static_cast<double>(box.x), static_cast<double>(box.y), static_cast<double>(box.x + box.width),
            static_cast<double>(box.y + box.height)};
}

// The window round both lines, with a margin of display glass all round.
Box window_round(const DisplayLine& a, const DisplayLine& b, double margin_px) {
    const Box first = box_of(a);
    const Box second = box_of(b);
    return {std::min(first.left, second.left) - margin_px, std::min(first.top, second.top) - margin_px,
            std::max(first.right, second.right) + margin_px, std::max(first.bottom, second.bottom) + margin_px};
}

void rounded_box_path(cairo_t* cr, const Box& box, double radius_px) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, box.left + radius_px, box.top + radius_px, radius_px, PI, 1.5 * PI);
    cairo_arc(cr, box.right - radius_px, box.top + radius_px, radius_px, 1.5 * PI, 2.0 * PI);
    cairo_arc(cr, box.right - radius_px, box.bottom - radius_px, radius_px, 0.0, 0.5 * PI);
    cairo_arc(cr, box.left + radius_px, box.bottom - radius_px, radius_px, 0.5 * PI, PI);
    cairo_close_path(cr);
}

// Glass set into the face: a dark seat, shadowed along its top and left.
void draw_window(cairo_t* cr, const Box& box, Rgb glass) {
    constexpr double corner_px = 3.0;
    cairo_new_path(cr);
    rounded_box_path(cr, {box.left - 1.0, box.top - 1.0, box.right + 1.0, box.bottom + 1.0}, corner_px + 1.0);
    cairo_pattern_t* seat = cairo_pattern_create_linear(0.0, box.top - 1.0, 0.0, box.bottom + 1.0);
    cairo_pattern_add_color_stop_rgb(seat, 0.0, 0.03, 0.03, 0.035);
    cairo_pattern_add_color_stop_rgb(seat, 1.0, 0.30, 0.30, 0.32);
    cairo_set_source(cr, seat);
    cairo_fill(cr);
    cairo_pattern_destroy(seat);
    cairo_new_path(cr);
    rounded_box_path(cr, box, corner_px);
    set_colour(cr, glass);
    cairo_fill(cr);
}

// A round case: a thin ring lit from the upper left round a matt face.
void draw_round_case(cairo_t* cr, Point centre, double face_radius_px, double case_radius_px) {
    fill_circle(cr, centre, case_radius_px, {20, 20, 22});
    fill_lit_ring(cr, centre, face_radius_px, case_radius_px - 0.6, {{156, 156, 162}, {76, 76, 82}, {30, 30, 34}});
    dial_disc(cr, centre, face_radius_px);
    fill_lit_ring(cr, centre, face_radius_px - 1.0, face_radius_px, {{10, 10, 11}});
}

// A push button filling its box, a cushion lit from the upper left; round when its corner
// radius is half its width.
void draw_button(cairo_t* cr, const Box& box, double corner_px, Rgb highlight, Rgb body, Rgb edge) {
    const double width_px = box.right - box.left;
    cairo_new_path(cr);
    rounded_box_path(cr, {box.left + 0.6, box.top + 0.8, box.right + 0.6, box.bottom + 0.8}, corner_px);
    set_colour(cr, {10, 10, 11});
    cairo_fill(cr);
    const Point centre{(box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0};
    cairo_pattern_t* cushion = cairo_pattern_create_radial(centre.x - width_px * 0.18, centre.y - width_px * 0.18,
                                                           width_px * 0.05, centre.x, centre.y, width_px * 0.62);
    const auto stop = [cushion](double offset, Rgb c) {
        cairo_pattern_add_color_stop_rgb(cushion, offset, c.r / 255.0, c.g / 255.0, c.b / 255.0);
    };
    stop(0.0, highlight);
    stop(0.5, body);
    stop(1.0, edge);
    cairo_new_path(cr);
    rounded_box_path(cr, box, corner_px);
    cairo_set_source(cr, cushion);
    cairo_fill(cr);
    cairo_pattern_destroy(cushion);
}

// Lettering on the little faces: capitals five pixels high, in the narrow figure face.
constexpr double LETTER_PX = 7.3;

void legend(cairo_t* cr, Point centre, const char* text) {
    centred_small_text(cr, centre, text, Typeface::figures, LETTER_PX, paint::legend);
}

void title(cairo_t* cr, Point centre, const char* text, Typeface typeface) {
    centred_small_text(cr, centre, text, typeface, LETTER_PX, paint::marking);
}

constexpr int CLOCK_SIZE_PX = 88;
const Point CLOCK_CENTRE{CLOCK_SIZE_PX / 2.0, CLOCK_SIZE_PX / 2.0};
constexpr Rgb CLOCK_GLASS{10, 24, 18};  // smoked green glass, dark while the display is off
constexpr Rgb BUTTON_GREY_HIGHLIGHT{214, 214, 218};
constexpr Rgb BUTTON_GREY{140, 140, 146};
constexpr Rgb BUTTON_GREY_EDGE{70, 70, 76};

void draw_clock_face(cairo_t* cr) {
    draw_round_case(cr, CLOCK_CENTRE, 40.5, CLOCK_SIZE_PX / 2.0);
    const Box window = window_round(CLOCK_VOLTS_LINE, CLOCK_TIME_LINE, 2.0);
    draw_window(cr, window, CLOCK_GLASS);
    title(cr, {CLOCK_CENTRE.x, window.top - 6.5}, "VOLTS", Typeface::legend_bold);

    // Two buttons below the window, SELECT and CTRL lettered under them.
    const double buttons_y = window.bottom + 6.0;
    constexpr double button_half_px = 3.5;
    constexpr double button_spacing_px = 25.0;
    for (const auto& [side, name] : {std::pair{-1.0, "SELECT"}, std::pair{1.0, "CTRL"}}) {
        const double x = CLOCK_CENTRE.x + side * button_spacing_px / 2.0;
        draw_button(cr, {x - button_half_px, buttons_y - button_half_px, x + button_half_px, buttons_y + button_half_px},
                    button_half_px, BUTTON_GREY_HIGHLIGHT, BUTTON_GREY, BUTTON_GREY_EDGE);
        legend(cr, {x, buttons_y + 9.0}, name);
    }
}

constexpr int TIMER_SIZE_PX = 98;
const Point TIMER_CENTRE{TIMER_SIZE_PX / 2.0, TIMER_SIZE_PX / 2.0};
constexpr Rgb TIMER_GLASS{112, 168, 92};
constexpr Rgb BUTTON_RED_HIGHLIGHT{255, 132, 118};
constexpr Rgb BUTTON_RED{222, 34, 28};
constexpr Rgb BUTTON_RED_EDGE{176, 22, 18};

Point middle_of(const Box& box) { return {(box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0}; }

void draw_timer_face(cairo_t* cr) {
    draw_round_case(cr, TIMER_CENTRE, 46.5, TIMER_SIZE_PX / 2.0);
    const Box window = window_round(TIMER_TIME_LINE, TIMER_VOLTS_LINE, 2.0);
    draw_window(cr, window, TIMER_GLASS);
    // The long title in the narrow face, to keep clear of the rim.
    title(cr, {TIMER_CENTRE.x, window.top - 13.0}, "CHRONOMETER", Typeface::figures);
    legend(cr, {TIMER_CENTRE.x - 19.0, window.top - 4.5}, "CLOCK");
    legend(cr, {TIMER_CENTRE.x + 19.0, window.top - 4.5}, "TIMER");

    const Box reset = box_of(TIMER_RESET_BUTTON);
    const Box mode = box_of(TIMER_MODE_BUTTON);
    const Box start_stop = box_of(TIMER_START_STOP_BUTTON);
    // Square-cornered enough to fill the mouse boxes, as the click areas are.
    for (const Box& button : {reset, mode, start_stop}) {
        draw_button(cr, button, 2.5, BUTTON_RED_HIGHLIGHT, BUTTON_RED, BUTTON_RED_EDGE);
    }
    legend(cr, {middle_of(reset).x, reset.top - 5.0}, "RST");
    legend(cr, {middle_of(start_stop).x, start_stop.top - 5.0}, "ST/SP");
    legend(cr, {middle_of(mode).x, mode.top - 5.0}, "MODE");
}

}  // namespace

void add_clock_timer_art(ModuleArtwork& instrument) {
    instrument.bitmaps.push_back({BITMAP_CLOCK_FACE, "clock_face.bmp", CLOCK_SIZE_PX, CLOCK_SIZE_PX, draw_clock_face, {}});
    instrument.bitmaps.push_back({BITMAP_TIMER_FACE, "timer_face.bmp", TIMER_SIZE_PX, TIMER_SIZE_PX, draw_timer_face, {}});
    instrument.views.push_back({"Clock", {{BITMAP_CLOCK_FACE, {0, 0}, {}}}});
    instrument.views.push_back({"Timer", {{BITMAP_TIMER_FACE, {0, 0}, {}}}});
}

}  // namespace artgen
