// Bitmap ids of the engine module; Brisel_Engine.rc gives each its file.
// All are 8-bit palette bitmaps; overlays, needles and lamps are drawn on black.
#pragma once

enum : unsigned {
    BITMAP_TIT_EGT_FACE_F = 10,           // 306 x 300, TIT/EGT face, degrees F legends
    BITMAP_TIT_EGT_FACE_C = 20,           // 306 x 300, the same face, degrees C legends
    BITMAP_TIT_EGT_NEEDLE = 30,           // 175 x 16, pivot at (50, 8)
    BITMAP_TIT_EGT_BEZEL = 40,            // 306 x 300, ring, screws and knob
    BITMAP_TEMPERATURES_FACE = 50,        // 300 x 164, cylinder-head and oil scales
    BITMAP_TEMPERATURES_POINTER = 70,     // 75 x 8, pivot at (3, 4)
    BITMAP_TEMPERATURES_FRAME = 80,       // 300 x 164, frame with two rivets
    BITMAP_EGT_1700_FACE = 100,           // 270 x 270
    BITMAP_EGT_1700_NEEDLE = 110,         // 135 x 10, pivot at (6, 5)
    BITMAP_EGT_1700_BEZEL_NS = 120,       // 270 x 270, no screws
    BITMAP_EGT_1700_BEZEL_WS = 130,       // 270 x 270, two screw heads
    BITMAP_MANIFOLD_FUEL_FLOW_FACE = 140, // 300 x 300
    BITMAP_MANIFOLD_NEEDLE = 150,         // 118 x 22, pivot at (8, 11)
    BITMAP_FUEL_FLOW_NEEDLE = 160,        // 110 x 22, pivot at (8, 11)
    BITMAP_MANIFOLD_FUEL_FLOW_BEZEL_NS = 170,  // 300 x 300, no screws
    BITMAP_MANIFOLD_FUEL_FLOW_BEZEL_WS = 180,  // 300 x 300, four screw heads
    BITMAP_SUCTION_FACE = 200,            // 200 x 200, with the unlit L and R lamps
    BITMAP_SUCTION_NEEDLE = 210,          // 80 x 24, pivot at (12, 12)
    BITMAP_SUCTION_LAMP_OFF = 220,        // 27 x 27, lamp frame 0
    BITMAP_SUCTION_LAMP_LIT = 221,        // 27 x 27, lamp frame 1
    BITMAP_SUCTION_BEZEL_NS = 230,        // 200 x 200, no screws
    BITMAP_SUCTION_BEZEL_WS = 240,        // 200 x 200, four screw heads
};
