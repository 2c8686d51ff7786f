// The records and lamp callbacks of the four suction gauges; contract in suction.h.
#include "engine_module/suction.h"

#include "frame/frame.h"

constinit SuctionRecords suction_indicator_1_ns = suction_records(suction_indicator_1_ns, SUCTION_1_NS);
constinit SuctionRecords suction_indicator_1_ws = suction_records(suction_indicator_1_ws, SUCTION_1_WS);
constinit SuctionRecords suction_indicator_2_ns = suction_records(suction_indicator_2_ns, SUCTION_2_NS);
constinit SuctionRecords suction_indicator_2_ws = suction_records(suction_indicator_2_ws, SUCTION_2_WS);

namespace {

// Suction below 4.0 counts as low; 4.0 itself does not.
constexpr FLOAT64 SUCTION_LOW_BELOW = 4.0;
constexpr FLOAT64 LAMP_LIT = 1.0;
constexpr FLOAT64 LAMP_OFF = 0.0;

}  // namespace

FLOAT64 FRAME_CALL suction_low_flag(ELEMENT_ICON* lamp) {
    return lamp->source.value.n < SUCTION_LOW_BELOW ? LAMP_LIT : LAMP_OFF;
}

// Low suction lights the left lamp whatever its source says; otherwise the source's
// integer goes to the host as the frame, unchecked.
FLOAT64 FRAME_CALL suction_left_source_flag(ELEMENT_ICON* lamp) {
    const MODULE_VAR suction = frame_lookup_var(TOKEN_SUCTION);
    if (suction.value.n < SUCTION_LOW_BELOW) return LAMP_LIT;
    return static_cast<FLOAT64>(lamp->source.value.i);
}

// The right source reads 1 while it works.
FLOAT64 FRAME_CALL suction_right_source_flag(ELEMENT_ICON* lamp) { return 1.0 - lamp->source.value.n; }
