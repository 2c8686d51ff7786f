// The engine module "Brisel_Engine": eleven engine gauges, all declared for engine 1.
//
// The host finds gauges by name in this table. Its order is fixed beyond naming: the
// shared gauge routines act on the root element of entry 0, "TIT_EGT_Indicator_F".
// Host services called by the module's own code: lookup_var (the suction lamps).
// Module-wide state: none; the five gauges with engine_remap_gauge_callback have their
// token numbers rewritten in place at service id 2.
#include "engine_module/gauge_table.h"

#include <type_traits>

#include "engine_module/egt_1700.h"
#include "engine_module/manifold_fuel_flow.h"
#include "engine_module/suction.h"
#include "engine_module/temperatures.h"
#include "engine_module/tit_egt.h"

extern "C" {
FRAME_EXPORT constinit GAUGESLINKAGE_OF<ENGINE_GAUGE_COUNT> Linkage = frame::linkage(
    tit_egt_indicator_f.header,       // 0
    tit_egt_indicator_c.header,       // 1
    temperatures_indicator_f.header,  // 2
    egt_1700_indicator_ns.header,     // 3
    egt_1700_indicator_ws.header,     // 4
    manifold_fuel_flow_ns.header,     // 5
    manifold_fuel_flow_ws.header,     // 6
    suction_indicator_1_ns.header,    // 7
    suction_indicator_1_ws.header,    // 8
    suction_indicator_2_ns.header,    // 9
    suction_indicator_2_ws.header);   // 10
}

static_assert(std::extent_v<decltype(Linkage.gauges)> == 11 + 1, "eleven gauges and the null that ends the table");
