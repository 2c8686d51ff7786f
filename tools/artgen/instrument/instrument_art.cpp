#include "artwork.h"
#include "instrument_art.h"

#include <numbers>

namespace artgen {

ModuleArtwork instrument_artwork() {
    ModuleArtwork instrument{"instrument", {}, {}};
    add_radio_alt_art(instrument);
    add_radio_alt_switch_art(instrument);
    add_clock_timer_art(instrument);
    add_registration_art(instrument);
    add_attitude_art(instrument);
    add_turn_coordinator_art(instrument);
    add_heading_art(instrument);
    return instrument;
}

// The host draws a needle's bitmap pointing right and turns it by its angle less 90
// degrees, so at 0 the bitmap's right side points up.
void draw_upright_about(cairo_t* cr, PIXPOINT reference) {
    const Point pivot = centre_of(reference);
    cairo_translate(cr, pivot.x, pivot.y);
    cairo_rotate(cr, std::numbers::pi / 2.0);
}

}  // namespace artgen
