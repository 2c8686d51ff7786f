// Bitmaps of "Turn Coordinator": the dial with its marks, tube and painted flag, the
// ball, the tube's centre lines, the flag window's cover, the aircraft and the bezel.
#include <cmath>

#include "instrument_art.h"
#include "instrument_module/turn_coordinator.h"
#include "paint.h"

namespace artgen {

namespace {

// Draws the layers of the turn coordinator and registers each with the picture used as its
// backdrop. Two mappings place everything that must line up: TURN_SCALE turns a rate of turn into
// an angle for the wing marks, and ball_centre turns a slip into a point on the tube's curve. The
// face holds the fixed parts, with the flag painted in. The ball, aircraft, tube lines, flag cover
// and bezel are bitmaps of their own.
constexpr int FACE_SIZE_PX = 158;
constexpr double DIAL_RADIUS_PX = 68.0;
constexpr double BEZEL_OUTER_RADIUS_PX = 78.0;
// The wing marks run from here to 62 px, inside the 68 px dial; the letters L and R sit at 56,
// midway between.
constexpr double MARK_INNER_RADIUS_PX = 50.0;
constexpr double MARK_OUTER_RADIUS_PX = 62.0;
constexpr Rgb TUBE_GLASS{206, 204, 190};
constexpr Rgb BALL{14, 14, 16};

const Point DIAL_CENTRE = centre_of(TURN_AIRCRAFT_PIVOT);
const Scale TURN_SCALE{TURN_AIRCRAFT_PIVOT, TURN_RATE_TABLE};

// The bitmap's height is also the tube's inner height, so changing it alters the tube as well.
constexpr int BALL_WIDTH_PX = 16;
constexpr int BALL_HEIGHT_PX = 20;
// The ball's centre at rest, and its track: the slider's two scales about it.
const Point BALL_AT_REST{TURN_BALL_POSITION.x + BALL_WIDTH_PX / 2.0, TURN_BALL_POSITION.y + BALL_HEIGHT_PX / 2.0};
Point ball_centre(double slip) {
    // Sideways movement is linear and the rise goes with the square, so slips of -100 and 100 sit
    // equally far from the middle at the same height.
    return {BALL_AT_REST.x + slip * TURN_BALL_PX_PER_UNIT, BALL_AT_REST.y + slip * slip * TURN_BALL_LIFT_PX_PER_UNIT2};
}
constexpr double TUBE_END_SLIP = 150.0;  // a little past the ball's travel
// Distance of each line from the middle, not between the two. A 2 px line covers 8.5 to 10.5 px,
// just clear of the ball bitmap's half width of 8.
constexpr double CENTRE_LINE_APART_PX = 9.5;

// A wing of the aircraft points 90 degrees either side of the needle.
double right_wing_deg(double rate) { return TURN_SCALE.angle_deg(rate) + 90.0; }
// Half a turn on from the right wing: a needle angle of 20 degrees gives 110 for the right and 290
// for the left.
double left_wing_deg(double rate) { return TURN_SCALE.angle_deg(rate) + 270.0; }

// Leaves a closed path for the caller to fill. The upper edge runs left to right and the lower one
// back again, as otherwise the outline would cross itself. The edges are shifted straight up and
// down, so the tube's ends are upright.
void tube_path(cairo_t* cr, double half_height_px) {
    cairo_new_path(cr);
    for (double s = -TUBE_END_SLIP; s <= TUBE_END_SLIP; s += 5.0) {
        const Point c = ball_centre(s);
        // With no current point after the new path, the first of these calls acts as a move.
        cairo_line_to(cr, c.x, c.y - half_height_px);
    }
    for (double s = TUBE_END_SLIP; s >= -TUBE_END_SLIP; s -= 5.0) {
        const Point c = ball_centre(s);
        cairo_line_to(cr, c.x, c.y + half_height_px);
    }
    cairo_close_path(cr);
}

// Painted in red with two bands across it, 4 to 7 and 10 to 13 px down. Its 15 by 17 px match the
// cover's bitmap, which hides it fully.
void draw_flag(cairo_t* cr, Point top_left) {
    cairo_rectangle(cr, top_left.x, top_left.y, 15.0, 17.0);
    set_colour(cr, paint::limit_red);
    cairo_fill(cr);
    for (double y : {4.0, 10.0}) {
        cairo_rectangle(cr, top_left.x, top_left.y + y, 15.0, 3.0);
        set_colour(cr, paint::marking);
        cairo_fill(cr);
    }
}

void draw_face(cairo_t* cr) {
    fill_case_front(cr);
    dial_disc(cr, DIAL_CENTRE, DIAL_RADIUS_PX);
    // Wings level, and the wing that goes down at standard rate, on either side.
    for (double deg : {right_wing_deg(0.0), left_wing_deg(0.0)}) {
        radial_mark(cr, DIAL_CENTRE, deg, MARK_INNER_RADIUS_PX, MARK_OUTER_RADIUS_PX, 3.0, paint::marking);
    }
    // A positive rate lowers the right wing and a negative one the left, hence the opposite signs.
    for (double deg : {right_wing_deg(TURN_STANDARD_RATE), left_wing_deg(-TURN_STANDARD_RATE)}) {
        radial_mark(cr, DIAL_CENTRE, deg, MARK_INNER_RADIUS_PX, MARK_OUTER_RADIUS_PX, 4.0, paint::marking);
    }
    // The letters stand 12 degrees beyond the lowered wing's mark, the left one backwards and the
    // right one forwards in angle.
    centred_text(cr, polar(DIAL_CENTRE, left_wing_deg(-TURN_STANDARD_RATE) - 12.0, 56.0), "L",
                 Typeface::legend_bold, 11.0, paint::marking);
    centred_text(cr, polar(DIAL_CENTRE, right_wing_deg(TURN_STANDARD_RATE) + 12.0, 56.0), "R",
                 Typeface::legend_bold, 11.0, paint::marking);
    // Legends stand where neither wing nor fin ever goes: above, within 45 degrees of
    // straight up, and below the tube.
    centred_small_text(cr, {DIAL_CENTRE.x, DIAL_CENTRE.y - 54.0}, "D.C. ELEC.", Typeface::legend_bold, 9.0,
                       paint::legend);
    centred_small_text(cr, {DIAL_CENTRE.x, DIAL_CENTRE.y - 40.0}, "2 MIN", Typeface::legend_bold, 10.0,
                       paint::marking);
    const Point flag{static_cast<double>(TURN_FLAG_COVER_POSITION.x),
                     static_cast<double>(TURN_FLAG_COVER_POSITION.y)};
    // Goes down before the flag and shows as a dark border 1.5 px wide around it.
    cairo_rectangle(cr, flag.x - 1.5, flag.y - 1.5, 18.0, 20.0);
    set_colour(cr, paint::hub_dark);
    cairo_fill(cr);
    draw_flag(cr, flag);
    centred_small_text(cr, {DIAL_CENTRE.x, DIAL_CENTRE.y + 56.0}, "NO PITCH INFO", Typeface::legend_bold, 8.7,
                       paint::legend);
    // The tube is filled twice, first dark at a half height of 11.5 px and then as glass at 10,
    // which leaves a 1.5 px rim above and below. Both shapes end at the same x, so the ends have
    // no rim.
    tube_path(cr, BALL_HEIGHT_PX / 2.0 + 1.5);
    set_colour(cr, paint::hub_dark);
    cairo_fill(cr);
    tube_path(cr, BALL_HEIGHT_PX / 2.0);
    set_colour(cr, TUBE_GLASS);
    cairo_fill(cr);
}

void draw_ball(cairo_t* cr) {
    // A 15 px ball in a 16 by 20 bitmap, with 2.5 px left above and below it.
    fill_dome(cr, {BALL_WIDTH_PX / 2.0, BALL_HEIGHT_PX / 2.0}, 7.5, {96, 96, 100}, BALL, BALL);
}

void draw_tube_lines(cairo_t* cr) {
    for (double side : {-1.0, 1.0}) {
        // Worked out in the face's own pixels, which is why this bitmap is as large as the face.
        const double x = BALL_AT_REST.x + side * CENTRE_LINE_APART_PX;
        cairo_rectangle(cr, x - 1.0, BALL_AT_REST.y - BALL_HEIGHT_PX / 2.0, 2.0, BALL_HEIGHT_PX);
        set_colour(cr, paint::drawn_black);
        cairo_fill(cr);
    }
}

void draw_flag_cover(cairo_t* cr) {
    set_colour(cr, {36, 36, 40});
    cairo_paint(cr);
}

void draw_aircraft(cairo_t* cr) {
    // Has to come first: the shapes below are given about the pivot as origin, wings level. The 92
    // px span fits only the 94 px side of the 25 by 94 bitmap, so the aircraft lies on its side
    // there.
    draw_upright_about(cr, TURN_AIRCRAFT_REFERENCE, TURN_RATE_TABLE.size());
    // Wings level through the pivot, the fuselage seen from behind, the fin on top.
    fill_polygon(cr, {{-46.0, -1.5}, {46.0, -1.5}, {46.0, 1.8}, {-46.0, 1.8}}, paint::marking);
    fill_circle(cr, {0.0, 0.0}, 6.0, paint::marking);
    // Starts 4 px up, inside the 6 px fuselage, so that no gap shows at the fin's root.
    fill_polygon(cr, {{-1.5, -4.0}, {1.5, -4.0}, {1.0, -16.0}, {-1.0, -16.0}}, paint::marking);
    fill_circle(cr, {0.0, 0.0}, 3.0, paint::hub_dark);
}

void draw_bezel(cairo_t* cr) {
    // Centred on the bitmap at 79, 79, while the dial is centred on the aircraft's pivot; the two
    // must agree for the ring to frame the dial evenly. The outer radius of 78 leaves 1 px to the
    // bitmap's edge.
    bezel_ring(cr, centre_of({FACE_SIZE_PX / 2, FACE_SIZE_PX / 2}), DIAL_RADIUS_PX, BEZEL_OUTER_RADIUS_PX);
    for (Corner corner : ALL_CORNERS) corner_screw(cr, corner, 8.0, 5.0);
}

}  // namespace

void add_turn_coordinator_art(ModuleArtwork& instrument) {
    instrument.bitmaps.push_back({BITMAP_TURN_FACE, "turn_face.bmp", FACE_SIZE_PX, FACE_SIZE_PX, draw_face, {}});
    instrument.bitmaps.push_back({BITMAP_TURN_AIRCRAFT, "turn_aircraft.bmp", 25, 94, draw_aircraft,
                                  dial_paint_backdrop});
    // The backdrop is plain tube glass, the colour the ball lies on wherever it rolls along the
    // tube.
    instrument.bitmaps.push_back({BITMAP_TURN_BALL, "turn_ball.bmp", BALL_WIDTH_PX, BALL_HEIGHT_PX, draw_ball,
                                  [](cairo_t* cr) { set_colour(cr, TUBE_GLASS); cairo_paint(cr); }});
    instrument.bitmaps.push_back({BITMAP_TURN_TUBE_LINES, "turn_tube_lines.bmp", FACE_SIZE_PX, FACE_SIZE_PX,
                                  draw_tube_lines, draw_face});
    instrument.bitmaps.push_back({BITMAP_TURN_FLAG_COVER, "turn_flag_cover.bmp", 15, 17, draw_flag_cover,
                                  draw_face});
    instrument.bitmaps.push_back({BITMAP_TURN_BEZEL, "turn_bezel.bmp", FACE_SIZE_PX, FACE_SIZE_PX, draw_bezel,
                                  draw_face});
}

}  // namespace artgen
