// The altimeter's records and its drum's limit; contract in altimeter.h.
#include "instrument_module/altimeter.h"

constinit AltimeterRecords altimeter = altimeter_records(altimeter);

// The drum is cut for its stored range only; beyond it the nearer end stays in the window.
// A setting that is no number at all shows the first figure rather than an image placed
// nowhere.
FLOAT64 FRAME_CALL altimeter_setting_limit(ELEMENT_MOVING_IMAGE* drum) {
    const FLOAT64 setting = drum->source_y.value.n;
    if (!(setting >= drum->min_y)) return drum->min_y;
    if (setting > drum->max_y) return drum->max_y;
    return setting;
}
