// The engine module's gauge table, as the host reads it through the exported Linkage.
#pragma once

#include "frame/frame.h"

inline constexpr std::size_t ENGINE_GAUGE_COUNT = 11;

extern "C" {
extern FRAME_EXPORT GAUGESLINKAGE_OF<ENGINE_GAUGE_COUNT> Linkage;
}
