// The instrument module's gauge table, as the host reads it through the exported Linkage.
#pragma once

#include "frame/frame.h"

inline constexpr std::size_t INSTRUMENT_GAUGE_COUNT = 22;

extern "C" {
extern FRAME_EXPORT GAUGESLINKAGE_OF<INSTRUMENT_GAUGE_COUNT> Linkage;
}
