/*
 * Paints dial parts on a cairo context by layering small helpers: values pass through Scale to
 * angles, polar turns angles into pixel points, and the shapes fill paths around those points.
 * Whatever is drawn later covers what is already there, so the call order decides the picture. The
 * shape and text helpers leave no path behind, but the source paint, font face and font size they
 * set stay on the context for the next drawing.
 */
#include "dial.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "paint.h"

namespace artgen {

namespace {

constexpr double radians(double deg) { return deg * std::numbers::pi / 180.0; }

// Cairo measures angles from +x towards +y; ours run clockwise from straight up.
constexpr double cairo_angle(double angle_deg) { return radians(angle_deg - 90.0); }

void add_colour_stop(cairo_pattern_t* pattern, double offset, Rgb colour) {
    cairo_pattern_add_color_stop_rgb(pattern, offset, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0);
}

}  // namespace

// Whole numbers are pixel edges in cairo, so pixel {10, 20} has its centre at (10.5, 20.5).
Point centre_of(PIXPOINT pixel) { return {pixel.x + 0.5, pixel.y + 0.5}; }

// Cairo's y grows downwards, hence the minus before the cosine: from (100, 100), 90 degrees and 10
// px give (110, 100). A negative radius lands on the opposite side of the centre, which screw_head
// relies on.
Point polar(Point centre, double angle_deg, double radius_px) {
    return {centre.x + radius_px * std::sin(radians(angle_deg)), centre.y - radius_px * std::cos(radians(angle_deg))};
}

// Works out the angle of each table row once, as seen from the needle's position. The rows are
// stored here, so the table need not outlive the Scale.
Scale::Scale(PIXPOINT position, std::span<const NONLINEARITY> table) : position_(position) {
    rows_.reserve(table.size());
    for (const NONLINEARITY& row : table) rows_.push_back({row.value, panelhost::point_angle_deg(position, row.point)});
}

// The result wraps at 360, so two angles must not be compared directly; scale_band takes their
// clockwise distance instead.
double Scale::angle_deg(double value) const {
    return panelhost::normalized_angle_deg(panelhost::dial_angle_deg(rows_, value));
}

void set_colour(cairo_t* cr, Rgb colour) { cairo_set_source_rgb(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0); }

// The corners are joined in the order given, and the last one back to the first.
void fill_polygon(cairo_t* cr, std::initializer_list<Point> corners, Rgb colour) {
    cairo_new_path(cr);
    // With no current point, the first cairo_line_to acts as a move, so no separate start is
    // needed.
    for (const Point& p : corners) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
    set_colour(cr, colour);
    cairo_fill(cr);
}

void fill_circle(cairo_t* cr, Point centre, double radius_px, Rgb colour) {
    // cairo_arc draws a line from any current point to its start, so the old path has to go first.
    cairo_new_path(cr);
    cairo_arc(cr, centre.x, centre.y, radius_px, 0.0, 2.0 * std::numbers::pi);
    set_colour(cr, colour);
    cairo_fill(cr);
}

void radial_mark(cairo_t* cr, Point centre, double angle_deg, double inner_radius_px, double outer_radius_px,
                 double width_px, Rgb colour) {
    const Point inner = polar(centre, angle_deg, inner_radius_px);
    const Point outer = polar(centre, angle_deg, outer_radius_px);
    // Half the width, laid at right angles to the mark: at 0 degrees it is all in x, giving an
    // upright bar, and at 90 degrees all in y.
    const double half_x = width_px / 2.0 * std::cos(radians(angle_deg));
    const double half_y = width_px / 2.0 * std::sin(radians(angle_deg));
    fill_polygon(cr,
                 {{inner.x - half_x, inner.y - half_y},
                  {outer.x - half_x, outer.y - half_y},
                  {outer.x + half_x, outer.y + half_y},
                  {inner.x + half_x, inner.y + half_y}},
                 colour);
}

void scale_mark(cairo_t* cr, const Scale& scale, double value, double inner_radius_px, double outer_radius_px,
                double width_px, Rgb colour) {
    radial_mark(cr, scale.centre(), scale.angle_deg(value), inner_radius_px, outer_radius_px, width_px, colour);
}

void arc_band(cairo_t* cr, Point centre, double from_deg, double to_deg, double inner_radius_px,
              double outer_radius_px, Rgb colour) {
    // The clockwise distance in [0, 360): from 350 to 20 is 390 mod 360 = 30. The 720 keeps the
    // dividend positive, since fmod takes its sign. Equal angles give 0, and so does a full turn
    // from 0 to 360, so neither draws a ring.
    const double sweep_deg = std::fmod(to_deg - from_deg + 720.0, 360.0);
    cairo_new_path(cr);
    cairo_arc(cr, centre.x, centre.y, outer_radius_px, cairo_angle(from_deg), cairo_angle(from_deg + sweep_deg));
    // Running back along the inner edge makes one closed outline; cairo joins the two arcs with a
    // straight line at the far end.
    cairo_arc_negative(cr, centre.x, centre.y, inner_radius_px, cairo_angle(from_deg + sweep_deg),
                       cairo_angle(from_deg));
    cairo_close_path(cr);
    set_colour(cr, colour);
    cairo_fill(cr);
}

void scale_band(cairo_t* cr, const Scale& scale, double from_value, double to_value, double inner_radius_px,
                double outer_radius_px, Rgb colour) {
    // The needle's path between the values is the way round that passes their midpoint.
    const auto clockwise_from = [](double from_deg, double to_deg) { return std::fmod(to_deg - from_deg + 720.0, 360.0); };
    const double from_deg = scale.angle_deg(from_value);
    const double to_deg = scale.angle_deg(to_value);
    const double middle_deg = scale.angle_deg((from_value + to_value) / 2.0);
    // With ends at 300 and 60 and the middle at 0, the middle is 60 on and the end 120, so the
    // band runs from first to second. On a scale turning the other way, from 60 to 300, the middle
    // is 300 on and the end 240, so the ends are swapped.
    if (clockwise_from(from_deg, middle_deg) <= clockwise_from(from_deg, to_deg)) {
        arc_band(cr, scale.centre(), from_deg, to_deg, inner_radius_px, outer_radius_px, colour);
    } else {
        arc_band(cr, scale.centre(), to_deg, from_deg, inner_radius_px, outer_radius_px, colour);
    }
}

void centred_text(cairo_t* cr, Point centre, std::string_view text, Typeface typeface, double size_px, Rgb colour) {
    // Cairo wants a zero-terminated string, which a string_view need not be.
    const std::string owned(text);
    cairo_set_font_face(cr, font_face(typeface));
    cairo_set_font_size(cr, size_px);
    cairo_text_extents_t ink;
    cairo_text_extents(cr, owned.c_str(), &ink);
    // The bearings lead from the text origin to the ink's top left corner. With a bearing of 1 and
    // a width of 10, centring on 50 puts the origin at 44 and the ink from 45 to 55.
    cairo_move_to(cr, centre.x - ink.x_bearing - ink.width / 2.0, centre.y - ink.y_bearing - ink.height / 2.0);
    set_colour(cr, colour);
    cairo_show_text(cr, owned.c_str());
    // cairo_show_text leaves a current point behind the last glyph; without this a following arc
    // would be joined to it.
    cairo_new_path(cr);
}

void centred_small_text(cairo_t* cr, Point centre, std::string_view text, Typeface typeface, double size_px,
                        Rgb colour) {
    const std::string owned(text);
    cairo_set_font_face(cr, font_face(typeface));
    cairo_set_font_size(cr, size_px);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    // Laid out from the origin first; cairo allocates the array, which is why cairo_glyph_free
    // releases it below.
    cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), 0.0, 0.0, owned.c_str(), -1, &glyphs, &count, nullptr,
                                     nullptr, nullptr);
    // Starts at 0, 6.4 and 12.8 become 0, 6 and 13. This precedes the measuring, so that the
    // extents belong to the glyphs as they will stand.
    for (int i = 0; i < count; ++i) glyphs[i].x = std::round(glyphs[i].x);
    cairo_text_extents_t ink;
    cairo_glyph_extents(cr, glyphs, count, &ink);
    // Whole shifts keep the glyphs on whole pixels, at the price of centring that may be off by up
    // to half a pixel.
    const double dx = std::round(centre.x - ink.x_bearing - ink.width / 2.0);
    const double dy = std::round(centre.y - ink.y_bearing - ink.height / 2.0);
    for (int i = 0; i < count; ++i) {
        glyphs[i].x += dx;
        glyphs[i].y += dy;
    }
    set_colour(cr, colour);
    cairo_show_glyphs(cr, glyphs, count);
    cairo_glyph_free(glyphs);
    cairo_new_path(cr);
}

