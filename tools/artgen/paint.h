// The paints of the instruments.
#pragma once

#include "palette_image.h"

namespace artgen::paint {

inline constexpr Rgb see_through{0, 0, 0};      // never drawn on overlays, needles and lamps
inline constexpr Rgb drawn_black{8, 8, 8};      // black paint that must be seen
inline constexpr Rgb dial{20, 20, 22};          // matt near-black dial
inline constexpr Rgb case_front{46, 46, 49};    // instrument case around the bezel
inline constexpr Rgb marking{242, 242, 236};    // marks, figures and pointers
inline constexpr Rgb legend{200, 200, 196};     // small legends, a little subdued
inline constexpr Rgb band_green{28, 170, 66};
inline constexpr Rgb band_yellow{240, 200, 30};
inline constexpr Rgb limit_red{224, 36, 30};
inline constexpr Rgb hub_grey{124, 124, 128};
inline constexpr Rgb hub_dark{58, 58, 62};
inline constexpr Rgb lens_unlit{92, 20, 18};
inline constexpr Rgb lens_lit{255, 52, 36};

}  // namespace artgen::paint
