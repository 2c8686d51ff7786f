// "HSI" and "Whiskey Compass": the heading instruments.
//
// "HSI", a horizontal situation indicator: a compass card turned by the gyro heading, a
// heading bug, a course pointer with its deviation bar and TO/FROM pointer, glide-slope
// pointers at both sides, NAV and HDG warning flags, a course knob and a heading knob.
// Every pointer is shown relative to the heading; the TO/FROM pointer and the
// glide-slope pointers hide themselves while there is nothing to show.
// Tokens read: 84, 855, 854, 853, 849, 851, 282, 852, 850, 45 by the elements; the
// callbacks look up 84, 854, 279, 848, 285 and 755. 279, 282 and 285 are 32-bit integers.
// Key events sent: none by code; the host sends 65880 and 65879 from the heading knob's
// halves and 65662 and 65663 from the course knob's, repeating while held.
//
// "Whiskey Compass", the standby compass: a card strip slid sideways by token 83,
// with no code.
//
// Module-wide state: none.
#pragma once

#include "frame/gauge_declare.h"
#include "instrument_module/instrument_tokens.h"
#include "resources/instrument/instrument_bitmaps.h"

// Every HSI pointer turns about the centre of the card.
inline constexpr PIXPOINT HSI_CARD_PIVOT = {93, 90};
// The reference is the point of the bitmap laid on the pivot. With the pivot at {93, 90} and {67,
// 67} here, the unturned card has its corner at 93 - 67 = 26 across and 90 - 67 = 23 down. A
// redrawn bitmap of another size needs its reference measured again, or it turns off centre.
inline constexpr PIXPOINT HSI_CARD_REFERENCE = {67, 67};
inline constexpr PIXPOINT HSI_HEADING_BUG_REFERENCE = {10, 66};
inline constexpr PIXPOINT HSI_COURSE_POINTER_REFERENCE = {50, 58};
inline constexpr PIXPOINT HSI_TO_FROM_REFERENCE = {12, 21};
inline constexpr PIXPOINT HSI_NAV_FLAG_POSITION = {47, 29};
inline constexpr PIXPOINT HSI_HDG_FLAG_POSITION = {102, 29};
inline constexpr PIXPOINT HSI_GLIDESLOPE_LEFT_POSITION = {17, 85};
inline constexpr PIXPOINT HSI_GLIDESLOPE_RIGHT_POSITION = {163, 85};
inline constexpr PIXPOINT HSI_COURSE_KNOB_PIVOT = {21, 145};
inline constexpr PIXPOINT HSI_HEADING_KNOB_PIVOT = {165, 145};
inline constexpr PIXPOINT HSI_KNOB_REFERENCE = {15, 15};
// The box is centred on the knob's pivot: 150 + 15 = 165 and 130 + 15 = 145. Pivot, reference and
// box have to move together, and the two mouse halves, each 15 wide, split the box at the pivot.
// The course knob keeps the same rule with 6 + 15 = 21.
inline constexpr PIXBOX HSI_HEADING_KNOB_BOX = {150, 130, 30, 30};
inline constexpr PIXBOX HSI_COURSE_KNOB_BOX = {6, 130, 30, 30};

// The minus sign reverses the bar's travel against the token's sign: a deviation of 0.5 gives -18
// pixels and full scale gives 36 either way. The shift belongs to the x source alone; the callback
// on the rotation source does not touch it.
inline constexpr FLOAT64 HSI_DEVIATION_PX_PER_UNIT = -36.0;   // of token 849
inline constexpr FLOAT64 HSI_GLIDESLOPE_PX_PER_UNIT = 34.0;   // of token 850
// This limit is inclusive, so exactly 0.5 shows the pointers, while HSI_NAV_SIGNAL_ABOVE is strict
// and exactly 0.5 there still shows the NAV flag.
inline constexpr FLOAT64 HSI_GLIDESLOPE_SHOWN_FROM = 0.5;     // token 852
inline constexpr FLOAT64 HSI_NAV_SIGNAL_ABOVE = 0.5;          // token 851
// Tested only while token 848 is 0. A reading of 10.0 passes, and 9.9 shows the flag even with a
// signal of 1.0.
inline constexpr FLOAT64 HSI_NAV_POWER_FROM = 10.0;           // token 755
// Compared for exact equality, so only -1.0 adds the half turn. Any other non-zero value is drawn
// as TO.
inline constexpr FLOAT64 HSI_FROM = -1.0;                     // token 853 turns the pointer round
// The only element that carries special-instrumentation flags.
inline constexpr FLAGS32 HSI_HEADING_KNOB_SPECIAL_FLAGS = 0x2;

