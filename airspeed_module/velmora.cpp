// "velmora": the airspeed module's one gauge, in the older (610) form of the records.
//
// Reads token 61 (indicated airspeed, knots) through its needle and its readout.
// Sends no key events, keeps no state, calls no host service of its own.
#include <array>
#include <cmath>

#include "airspeed_module/velmora.h"
#include "airspeed_module/velmora_tokens.h"
#include "frame/gauge_declare.h"
#include "frame/text_line.h"
#include "resources/velmora/velmora_bitmaps.h"

namespace {

FLOAT64 FRAME_CALL velmora_needle_limit(MODULE_VAR* airspeed);
FLOAT64 FRAME_CALL velmora_readout_text(FLOAT64 airspeed);

struct VelmoraRecords {
    GAUGEHDR_610 header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE face;      // row 1
    frame::ElementList<1> face_next;
    ELEMENT_STATIC_IMAGE overlay;   // row 1.1
    frame::ElementList<1> overlay_next;
    ELEMENT_STRING readout;         // row 1.1.1
    frame::ElementList<1> readout_next;
    ELEMENT_NEEDLE needle;          // row 1.1.1.1
    std::array<NONLINEARITY, 11> speed_table;
};

constexpr VelmoraRecords velmora_records(VelmoraRecords& self) {
    return {
        .header = frame::gauge_header_610({.name = "velmora", .root = self.root.entries, .size_x_mm = 100}),
        .root = frame::list(self.face),
        .face = frame::static_image(self.header, {
            .bitmap = BITMAP_VELMORA_FACE, .position = {0, 0}, .image_flags = 0x4001,
            .next = self.face_next.entries}),
        .face_next = frame::list(self.overlay),
        .overlay = frame::static_image(self.header, {
            .bitmap = BITMAP_VELMORA_RANGE_MARKS, .position = {0, 0}, .image_flags = 0x4001,
            .next = self.overlay_next.entries}),
        .overlay_next = frame::list(self.readout),
        .readout = frame::string(self.header, {
            .position = VELMORA_READOUT_POSITION, .tokens = {TOKEN_AIRSPEED, 0, 1},
            .callback_610 = velmora_readout_text,
            .size = VELMORA_READOUT_SIZE, .text_color = 0xffffff, .background_color = 0x5c5c5c,
            .font = "Courier New", .chars = 3, .image_flags = 0x6,
            .next = self.readout_next.entries}),
        .readout_next = frame::list(self.needle),
        .needle = frame::needle(self.header, {
            .bitmap = BITMAP_VELMORA_NEEDLE, .position = VELMORA_NEEDLE_POSITION, .reference = VELMORA_NEEDLE_REFERENCE,
            .token = TOKEN_AIRSPEED, .callback_610 = velmora_needle_limit,
            .table = self.speed_table, .max_degrees_per_tick = 6, .image_flags = 0x4003}),
        .speed_table = VELMORA_SPEED_TABLE,
    };
}

constinit VelmoraRecords velmora = velmora_records(velmora);

// The needle never leaves the table: 0 to 260 knots.
FLOAT64 FRAME_CALL velmora_needle_limit(MODULE_VAR* airspeed) {
    const FLOAT64 v = airspeed->value.n;
    if (v > 260.0) return 260.0;
    if (v < 0.0) return 0.0;
    return v;
}

// Three characters hold -99 to 999; beyond them the readout stops at its last figure
// rather than losing digits.
constexpr FLOAT64 READOUT_HIGHEST = 999.0;
constexpr FLOAT64 READOUT_LOWEST = -99.0;

SINT32 velmora_readout_figure(FLOAT64 airspeed) {
    if (std::isnan(airspeed)) return 0;
    if (airspeed >= READOUT_HIGHEST + 1.0) return static_cast<SINT32>(READOUT_HIGHEST);
    if (airspeed <= READOUT_LOWEST - 1.0) return static_cast<SINT32>(READOUT_LOWEST);
    return static_cast<SINT32>(airspeed);  // truncates toward zero
}

FLOAT64 FRAME_CALL velmora_readout_text(FLOAT64 airspeed) {
    frame::TextLine line = frame::text_line(velmora.readout);
    frame::append(line, velmora_readout_figure(airspeed), {.width = 3, .decimals = 0, .zero_filled = true});
    frame::finish(line);
    return airspeed;
}

}  // namespace

extern "C" {
FRAME_EXPORT constinit GAUGESLINKAGE_OF<1> Linkage = frame::linkage(velmora.header);
}