void fill_case_front(cairo_t* cr) {
    set_colour(cr, paint::case_front);
    cairo_paint(cr);
}

void dial_disc(cairo_t* cr, Point centre, double radius_px) { fill_circle(cr, centre, radius_px, paint::dial); }

void dial_paint_backdrop(cairo_t* cr) {
    set_colour(cr, paint::dial);
    cairo_paint(cr);
}

void fill_lit_ring(cairo_t* cr, Point centre, double inner_radius_px, double outer_radius_px,
                   std::initializer_list<Rgb> lit_to_shaded) {
    // The gradient runs between corners of the ring's bounding square, so the ring itself meets
    // only offsets of about 0.15 to 0.85 and the end paints appear blended.
    cairo_pattern_t* shading = cairo_pattern_create_linear(centre.x - outer_radius_px, centre.y - outer_radius_px,
                                                           centre.x + outer_radius_px, centre.y + outer_radius_px);
    // Three colours stand at 0, 0.5 and 1. For a single colour the lower limit of 1 avoids 0 / 0,
    // and its lone stop paints the whole ring.
    const double last = static_cast<double>(std::max<std::size_t>(1, lit_to_shaded.size() - 1));
    double stop = 0.0;
    for (const Rgb& colour : lit_to_shaded) add_colour_stop(shading, stop++ / last, colour);
    cairo_new_path(cr);
    cairo_arc(cr, centre.x, centre.y, outer_radius_px, 0.0, 2.0 * std::numbers::pi);
    // Stops cairo from joining the two circles with a line. The inner one runs the opposite way,
    // which leaves the hole open under the default winding fill rule.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, centre.x, centre.y, inner_radius_px, 2.0 * std::numbers::pi, 0.0);
    cairo_set_source(cr, shading);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this gives up only ours.
    cairo_pattern_destroy(shading);
}

