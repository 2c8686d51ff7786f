// Drawing of dial parts shared by all instruments: marks, figures, bands, bezels, screws.
// Angles are in degrees clockwise from straight up, as the needles turn.
#pragma once

#include <cairo.h>

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "fonts.h"
#include "frame/gauge_records.h"
#include "host/engine/needle_angle.h"
#include "palette_image.h"

namespace artgen {

struct Point {
    double x;
    double y;
};

// Positions and calibration points name pixels; drawing aims at their centres.
Point centre_of(PIXPOINT pixel);
Point polar(Point centre, double angle_deg, double radius_px);

// A needle's scale: the gauge's calibration table about the needle's position, read by
// the rule the host turns the needle by, so that a mark stands where the needle will.
class Scale {
public:
    Scale(PIXPOINT position, std::span<const NONLINEARITY> table);

    double angle_deg(double value) const;  // [0, 360)
    Point centre() const { return centre_of(position_); }
    Point at(double value, double radius_px) const { return polar(centre(), angle_deg(value), radius_px); }

private:
    PIXPOINT position_;
    std::vector<panelhost::CalibrationRow> rows_;
};

void set_colour(cairo_t* cr, Rgb colour);
void fill_polygon(cairo_t* cr, std::initializer_list<Point> corners, Rgb colour);
void fill_circle(cairo_t* cr, Point centre, double radius_px, Rgb colour);

void radial_mark(cairo_t* cr, Point centre, double angle_deg, double inner_radius_px, double outer_radius_px,
                 double width_px, Rgb colour);
void scale_mark(cairo_t* cr, const Scale& scale, double value, double inner_radius_px, double outer_radius_px,
                double width_px, Rgb colour);

// A ring segment from one angle clockwise to another.
void arc_band(cairo_t* cr, Point centre, double from_deg, double to_deg, double inner_radius_px,
              double outer_radius_px, Rgb colour);
// The ring segment that the needle sweeps between two values.
void scale_band(cairo_t* cr, const Scale& scale, double from_value, double to_value, double inner_radius_px,
                double outer_radius_px, Rgb colour);

// Text whose inked box is centred on a point.
void centred_text(cairo_t* cr, Point centre, std::string_view text, Typeface typeface, double size_px, Rgb colour);
// The same for lettering only a few pixels high: every glyph starts on a whole pixel and
// the baseline lies on a pixel edge, so that each letter is drawn alike and the flat
// strokes of capitals stay sharp.
void centred_small_text(cairo_t* cr, Point centre, std::string_view text, Typeface typeface, double size_px,
                        Rgb colour);

// The whole bitmap in the colour of the instrument case.
void fill_case_front(cairo_t* cr);
void dial_disc(cairo_t* cr, Point centre, double radius_px);
// Dial paint over the whole bitmap: what lies beneath a needle.
void dial_paint_backdrop(cairo_t* cr);
// A ring shaded by light from the upper left: paints evenly spaced from the lit side to
// the shaded one.
void fill_lit_ring(cairo_t* cr, Point centre, double inner_radius_px, double outer_radius_px,
                   std::initializer_list<Rgb> lit_to_shaded);
// A dome lit from the upper left.
void fill_dome(cairo_t* cr, Point centre, double radius_px, Rgb highlight, Rgb body, Rgb edge);
// A metal bezel ring lit from the upper left, with a shadow cast on the dial at its lip.
void bezel_ring(cairo_t* cr, Point centre, double inner_radius_px, double outer_radius_px);
void rivet(cairo_t* cr, Point centre, double radius_px);
void screw_head(cairo_t* cr, Point centre, double radius_px, double slot_angle_deg);
enum class Corner { top_left, top_right, bottom_left, bottom_right };
inline constexpr Corner ALL_CORNERS[] = {Corner::top_left, Corner::top_right, Corner::bottom_left, Corner::bottom_right};
// A screw in a corner of the case, inset from both its edges.
void corner_screw(cairo_t* cr, Corner corner, double inset_px, double radius_px);
// A window cut into a face for a drum or strip behind it, lit from the upper left: its
// walls show two pixels round the opening, shaded above and left, lit below and right.
void recessed_window(cairo_t* cr, PIXPOINT top_left, int width_px, int height_px);

}  // namespace artgen
