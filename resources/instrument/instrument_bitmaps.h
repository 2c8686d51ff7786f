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
    // "Clock", "Timer"
    BITMAP_CLOCK_FACE = 1320,                   // 88 x 88
    BITMAP_TIMER_FACE = 1330,                   // 98 x 98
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