void fill_dome(cairo_t* cr, Point centre, double radius_px, Rgb highlight, Rgb body, Rgb edge) {
    // The small highlight circle lies about 0.5 radii off centre and is 0.1 wide in radius, so it
    // stays within the outer circle and the gradient covers the whole disc.
    cairo_pattern_t* dome = cairo_pattern_create_radial(centre.x - radius_px * 0.35, centre.y - radius_px * 0.35,
                                                        radius_px * 0.1, centre.x, centre.y, radius_px);
    add_colour_stop(dome, 0.0, highlight);
    add_colour_stop(dome, 0.55, body);
    add_colour_stop(dome, 1.0, edge);
    cairo_new_path(cr);
    cairo_arc(cr, centre.x, centre.y, radius_px, 0.0, 2.0 * std::numbers::pi);
    cairo_set_source(cr, dome);
    cairo_fill(cr);
    cairo_pattern_destroy(dome);
}

void bezel_ring(cairo_t* cr, Point centre, double inner_radius_px, double outer_radius_px) {
    const double width_px = outer_radius_px - inner_radius_px;
    // Brushed dark metal catching the light at the upper left; its rounded crown is lit the
    // other way round; a dark lip where it meets the glass.
    fill_lit_ring(cr, centre, inner_radius_px, outer_radius_px, {{150, 150, 156}, {82, 82, 88}, {30, 30, 34}});
    // The crown overlies the first ring and the lip overlies both. For a ring from 118 to 135 px
    // the crown spans 122.25 to 129.05 and the lip 118 to 120.
    fill_lit_ring(cr, centre, inner_radius_px + width_px * 0.25, outer_radius_px - width_px * 0.35,
                  {{24, 24, 28}, {60, 60, 66}, {112, 112, 118}});
    fill_lit_ring(cr, centre, inner_radius_px, inner_radius_px + std::min(2.0, width_px * 0.2), {{14, 14, 16}});
}

void rivet(cairo_t* cr, Point centre, double radius_px) {
    fill_dome(cr, centre, radius_px, {196, 196, 200}, {110, 110, 116}, {44, 44, 48});
}

void screw_head(cairo_t* cr, Point centre, double radius_px, double slot_angle_deg) {
    rivet(cr, centre, radius_px);
    // The negative inner radius carries the slot through the centre to the other side. Heads
    // smaller than about 4.3 px keep the 1.2 px slot width.
    radial_mark(cr, centre, slot_angle_deg, -radius_px * 0.8, radius_px * 0.8, std::max(1.2, radius_px * 0.28),
                {20, 20, 22});
}

void corner_screw(cairo_t* cr, Corner corner, double inset_px, double radius_px) {
    // The corners come from the target's size, so the context must draw on an image surface and be
    // untranslated: 270 px wide with an inset of 13 puts the right screws at 257.
    cairo_surface_t* target = cairo_get_target(cr);
    const double right_px = cairo_image_surface_get_width(target) - inset_px;
    const double bottom_px = cairo_image_surface_get_height(target) - inset_px;
    // Slots at no common angle, as screws are left by hand.
    switch (corner) {
    case Corner::top_left: screw_head(cr, {inset_px, inset_px}, radius_px, 35.0); break;
    case Corner::top_right: screw_head(cr, {right_px, inset_px}, radius_px, 100.0); break;
    case Corner::bottom_left: screw_head(cr, {inset_px, bottom_px}, radius_px, 160.0); break;
    case Corner::bottom_right: screw_head(cr, {right_px, bottom_px}, radius_px, 70.0); break;
    }
}

}  // namespace artgen

namespace artgen {

void recessed_window(cairo_t* cr, PIXPOINT top_left, int width_px, int height_px) {
    // The corner is used without the half pixel of centre_of, so the rectangles' edges fall on
    // pixel edges and stay sharp.
    const double x = top_left.x;
    const double y = top_left.y;
    const auto rectangle = [cr](double left, double top, double w, double h, Rgb colour) {
        cairo_new_path(cr);
        cairo_rectangle(cr, left, top, w, h);
        set_colour(cr, colour);
        cairo_fill(cr);
    };
    // The lit lower and right walls first, then the shaded upper and left ones over their
    // corners, then the opening itself.
    rectangle(x - 2.0, y - 2.0, width_px + 4.0, height_px + 4.0, {104, 104, 110});
    rectangle(x - 2.0, y - 2.0, width_px + 2.0, 2.0, paint::drawn_black);
    rectangle(x - 2.0, y - 2.0, 2.0, height_px + 2.0, paint::drawn_black);
    rectangle(x, y, width_px, height_px, paint::drawn_black);
}

}  // namespace artgen