// The minimum is the larger number on purpose, since the strip's degrees fall from left to right.
// A reading of 90 lies (360 - 90) / 360, or three quarters, of the way from the left end;
// exchanging the two limits would reverse the card's travel.
inline constexpr FLOAT64 COMPASS_CARD_LEFT_DEG = 360.0;  // the strip's left end in the window
inline constexpr FLOAT64 COMPASS_CARD_RIGHT_DEG = 0.0;

// Turns the card against the heading, so that a heading of 90 gives -90 and brings the 90 mark to
// the top. Input and result are both in degrees.
FLOAT64 FRAME_CALL hsi_card_angle(ELEMENT_NEEDLE* card);
// Shared by the heading bug and the course pointer: each supplies its own token as the source, and
// the heading is looked up at the call. The difference is not wrapped: a bug at 30 on a heading of
// 350 gives -320, the same direction as 40.
FLOAT64 FRAME_CALL hsi_heading_relative(ELEMENT_NEEDLE* pointer);
// Only the TO/FROM state comes from the element's own source; course and heading are looked up.
// With course 90 and heading 60 the angle is 30 for TO and 210 for FROM. At 0 the element is
// hidden but an angle is still returned. The hidden flag is cleared only by this callback, so the
// pointer returns only if the callback goes on running while it is hidden.
FLOAT64 FRAME_CALL hsi_to_from_angle(ELEMENT_NEEDLE* pointer);
// Reads source_rotation because a sprite has separate x, y and rotation sources, and the course is
// on the last. Course 120 on heading 90 returns 30, which the record's scale turns into -30.
FLOAT64 FRAME_CALL hsi_deviation_bar_angle(ELEMENT_SPRITE* bar);
// A failed gyro zeroes the signal first, whatever token 848 holds. Tokens 285 and 755 count only
// while 848 is 0, so a non-zero 848 leaves the gyro and the signal to decide. The result is 1.0 to
// show the flag and -1.0 to hide it.
FLOAT64 FRAME_CALL hsi_nav_flag_value(ELEMENT_ICON* flag);
// Both inputs are 32-bit integers and have to be read through value.i; taken through value.n their
// bits would be read as a floating-point number.
FLOAT64 FRAME_CALL hsi_hdg_flag_value(ELEMENT_ICON* flag);
// Attached to the y source but decides visibility from x, which carries token 852 for this
// purpose. It returns the deviation unscaled, and the record's 34.0 then turns 0.5 into 17 pixels.
FLOAT64 FRAME_CALL hsi_glideslope_value(ELEMENT_SLIDER* pointer);

