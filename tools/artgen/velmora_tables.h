// Calibration table and element geometry of the airspeed module's gauge "velmora": the
// dial is drawn from these, so that every mark sits where the needle will point.
#pragma once

#include <array>

#include "needle_angle.h"

namespace artgen::velmora {

inline constexpr PixelPoint NEEDLE_POSITION{151, 151};
inline constexpr PixelPoint NEEDLE_REFERENCE{33, 5};
inline constexpr PixelPoint READOUT_POSITION{110, 188};
inline constexpr int READOUT_WIDTH_PX = 81;
inline constexpr int READOUT_HEIGHT_PX = 40;

// Speed table, knots; point about the needle position.
inline constexpr std::array SPEED_TABLE{
    CalibrationRow{{151, 18}, 0},    //   0.0 deg
    CalibrationRow{{211, 59}, 40},   //  33.1 deg
    CalibrationRow{{247, 80}, 60},   //  53.5 deg
    CalibrationRow{{267, 121}, 80},  //  75.5 deg
    CalibrationRow{{271, 174}, 100}, // 100.9 deg
    CalibrationRow{{250, 224}, 120}, // 126.4 deg
    CalibrationRow{{198, 264}, 140}, // 157.4 deg
    CalibrationRow{{132, 274}, 160}, // 188.8 deg
    CalibrationRow{{44, 220}, 180},  // 237.2 deg
    CalibrationRow{{27, 149}, 200},  // 270.9 deg
    CalibrationRow{{80, 60}, 260},   // 322.0 deg
};

// Range marks of the overlay: angles about the dial centre, the needle position.
struct RangeArc {
    double from_deg;
    double to_deg;
};
inline constexpr RangeArc FLAP_RANGE{69.0, 171.0};       // white
inline constexpr RangeArc NORMAL_RANGE{78.0, 285.0};     // green
inline constexpr RangeArc CAUTION_RANGE{284.0, 306.0};   // yellow
inline constexpr RangeArc NEVER_EXCEED{305.0, 308.0};    // red
inline constexpr double RANGE_INNER_RADIUS_PX = 114.0;
inline constexpr double RANGE_OUTER_RADIUS_PX = 136.0;

}  // namespace artgen::velmora
