// "Tachometer", "OAT_Indicator" and "Fuel_Quantity": engine speed with an hour meter,
// outside-air temperature, and the contents of the two tanks.
//
// Tokens read: 390 (engine speed, RPM) by the tachometer needle and 607 (engine running
// time, seconds) by the six hour-meter drums; 341 (outside air, degrees C) by the
// temperature needle; 304 and 303 (left and right tank, US gallons) by the fuel needles.
// Key events sent: none. Module-wide state: none.
//
// The hour meter is a mechanical counter: the rightmost drum turns without pause to show
// that the meter runs, and each drum to its left steps one figure while the rightmost
// passes the last cell of its turn, as a counter's carry does. The tachometer and the
// temperature dial are pivoted in the middle of their faces; the two fuel needles turn
// about points below the gauge, so only their tips cross the scales.
#pragma once

#include <array>

#include "frame/gauge_declare.h"
#include "instrument_module/instrument_tokens.h"
#include "resources/instrument/instrument_bitmaps.h"

// ---------------------------------------------------------------------------------------
// Tachometer

inline constexpr PIXPOINT TACHOMETER_NEEDLE_POSITION = {72, 72};
inline constexpr PIXPOINT TACHOMETER_NEEDLE_REFERENCE = {7, 7};

// Point about (72, 72) -> RPM.
inline constexpr std::array<NONLINEARITY, 8> TACHOMETER_TABLE = {{
    frame::row( 30,  99,    0),
    frame::row( 23,  77,  500),
    frame::row( 18,  46, 1000),
    frame::row( 44,  25, 1500),
    frame::row( 86,  25, 2000),
    frame::row(115,  43, 2500),
    frame::row(119,  74, 3000),
    frame::row(110, 109, 3500),
}};

// One drum of the hour meter: its strip, the top left of its window, and the token 607
// value of one whole turn, ten figures.
struct HourMeterDrum {
    UINT32 strip;
    PIXPOINT position;
    FLOAT64 turn_seconds;
};

// Right to left, as the element tree holds them: running indicator, tenths, units,
// tens, hundreds and thousands of hours.
inline constexpr std::array<HourMeterDrum, 6> HOUR_METER_DRUMS = {{
    {BITMAP_HOUR_METER_RUNNING_STRIP, {89, 95}, 360},
    {BITMAP_HOUR_METER_TENTHS_STRIP, {80, 95}, 3600},
    {BITMAP_HOUR_METER_HOURS_STRIP, {71, 95}, 36000},
    {BITMAP_HOUR_METER_HOURS_STRIP, {62, 95}, 360000},
    {BITMAP_HOUR_METER_HOURS_STRIP, {53, 95}, 3600000},
    {BITMAP_HOUR_METER_HOURS_STRIP, {44, 95}, 36000000},
}};

// A strip holds eleven cells, the figures 0 to 9 and 0 again, so that a drum at the end
// of its turn shows what it shows at the start; its window shows one cell.
inline constexpr PIXPOINT HOUR_METER_CELL_PX = {8, 12};
inline constexpr int HOUR_METER_STRIP_CELLS = 11;

// A drum rolls over to its next figure during the last 36 seconds before it is due,
// at an even rate.
inline constexpr FLOAT64 HOUR_METER_ROLL_SECONDS = 36.0;
inline constexpr FLOAT64 HOUR_METER_ROLL_PER_SECOND = 0.027777777777777776;  // 1/36 as stored
inline constexpr FLOAT64 HOUR_METER_FIGURE_OF_TURN = 0.1;

FLOAT64 FRAME_CALL tach_drum_value(ELEMENT_MOVING_IMAGE* drum);

struct TachometerRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE face;             // row 1
    frame::ElementList<1> face_next;
    ELEMENT_NEEDLE needle;                 // row 1.1
    frame::ElementList<1> needle_next;
    ELEMENT_MOVING_IMAGE running_drum;     // row 1.1.1
    frame::ElementList<1> running_next;
    ELEMENT_MOVING_IMAGE tenths_drum;      // row 1.1.1.1
    frame::ElementList<1> tenths_next;
    ELEMENT_MOVING_IMAGE units_drum;       // row 1.1.1.1.1
    frame::ElementList<1> units_next;
    ELEMENT_MOVING_IMAGE tens_drum;        // row 1.1.1.1.1.1
    frame::ElementList<1> tens_next;
    ELEMENT_MOVING_IMAGE hundreds_drum;    // row 1.1.1.1.1.1.1
    frame::ElementList<1> hundreds_next;
    ELEMENT_MOVING_IMAGE thousands_drum;   // row 1.1.1.1.1.1.1.1
    frame::ElementList<1> thousands_next;
    ELEMENT_STATIC_IMAGE bezel;            // row 1.1.1.1.1.1.1.1.1
    std::array<NONLINEARITY, 8> table;
    frame::FailureList<1> needle_failures;
    frame::MouseList<3> mouse;
};