// The records refer to one another inside a single object, so a copy would still refer to the
// members of the first. Each element up to the last has a list of one naming its successor, which
// makes one chain from the case to the heading knob; a new element is spliced in by changing the
// list before it.
struct HsiRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE case_image;     // row 1
    frame::ElementList<1> case_next;
    ELEMENT_NEEDLE card;                 // row 1.1
    frame::ElementList<1> card_next;
    ELEMENT_NEEDLE heading_bug;          // row 1.1.1
    frame::ElementList<1> heading_bug_next;
    ELEMENT_NEEDLE course_pointer;       // row 1.1.1.1
    frame::ElementList<1> course_pointer_next;
    ELEMENT_NEEDLE to_from;              // row 1.1.1.1.1
    frame::ElementList<1> to_from_next;
    ELEMENT_SPRITE deviation_bar;        // row 1.1.1.1.1.1
    frame::ElementList<1> deviation_bar_next;
    // Neither warning flag is given a failure list, unlike the pointers: the flags have to stay
    // able to show when the gyro or the receiver has failed.
    ELEMENT_ICON nav_flag;               // row 1.1.1.1.1.1.1
    frame::ElementList<1> nav_flag_next;
    ELEMENT_ICON hdg_flag;               // row 1.1.1.1.1.1.1.1
    frame::ElementList<1> hdg_flag_next;
    ELEMENT_SLIDER glideslope_left;      // row 1.1.1.1.1.1.1.1.1
    frame::ElementList<1> glideslope_left_next;
    ELEMENT_SLIDER glideslope_right;     // row 1.1.1.1.1.1.1.1.1.1
    frame::ElementList<1> glideslope_right_next;
    ELEMENT_NEEDLE course_knob;          // row 1.1.1.1.1.1.1.1.1.1.1
    frame::ElementList<1> course_knob_next;
    // Ends the chain, so it has no next list. It follows the bug's token directly with no
    // callback, so it turns with the setting and not with the aircraft's heading.
    ELEMENT_NEEDLE heading_knob;         // row 1.1.1.1.1.1.1.1.1.1.1.1
    frame::FailureList<2> card_failures;
    frame::FailureList<2> heading_bug_failures;
    frame::FailureList<4> course_pointer_failures;
    frame::FailureList<4> to_from_failures;
    frame::FailureList<4> deviation_bar_failures;
    frame::FailureList<2> glideslope_left_failures;
    frame::FailureList<2> glideslope_right_failures;
    // The size counts every row, closing rows included: three parents, four events, three parent
    // ends and the final end make 11.
    frame::MouseList<11> mouse;
};

// The card and the heading bug fail with the gyro; the course pointers with the receiver too.
constexpr frame::FailureList<2> hsi_gyro_failures() { return frame::failures({{20, 1}, {11, 1}}); }
constexpr frame::FailureList<4> hsi_course_failures() { return frame::failures({{20, 1}, {21, 2}, {11, 1}, {14, 2}}); }
// Holds none of the gyro's pairs, so a gyro failure leaves the glide-slope pointers alone. It
// names 21 and 14 as the course list does, but with 3 in place of 2.
constexpr frame::FailureList<2> hsi_glideslope_failures() { return frame::failures({{21, 3}, {14, 3}}); }

