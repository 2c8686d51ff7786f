// Bitmap and WAVE ids of the instrument module; Navrel_Instruments.rc gives each its
// file. Bitmaps are 8-bit palette images, 1430 a 4-bit one; overlays, needles, lamps
// and moving parts are drawn on black.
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
    // "Vertical_Speed"
    BITMAP_VERTICAL_SPEED_FACE = 340,           // 306 x 309, 0 at 9 o'clock, climb above, descent below
    BITMAP_VERTICAL_SPEED_NEEDLE = 350,         // 138 x 21, pivot at (35, 10)
    BITMAP_VERTICAL_SPEED_BEZEL = 360,          // 306 x 309, black centre
    // "Attitude Indicator"
    BITMAP_ATTITUDE_CASE = 410,                 // 186 x 177, black centre
    BITMAP_ATTITUDE_BANK_DISC = 420,            // 186 x 177 sprite
    BITMAP_ATTITUDE_BANK_DISC_MASK = 421,       // 165 x 123
    BITMAP_ATTITUDE_PITCH_DISC = 430,           // 134 x 134 sprite
    BITMAP_ATTITUDE_PITCH_DISC_MASK = 431,      // 129 x 97, aircraft symbol
    BITMAP_ATTITUDE_COMMAND_BARS = 440,         // 186 x 177 sprite
    BITMAP_ATTITUDE_COMMAND_BARS_MASK = 441,    // 165 x 123
    BITMAP_ATTITUDE_BANK_POINTER = 450,         // 16 x 32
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
    // "Airspeed"
    BITMAP_AIRSPEED_FACE = 1020,                // 158 x 158, speed scale, arcs, the ring's band, strip index
    BITMAP_AIRSPEED_NEEDLE = 1030,              // 70 x 13, pivot at (7, 7)
    BITMAP_AIRSPEED_BEZEL = 1040,               // 158 x 158, bezel and knob, black centre
    BITMAP_AIRSPEED_TRUE_RING = 1050,           // 158 x 158, the true-airspeed ring, turned about its centre
    BITMAP_AIRSPEED_TRUE_RING_MASK = 1051,      // 158 x 158, all black: the ring shows everywhere
    BITMAP_AIRSPEED_ALTITUDE_STRIP = 1060,      // 225 x 17, pressure altitude 0 to 30
    BITMAP_AIRSPEED_ALTITUDE_STRIP_MASK = 1061, // 24 x 15, the strip's window
    // "Flaps"
    BITMAP_FLAPS_PANEL = 1070,                  // 52 x 75, marks UP to FULL, speed strip
    BITMAP_FLAPS_HANDLE = 1080,                 // 24 x 9, handle knob
    BITMAP_FLAPS_POINTER = 1090,                // 8 x 14, position pointer
    // "Thrust_Controls"
    BITMAP_THRUST_QUADRANT = 1100,              // 201 x 82, THROT, PROP and MIX slots
    BITMAP_MIXTURE_KNOB = 1110,                 // 54 x 59, red
    BITMAP_PROPELLER_KNOB = 1120,               // 56 x 56, black
    BITMAP_THROTTLE_KNOB = 1130,                // 55 x 57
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
    // "OAT_Indicator"
    BITMAP_OAT_FACE = 1340,                     // 250 x 250, degrees C inside, F outside
    BITMAP_OAT_NEEDLE = 1350,                   // 140 x 30, pivot at (60, 15)
    BITMAP_OAT_BEZEL = 1360,                    // 250 x 250, black centre
    // "Landing_Gear"
    BITMAP_GEAR_PANEL = 1370,                   // 108 x 135, dark lamps, handle slot
    BITMAP_GEAR_HANDLE_UP = 1380,               // 33 x 110, handle frame 0
    BITMAP_GEAR_HANDLE_DOWN = 1381,             // 33 x 110, handle frame 1
    BITMAP_GEAR_LOCKED_LAMP = 1390,             // 28 x 28, green, lit
    BITMAP_GEAR_UNSAFE_LAMP = 1400,             // 28 x 28, amber, lit
    // "Rudder_Trim"
    BITMAP_RUDDER_TRIM_HOUSING = 1410,          // 250 x 85
    BITMAP_RUDDER_TRIM_COVER = 1420,            // 250 x 85, over the wheel, window of the mark
    BITMAP_RUDDER_TRIM_MARK = 1430,             // 4 x 15, 4-bit palette
    BITMAP_RUDDER_TRIM_WHEEL = 1441,            // 200 x 40, frames 1441 to 1446
    // "Vertical_Trim"
    BITMAP_ELEVATOR_TRIM_HOUSING = 1450,        // 100 x 270
    BITMAP_ELEVATOR_TRIM_COVER = 1460,          // 100 x 270, over the wheel
    BITMAP_ELEVATOR_TRIM_MARK = 1470,           // 15 x 3
    BITMAP_ELEVATOR_TRIM_WHEEL = 1481,          // 35 x 230, frames 1481 to 1486
    // "Cowl_Flaps"
    BITMAP_COWL_FLAPS_PANEL = 1490,             // 100 x 220, OPEN above, CLOSED below
    BITMAP_COWL_FLAPS_LEVER = 2000,             // 60 x 46, lever knob
    // "Fuel_Quantity"
    BITMAP_FUEL_QUANTITY_FACE = 2010,           // 232 x 59, two scales
    BITMAP_FUEL_QUANTITY_NEEDLE = 2020,         // 31 x 6, both needles; pivot 44 px left of it
    BITMAP_FUEL_QUANTITY_COVER = 2030,          // 232 x 59, the scales' labels, black elsewhere
    // "Fuel Selector"
    BITMAP_FUEL_SELECTOR_PLACARD = 2100,        // 220 x 90
    BITMAP_FUEL_SELECTOR_BOTH = 2110,           // 220 x 90, handle frame 0, up
    BITMAP_FUEL_SELECTOR_LEFT = 2111,           // 220 x 90, handle frame 1
    BITMAP_FUEL_SELECTOR_RIGHT = 2112,          // 220 x 90, handle frame 2
    // "Registration"
    BITMAP_REGISTRATION_PLACARD = 2200,         // 150 x 25, all black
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
