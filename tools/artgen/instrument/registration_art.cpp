// Bitmap of "Registration": the placard's background. The placard string fills its own
// box; the background is see-through black all over, so the panel shows round it.
#include "dial.h"
#include "instrument_art.h"
#include "instrument_module/registration.h"
#include "paint.h"
#include "resources/instrument/instrument_bitmaps.h"

namespace artgen {

namespace {

void draw_placard(cairo_t* cr) {
    set_colour(cr, paint::see_through);
    cairo_paint(cr);
}

}  // namespace

void add_registration_art(ModuleArtwork& instrument) {
    instrument.bitmaps.push_back({BITMAP_REGISTRATION_PLACARD, "registration_placard.bmp",
                                    REGISTRATION_PLACARD_SIZE.x, REGISTRATION_PLACARD_SIZE.y, draw_placard, {}});
}

}  // namespace artgen