constexpr ELEMENT_MOVING_IMAGE hour_meter_drum(GAUGEHDR& gauge, const HourMeterDrum& drum, ELEMENT_HEADER** next) {
    return frame::moving_image(gauge, {
        .bitmap = drum.strip, .position = drum.position,
        .y = {.token = TOKEN_HOUR_METER_SECONDS, .min = 0, .max = drum.turn_seconds, .callback = tach_drum_value},
        .image_flags = 0x4083, .next = next});
}

constexpr TachometerRecords tachometer_records(TachometerRecords& self) {
    return {
        .header = frame::gauge_header_700({.name = "Tachometer", .root = self.root, .size_x_mm = 100, .mouse = self.mouse}),
        .root = frame::list(self.face),
        .face = frame::static_image(self.header, {
            .bitmap = BITMAP_TACHOMETER_FACE, .position = {0, 0}, .image_flags = 0x4003, .next = self.face_next}),
        .face_next = frame::list(self.needle),
        .needle = frame::needle(self.header, {
            .bitmap = BITMAP_TACHOMETER_NEEDLE, .position = TACHOMETER_NEEDLE_POSITION,
            .reference = TACHOMETER_NEEDLE_REFERENCE, .token = TOKEN_ENGINE_RPM, .table = self.table,
            .failures = self.needle_failures, .image_flags = 0x4083, .next = self.needle_next}),
        .needle_next = frame::list(self.running_drum),
        .running_drum = hour_meter_drum(self.header, HOUR_METER_DRUMS[0], self.running_next),
        .running_next = frame::list(self.tenths_drum),
        .tenths_drum = hour_meter_drum(self.header, HOUR_METER_DRUMS[1], self.tenths_next),
        .tenths_next = frame::list(self.units_drum),
        .units_drum = hour_meter_drum(self.header, HOUR_METER_DRUMS[2], self.units_next),
        .units_next = frame::list(self.tens_drum),
        .tens_drum = hour_meter_drum(self.header, HOUR_METER_DRUMS[3], self.tens_next),
        .tens_next = frame::list(self.hundreds_drum),
        .hundreds_drum = hour_meter_drum(self.header, HOUR_METER_DRUMS[4], self.hundreds_next),
        .hundreds_next = frame::list(self.thousands_drum),
        .thousands_drum = hour_meter_drum(self.header, HOUR_METER_DRUMS[5], self.thousands_next),
        .thousands_next = frame::list(self.bezel),
        .bezel = frame::static_image(self.header, {
            .bitmap = BITMAP_TACHOMETER_BEZEL, .position = {0, 0}, .image_flags = 0x3}),
        .table = TACHOMETER_TABLE,
        .needle_failures = frame::failures({{2, 0}}),
        .mouse = frame::help_only_mouse(0xAB68),
    };
}

// ---------------------------------------------------------------------------------------
// OAT_Indicator

inline constexpr PIXPOINT OAT_NEEDLE_POSITION = {125, 125};
inline constexpr PIXPOINT OAT_NEEDLE_REFERENCE = {60, 15};

// Point about (125, 125) -> degrees C. Both points lie below the pivot, one either side
// of straight down: rising from -57 the needle turns clockwise the long way, over the
// top, to 66, and the doubled ends hold it still beyond. The Fahrenheit scale is drawn
// on the same table.
inline constexpr std::array<NONLINEARITY, 4> OAT_TABLE = {{
    frame::row(100, 199, -70),
    frame::row(100, 199, -57),
    frame::row(133, 206,  66),
    frame::row(133, 206,  70),
}};

struct OatRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE face;    // row 1
    frame::ElementList<1> face_next;
    ELEMENT_NEEDLE needle;        // row 1.1
    frame::ElementList<1> needle_next;
    ELEMENT_STATIC_IMAGE bezel;   // row 1.1.1
    std::array<NONLINEARITY, 4> table;
    frame::MouseList<3> mouse;
};

constexpr OatRecords oat_records(OatRecords& self) {
    return {
        .header = frame::gauge_header_700({.name = "OAT_Indicator", .root = self.root, .size_x_mm = 100, .mouse = self.mouse}),
        .root = frame::list(self.face),
        .face = frame::static_image(self.header, {
            .bitmap = BITMAP_OAT_FACE, .position = {0, 0}, .image_flags = 0x8003, .next = self.face_next}),
        .face_next = frame::list(self.needle),
        .needle = frame::needle(self.header, {
            .bitmap = BITMAP_OAT_NEEDLE, .position = OAT_NEEDLE_POSITION, .reference = OAT_NEEDLE_REFERENCE,
            .token = TOKEN_OUTSIDE_AIR_TEMPERATURE, .table = self.table, .image_flags = 0x4083,
            .next = self.needle_next}),
        .needle_next = frame::list(self.bezel),
        .bezel = frame::static_image(self.header, {.bitmap = BITMAP_OAT_BEZEL, .position = {0, 0}, .image_flags = 0x3}),
        .table = OAT_TABLE,
        .mouse = frame::help_only_mouse(0xAB39),
    };
}

