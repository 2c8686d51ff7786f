// The library's start-up entry on Windows: the C run-time calls it on load and unload,
// and a gauge module never refuses either.
#include "frame/gauge_records.h"

extern "C" BOOL FRAME_CALL DllMain(void* /*instance*/, UINT32 /*reason*/, void* /*reserved*/) { return 1; }
