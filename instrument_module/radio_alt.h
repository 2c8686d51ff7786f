// "Radio_Alt" and "Radio_Alt_Switch": a radio altimeter reading 0 to 2500 ft, with a
// decision-height marker and lamp, that calls heights out aloud as the aircraft descends
// through them; and its power switch.
//
// Tokens read: 614 (radio height, metres) by the height needle, 615 (decision height,
// metres) by the marker, 616 by the DH lamp; the gauge callback looks up 614, 615, 65
// (vertical speed) and 755 (callouts allowed from 20 up).
// Key events sent: none by code; the host sends 66322 and 66321 from the knob's halves.
// Module-wide state: `radio_alt_switch_on` (flipped by a click on the switch, read by
// both gauges), the callout entries and their sound slots, the height and filtered
// vertical speed kept from update to update, and the sound output's state.
// Parameter text of "Radio_Alt": "s1" asks for the callouts.
#pragma once

#include <array>

#include "frame/gauge_declare.h"
#include "instrument_module/instrument_tokens.h"
#include "instrument_module/sound/sound_output.h"
#include "resources/instrument/instrument_bitmaps.h"

inline constexpr PIXPOINT RADIO_ALT_NEEDLE_POSITION = {151, 156};
inline constexpr PIXPOINT RADIO_ALT_NEEDLE_REFERENCE = {6, 11};
inline constexpr PIXPOINT RADIO_ALT_DH_LAMP_POSITION = {100, 50};
inline constexpr PIXBOX RADIO_ALT_KNOB_LEFT_BOX = {15, 236, 24, 48};
inline constexpr PIXBOX RADIO_ALT_KNOB_RIGHT_BOX = {39, 236, 24, 48};
// The switch's whole plate, where a click flips it.
inline constexpr PIXBOX RADIO_ALT_SWITCH_BOX = {0, 0, 30, 36};

// Both needles: point about (151, 156) -> metres. The scale opens out below 500 ft;
// the last row carries the needle on past 2500 ft to its stop.
inline constexpr std::array<NONLINEARITY, 12> RADIO_HEIGHT_TABLE = {{
    frame::row(151,  38, metres_from_feet(    0)),
    frame::row(182,  42, metres_from_feet(   50)),
    frame::row(210,  55, metres_from_feet(  100)),
    frame::row(250,  99, metres_from_feet(  200)),
    frame::row(265, 158, metres_from_feet(  300)),
    frame::row(243, 214, metres_from_feet(  400)),
    frame::row(194, 253, metres_from_feet(  500)),
    frame::row(155, 261, metres_from_feet( 1000)),
    frame::row(117, 254, metres_from_feet( 1500)),
    frame::row( 82, 236, metres_from_feet( 2000)),
    frame::row( 56, 208, metres_from_feet( 2500)),
    frame::row( 48, 185, metres_from_feet(99999)),
}};

// One spoken height: the sound starts when the aircraft descends through `height_m`.
struct RadioAltCallout {
    FLOAT64 height_m;
    SoundSlot sound;
    UINT32 wave_id;
    SINT32 volume_millibels;
};

inline constexpr SINT32 CALLOUT_VOLUME_MILLIBELS = -500;  // 5 dB below full
inline constexpr std::size_t RADIO_ALT_CALLOUT_COUNT = 12;

// Tested in this order, after the decision-height callout.
extern RadioAltCallout radio_alt_callouts[RADIO_ALT_CALLOUT_COUNT];
// The decision height, refreshed from token 615 at every update.
extern RadioAltCallout radio_alt_dh_callout;

extern SINT32 radio_alt_switch_on;
extern SINT32 radio_alt_callouts_wanted;
extern FLOAT64 radio_alt_previous_height;  // metres, token 614 before the latest lookup
extern FLOAT64 radio_alt_vertical_speed;   // feet per minute, filtered

void FRAME_CALL radio_alt_gauge_callback(GAUGEHDR* header, SINT32 service_id, UINT32 extra);
FLOAT64 FRAME_CALL radio_alt_height_needle_value(ELEMENT_NEEDLE* needle);
FLOAT64 FRAME_CALL radio_alt_dh_lamp_value(ELEMENT_ICON* lamp);
FLOAT64 FRAME_CALL radio_alt_switch_icon_value(ELEMENT_ICON* lever);
BOOL FRAME_CALL radio_alt_switch_toggle_mouse(PIXPOINT* point, FLAGS32 flags);

// 1 when the parameter text asks for callouts: "s" followed by the number 1.
SINT32 radio_alt_sound_requested(const GAUGEHDR* header);
// Starts the entry's sound when the descent from `previous_m` to `height_m` at
// `vertical_speed_fpm` reaches its height; 1 when it did (or would have, with the sound off).
SINT32 radio_alt_try_callout(RadioAltCallout* entry, FLOAT64 previous_m, FLOAT64 height_m, FLOAT64 vertical_speed_fpm);