// ---------------------------------------------------------------------------------------
// Fuel_Quantity

// Both pivots lie below the 59-pixel frame, and 44 pixels left of the needle bitmap:
// the bitmap is the tip, 44 to 75 pixels out from the pivot.
inline constexpr PIXPOINT FUEL_LEFT_NEEDLE_POSITION = {57, 92};
inline constexpr PIXPOINT FUEL_RIGHT_NEEDLE_POSITION = {178, 92};
inline constexpr PIXPOINT FUEL_NEEDLE_REFERENCE = {-44, 3};
inline constexpr PIXBOX FUEL_RIGHT_SCALE_BOX = {116, 0, 116, 59};

// Point -> US gallons; the doubled first point holds each needle on the empty mark
// from -1 up to 0.
inline constexpr std::array<NONLINEARITY, 3> FUEL_LEFT_TABLE = {{
    frame::row(17, 36, -1),
    frame::row(17, 36,  0),
    frame::row(83, 36, 50),
}};
inline constexpr std::array<NONLINEARITY, 3> FUEL_RIGHT_TABLE = {{
    frame::row(139, 36, -1),
    frame::row(139, 36,  0),
    frame::row(204, 36, 50),
}};

struct FuelQuantityRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE face;          // row 1
    frame::ElementList<1> face_next;
    ELEMENT_NEEDLE left_needle;         // row 1.1
    frame::ElementList<1> left_next;
    ELEMENT_NEEDLE right_needle;        // row 1.1.1
    frame::ElementList<1> right_next;
    ELEMENT_STATIC_IMAGE cover;         // row 1.1.1.1
    std::array<NONLINEARITY, 3> left_table;
    std::array<NONLINEARITY, 3> right_table;
    frame::FailureList<3> needle_failures;  // both needles
    frame::MouseList<5> mouse;
};

constexpr FuelQuantityRecords fuel_quantity_records(FuelQuantityRecords& self) {
    return {
        .header = frame::gauge_header_700({.name = "Fuel_Quantity", .root = self.root, .size_x_mm = 100, .mouse = self.mouse}),
        .root = frame::list(self.face),
        .face = frame::static_image(self.header, {
            .bitmap = BITMAP_FUEL_QUANTITY_FACE, .position = {0, 0}, .image_flags = 0x4003, .next = self.face_next}),
        .face_next = frame::list(self.left_needle),
        .left_needle = frame::needle(self.header, {
            .bitmap = BITMAP_FUEL_QUANTITY_NEEDLE, .position = FUEL_LEFT_NEEDLE_POSITION,
            .reference = FUEL_NEEDLE_REFERENCE, .token = TOKEN_FUEL_LEFT, .table = self.left_table,
            .failures = self.needle_failures, .image_flags = 0x4083, .next = self.left_next}),
        .left_next = frame::list(self.right_needle),
        .right_needle = frame::needle(self.header, {
            .bitmap = BITMAP_FUEL_QUANTITY_NEEDLE, .position = FUEL_RIGHT_NEEDLE_POSITION,
            .reference = FUEL_NEEDLE_REFERENCE, .token = TOKEN_FUEL_RIGHT, .table = self.right_table,
            .failures = self.needle_failures, .image_flags = 0x4083, .next = self.right_next}),
        .right_next = frame::list(self.cover),
        .cover = frame::static_image(self.header, {
            .bitmap = BITMAP_FUEL_QUANTITY_COVER, .position = {0, 0}, .image_flags = 0x3}),
        .left_table = FUEL_LEFT_TABLE,
        .right_table = FUEL_RIGHT_TABLE,
        .needle_failures = frame::failures({{20, 2}, {10, 2}, {2, 0}}),
        .mouse = frame::mouse_list({
            frame::mouse_parent({0, 0, 0, 0}, 0xAB29),
                frame::mouse_parent(FUEL_RIGHT_SCALE_BOX, 0xAB2A),
                frame::mouse_end_parent(),
            frame::mouse_end_parent(),
            frame::mouse_end(),
        }),
    };
}

extern TachometerRecords tachometer;
extern OatRecords oat_indicator;
extern FuelQuantityRecords fuel_quantity;
