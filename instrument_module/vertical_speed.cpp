// The vertical speed indicator's records; contract in vertical_speed.h.
#include "instrument_module/vertical_speed.h"

constinit VerticalSpeedRecords vertical_speed = vertical_speed_records(vertical_speed);
