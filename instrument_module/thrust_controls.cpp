// The power quadrant's records and its lever handlers; contract in thrust_controls.h.
#include "instrument_module/thrust_controls.h"

#include "instrument_module/saturating_cut.h"

constinit ThrustControlsRecords thrust_controls = thrust_controls_records(thrust_controls);

GAUGEHDR* thrust_gauge_header = nullptr;

namespace {

// The throttle's slot, the second record of the list, gives the height for all three.
constexpr std::size_t SLOT_HEIGHT_RECORD = 1;

void set_lever(const PIXPOINT* point, UINT32 event) {
    if (thrust_gauge_header == nullptr) return;
    const FLOAT64 slot_height_px = thrust_gauge_header->mouse[SLOT_HEIGHT_RECORD].box.height;
    const FLOAT64 raised = 1.0 - point->y / slot_height_px;
    frame_panels()->trigger_key_event(event, static_cast<UINT32>(saturating_cut(raised * THRUST_LEVER_FULL)));
}

}  // namespace

void FRAME_CALL thrust_gauge_callback(GAUGEHDR* header, SINT32, UINT32) { thrust_gauge_header = header; }

BOOL FRAME_CALL thrust_throttle_drag_mouse(PIXPOINT* point, FLAGS32) {
    set_lever(point, EVENT_THROTTLE_SET);
    return 0;
}

BOOL FRAME_CALL thrust_prop_drag_mouse(PIXPOINT* point, FLAGS32) {
    set_lever(point, EVENT_PROPELLER_SET);
    return 0;
}

BOOL FRAME_CALL thrust_mixture_drag_mouse(PIXPOINT* point, FLAGS32) {
    set_lever(point, EVENT_MIXTURE_SET);
    return 0;
}
