// The records of "Manifold_Fuel_Flow_NS" and "Manifold_Fuel_Flow_WS"; contract in manifold_fuel_flow.h.
#include "engine_module/manifold_fuel_flow.h"

constinit ManifoldFuelFlowRecords manifold_fuel_flow_ns = manifold_fuel_flow_records(manifold_fuel_flow_ns, MANIFOLD_FUEL_FLOW_NS);
constinit ManifoldFuelFlowRecords manifold_fuel_flow_ws = manifold_fuel_flow_records(manifold_fuel_flow_ws, MANIFOLD_FUEL_FLOW_WS);
