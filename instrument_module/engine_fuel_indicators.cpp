// The tachometer's, temperature dial's and fuel gauge's records and the hour meter's
// drums; contract in engine_fuel_indicators.h.
#include "instrument_module/engine_fuel_indicators.h"

#include <cmath>

constinit TachometerRecords tachometer = tachometer_records(tachometer);
constinit OatRecords oat_indicator = oat_records(oat_indicator);
constinit FuelQuantityRecords fuel_quantity = fuel_quantity_records(fuel_quantity);

namespace {

// From 2^53 seconds on a double no longer holds whole seconds, and the wrap into a
// drum's turn can land anywhere, far outside the strip; there, and for a reading that
// is no number at all, the meter shows zeros.
constexpr FLOAT64 WHOLE_SECONDS_LIMIT = 9007199254740992.0;  // 2^53

}  // namespace

// Each drum works from the running time and its own turn, so the drums need no state to
// carry into one another: a drum rests on its figure until the last 36 seconds before
// the next is due, and rolls into it while the rightmost drum passes its last cell.
// The products are formed left to right as written, so both builds give the same bits.
FLOAT64 FRAME_CALL tach_drum_value(ELEMENT_MOVING_IMAGE* drum) {
    FLOAT64 seconds = drum->source_y.value.n;
    if (!(std::fabs(seconds) < WHOLE_SECONDS_LIMIT)) seconds = 0.0;
    const FLOAT64 figure = drum->max_y * HOUR_METER_FIGURE_OF_TURN;
    const FLOAT64 in_turn = seconds - std::floor(seconds / (figure * 10.0)) * (figure * 10.0);
    const FLOAT64 reached = std::floor(in_turn / figure) * figure;
    const FLOAT64 next = std::ceil(in_turn / figure) * figure;
    if (next - in_turn >= HOUR_METER_ROLL_SECONDS) return reached;
    return next + (reached - next) * (next - in_turn) * HOUR_METER_ROLL_PER_SECOND;
}
