// "Registration": a placard showing the aircraft's registration, "N700MS" in white
// "Arial" unless the parameter text says otherwise:
//
//     tN123 r0 g0 b255 fCourier New
//
// "t" as the very first character gives the registration, up to the first space, each
// "_" shown as a space; after the first space "r", "g" and "b" give the text colour's
// parts (0 to 255) and "f" the font, to the end of the text.
//
// Tokens read: none. Key events sent: none. Module-wide state: none; the gauge
// callback sets the font and colour of the placard's string at service id 2.
#pragma once

#include "frame/gauge_declare.h"
#include "resources/instrument/instrument_bitmaps.h"

inline constexpr const char* REGISTRATION_DEFAULT_TEXT = "N700MS";
inline constexpr const char* REGISTRATION_DEFAULT_FONT = "Arial";
inline constexpr COLORREF REGISTRATION_DEFAULT_COLOUR = 0xffffff;
inline constexpr UINT32 REGISTRATION_CHARS = 7;
// The placard's string box, which its background bitmap covers.
inline constexpr PIXPOINT REGISTRATION_PLACARD_SIZE = {150, 25};

void FRAME_CALL registration_gauge_callback(GAUGEHDR* header, SINT32 service_id, UINT32 extra);
void registration_apply_parameters(GAUGEHDR* header);
FLOAT64 FRAME_CALL registration_text(ELEMENT_STRING* placard);

struct RegistrationRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE background;  // row 1
    frame::ElementList<1> background_next;
    ELEMENT_STRING placard;           // row 1.1
    frame::MouseList<3> mouse;
};

constexpr RegistrationRecords registration_records(RegistrationRecords& self) {
    return {
        .header = frame::gauge_header_700({
            .name = "Registration", .root = self.root, .size_x_mm = 150, .mouse = self.mouse,
            .callback = registration_gauge_callback}),
        .root = frame::list(self.background),
        .background = frame::static_image(self.header, {
            .bitmap = BITMAP_REGISTRATION_PLACARD, .position = {0, 0}, .image_flags = 0x3,
            .next = self.background_next}),
        .background_next = frame::list(self.placard),
        .placard = frame::string(self.header, {
            .position = {0, 0}, .callback = registration_text, .size = REGISTRATION_PLACARD_SIZE,
            .text_color = REGISTRATION_DEFAULT_COLOUR, .background_color = 0x5c5c5c,
            .font = REGISTRATION_DEFAULT_FONT, .chars = REGISTRATION_CHARS, .image_flags = 0x3}),
        .mouse = frame::mouse_list({
            frame::mouse_parent({0, 0, 0, 0}, 0),
            frame::mouse_end_parent(),
            frame::mouse_end(),
        }),
    };
}

extern RegistrationRecords registration;
