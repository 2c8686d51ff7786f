// Bitmaps of "Tachometer", "OAT_Indicator" and "Fuel_Quantity": the tachometer's face with
// the hour meter's window, its needle, the three drum strips and their windows and its
// bezel; the temperature dial with its Celsius and Fahrenheit scales, needle and bezel;
// the twin fuel scales, the fuel needle's tip and the cover with the tank labels.
#include <cmath>
#include <string>
#include <utility>

#include "dial.h"
#include "instrument/instrument_art.h"
#include "instrument_module/engine_fuel_indicators.h"
#include "paint.h"
#include "resources/instrument/instrument_bitmaps.h"

namespace artgen {

namespace {

// ---------------------------------------------------------------------------------------
// Tachometer

constexpr int TACHOMETER_SIZE_PX = 143;
// The bezel's inner edge and the disc's rim share this radius, so they meet without a gap. The
// outer radius below is half the 143 px bitmap, so the ring just touches its sides.
constexpr double TACHOMETER_DIAL_RADIUS_PX = 62.0;
constexpr double TACHOMETER_BEZEL_OUTER_RADIUS_PX = 71.5;
// Must stay above TACHOMETER_CENTRE, which reads it: objects in one file that are initialised at
// run time are set up in the order they are written.
const Scale RPM_SCALE{TACHOMETER_NEEDLE_POSITION, TACHOMETER_TABLE};
const Point TACHOMETER_CENTRE = RPM_SCALE.centre();

// The needle's tip reaches 58 px.
constexpr double RPM_MARK_OUTER_RADIUS_PX = 56.0;
constexpr double RPM_GREEN_FROM = 2200.0;
constexpr double RPM_GREEN_TO = 2700.0;
constexpr double RPM_RED_LINE = 2700.0;

constexpr int NEEDLE_WIDTH_PX = 66;
constexpr int NEEDLE_HEIGHT_PX = 13;

// The green band goes down first, from 55 to 60 px, so that the marks, which end at 56 px, are
// drawn over its inner edge.
void draw_rpm_scale(cairo_t* cr) {
    constexpr double outer_px = RPM_MARK_OUTER_RADIUS_PX;
    scale_band(cr, RPM_SCALE, RPM_GREEN_FROM, RPM_GREEN_TO, outer_px - 1.0, outer_px + 4.0, paint::band_green);
    for (int rpm = 0; rpm <= 3500; rpm += 100) {
        // Every fifth mark is long: 500, 1000 and so on. The rest are half its length and thinner.
        const bool long_mark = rpm % 500 == 0;
        scale_mark(cr, RPM_SCALE, rpm, outer_px - (long_mark ? 10.0 : 5.0), outer_px, long_mark ? 2.4 : 1.3,
                   paint::marking);
        // The marks at 0 and 3500 are long but carry no figure. The others show hundreds, so 2500
        // reads 25.
        if (long_mark && rpm >= 500 && rpm <= 3000) {
            centred_text(cr, RPM_SCALE.at(rpm, outer_px - 19.0), std::to_string(rpm / 100), Typeface::figures, 13.0,
                         paint::marking);
        }
    }
    // Drawn last and from 44 to 61 px, so it covers the short white mark at 2700, which runs from
    // 51 to 56 px, and closes the upper end of the green band.
    scale_mark(cr, RPM_SCALE, RPM_RED_LINE, outer_px - 12.0, outer_px + 5.0, 2.6, paint::limit_red);
}

// The six cells of the hour meter in a dark frame; the drums fill them.
void draw_hour_meter_window(cairo_t* cr) {
    // The frame is stretched between the last drum in the array and the first, so HOUR_METER_DRUMS
    // has to run from right to left. With the opposite order the width would come out wrong.
    const HourMeterDrum& left = HOUR_METER_DRUMS.back();
    const HourMeterDrum& right = HOUR_METER_DRUMS.front();
    const double x0 = left.position.x - 2.0;
    const double y0 = left.position.y - 2.0;
    const double x1 = right.position.x + HOUR_METER_CELL_PX.x + 2.0;
    const double y1 = right.position.y + HOUR_METER_CELL_PX.y + 2.0;
    // Drops any path left on the context, which the first fill would otherwise paint too. The
    // second rectangle needs no such call, because cairo_fill clears the path once it has painted
    // it.
    cairo_new_path(cr);
    cairo_rectangle(cr, x0 - 1.0, y0 - 1.0, x1 - x0 + 2.0, y1 - y0 + 2.0);
    set_colour(cr, paint::hub_dark);
    cairo_fill(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    set_colour(cr, paint::drawn_black);
    cairo_fill(cr);
}

// Drawn both as part of the face and as a bitmap of its own. In the views that bitmap lies over
// the needle, and since both come from this one function the two bezels coincide.
void draw_tachometer_bezel(cairo_t* cr) {
    bezel_ring(cr, TACHOMETER_CENTRE, TACHOMETER_DIAL_RADIUS_PX, TACHOMETER_BEZEL_OUTER_RADIUS_PX);
    for (Corner corner : ALL_CORNERS) corner_screw(cr, corner, 8.0, 4.0);
}

// The disc goes on after the case and the bezel, and the markings after the disc, since each step
// paints over what is already there.
void draw_tachometer_face(cairo_t* cr) {
    fill_case_front(cr);
    draw_tachometer_bezel(cr);
    dial_disc(cr, TACHOMETER_CENTRE, TACHOMETER_DIAL_RADIUS_PX);
    draw_rpm_scale(cr);
    draw_hour_meter_window(cr);
    // The legends stand in the sector below the pivot, between the 3500 and 0 points,
    // which the needle never crosses.
    centred_small_text(cr, {TACHOMETER_CENTRE.x, 115.0}, "HOURS", Typeface::legend_bold, 8.0, paint::legend);
    centred_small_text(cr, {TACHOMETER_CENTRE.x, 125.0}, "RPM × 100", Typeface::legend_bold, 8.0, paint::marking);
}

// The needle is drawn lying flat with its tip to the right. Its pivot comes from
// TACHOMETER_NEEDLE_REFERENCE, the same point the views hand to NeedleTurn, so the picture and the
// turning agree on one centre.
void draw_tachometer_needle(cairo_t* cr) {
    const Point pivot = centre_of(TACHOMETER_NEEDLE_REFERENCE);
    // The tip touches the bitmap's right edge, so changing NEEDLE_WIDTH_PX changes the needle's
    // reach, and with it the clearance to the marks.
    constexpr double tip_x = NEEDLE_WIDTH_PX;
    fill_polygon(cr,
                 {{pivot.x, pivot.y - 2.2}, {tip_x - 10.0, pivot.y - 1.4}, {tip_x, pivot.y},
                  {tip_x - 10.0, pivot.y + 1.4}, {pivot.x, pivot.y + 2.2}},
                 paint::marking);
    // The hub is painted after the blade and hides its blunt end, which starts right at the pivot.
    fill_circle(cr, pivot, 6.0, paint::hub_dark);
    fill_circle(cr, pivot, 3.5, paint::hub_grey);
}

// Drum strips: a cell of HOUR_METER_CELL_PX for each figure, 0 to 9 and 0 again.
constexpr int STRIP_HEIGHT_PX = HOUR_METER_CELL_PX.y * HOUR_METER_STRIP_CELLS;

// Cells are stacked downwards from the top of the strip. The half puts the point in the cell's
// middle: cell 0 at 0.5 cell heights, cell 3 at 3.5.
Point cell_middle(int cell) { return {HOUR_METER_CELL_PX.x / 2.0, HOUR_METER_CELL_PX.y * (cell + 0.5)}; }

// Paints the whole strip in the drum's colour, then one figure to a cell. The remainder turns cell
// 10 into a 0, so the strip can pass from 9 to 0 without a jump.
void draw_figure_strip(cairo_t* cr, Rgb drum, Rgb figure) {
    set_colour(cr, drum);
    cairo_paint(cr);
    for (int cell = 0; cell < HOUR_METER_STRIP_CELLS; ++cell) {
        centred_text(cr, cell_middle(cell), std::to_string(cell % 10), Typeface::figures, 11.0, figure);
    }
}

void draw_hours_strip(cairo_t* cr) { draw_figure_strip(cr, {34, 34, 36}, paint::marking); }
// The tenths have the colours the other way round, black on white, which sets them apart from the
// whole hours.
void draw_tenths_strip(cairo_t* cr) { draw_figure_strip(cr, paint::marking, paint::drawn_black); }

// An hourglass in every cell: as the drum turns the glasses stream past, so that the
// pilot sees the meter run.
void draw_running_strip(cairo_t* cr) {
    // The same dark drum as in draw_hours_strip, so a change to one shade calls for a change to
    // the other.
    set_colour(cr, {34, 34, 36});
    cairo_paint(cr);
    for (int cell = 0; cell < HOUR_METER_STRIP_CELLS; ++cell) {
        const Point m = cell_middle(cell);
        // Two triangles meet point to point in the cell's middle, white above and yellow below,
        // making a glass 6 px wide and 9 px high.
        fill_polygon(cr, {{m.x - 3.0, m.y - 4.5}, {m.x + 3.0, m.y - 4.5}, {m.x, m.y}}, paint::marking);
        fill_polygon(cr, {{m.x - 3.0, m.y + 4.5}, {m.x + 3.0, m.y + 4.5}, {m.x, m.y}}, paint::band_yellow);
    }
}

// A window shows the whole cell behind it: it is see-through throughout.
void draw_drum_window(cairo_t*) {}

// ---------------------------------------------------------------------------------------
// OAT_Indicator

constexpr int OAT_SIZE_PX = 250;
// Must leave room for the Fahrenheit figures, whose centres stand at 101 px, 20 px out from the
// inner end of their marks.
constexpr double OAT_DIAL_RADIUS_PX = 112.0;
constexpr double OAT_BEZEL_OUTER_RADIUS_PX = 124.5;
// The one scale serves both units: Fahrenheit values are turned into Celsius before they are
// placed. It has to be defined before OAT_CENTRE, which is read from it.
const Scale CELSIUS_SCALE{OAT_NEEDLE_POSITION, OAT_TABLE};
const Point OAT_CENTRE = CELSIUS_SCALE.centre();

// The needle's tip reaches 79 px, between the Celsius marks inside it and the
// Fahrenheit marks outside.
constexpr double CELSIUS_MARK_OUTER_RADIUS_PX = 77.0;
constexpr double FAHRENHEIT_MARK_INNER_RADIUS_PX = 81.0;
constexpr int CELSIUS_LOWEST = -40;
constexpr int CELSIUS_HIGHEST = 60;
// The two scales end together at the top, 140 °F being 60 °C, but not at the bottom: -60 °F is
// about -51 °C, beyond the lowest Celsius mark at -40.
constexpr int FAHRENHEIT_LOWEST = -60;
constexpr int FAHRENHEIT_HIGHEST = 140;

double celsius_from_fahrenheit(double fahrenheit) { return (fahrenheit - 32.0) / 1.8; }

// Negative figures get a true minus sign in place of the hyphen std::to_string would write, so -40
// becomes that sign followed by 40.
std::string signed_figure(int value) { return value < 0 ? "−" + std::to_string(-value) : std::to_string(value); }

// Marks grow inwards from 77 px, with figures centred at 55 px. They take the paler legend paint
// that the °C sign also uses, so figures and unit can be matched by eye.
void draw_celsius_scale(cairo_t* cr) {
    constexpr double outer_px = CELSIUS_MARK_OUTER_RADIUS_PX;
    for (int c = CELSIUS_LOWEST; c <= CELSIUS_HIGHEST; c += 5) {
        // The test holds below zero too: -40 leaves 0 and gets a long mark, while -35 leaves -5
        // and gets a short one.
        const bool long_mark = c % 10 == 0;
        scale_mark(cr, CELSIUS_SCALE, c, outer_px - (long_mark ? 11.0 : 6.0), outer_px, long_mark ? 2.4 : 1.4,
                   paint::marking);
        if (long_mark) {
            centred_text(cr, CELSIUS_SCALE.at(c, outer_px - 22.0), signed_figure(c), Typeface::figures, 13.0,
                         paint::legend);
        }
    }
}

// The mirror of the Celsius scale: marks grow outwards from 81 px, leaving a 4 px channel between
// the scales in which the needle's tip runs.
void draw_fahrenheit_scale(cairo_t* cr) {
    constexpr double inner_px = FAHRENHEIT_MARK_INNER_RADIUS_PX;
    for (int f = FAHRENHEIT_LOWEST; f <= FAHRENHEIT_HIGHEST; f += 10) {
        const bool long_mark = f % 20 == 0;
        // Only the place is converted, the figure stays in Fahrenheit: the mark for 50 °F lands at
        // 10 °C, in line with a Celsius mark.
        const double at = celsius_from_fahrenheit(f);
        scale_mark(cr, CELSIUS_SCALE, at, inner_px, inner_px + (long_mark ? 11.0 : 6.0), long_mark ? 2.4 : 1.4,
                   paint::marking);
        if (long_mark) {
            centred_text(cr, CELSIUS_SCALE.at(at, inner_px + 20.0), signed_figure(f), Typeface::figures, 13.0,
                         paint::marking);
        }
    }
}

void draw_oat_bezel(cairo_t* cr) {
    bezel_ring(cr, OAT_CENTRE, OAT_DIAL_RADIUS_PX, OAT_BEZEL_OUTER_RADIUS_PX);
    for (Corner corner : ALL_CORNERS) corner_screw(cr, corner, 13.0, 6.5);
}

// The legends stand in the open sector at the bottom, which the needle's tip never
// crosses and its tail does only inside the Celsius figures: each unit at the height of
// its own scale, the instrument's name between them.
void draw_oat_face(cairo_t* cr) {
    fill_case_front(cr);
    draw_oat_bezel(cr);
    dial_disc(cr, OAT_CENTRE, OAT_DIAL_RADIUS_PX);
    draw_celsius_scale(cr);
    draw_fahrenheit_scale(cr);
    // The three legends stand at the mean angle of table entries 1 and 2, so adding or reordering
    // entries in OAT_TABLE can move them away from the open sector.
    const double open_deg =
        (CELSIUS_SCALE.angle_deg(OAT_TABLE[1].value) + CELSIUS_SCALE.angle_deg(OAT_TABLE[2].value)) / 2.0;
    centred_text(cr, polar(OAT_CENTRE, open_deg, CELSIUS_MARK_OUTER_RADIUS_PX - 20.0), "°C", Typeface::legend_bold,
                 11.0, paint::legend);
    centred_text(cr, polar(OAT_CENTRE, open_deg, FAHRENHEIT_MARK_INNER_RADIUS_PX + 20.0), "°F",
                 Typeface::legend_bold, 12.0, paint::marking);
    // Halfway between the scales, (77 + 81) / 2 = 79 px. That is the radius of the needle's tip,
    // so the name depends on the tip staying out of this sector.
    constexpr double name_radius_px = (CELSIUS_MARK_OUTER_RADIUS_PX + FAHRENHEIT_MARK_INNER_RADIUS_PX) / 2.0;
    centred_text(cr, polar(OAT_CENTRE, open_deg, name_radius_px), "OAT", Typeface::legend_bold, 10.0, paint::marking);
}

void draw_oat_needle(cairo_t* cr) {
    const Point pivot = centre_of(OAT_NEEDLE_REFERENCE);
    // Equals the bitmap width given where this needle is registered. The two numbers are written
    // separately and have to change together, or the tip is cut off or falls short.
    constexpr double tip_x = 140.0;
    // With the tip 79 px from the pivot, the pivot lies near x = 61, so the tail reaches about 39
    // px back and stays inside the Celsius figures at 55 px.
    constexpr double tail_x = 22.0;
    fill_polygon(cr,
                 {{tail_x, pivot.y - 3.5}, {pivot.x, pivot.y - 3.0}, {tip_x - 16.0, pivot.y - 1.8}, {tip_x, pivot.y},
                  {tip_x - 16.0, pivot.y + 1.8}, {pivot.x, pivot.y + 3.0}, {tail_x, pivot.y + 3.5}},
                 paint::marking);
    fill_circle(cr, pivot, 13.0, paint::hub_dark);
    fill_circle(cr, pivot, 8.0, paint::hub_grey);
}

// ---------------------------------------------------------------------------------------
// Fuel_Quantity

constexpr int FUEL_WIDTH_PX = 232;
constexpr int FUEL_HEIGHT_PX = 59;
constexpr int FUEL_NEEDLE_WIDTH_PX = 31;
constexpr int FUEL_NEEDLE_HEIGHT_PX = 6;
// Each tank has its own pivot and table, so draw_fuel_scale can serve both sides with nothing but
// the scale changed.
const Scale LEFT_FUEL_SCALE{FUEL_LEFT_NEEDLE_POSITION, FUEL_LEFT_TABLE};
const Scale RIGHT_FUEL_SCALE{FUEL_RIGHT_NEEDLE_POSITION, FUEL_RIGHT_TABLE};

// Radii about each needle's pivot. The bitmap spans 44 to 75 px; its pointer is drawn
// from 57 px out, so that the pound figures inside it are never covered.
constexpr double FUEL_POINTER_INNER_RADIUS_PX = 57.0;
// One pixel beyond the needle's tip at 75 px. The gallon marks reach inwards from here, so the
// pointer passes over them, while the gallon figures at 84 px stay clear of it.
constexpr double GALLON_MARK_OUTER_RADIUS_PX = 76.0;
constexpr double GALLON_FIGURE_RADIUS_PX = 84.0;
// Pound marks run from 60 to 65 px, just inside the long gallon marks, which begin at 67 px. The
// two sets therefore never touch.
constexpr double POUND_MARK_INNER_RADIUS_PX = 60.0;
constexpr double POUND_FIGURE_RADIUS_PX = 51.0;
constexpr double FULL_GALLONS = 50.0;
// The inner figures read the same fuel in pounds of aviation gasoline.
constexpr double POUNDS_PER_GALLON = 6.0;

void draw_fuel_scale(cairo_t* cr, const Scale& scale) {
    constexpr double outer_px = GALLON_MARK_OUTER_RADIUS_PX;
    // The lowest 5 gallons are red, in a strip 3 px wide. It is drawn first so that the white
    // marks at 0 and 5 remain visible on it.
    scale_band(cr, scale, 0.0, 5.0, outer_px - 3.0, outer_px, paint::limit_red);
    for (int gallons = 0; gallons <= FULL_GALLONS; gallons += 5) {
        const bool long_mark = gallons % 10 == 0;
        scale_mark(cr, scale, gallons, outer_px - (long_mark ? 9.0 : 5.0), outer_px, long_mark ? 2.0 : 1.3,
                   paint::marking);
        if (long_mark) {
            centred_text(cr, scale.at(gallons, GALLON_FIGURE_RADIUS_PX), std::to_string(gallons), Typeface::figures,
                         11.0, paint::marking);
        }
    }
    for (int pounds = 0; pounds <= FULL_GALLONS * POUNDS_PER_GALLON; pounds += 100) {
        // Pounds are placed through the gallon scale: 100 lb falls at 16.7 gallons. The loop ends
        // at 50 × 6 = 300 lb, which shares its angle with the 50 gallon mark.
        const double gallons = pounds / POUNDS_PER_GALLON;
        scale_mark(cr, scale, gallons, POUND_MARK_INNER_RADIUS_PX, POUND_MARK_INNER_RADIUS_PX + 5.0, 1.6,
                   paint::legend);
        centred_text(cr, scale.at(gallons, POUND_FIGURE_RADIUS_PX), std::to_string(pounds), Typeface::figures, 10.0,
                     paint::legend);
    }
}

constexpr double FUEL_DIVIDER_X = FUEL_RIGHT_SCALE_BOX.x;

// Fills the bitmap with the case colour and then the dial one pixel in, which leaves a thin
// border. The divider covers y 16 to 43, leaving space above it for GAL and below it for LB.
void draw_fuel_face(cairo_t* cr) {
    set_colour(cr, paint::case_front);
    cairo_paint(cr);
    cairo_rectangle(cr, 1.0, 1.0, FUEL_WIDTH_PX - 2.0, FUEL_HEIGHT_PX - 2.0);
    set_colour(cr, paint::dial);
    cairo_fill(cr);
    cairo_rectangle(cr, FUEL_DIVIDER_X - 0.5, 16.0, 1.0, 27.0);
    set_colour(cr, paint::case_front);
    cairo_fill(cr);
    draw_fuel_scale(cr, LEFT_FUEL_SCALE);
    draw_fuel_scale(cr, RIGHT_FUEL_SCALE);
    // The units of both scales, on the divider between them: gallons for the outer
    // figures, pounds for the inner.
    centred_text(cr, {FUEL_DIVIDER_X, 9.0}, "GAL", Typeface::legend_bold, 10.0, paint::marking);
    centred_text(cr, {FUEL_DIVIDER_X, 50.0}, "LB", Typeface::legend_bold, 10.0, paint::legend);
}

void draw_fuel_needle(cairo_t* cr) {
    const Point pivot = centre_of(FUEL_NEEDLE_REFERENCE);
    // The pivot lies off the bitmap to the left, because the bitmap begins 44 px out. The pointer
    // thus starts near x = 13 and ends at the right edge, 31, leaving the columns before it
    // unpainted.
    const double from_x = pivot.x + FUEL_POINTER_INNER_RADIUS_PX;
    constexpr double tip_x = FUEL_NEEDLE_WIDTH_PX;
    fill_polygon(cr, {{from_x, pivot.y - 2.0}, {tip_x - 6.0, pivot.y - 1.3}, {tip_x, pivot.y},
                      {tip_x - 6.0, pivot.y + 1.3}, {from_x, pivot.y + 2.0}},
                 paint::marking);
}

// The tank labels, in the middle of each scale below the needles' reach.
void draw_fuel_cover(cairo_t* cr) {
    // These labels belong to the cover, the last layer in the views, so they stay on top of the
    // needles.
    centred_text(cr, {LEFT_FUEL_SCALE.centre().x, 54.5}, "LEFT", Typeface::legend_bold, 10.0, paint::marking);
    centred_text(cr, {RIGHT_FUEL_SCALE.centre().x, 54.5}, "RIGHT", Typeface::legend_bold, 10.0, paint::marking);
}

}  // namespace

// Registers the bitmaps first, then sample views made from them. A full face has an empty last
// field, while a bitmap laid over something names the drawing that lies under it, such as dial
// paint for the needles.
void add_engine_fuel_indicators_art(ModuleArtwork& instrument) {
    instrument.bitmaps.push_back(
        {BITMAP_TACHOMETER_FACE, "tachometer_face.bmp", TACHOMETER_SIZE_PX, TACHOMETER_SIZE_PX, draw_tachometer_face, {}});
    instrument.bitmaps.push_back({BITMAP_TACHOMETER_NEEDLE, "tachometer_needle.bmp", NEEDLE_WIDTH_PX, NEEDLE_HEIGHT_PX,
                                  draw_tachometer_needle, dial_paint_backdrop});
    instrument.bitmaps.push_back({BITMAP_TACHOMETER_BEZEL, "tachometer_bezel.bmp", TACHOMETER_SIZE_PX,
                                  TACHOMETER_SIZE_PX, draw_tachometer_bezel, draw_tachometer_face});
    instrument.bitmaps.push_back({BITMAP_HOUR_METER_HOURS_STRIP, "hour_meter_hours_strip.bmp", HOUR_METER_CELL_PX.x,
                                  STRIP_HEIGHT_PX, draw_hours_strip, dial_paint_backdrop});
    // The window is one cell in size and draws nothing itself, so what it shows is the top cell of
    // the strip named as its underlay. The tenths and running windows are paired with their strips
    // in the same way.
    instrument.bitmaps.push_back({BITMAP_HOUR_METER_HOURS_WINDOW, "hour_meter_hours_window.bmp", HOUR_METER_CELL_PX.x,
                                  HOUR_METER_CELL_PX.y, draw_drum_window, draw_hours_strip});
    instrument.bitmaps.push_back({BITMAP_HOUR_METER_TENTHS_STRIP, "hour_meter_tenths_strip.bmp", HOUR_METER_CELL_PX.x,
                                  STRIP_HEIGHT_PX, draw_tenths_strip, dial_paint_backdrop});
    instrument.bitmaps.push_back({BITMAP_HOUR_METER_TENTHS_WINDOW, "hour_meter_tenths_window.bmp",
                                  HOUR_METER_CELL_PX.x, HOUR_METER_CELL_PX.y, draw_drum_window, draw_tenths_strip});
    instrument.bitmaps.push_back({BITMAP_HOUR_METER_RUNNING_STRIP, "hour_meter_running_strip.bmp",
                                  HOUR_METER_CELL_PX.x, STRIP_HEIGHT_PX, draw_running_strip, dial_paint_backdrop});
    instrument.bitmaps.push_back({BITMAP_HOUR_METER_RUNNING_WINDOW, "hour_meter_running_window.bmp",
                                  HOUR_METER_CELL_PX.x, HOUR_METER_CELL_PX.y, draw_drum_window, draw_running_strip});

    instrument.bitmaps.push_back({BITMAP_OAT_FACE, "oat_face.bmp", OAT_SIZE_PX, OAT_SIZE_PX, draw_oat_face, {}});
    // The width must equal tip_x in draw_oat_needle, and the height of 30 leaves room for the hub,
    // which is 26 px across.
    instrument.bitmaps.push_back({BITMAP_OAT_NEEDLE, "oat_needle.bmp", 140, 30, draw_oat_needle, dial_paint_backdrop});
    instrument.bitmaps.push_back(
        {BITMAP_OAT_BEZEL, "oat_bezel.bmp", OAT_SIZE_PX, OAT_SIZE_PX, draw_oat_bezel, draw_oat_face});

    instrument.bitmaps.push_back(
        {BITMAP_FUEL_QUANTITY_FACE, "fuel_quantity_face.bmp", FUEL_WIDTH_PX, FUEL_HEIGHT_PX, draw_fuel_face, {}});
    instrument.bitmaps.push_back({BITMAP_FUEL_QUANTITY_NEEDLE, "fuel_quantity_needle.bmp", FUEL_NEEDLE_WIDTH_PX,
                                  FUEL_NEEDLE_HEIGHT_PX, draw_fuel_needle, dial_paint_backdrop});
    instrument.bitmaps.push_back({BITMAP_FUEL_QUANTITY_COVER, "fuel_quantity_cover.bmp", FUEL_WIDTH_PX,
                                  FUEL_HEIGHT_PX, draw_fuel_cover, draw_fuel_face});

    // Faces with their needles; the hour meter's drums are seen through panelhost.
    for (double rpm : {0.0, 2400.0, 3500.0}) {
        // Layers are listed from the bottom up, face, needle, bezel, so the bezel overlaps the
        // needle and not the reverse.
        instrument.views.push_back(
            {"Tachometer_" + std::to_string(static_cast<int>(rpm)),
             {{BITMAP_TACHOMETER_FACE, {0, 0}, {}},
              {BITMAP_TACHOMETER_NEEDLE, TACHOMETER_NEEDLE_POSITION,
               NeedleTurn{TACHOMETER_NEEDLE_REFERENCE, TACHOMETER_TABLE, rpm}},
              {BITMAP_TACHOMETER_BEZEL, {0, 0}, {}}}});
    }
    // The outer two values lie beyond the printed Celsius marks, which run from -40 to 60, so
    // these views show the needle past both ends of that scale.
    for (double celsius : {-57.0, 0.0, 66.0}) {
        instrument.views.push_back(
            {"OAT_Indicator_" + std::to_string(static_cast<int>(celsius)),
             {{BITMAP_OAT_FACE, {0, 0}, {}},
              {BITMAP_OAT_NEEDLE, OAT_NEEDLE_POSITION, NeedleTurn{OAT_NEEDLE_REFERENCE, OAT_TABLE, celsius}},
              {BITMAP_OAT_BEZEL, {0, 0}, {}}}});
    }
    // Different amounts left and right make a swapped pair of needles easy to see. Both sides use
    // the same needle bitmap, with its own position and table for each; the first pair is named
    // Fuel_Quantity_0_50.
    for (const auto& [left, right] : {std::pair{0.0, 50.0}, std::pair{25.0, 12.0}}) {
        instrument.views.push_back(
            {"Fuel_Quantity_" + std::to_string(static_cast<int>(left)) + "_" + std::to_string(static_cast<int>(right)),
             {{BITMAP_FUEL_QUANTITY_FACE, {0, 0}, {}},
              {BITMAP_FUEL_QUANTITY_NEEDLE, FUEL_LEFT_NEEDLE_POSITION,
               NeedleTurn{FUEL_NEEDLE_REFERENCE, FUEL_LEFT_TABLE, left}},
              {BITMAP_FUEL_QUANTITY_NEEDLE, FUEL_RIGHT_NEEDLE_POSITION,
               NeedleTurn{FUEL_NEEDLE_REFERENCE, FUEL_RIGHT_TABLE, right}},
              {BITMAP_FUEL_QUANTITY_COVER, {0, 0}, {}}}});
    }
}

}  // namespace artgen
