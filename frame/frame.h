// The gauge frame every module links: the two exported records, the module entries and
// the seven gauge routines shared by every header of a module.
#pragma once

#include "frame/gauge_records.h"

#if defined(_WIN32)
#define FRAME_EXPORT __declspec(dllexport)
#else
#define FRAME_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
// Entry 1 receives the host's PANELS table when the module is loaded.
extern FRAME_EXPORT GAUGESIMPORT ImportTable;
}

void FRAME_CALL frame_module_init();
void FRAME_CALL frame_module_deinit();

// Each routine takes gauge-table entry 0 afresh and hands its root element to the
// host service of the same phase.
void FRAME_CALL frame_query();
void FRAME_CALL frame_install(MODULE_HANDLE resources);
void FRAME_CALL frame_initialize();
void FRAME_CALL frame_update();
void FRAME_CALL frame_generate(UINT32 phase);
void FRAME_CALL frame_draw();
void FRAME_CALL frame_kill();

// The host's service table as the module sees it at this moment; null before load.
inline PANELS* frame_panels() { return static_cast<PANELS*>(ImportTable.panels.pointer); }

// Reads one token outside an element: a fresh record with only its id set.
inline MODULE_VAR frame_lookup_var(SINT32 token) {
    MODULE_VAR var{};
    var.id = token;
    frame_panels()->lookup_var(&var);
    return var;
}