// Called with the very object it initialises, so it may take addresses inside self but must not
// read values there: nothing is set yet, and constinit would reject the read. The initialisers
// have to keep the order in which the members are declared.
constexpr HsiRecords hsi_records(HsiRecords& self) {
    return {
        .header = frame::gauge_header_700({.name = "HSI", .root = self.root, .size_x_mm = 90, .mouse = self.mouse}),
        .root = frame::list(self.case_image),
        .case_image = frame::static_image(self.header, {
            .bitmap = BITMAP_HSI_CASE, .position = {0, 0}, .image_flags = 0x3, .next = self.case_next}),
        .case_next = frame::list(self.card),
        .card = frame::needle(self.header, {
            .bitmap = BITMAP_HSI_CARD, .position = HSI_CARD_PIVOT, .reference = HSI_CARD_REFERENCE,
            .token = TOKEN_HEADING, .callback = hsi_card_angle, .failures = self.card_failures,
            .image_flags = 0x4083, .next = self.card_next}),
        .card_next = frame::list(self.heading_bug),
        .heading_bug = frame::needle(self.header, {
            .bitmap = BITMAP_HSI_HEADING_BUG, .position = HSI_CARD_PIVOT, .reference = HSI_HEADING_BUG_REFERENCE,
            .token = TOKEN_HEADING_BUG, .callback = hsi_heading_relative, .failures = self.heading_bug_failures,
            .image_flags = 0x4083, .next = self.heading_bug_next}),
        .heading_bug_next = frame::list(self.course_pointer),
        .course_pointer = frame::needle(self.header, {
            .bitmap = BITMAP_HSI_COURSE_POINTER, .position = HSI_CARD_PIVOT,
            .reference = HSI_COURSE_POINTER_REFERENCE, .token = TOKEN_COURSE, .callback = hsi_heading_relative,
            .failures = self.course_pointer_failures, .image_flags = 0x4083, .next = self.course_pointer_next}),
        .course_pointer_next = frame::list(self.to_from),
        .to_from = frame::needle(self.header, {
            .bitmap = BITMAP_HSI_TO_FROM, .position = HSI_CARD_PIVOT, .reference = HSI_TO_FROM_REFERENCE,
            .token = TOKEN_TO_FROM, .callback = hsi_to_from_angle, .failures = self.to_from_failures,
            .image_flags = 0x4083, .next = self.to_from_next}),
        .to_from_next = frame::list(self.deviation_bar),
        .deviation_bar = frame::sprite(self.header, {
            .bitmap = BITMAP_HSI_DEVIATION_BAR, .position = {0, 0}, .reference = HSI_CARD_PIVOT,
            .x = {.token = TOKEN_COURSE_DEVIATION, .scale = HSI_DEVIATION_PX_PER_UNIT},
            .y = {.token = 0, .scale = 1.0},
            .rotation = {.token = TOKEN_COURSE, .scale = -1.0, .callback = hsi_deviation_bar_angle},
            .failures = self.deviation_bar_failures, .image_flags = 0x4083, .next = self.deviation_bar_next}),
        .deviation_bar_next = frame::list(self.nav_flag),
        .nav_flag = frame::icon(self.header, {
            .bitmap = BITMAP_HSI_NAV_FLAG, .position = HSI_NAV_FLAG_POSITION, .token = TOKEN_NAV_SIGNAL,
            .callback = hsi_nav_flag_value, .frames = 1, .image_flags = 0x4003, .next = self.nav_flag_next}),
        .nav_flag_next = frame::list(self.hdg_flag),
        .hdg_flag = frame::icon(self.header, {
            .bitmap = BITMAP_HSI_HDG_FLAG, .position = HSI_HDG_FLAG_POSITION, .token = TOKEN_HEADING_FAILED,
            .callback = hsi_hdg_flag_value, .frames = 1, .image_flags = 0x4003, .next = self.hdg_flag_next}),
        .hdg_flag_next = frame::list(self.glideslope_left),
        .glideslope_left = frame::slider(self.header, {
            .bitmap = BITMAP_HSI_GLIDESLOPE_LEFT, .position = HSI_GLIDESLOPE_LEFT_POSITION,
            .x = {.token = TOKEN_GLIDESLOPE_VALID, .scale = 1.0},
            .y = {.token = TOKEN_GLIDESLOPE_DEVIATION, .scale = HSI_GLIDESLOPE_PX_PER_UNIT,
                  .callback = hsi_glideslope_value},
            .failures = self.glideslope_left_failures, .image_flags = 0x4083, .next = self.glideslope_left_next}),
        .glideslope_left_next = frame::list(self.glideslope_right),
        .glideslope_right = frame::slider(self.header, {
            .bitmap = BITMAP_HSI_GLIDESLOPE_RIGHT, .position = HSI_GLIDESLOPE_RIGHT_POSITION,
            .x = {.token = TOKEN_GLIDESLOPE_VALID, .scale = 1.0},
            .y = {.token = TOKEN_GLIDESLOPE_DEVIATION, .scale = HSI_GLIDESLOPE_PX_PER_UNIT,
                  .callback = hsi_glideslope_value},
            .failures = self.glideslope_right_failures, .image_flags = 0x4083, .next = self.glideslope_right_next}),
        .glideslope_right_next = frame::list(self.course_knob),
        .course_knob = frame::needle(self.header, {
            .bitmap = BITMAP_HSI_COURSE_KNOB, .position = HSI_COURSE_KNOB_PIVOT, .reference = HSI_KNOB_REFERENCE,
            .token = TOKEN_COURSE_KNOB, .image_flags = 0x83, .next = self.course_knob_next}),
        .course_knob_next = frame::list(self.heading_knob),
        .heading_knob = frame::needle(self.header, {
            .bitmap = BITMAP_HSI_HEADING_KNOB, .position = HSI_HEADING_KNOB_PIVOT, .reference = HSI_KNOB_REFERENCE,
            .token = TOKEN_HEADING_BUG, .image_flags = 0x83, .special_flags = HSI_HEADING_KNOB_SPECIAL_FLAGS}),
        .card_failures = hsi_gyro_failures(),
        .heading_bug_failures = hsi_gyro_failures(),
        .course_pointer_failures = hsi_course_failures(),
        .to_from_failures = hsi_course_failures(),
        .deviation_bar_failures = hsi_course_failures(),
        .glideslope_left_failures = hsi_glideslope_failures(),
        .glideslope_right_failures = hsi_glideslope_failures(),
        .mouse = frame::mouse_list({
            frame::mouse_parent({0, 0, 0, 0}, 0xAB36),
                frame::mouse_parent(HSI_HEADING_KNOB_BOX, 0xAB33),
                    frame::mouse_event({0, 0, 15, 30}, 2, MOUSE_PRESS | MOUSE_REPEAT, EVENT_HEADING_BUG_LEFT),
                    frame::mouse_event({15, 0, 15, 30}, 1, MOUSE_PRESS | MOUSE_REPEAT, EVENT_HEADING_BUG_RIGHT),
                frame::mouse_end_parent(),
                frame::mouse_parent(HSI_COURSE_KNOB_BOX, 0xAB38),
                    frame::mouse_event({0, 0, 15, 30}, 2, MOUSE_PRESS | MOUSE_REPEAT, EVENT_COURSE_LEFT),
                    frame::mouse_event({15, 0, 15, 30}, 1, MOUSE_PRESS | MOUSE_REPEAT, EVENT_COURSE_RIGHT),
                frame::mouse_end_parent(),
            frame::mouse_end_parent(),
            frame::mouse_end(),
        }),
    };
}

