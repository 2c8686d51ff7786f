// The HSI's and the standby compass's records, and the HSI's callbacks; contract in
// heading.h.
#include "instrument_module/heading.h"

constinit HsiRecords hsi = hsi_records(hsi);
constinit CompassRecords whiskey_compass = compass_records(whiskey_compass);

namespace {

FLOAT64 heading_deg() { return frame_lookup_var(TOKEN_HEADING).value.n; }
bool integer_set(SINT32 token) { return frame_lookup_var(token).value.i != 0; }

void show(ELEMENT_HEADER& element, bool shown) {
    if (shown) {
        element.image_flags &= ~IMAGE_HIDDEN;
    } else {
        element.image_flags |= IMAGE_HIDDEN;
    }
}

constexpr FLOAT64 FLAG_SHOWN = 1.0;
constexpr FLOAT64 FLAG_HIDDEN = -1.0;
constexpr FLOAT64 HALF_TURN_DEG = 180.0;

}  // namespace

FLOAT64 FRAME_CALL hsi_card_angle(ELEMENT_NEEDLE* card) { return -card->source.value.n; }

FLOAT64 FRAME_CALL hsi_heading_relative(ELEMENT_NEEDLE* pointer) { return pointer->source.value.n - heading_deg(); }

FLOAT64 FRAME_CALL hsi_to_from_angle(ELEMENT_NEEDLE* pointer) {
    const FLOAT64 heading = heading_deg();
    const FLOAT64 course = frame_lookup_var(TOKEN_COURSE).value.n;
    const FLOAT64 to_from = pointer->source.value.n;
    show(pointer->header, to_from != 0.0);
    const FLOAT64 relative = course - heading;
    return to_from == HSI_FROM ? relative + HALF_TURN_DEG : relative;
}

// The course less the heading, as the course pointer stands: under the record's rotation
// scale of -1.0 the bar turns clockwise by it, along the pointer.
FLOAT64 FRAME_CALL hsi_deviation_bar_angle(ELEMENT_SPRITE* bar) {
    return bar->source_rotation.value.n - heading_deg();
}

// With the receiver's own checks in force (token 848 at 0), a receiver that is off or
// has no signal shows the flag, and below 10 on token 755 the flag shows whatever the
// signal.
FLOAT64 FRAME_CALL hsi_nav_flag_value(ELEMENT_ICON* flag) {
    FLOAT64 signal = flag->source.value.n;
    if (integer_set(TOKEN_GYRO_FAILED)) signal = 0.0;
    if (frame_lookup_var(TOKEN_NAV_RECEIVER).value.n == 0.0) {
        if (integer_set(TOKEN_NAV_FAILED)) signal = 0.0;
        if (frame_lookup_var(TOKEN_CALLOUT_PERMISSION).value.n < HSI_NAV_POWER_FROM) return FLAG_SHOWN;
    }
    return signal > HSI_NAV_SIGNAL_ABOVE ? FLAG_HIDDEN : FLAG_SHOWN;
}

FLOAT64 FRAME_CALL hsi_hdg_flag_value(ELEMENT_ICON* flag) {
    const bool gyro_failed = integer_set(TOKEN_GYRO_FAILED);
    return gyro_failed || flag->source.value.i != 0 ? FLAG_SHOWN : FLAG_HIDDEN;
}

FLOAT64 FRAME_CALL hsi_glideslope_value(ELEMENT_SLIDER* pointer) {
    show(pointer->header, pointer->source_x.value.n >= HSI_GLIDESLOPE_SHOWN_FROM);
    return pointer->source_y.value.n;
}
