// The one token the airspeed module reads, its name and its unit.
#pragma once

#include "frame/gauge_records.h"
#include "frame/token_declarations.h"

inline constexpr SINT32 TOKEN_AIRSPEED = 61;

inline constexpr frame::TokenDeclaration VELMORA_TOKENS[] = {
    {TOKEN_AIRSPEED, "indicated_airspeed", "knots"},
};