struct CompassRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE case_image;  // row 1
    frame::ElementList<1> case_next;
    // Has no callback, so the token's degrees reach the strip unchanged. The y limits are both
    // 360.0 on token 0, which leaves no vertical travel.
    ELEMENT_MOVING_IMAGE card;        // row 1.1
    // Its single pair shares no number with the HSI's lists, so the standby compass does not fail
    // along with the gyro.
    frame::FailureList<1> card_failures;
    frame::MouseList<3> mouse;
};

constexpr CompassRecords compass_records(CompassRecords& self) {
    return {
        .header = frame::gauge_header_700({
            .name = "Whiskey Compass", .root = self.root, .size_x_mm = 100, .mouse = self.mouse}),
        .root = frame::list(self.case_image),
        .case_image = frame::static_image(self.header, {
            .bitmap = BITMAP_COMPASS_CASE, .position = {0, 0}, .image_flags = 0x3, .next = self.case_next}),
        .case_next = frame::list(self.card),
        .card = frame::moving_image(self.header, {
            .bitmap = BITMAP_COMPASS_CARD, .position = {0, 0},
            .x = {.token = TOKEN_MAGNETIC_COMPASS, .min = COMPASS_CARD_LEFT_DEG, .max = COMPASS_CARD_RIGHT_DEG},
            .y = {.token = 0, .min = 360.0, .max = 360.0},
            .failures = self.card_failures, .image_flags = 0x4083}),
        .card_failures = frame::failures({{12, 0}}),
        .mouse = frame::help_only_mouse(0xAB77),
    };
}

// Not const, because the callbacks set and clear the hidden bit in the elements' image_flags while
// the gauge runs.
extern HsiRecords hsi;
extern CompassRecords whiskey_compass;
