// Bitmap and WAVE ids of the instrument module; Navrel_Instruments.rc gives each its
// file. Bitmaps are 8-bit palette images; overlays, needles and lamps are drawn on black.
#pragma once

enum : unsigned {
    // "Radio_Alt"
    BITMAP_RADIO_ALT_FACE = 10,                 // 302 x 302, scale, lettering, dark DH lamp, knob
    BITMAP_RADIO_ALT_HEIGHT_NEEDLE = 20,        // 112 x 25, pivot at (6, 11)
    BITMAP_RADIO_ALT_DECISION_HEIGHT_BUG = 30,  // 132 x 21, pivot at (6, 11), a mark at the tip
    BITMAP_RADIO_ALT_DH_LAMP_YELLOW = 40,       // 34 x 34, lamp frame 0
    BITMAP_RADIO_ALT_DH_LAMP_RED = 41,          // 34 x 34, lamp frame 1
    BITMAP_RADIO_ALT_BEZEL = 50,                // 302 x 302, bezel and knob, black centre
    // "Radio_Alt_Switch"
    BITMAP_RADIO_ALT_SWITCH_DOWN = 190,         // 30 x 36, lever down
    BITMAP_RADIO_ALT_SWITCH_UP = 200,           // 30 x 36, lever up
    // "Tachometer"; each drum strip n has its window n + 1
    BITMAP_TACHOMETER_FACE = 460,               // 143 x 143, scale and the hour meter's window
    BITMAP_TACHOMETER_NEEDLE = 470,             // 66 x 13, pivot at (7, 7)
    BITMAP_TACHOMETER_BEZEL = 480,              // 143 x 143, black centre
    BITMAP_HOUR_METER_HOURS_STRIP = 490,        // 8 x 132, digits light on dark
    BITMAP_HOUR_METER_HOURS_WINDOW = 491,       // 8 x 12
    BITMAP_HOUR_METER_TENTHS_STRIP = 1000,      // 8 x 132, digits dark on light
    BITMAP_HOUR_METER_TENTHS_WINDOW = 1001,     // 8 x 12
    BITMAP_HOUR_METER_RUNNING_STRIP = 1010,     // 8 x 132, hourglasses
    BITMAP_HOUR_METER_RUNNING_WINDOW = 1011,    // 8 x 12
    // "Clock", "Timer"
    BITMAP_CLOCK_FACE = 1320,                   // 88 x 88
    BITMAP_TIMER_FACE = 1330,                   // 98 x 98
    // "OAT_Indicator"
    BITMAP_OAT_FACE = 1340,                     // 250 x 250, degrees C inside, F outside
    BITMAP_OAT_NEEDLE = 1350,                   // 140 x 30, pivot at (60, 15)
    BITMAP_OAT_BEZEL = 1360,                    // 250 x 250, black centre
    // "Fuel_Quantity"
    BITMAP_FUEL_QUANTITY_FACE = 2010,           // 232 x 59, two scales
    BITMAP_FUEL_QUANTITY_NEEDLE = 2020,         // 31 x 6, both needles; pivot 44 px left of it
    BITMAP_FUEL_QUANTITY_COVER = 2030,          // 232 x 59, the scales' labels, black elsewhere
    // "Registration"
    BITMAP_REGISTRATION_PLACARD = 2200,         // 150 x 25, all black
};

// The radio altimeter's callouts, one WAVE resource a height.
enum : unsigned {
    WAVE_CALLOUT_2500_FT = 60,
    WAVE_CALLOUT_1000_FT = 70,
    WAVE_CALLOUT_500_FT = 80,
    WAVE_CALLOUT_400_FT = 90,
    WAVE_CALLOUT_300_FT = 100,
    WAVE_CALLOUT_200_FT = 110,
    WAVE_CALLOUT_100_FT = 120,
    WAVE_CALLOUT_50_FT = 130,
    WAVE_CALLOUT_40_FT = 140,
    WAVE_CALLOUT_30_FT = 150,
    WAVE_CALLOUT_20_FT = 160,
    WAVE_CALLOUT_10_FT = 170,
    WAVE_CALLOUT_MINIMUMS = 180,
};
