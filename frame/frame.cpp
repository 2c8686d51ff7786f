/*
 * Passes each phase call from the host to the matching PANELS service, along with the first
 * gauge's root element. The host must have filled ImportTable first, because no routine checks the
 * table pointer for null.
 */
#include "frame/frame.h"

extern "C" {
FRAME_EXPORT GAUGESIMPORT ImportTable = {
    .panels = {.id = IMPORT_PANELS_ID, .pointer = nullptr},
    .end = {.id = 0, .pointer = nullptr},
};

// Defined by each module with its own gauge table; the routines only read entry 0.
extern GAUGESLINKAGE Linkage;
}

namespace {

// Entry 0 and its element list must both be non-null, as neither is checked. Only the list's first
// element is returned.
ELEMENT_HEADER* first_gauge_root() { return *Linkage.gauges[0]->elements; }

}  // namespace

// Empty, but frame::linkage stores its address as the module's init entry.
void FRAME_CALL frame_module_init() {}
void FRAME_CALL frame_module_deinit() {}

void FRAME_CALL frame_query() { frame_panels()->element_list_query(first_gauge_root()); }
void FRAME_CALL frame_install(MODULE_HANDLE resources) {
    frame_panels()->element_list_install(first_gauge_root(), resources);
}
void FRAME_CALL frame_initialize() { frame_panels()->element_list_initialize(first_gauge_root()); }
void FRAME_CALL frame_update() { frame_panels()->element_list_update(first_gauge_root()); }
void FRAME_CALL frame_generate(UINT32 phase) {
    frame_panels()->element_list_generate(first_gauge_root(), phase);
}
void FRAME_CALL frame_draw() { frame_panels()->element_list_plot(first_gauge_root()); }
void FRAME_CALL frame_kill() { frame_panels()->element_list_kill(first_gauge_root()); }
