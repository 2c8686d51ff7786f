// The engine-1 token numbers that the engine gauges are declared with, what each one
// measures, and the blocks of the host's numbering in which engines 2 to 4 follow
// engine 1.
#pragma once

#include <cstddef>
#include <iterator>

#include "frame/gauge_records.h"
#include "frame/token_declarations.h"

inline constexpr SINT32 TOKEN_MANIFOLD_PRESSURE = 391;
inline constexpr SINT32 TOKEN_EXHAUST_GAS_TEMPERATURE = 413;
inline constexpr SINT32 TOKEN_TURBINE_INLET_TEMPERATURE = 414;
inline constexpr SINT32 TOKEN_CYLINDER_HEAD_TEMPERATURE = 415;
inline constexpr SINT32 TOKEN_OIL_TEMPERATURE = 416;
inline constexpr SINT32 TOKEN_FUEL_FLOW = 421;
inline constexpr SINT32 TOKEN_SUCTION = 353;
inline constexpr SINT32 TOKEN_LEFT_SUCTION_SOURCE = 288;  // read as a 32-bit integer
inline constexpr SINT32 TOKEN_RIGHT_SUCTION_SOURCE = 778;

// The dials' scales are lettered in inches of mercury and degrees; the calibration
// tables hold the tokens' own units.
inline constexpr frame::TokenDeclaration ENGINE_TOKENS[] = {
    {TOKEN_MANIFOLD_PRESSURE, "manifold_pressure", "pounds per square foot"},
    {TOKEN_EXHAUST_GAS_TEMPERATURE, "exhaust_gas_temperature", "degrees Rankine"},
    {TOKEN_TURBINE_INLET_TEMPERATURE, "turbine_inlet_temperature", "degrees Rankine"},
    {TOKEN_CYLINDER_HEAD_TEMPERATURE, "cylinder_head_temperature", "degrees Rankine"},
    {TOKEN_OIL_TEMPERATURE, "oil_temperature", "degrees Rankine"},
    {TOKEN_FUEL_FLOW, "fuel_flow", "pounds per hour"},
    {TOKEN_SUCTION, "suction", "inches of mercury"},
    {TOKEN_LEFT_SUCTION_SOURCE, "left_suction_source_failed", "1 inoperative, 0 working",
     frame::TokenForm::integer32},
    {TOKEN_RIGHT_SUCTION_SOURCE, "right_suction_source", "1 working, 0 inoperative"},
};

// The gauges whose callback, engine_remap_gauge_callback, points them at engine 1 to 4
// by the keys "1" to "4" of their parameter text; the others always show engine 1.
inline constexpr const char* ENGINE_SELECTING_GAUGES[] = {
    "TIT_EGT_Indicator_F",      "TIT_EGT_Indicator_C",   "Temperatures_Indicator_F",
    "Manifold_Fuel_Flow_NS",    "Manifold_Fuel_Flow_WS",
};

// An engine-1 block of consecutive numbers, bounds inclusive. The blocks of engines 1
// to 4 lie end to end, so a block's stride is the count of its numbers.
template <typename Number>
struct EngineBlock {
    Number first;
    Number last;
    constexpr Number stride() const { return last - first + 1; }
};

inline constexpr EngineBlock<SINT32> ENGINE_TOKEN_BLOCKS[] = {
    {127, 161},
    {390, 428},
    {558, 567},
    {608, 608},
    {624, 642},
    {700, 707},
    {732, 733},
    {761, 762},
    {801, 801},
};
static_assert(std::size(ENGINE_TOKEN_BLOCKS) == 9);

inline constexpr EngineBlock<UINT32> ENGINE_EVENT_BLOCKS[] = {
    {0x10002, 0x10002},
    {0x1011C, 0x1011C},
    {0x1017F, 0x1017F},
    {0x10183, 0x10183},
    {0x10187, 0x1018C},
    {0x101AB, 0x101AF},
    {0x101BF, 0x101C3},
    {0x101D3, 0x101D7},
    {0x10221, 0x10223},
    {0x1024E, 0x1024F},
    {0x102FC, 0x102FC},
    {0x10309, 0x10309},
    {0x10319, 0x1031A},
    {0x10324, 0x10324},
    {0x10329, 0x10329},
    {0x1032D, 0x1032D},
    {0x10337, 0x10337},
    {0x1033B, 0x1033B},
};
static_assert(std::size(ENGINE_EVENT_BLOCKS) == 18);

// The stride of the engine-1 block holding `number`; 0 outside every block.
template <typename Number, std::size_t Count>
constexpr Number engine_block_stride(const EngineBlock<Number> (&blocks)[Count], Number number) {
    for (const EngineBlock<Number>& block : blocks) {
        if (number >= block.first && number <= block.last) return block.stride();
    }
    return 0;
}
