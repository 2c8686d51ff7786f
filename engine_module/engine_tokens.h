// The engine-1 token numbers that the engine gauges are declared with.
#pragma once

#include "frame/gauge_records.h"

inline constexpr SINT32 TOKEN_MANIFOLD_PRESSURE = 391;
inline constexpr SINT32 TOKEN_EXHAUST_GAS_TEMPERATURE = 413;
inline constexpr SINT32 TOKEN_TURBINE_INLET_TEMPERATURE = 414;
inline constexpr SINT32 TOKEN_CYLINDER_HEAD_TEMPERATURE = 415;
inline constexpr SINT32 TOKEN_OIL_TEMPERATURE = 416;
inline constexpr SINT32 TOKEN_FUEL_FLOW = 421;
inline constexpr SINT32 TOKEN_SUCTION = 353;
inline constexpr SINT32 TOKEN_LEFT_SUCTION_SOURCE = 288;  // read as a 32-bit integer
inline constexpr SINT32 TOKEN_RIGHT_SUCTION_SOURCE = 778;