struct RadioAltRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE face;               // row 1
    frame::ElementList<1> face_next;
    ELEMENT_NEEDLE height_needle;            // row 1.1
    frame::ElementList<1> height_next;
    ELEMENT_NEEDLE decision_height_needle;   // row 1.1.1
    frame::ElementList<1> decision_height_next;
    ELEMENT_ICON dh_lamp;                    // row 1.1.1.1
    frame::ElementList<1> dh_lamp_next;
    ELEMENT_STATIC_IMAGE bezel;              // row 1.1.1.1.1
    std::array<NONLINEARITY, 12> height_table;  // both needles
    frame::FailureList<1> height_failures;
    frame::FailureList<1> dh_lamp_failures;
    frame::MouseList<5> mouse;
    char no_parameters[4];  // what the header names until the host gives a text
};

constexpr RadioAltRecords radio_alt_records(RadioAltRecords& self) {
    return {
        .header = frame::gauge_header_700({
            .name = "Radio_Alt", .root = self.root, .size_x_mm = 90, .mouse = self.mouse,
            .callback = radio_alt_gauge_callback, .parameters = self.no_parameters}),
        .root = frame::list(self.face),
        .face = frame::static_image(self.header, {
            .bitmap = BITMAP_RADIO_ALT_FACE, .position = {0, 0}, .image_flags = 0x4003, .next = self.face_next}),
        .face_next = frame::list(self.height_needle),
        .height_needle = frame::needle(self.header, {
            .bitmap = BITMAP_RADIO_ALT_HEIGHT_NEEDLE, .position = RADIO_ALT_NEEDLE_POSITION,
            .reference = RADIO_ALT_NEEDLE_REFERENCE, .token = TOKEN_RADIO_HEIGHT,
            .callback = radio_alt_height_needle_value, .table = self.height_table,
            .failures = self.height_failures, .image_flags = 0x4083, .next = self.height_next}),
        .height_next = frame::list(self.decision_height_needle),
        .decision_height_needle = frame::needle(self.header, {
            .bitmap = BITMAP_RADIO_ALT_DECISION_HEIGHT_BUG, .position = RADIO_ALT_NEEDLE_POSITION,
            .reference = RADIO_ALT_NEEDLE_REFERENCE, .token = TOKEN_DECISION_HEIGHT,
            .table = self.height_table, .image_flags = 0x4083, .next = self.decision_height_next}),
        .decision_height_next = frame::list(self.dh_lamp),
        .dh_lamp = frame::icon(self.header, {
            .bitmap = BITMAP_RADIO_ALT_DH_LAMP_YELLOW, .position = RADIO_ALT_DH_LAMP_POSITION,
            .token = TOKEN_DECISION_HEIGHT_LAMP, .callback = radio_alt_dh_lamp_value, .frames = 2,
            .failures = self.dh_lamp_failures, .image_flags = 0x7, .next = self.dh_lamp_next}),
        .dh_lamp_next = frame::list(self.bezel),
        .bezel = frame::static_image(self.header, {
            .bitmap = BITMAP_RADIO_ALT_BEZEL, .position = {0, 0}, .image_flags = 0x3}),
        .height_table = RADIO_HEIGHT_TABLE,
        .height_failures = frame::failures({{21, 2}}),
        .dh_lamp_failures = frame::failures({{21, 3}}),
        .mouse = frame::mouse_list({
            frame::mouse_parent({0, 0, 0, 0}, 0xAA14),
                frame::mouse_event(RADIO_ALT_KNOB_LEFT_BOX, 2, MOUSE_PRESS | MOUSE_REPEAT, EVENT_DECISION_HEIGHT_DOWN),
                frame::mouse_event(RADIO_ALT_KNOB_RIGHT_BOX, 1, MOUSE_PRESS | MOUSE_REPEAT, EVENT_DECISION_HEIGHT_UP),
            frame::mouse_end_parent(),
            frame::mouse_end(),
        }),
        .no_parameters = {},
    };
}

struct RadioAltSwitchRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE lever_down;  // row 1
    frame::ElementList<1> lever_down_next;
    ELEMENT_ICON lever_up;            // row 1.1
    frame::MouseList<4> mouse;
};

constexpr RadioAltSwitchRecords radio_alt_switch_records(RadioAltSwitchRecords& self) {
    return {
        .header = frame::gauge_header_700({
            .name = "Radio_Alt_Switch", .root = self.root, .size_x_mm = 30, .mouse = self.mouse}),
        .root = frame::list(self.lever_down),
        .lever_down = frame::static_image(self.header, {
            .bitmap = BITMAP_RADIO_ALT_SWITCH_DOWN, .position = {0, 0}, .image_flags = 0x3,
            .next = self.lever_down_next}),
        .lever_down_next = frame::list(self.lever_up),
        .lever_up = frame::icon(self.header, {
            .bitmap = BITMAP_RADIO_ALT_SWITCH_UP, .position = {0, 0}, .callback = radio_alt_switch_icon_value,
            .frames = 1, .image_flags = 0x3}),
        .mouse = frame::mouse_list({
            frame::mouse_parent({0, 0, 0, 0}, 0),
                frame::mouse_handler(RADIO_ALT_SWITCH_BOX, 5, MOUSE_PRESS, radio_alt_switch_toggle_mouse),
            frame::mouse_end_parent(),
            frame::mouse_end(),
        }),
    };
}

extern RadioAltRecords radio_alt;
extern RadioAltSwitchRecords radio_alt_switch;
