// Calibration tables and element geometry of the engine module's gauges, row by row in
// stored order (point about the needle's position -> value). The faces are drawn from
// these rows, so that every mark sits where the needle will point.
#pragma once

#include <array>

#include "needle_angle.h"

namespace artgen::engine {

// "TIT_EGT_Indicator_F" and "TIT_EGT_Indicator_C": the needle about the left position
// sweeps the TIT arc on the right, the one about the right position the EGT arc on the left.
inline constexpr PixelPoint TIT_NEEDLE_POSITION{84, 140};
inline constexpr PixelPoint EGT_NEEDLE_POSITION{191, 140};
inline constexpr PixelPoint TIT_EGT_NEEDLE_REFERENCE{50, 8};

// TIT table, °F face, stored from high to low values.
inline constexpr std::array TIT_TABLE_F{
    CalibrationRow{{176, 54}, 1801},
    CalibrationRow{{176, 54}, 1800},
    CalibrationRow{{176, 226}, 1300},
    CalibrationRow{{176, 226}, 0},
};

// EGT table, °F face.
inline constexpr std::array EGT_TABLE_F{
    CalibrationRow{{99, 225}, 0},
    CalibrationRow{{99, 225}, 1300},
    CalibrationRow{{97, 54}, 1800},
    CalibrationRow{{97, 54}, 1801},
};

// TIT table, °C face, stored from high to low values.
inline constexpr std::array TIT_TABLE_C{
    CalibrationRow{{168, 44}, 1801.8},
    CalibrationRow{{168, 44}, 1800},
    CalibrationRow{{174, 229}, 1260},
    CalibrationRow{{174, 229}, 0},
};

// EGT table, °C face.
inline constexpr std::array EGT_TABLE_C{
    CalibrationRow{{105, 225}, 0},
    CalibrationRow{{105, 225}, 1260},
    CalibrationRow{{114, 55}, 1800},
    CalibrationRow{{114, 55}, 1801.8},
};

// "Temperatures_Indicator_F": each bar pointer turns about a point below its scale.
inline constexpr PixelPoint CYLINDER_HEAD_POINTER_POSITION{82, 108};
inline constexpr PixelPoint OIL_POINTER_POSITION{218, 108};
inline constexpr PixelPoint BAR_POINTER_REFERENCE{3, 4};
// The tables run in degrees Rankine: a scale reads the value less this.
inline constexpr double RANKINE_AT_ZERO_F = 459.67;

// Cylinder-head table.
inline constexpr std::array CYLINDER_HEAD_TABLE{
    CalibrationRow{{39, 45}, 459.67},
    CalibrationRow{{47, 45}, 659.67},
    CalibrationRow{{118, 43}, 919.67},
    CalibrationRow{{118, 43}, 929.67},
};

// Oil table.
inline constexpr std::array OIL_TABLE{
    CalibrationRow{{174, 43}, 459.67},
    CalibrationRow{{182, 43}, 559.67},
    CalibrationRow{{254, 43}, 699.67},
    CalibrationRow{{254, 43}, 709.67},
};

// "EGT_1700_Indicator_NS" and "EGT_1700_Indicator_WS".
inline constexpr PixelPoint EGT_1700_NEEDLE_POSITION{135, 194};
inline constexpr PixelPoint EGT_1700_NEEDLE_REFERENCE{6, 5};

// EGT_1700 table.
inline constexpr std::array EGT_1700_TABLE{
    CalibrationRow{{45, 133}, 0},
    CalibrationRow{{52, 122}, 1300},
    CalibrationRow{{225, 120}, 1900},
    CalibrationRow{{225, 120}, 1901},
};

// "Manifold_Fuel_Flow_NS" and "Manifold_Fuel_Flow_WS": both needles turn about the centre.
inline constexpr PixelPoint MANIFOLD_FUEL_FLOW_NEEDLE_POSITION{150, 150};
inline constexpr PixelPoint MANIFOLD_FUEL_FLOW_NEEDLE_REFERENCE{8, 11};
// Manifold table values per inch of mercury read on the face.
inline constexpr double MANIFOLD_VALUE_PER_INHG = 70.7328;

// Manifold table.
inline constexpr std::array MANIFOLD_TABLE{
    CalibrationRow{{122, 253}, 0},
    CalibrationRow{{122, 253}, 707.328},
    CalibrationRow{{124, 51}, 2829.312},
    CalibrationRow{{124, 51}, 2900.0448},
};

// Fuel flow table, pounds per hour, stored from high to low values.
inline constexpr std::array FUEL_FLOW_TABLE{
    CalibrationRow{{150, 55}, 240},
    CalibrationRow{{150, 55}, 230},
    CalibrationRow{{175, 58}, 220},
    CalibrationRow{{207, 75}, 200},
    CalibrationRow{{231, 99}, 180},
    CalibrationRow{{243, 131}, 160},
    CalibrationRow{{245, 160}, 140},
    CalibrationRow{{241, 187}, 120},
    CalibrationRow{{227, 206}, 100},
    CalibrationRow{{215, 221}, 80},
    CalibrationRow{{204, 236}, 60},
    CalibrationRow{{189, 239}, 40},
    CalibrationRow{{180, 241}, 20},
    CalibrationRow{{175, 241}, 0},
};

// "Suction_Indicator_1_NS", "_1_WS", "_2_NS" and "_2_WS".
inline constexpr PixelPoint SUCTION_NEEDLE_POSITION{100, 100};
inline constexpr PixelPoint SUCTION_NEEDLE_REFERENCE{12, 12};
inline constexpr PixelPoint LEFT_LAMP_POSITION{55, 133};
inline constexpr PixelPoint RIGHT_LAMP_POSITION{118, 133};
inline constexpr int LAMP_SIZE_PX = 27;

// Suction table, inches of mercury.
inline constexpr std::array SUCTION_TABLE{
    CalibrationRow{{69, 146}, 0},
    CalibrationRow{{46, 61}, 3},
    CalibrationRow{{153, 60}, 6},
    CalibrationRow{{153, 60}, 7},
};

}  // namespace artgen::engine
