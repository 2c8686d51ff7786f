// "Thrust_Controls": the power quadrant, throttle, propeller and mixture knobs sliding
// in their slots. A click or drag on a lever's slot sets that lever from the pointer's
// height: 16384 at the top of the slot, 0 at its foot, and on past either end while
// the drag goes on beyond it.
//
// Tokens read: 128, 129, 130 (throttle, propeller, mixture, 0 to 16384) by the knobs.
// Key events sent: 65697 (throttle), 65767 (propeller), 65773 (mixture) by the drag
// handlers, with the lever's new position.
// Module-wide state: `thrust_gauge_header`, the header the gauge callback was last
// called with; the handlers read the slots' height from its mouse list.
#pragma once

#include "frame/gauge_declare.h"
#include "instrument_module/instrument_tokens.h"
#include "resources/instrument/instrument_bitmaps.h"

// 16384 raises a knob 50 px, from the foot of its slot to the top: -100/32768.
inline constexpr FLOAT64 THRUST_KNOB_SCALE_PX = -0.0030517578125;
inline constexpr FLOAT64 THRUST_LEVER_FULL = 16384.0;

inline constexpr PIXPOINT THROTTLE_KNOB_POSITION = {8, 63};
inline constexpr PIXPOINT PROPELLER_KNOB_POSITION = {75, 63};
inline constexpr PIXPOINT MIXTURE_KNOB_POSITION = {140, 63};
inline constexpr PIXBOX THROTTLE_SLOT = {8, 1, 54, 80};
inline constexpr PIXBOX PROPELLER_SLOT = {75, 1, 54, 80};
inline constexpr PIXBOX MIXTURE_SLOT = {140, 1, 54, 80};

extern GAUGEHDR* thrust_gauge_header;

void FRAME_CALL thrust_gauge_callback(GAUGEHDR* header, SINT32 service_id, UINT32 extra);
BOOL FRAME_CALL thrust_throttle_drag_mouse(PIXPOINT* point, FLAGS32 flags);
BOOL FRAME_CALL thrust_prop_drag_mouse(PIXPOINT* point, FLAGS32 flags);
BOOL FRAME_CALL thrust_mixture_drag_mouse(PIXPOINT* point, FLAGS32 flags);

struct ThrustControlsRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE quadrant;  // row 1
    frame::ElementList<3> quadrant_next;
    ELEMENT_SLIDER throttle;        // row 1.1
    ELEMENT_SLIDER propeller;       // row 1.2
    ELEMENT_SLIDER mixture;         // row 1.3
    frame::MouseList<12> mouse;
};

constexpr ThrustControlsRecords thrust_controls_records(ThrustControlsRecords& self) {
    const auto knob = [&self](UINT32 bitmap, PIXPOINT position, SINT32 lever) {
        return frame::slider(self.header, {
            .bitmap = bitmap, .position = position, .x = {.token = 0, .scale = 1.0},
            .y = {.token = lever, .scale = THRUST_KNOB_SCALE_PX}, .image_flags = 0x3});
    };
    const auto whole_slot = [](PIXBOX slot) { return PIXBOX{0, 0, slot.width, slot.height}; };
    return {
        .header = frame::gauge_header_700({
            .name = "Thrust_Controls", .root = self.root, .size_x_mm = 123, .mouse = self.mouse,
            .callback = thrust_gauge_callback}),
        .root = frame::list(self.quadrant),
        .quadrant = frame::static_image(self.header, {
            .bitmap = BITMAP_THRUST_QUADRANT, .position = {0, 0}, .image_flags = 0x3, .next = self.quadrant_next}),
        .quadrant_next = frame::list(self.throttle, self.propeller, self.mixture),
        .throttle = knob(BITMAP_THROTTLE_KNOB, THROTTLE_KNOB_POSITION, TOKEN_THROTTLE_LEVER),
        .propeller = knob(BITMAP_PROPELLER_KNOB, PROPELLER_KNOB_POSITION, TOKEN_PROPELLER_LEVER),
        .mixture = knob(BITMAP_MIXTURE_KNOB, MIXTURE_KNOB_POSITION, TOKEN_MIXTURE_LEVER),
        .mouse = frame::mouse_list({
            frame::mouse_parent({0, 0, 0, 0}, 0),
                frame::mouse_parent(THROTTLE_SLOT, 0xAB6C),
                    frame::mouse_handler(whole_slot(THROTTLE_SLOT), 5, MOUSE_PRESS | MOUSE_DRAG, thrust_throttle_drag_mouse),
                frame::mouse_end_parent(),
                frame::mouse_parent(PROPELLER_SLOT, 0xAB6A),
                    frame::mouse_handler(whole_slot(PROPELLER_SLOT), 5, MOUSE_PRESS | MOUSE_DRAG, thrust_prop_drag_mouse),
                frame::mouse_end_parent(),
                frame::mouse_parent(MIXTURE_SLOT, 0xAB6B),
                    frame::mouse_handler(whole_slot(MIXTURE_SLOT), 5, MOUSE_PRESS | MOUSE_DRAG, thrust_mixture_drag_mouse),
                frame::mouse_end_parent(),
            frame::mouse_end_parent(),
            frame::mouse_end(),
        }),
    };
}

extern ThrustControlsRecords thrust_controls;
