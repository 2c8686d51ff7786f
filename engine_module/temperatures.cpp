// The records of "Temperatures_Indicator_F"; contract in temperatures.h.
#include "engine_module/temperatures.h"

constinit TemperaturesRecords temperatures_indicator_f = temperatures_records(temperatures_indicator_f);
