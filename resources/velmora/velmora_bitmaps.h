// Bitmap ids of the airspeed module; velmora.rc gives each its file.
#pragma once

enum : unsigned {
    BITMAP_VELMORA_FACE = 4096,         // 302 x 302, dial face and speed scale
    BITMAP_VELMORA_NEEDLE = 8192,       // 166 x 11, pivot at (33, 5)
    BITMAP_VELMORA_RANGE_MARKS = 12288, // 302 x 302, coloured arcs on black
};
