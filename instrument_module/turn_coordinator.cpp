// The turn coordinator's records and callbacks; contract in turn_coordinator.h.
#include "instrument_module/turn_coordinator.h"

constinit TurnCoordinatorRecords turn_coordinator = turn_coordinator_records(turn_coordinator);

// The host scales the square by the slider's negative y scale.
FLOAT64 FRAME_CALL turn_ball_lift(ELEMENT_SLIDER* ball) {
    const FLOAT64 position = ball->source_y.value.n;
    return position * position;
}

// The cover shown (1) keeps the flag window empty; hidden (-1) it lets the flag show.
FLOAT64 FRAME_CALL turn_flag_cover_value(ELEMENT_ICON* cover) {
    return cover->source.value.n <= TURN_FLAG_ABOVE ? 1.0 : -1.0;
}

FLOAT64 FRAME_CALL turn_rate_value(ELEMENT_NEEDLE* aircraft) { return aircraft->source.value.n * TURN_RATE_PER_UNIT; }
