// The airspeed indicator's records; contract in airspeed.h.
#include "instrument_module/airspeed.h"

constinit AirspeedRecords airspeed = airspeed_records(airspeed);
