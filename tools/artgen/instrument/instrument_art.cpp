#include "artwork.h"
#include "instrument_art.h"

#include <numbers>

namespace artgen {

ModuleArtwork instrument_artwork() {
    ModuleArtwork instrument{"instrument", {}, {}};
    add_radio_alt_art(instrument);
    add_radio_alt_switch_art(instrument);
    add_engine_fuel_indicators_art(instrument);
    add_clock_timer_art(instrument);
    add_registration_art(instrument);
    add_thrust_controls_art(instrument);
    add_trim_flap_controls_art(instrument);
    add_gear_fuel_selector_art(instrument);
    add_vertical_speed_art(instrument);
    add_airspeed_art(instrument);
    add_altimeter_art(instrument);
    add_attitude_art(instrument);
    add_turn_coordinator_art(instrument);
    add_heading_art(instrument);
    return instrument;
}

// At 0 the host turns the bitmap by the needle rule's turn for its kind of needle (a
// quarter turn back for one with a table, none without); the drawing turns the other way.
void draw_upright_about(cairo_t* cr, PIXPOINT reference, std::size_t table_rows) {
    const Point pivot = centre_of(reference);
    cairo_translate(cr, pivot.x, pivot.y);
    const double turn_deg = panelhost::needle_bitmap_turn_deg(panelhost::needle_bitmap(table_rows), 0.0);
    cairo_rotate(cr, -turn_deg * std::numbers::pi / 180.0);
}

}  // namespace artgen
