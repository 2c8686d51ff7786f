// The attitude indicator's records and its three callbacks; contract in attitude.h.
#include "instrument_module/attitude.h"

// The object is passed to its own builder so that its records can refer to one another in place;
// constinit makes this happen before any code runs.
constinit AttitudeRecords attitude = attitude_records(attitude);

namespace {

// The stops themselves pass unchanged.
FLOAT64 within_pitch_limit(FLOAT64 value) {
    if (value > ATTITUDE_PITCH_LIMIT) return ATTITUDE_PITCH_LIMIT;
    if (value < -ATTITUDE_PITCH_LIMIT) return -ATTITUDE_PITCH_LIMIT;
    return value;
}

bool command_bars_on() { return frame_lookup_var(TOKEN_COMMAND_BARS_ON).value.n != 0.0; }

}  // namespace

FLOAT64 FRAME_CALL attitude_pitch_limit(ELEMENT_SPRITE* disc) { return within_pitch_limit(disc->source_y.value.n); }

// The bars show the pitch minus the commanded pitch, held to 43 either way: 10 against 4 gives 6.
// The parked value skips that limit, which would otherwise cut 90 to 43.
FLOAT64 FRAME_CALL attitude_bars_pitch(ELEMENT_SPRITE* bars) {
    if (!command_bars_on()) return ATTITUDE_BARS_PARKED_PX;
    return within_pitch_limit(frame_lookup_var(TOKEN_PITCH).value.n - bars->source_y.value.n);
}

FLOAT64 FRAME_CALL attitude_bars_bank(ELEMENT_SPRITE* bars) {
    if (!command_bars_on()) return 0.0;
    return frame_lookup_var(TOKEN_BANK).value.n - bars->source_rotation.value.n;
}
