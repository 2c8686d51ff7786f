// Bitmap and WAVE ids of the instrument module; Navrel_Instruments.rc gives each its
// file. Bitmaps are 8-bit palette images unless noted; overlays, needles and lamps are drawn on black.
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
    // "HSI"
    BITMAP_HSI_CASE = 210,                      // 186 x 177, glide-slope scales, black centre
    BITMAP_HSI_CARD = 220,                      // 134 x 134, pivot in its centre
    BITMAP_HSI_TO_FROM = 230,                   // 24 x 13
    BITMAP_HSI_HEADING_BUG = 240,               // 19 x 15, pivot below the bitmap
    BITMAP_HSI_COURSE_POINTER = 250,            // 98 x 110
    BITMAP_HSI_DEVIATION_BAR = 260,             // 99 x 113 sprite
    BITMAP_HSI_DEVIATION_BAR_MASK = 261,        // 186 x 177, lubber line and aircraft
    BITMAP_HSI_GLIDESLOPE_RIGHT = 270,          // 6 x 11
    BITMAP_HSI_GLIDESLOPE_LEFT = 280,           // 6 x 11
    BITMAP_HSI_NAV_FLAG = 290,                  // 37 x 19
    BITMAP_HSI_HEADING_KNOB = 300,              // 30 x 30
    BITMAP_HSI_COURSE_KNOB = 310,               // 30 x 30
    BITMAP_HSI_HDG_FLAG = 320,                  // 37 x 19, 24-bit colour
    // "Attitude Indicator"
    BITMAP_ATTITUDE_CASE = 410,                 // 186 x 177, black centre
    BITMAP_ATTITUDE_BANK_DISC = 420,            // 186 x 177 sprite
    BITMAP_ATTITUDE_BANK_DISC_MASK = 421,       // 165 x 123
    BITMAP_ATTITUDE_PITCH_DISC = 430,           // 134 x 134 sprite
    BITMAP_ATTITUDE_PITCH_DISC_MASK = 431,      // 129 x 97, aircraft symbol
    BITMAP_ATTITUDE_COMMAND_BARS = 440,         // 186 x 177 sprite
    BITMAP_ATTITUDE_COMMAND_BARS_MASK = 441,    // 165 x 123
    BITMAP_ATTITUDE_BANK_POINTER = 450,         // 16 x 32
    // "Turn Coordinator"
    BITMAP_TURN_FACE = 1170,                    // 158 x 158, flag painted in its window
    BITMAP_TURN_AIRCRAFT = 1180,                // 25 x 94, pivot at the fuselage
    BITMAP_TURN_BALL = 1190,                    // 16 x 20
    BITMAP_TURN_TUBE_LINES = 1200,              // 158 x 158
    BITMAP_TURN_FLAG_COVER = 1210,              // 15 x 17
    BITMAP_TURN_BEZEL = 1220,                   // 158 x 158, black centre
    // "Whiskey Compass"
    BITMAP_COMPASS_CASE = 1230,                 // 77 x 44
    BITMAP_COMPASS_CARD = 1240,                 // 492 x 40, headings falling to the right
    BITMAP_COMPASS_CARD_MASK = 1241,            // 77 x 44, lubber line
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
