// Gauges whose drawing the render tests check pixel by pixel, one subject each:
//   "Needle_Dial"  - a needle between a face and a cover that is black but for its rim,
//                    its table a point at every quarter, so that its value is its angle
//   "Tableless_Dial" - the same needle with no table, drawn as its bitmap stands
//   "Opaque_Cover" - the same cover without transparency, over the same face
//   "Lamps"        - a two-frame icon, a lamp that gives light and one that does not,
//                    both failing dark on failure 20; a press anywhere sends 0x11300
//   "Windows"      - a strip behind its window, a pointer texture turning behind an
//                    all-black window, a slider
//   "Readout"      - a three-digit string in white on grey
// Tokens 900 to 930 belong to these gauges alone (render_test_gauges.h).
#include <cstdio>

#include "frame/gauge_declare.h"
#include "tests/host/render/test_gauges/render_test_gauges.h"

namespace {

using namespace render_test_gauges;

// Paired with FAILURE_LAMPS in the failure list that both lamps share.
constexpr SINT32 FAILURE_DARK = 3;

// A whole gauge in one object, its records linked through its own members: header, root, face,
// needle, cover, with a one-entry list between each two. A copy's links would still lead into the
// original, so the object has to stay where it was built.
struct DialRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE face;
    frame::ElementList<1> face_next;
    ELEMENT_NEEDLE needle;
    frame::ElementList<1> needle_next;
    ELEMENT_STATIC_IMAGE cover;
    // The fifth row repeats the first row's point at 360 instead of 0, which closes the circle:
    // values between 270 and 360 have a row on both sides.
    NONLINEARITY quarters[5];
};

// With no table rows the needle turns by its value alone.
constexpr DialRecords dial_records(DialRecords& self, const char* name, UINT32 table_rows) {
    // `self` is the object that this result initialises, so its members are named here before they
    // have values: they may be pointed at but not read. The rows lie 20 pixels from the needle's
    // position (20, 20): 0 is up, 90 right at (40, 20), 180 down, 270 left. `table_rows` may be 0
    // to 5, the bounds of first(); 0 gives the needle an empty table.
    return {
        .header = frame::gauge_header_700({.name = name, .root = self.root.entries}),
        .root = frame::list(self.face),
        .face = frame::static_image(self.header, {.bitmap = 100, .image_flags = 0x3, .next = self.face_next.entries}),
        .face_next = frame::list(self.needle),
        .needle = frame::needle(self.header, {.bitmap = 110, .position = {20, 20}, .reference = {1, 1},
                                              .token = TOKEN_NEEDLE,
                                              .table = std::span<NONLINEARITY>(self.quarters).first(table_rows),
                                              .image_flags = 0x3, .next = self.needle_next.entries}),
        .needle_next = frame::list(self.cover),
        .cover = frame::static_image(self.header, {.bitmap = 120, .image_flags = 0x3}),
        .quarters = {frame::row(20, 0, 0), frame::row(40, 20, 90), frame::row(20, 40, 180), frame::row(0, 20, 270),
                     frame::row(20, 0, 360)},
    };
}

// The object is passed to its own initialiser, which works because the address of a static object
// is a constant. constinit makes the compiler refuse anything that would need code at load time,
// so the records are complete before any dynamic initialisation runs.
constinit DialRecords dial = dial_records(dial, "Needle_Dial", 5);
constinit DialRecords tableless_dial = dial_records(tableless_dial, "Tableless_Dial", 0);

struct OpaqueRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE face;
    frame::ElementList<1> face_next;
    ELEMENT_STATIC_IMAGE cover;
};

// Face and cover use the dial's bitmaps 100 and 120. The cover's image_flags are 0x2 where the
// dial's are 0x3, so a difference between the two covers over the same face comes down to that one
// bit.
constexpr OpaqueRecords opaque_records(OpaqueRecords& self) {
    return {
        .header = frame::gauge_header_700({.name = "Opaque_Cover", .root = self.root.entries}),
        .root = frame::list(self.face),
        .face = frame::static_image(self.header, {.bitmap = 100, .image_flags = 0x3, .next = self.face_next.entries}),
        .face_next = frame::list(self.cover),
        .cover = frame::static_image(self.header, {.bitmap = 120, .image_flags = 0x2}),
    };
}

constinit OpaqueRecords opaque = opaque_records(opaque);

// The chain runs plate, two_frames, bright, plain, and ends at `plain`, which names no next list.
// One failure list serves both lamps, and the mouse list hangs from the header rather than from an
// element.
struct LampsRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE plate;
    frame::ElementList<1> plate_next;
    ELEMENT_ICON two_frames;
    frame::ElementList<1> two_frames_next;
    ELEMENT_ICON bright;
    frame::ElementList<1> bright_next;
    ELEMENT_ICON plain;
    frame::FailureList<1> lamp_failures;
    frame::MouseList<4> mouse;
};

