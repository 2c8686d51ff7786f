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
    // "Vertical_Speed"
    BITMAP_VERTICAL_SPEED_FACE = 340,           // 306 x 309, 0 at 9 o'clock, climb above, descent below
    BITMAP_VERTICAL_SPEED_NEEDLE = 350,         // 138 x 21, pivot at (35, 10)
    BITMAP_VERTICAL_SPEED_BEZEL = 360,          // 306 x 309, black centre
    // "Airspeed"
    BITMAP_AIRSPEED_FACE = 1020,                // 158 x 158, speed scale, arcs, the ring's band, strip index
    BITMAP_AIRSPEED_NEEDLE = 1030,              // 70 x 13, pivot at (7, 7)
    BITMAP_AIRSPEED_BEZEL = 1040,               // 158 x 158, bezel and knob, black centre
    BITMAP_AIRSPEED_TRUE_RING = 1050,           // 158 x 158, the true-airspeed ring, turned about its centre
    BITMAP_AIRSPEED_TRUE_RING_MASK = 1051,      // 158 x 158, all black: the ring shows everywhere
    BITMAP_AIRSPEED_ALTITUDE_STRIP = 1060,      // 225 x 17, pressure altitude 0 to 30
    BITMAP_AIRSPEED_ALTITUDE_STRIP_MASK = 1061, // 24 x 15, the strip's window
    // "Altimeter"
    BITMAP_ALTIMETER_FACE = 1250,               // 158 x 158, figures 0 to 9, the drum's window
    BITMAP_ALTIMETER_SETTING_DRUM = 1260,       // 22 x 431, 28.1 to 31.5 top to bottom
    BITMAP_ALTIMETER_SETTING_DRUM_MASK = 1261,  // 20 x 20, the drum's window
    BITMAP_ALTIMETER_HUNDREDS_POINTER = 1270,   // 91 x 11, pivot at (29, 5)
    BITMAP_ALTIMETER_THOUSANDS_POINTER = 1280,  // 52 x 17, pivot at (5, 8)
    BITMAP_ALTIMETER_TEN_THOUSANDS_POINTER = 1290,  // 69 x 15, pivot at (5, 7)
    BITMAP_ALTIMETER_BEZEL = 1300,              // 158 x 158, bezel with the knob's recess, black centre
    BITMAP_ALTIMETER_KNOB = 1310,               // 27 x 27, pivot at (13, 13)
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
