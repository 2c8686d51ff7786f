// The records of "EGT_1700_Indicator_NS" and "EGT_1700_Indicator_WS"; contract in egt_1700.h.
#include "engine_module/egt_1700.h"

constinit Egt1700Records egt_1700_indicator_ns = egt_1700_records(egt_1700_indicator_ns, EGT_1700_NS);
constinit Egt1700Records egt_1700_indicator_ws = egt_1700_records(egt_1700_indicator_ws, EGT_1700_WS);