// The three icons start at x 0, 10 and 20, and the single mouse area, 30 by 10, spans them all.
// `two_frames` is given no failures, so FAILURE_LAMPS reaches only the two lamps. Those differ in
// their image_flags, 0x7 against 0x3. The mouse area has to stand between its parent record and
// the parent's end, and the list needs its closing record; these make the four that MouseList<4>
// holds, so another area means a larger count.
constexpr LampsRecords lamps_records(LampsRecords& self) {
    return {
        .header = frame::gauge_header_700({.name = "Lamps", .root = self.root.entries, .mouse = self.mouse}),
        .root = frame::list(self.plate),
        .plate = frame::static_image(self.header, {.bitmap = 200, .image_flags = 0x3, .next = self.plate_next.entries}),
        .plate_next = frame::list(self.two_frames),
        .two_frames = frame::icon(self.header, {.bitmap = 210, .position = {0, 0}, .token = TOKEN_FRAME, .frames = 2,
                                                .image_flags = 0x3, .next = self.two_frames_next.entries}),
        .two_frames_next = frame::list(self.bright),
        .bright = frame::icon(self.header, {.bitmap = 220, .position = {10, 0}, .token = TOKEN_BRIGHT_LAMP,
                                            .frames = 1, .failures = self.lamp_failures, .image_flags = 0x7,
                                            .next = self.bright_next.entries}),
        .bright_next = frame::list(self.plain),
        .plain = frame::icon(self.header, {.bitmap = 230, .position = {20, 0}, .token = TOKEN_PLAIN_LAMP, .frames = 1,
                                           .failures = self.lamp_failures, .image_flags = 0x3}),
        .lamp_failures = frame::failures({{FAILURE_LAMPS, FAILURE_DARK}}),
        .mouse = frame::mouse_list({
            frame::mouse_parent({0, 0, 0, 0}, 0),
            frame::mouse_event({0, 0, 30, 10}, 1, MOUSE_PRESS, EVENT_LAMPS_PRESSED),
            frame::mouse_end_parent(),
            frame::mouse_end(),
        }),
    };
}

constinit LampsRecords lamps = lamps_records(lamps);

// Chained as plate, strip, pointer, dot: one element of each moving kind, driven by a token of its
// own so that a test can move one and leave the others still.
struct WindowsRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE plate;
    frame::ElementList<1> plate_next;
    ELEMENT_MOVING_IMAGE strip;
    frame::ElementList<1> strip_next;
    ELEMENT_SPRITE pointer;
    frame::ElementList<1> pointer_next;
    ELEMENT_SLIDER dot;
};

// The pointer's reference (30, 10) is counted from the gauge's corner, not the window's: it is the
// window's corner (20, 0) plus half of its 20 by 20 size. Moving the window therefore means moving
// both pairs.
constexpr WindowsRecords windows_records(WindowsRecords& self) {
    return {
        .header = frame::gauge_header_700({.name = "Windows", .root = self.root.entries}),
        .root = frame::list(self.plate),
        .plate = frame::static_image(self.header, {.bitmap = 300, .image_flags = 0x3, .next = self.plate_next.entries}),
        .plate_next = frame::list(self.strip),
        .strip = frame::moving_image(self.header, {.bitmap = 310, .position = {0, 0},
                                                   .x = {.token = TOKEN_STRIP, .min = 0.0, .max = 20.0},
                                                   .image_flags = 0x3, .next = self.strip_next.entries}),
        .strip_next = frame::list(self.pointer),
        // The window spans (20, 0) to (40, 20); the texture turns about its middle.
        .pointer = frame::sprite(self.header, {.bitmap = 320, .position = {20, 0}, .reference = {30, 10},
                                               .rotation = {.token = TOKEN_POINTER, .scale = 1.0},
                                               .image_flags = 0x3, .next = self.pointer_next.entries}),
        .pointer_next = frame::list(self.dot),
        .dot = frame::slider(self.header, {.bitmap = 330, .position = {0, 10}, .x = {.token = TOKEN_DOT, .scale = 1.0},
                                           .image_flags = 0x3}),
    };
}

constinit WindowsRecords windows = windows_records(windows);

// Declared ahead because readout_records takes its address, while the body comes after the gauge.
FLOAT64 FRAME_CALL readout_text(ELEMENT_STRING* readout);

struct ReadoutRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE plate;
    frame::ElementList<1> plate_next;
    ELEMENT_STRING text;
};

// The text box starts at (4, 2) and measures 32 by 12, so it ends at (36, 14), the corner the
// render test probes. Of the three token places only the first is used, and the callback reads
// just that one. Both colours have equal red, green and blue, so they read the same in either
// channel order.
constexpr ReadoutRecords readout_records(ReadoutRecords& self) {
    return {
        .header = frame::gauge_header_700({.name = "Readout", .root = self.root.entries}),
        .root = frame::list(self.plate),
        .plate = frame::static_image(self.header, {.bitmap = 400, .image_flags = 0x3, .next = self.plate_next.entries}),
        .plate_next = frame::list(self.text),
        .text = frame::string(self.header, {.position = {4, 2}, .tokens = {TOKEN_READOUT, 0, 0}, .callback = readout_text,
                                            .size = {32, 12}, .text_color = 0xffffff, .background_color = 0x5c5c5c,
                                            .font = "Courier New", .chars = 3, .image_flags = 0x6}),
    };
}

constinit ReadoutRecords readout = readout_records(readout);

// Writes the text into the element's own buffer and returns the number it was made from.
FLOAT64 FRAME_CALL readout_text(ELEMENT_STRING* text) {
    const FLOAT64 value = text->sources[0].value.n;
    // The limit counts the closing zero, so host_text needs room for chars + 1 bytes, here 4. The
    // cast drops the fraction: 42.9 gives "042". A fourth digit is cut off: 1234 gives "123".
    std::snprintf(text->host_text, text->chars + 1, "%03d", static_cast<int>(value));
    return value;
}

}  // namespace

extern "C" {
// C linkage keeps the exported name plain, so it can be looked up as "Linkage". The count in
// GAUGESLINKAGE_OF has to match the headers listed; a gauge added above also needs its header here
// and a count one higher.
FRAME_EXPORT constinit GAUGESLINKAGE_OF<6> Linkage = frame::linkage(dial.header, opaque.header, lamps.header,
                                                                    windows.header, readout.header,
                                                                    tableless_dial.header);
}
