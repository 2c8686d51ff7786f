#include "host/engine/element_display.h"

#include <algorithm>
#include <cmath>

#include "host/engine/needle_angle.h"

namespace panelhost {

std::optional<SINT32> icon_frame(FLOAT64 value, FLOAT64 scale, SINT32 offset, SINT32 frames) {
    const FLOAT64 index = std::trunc(value * scale) + offset;
    if (std::isnan(index) || index < 0.0 || frames <= 0) return std::nullopt;
    return static_cast<SINT32>(std::min(index, static_cast<FLOAT64>(frames - 1)));
}

FLOAT64 moving_image_offset_px(FLOAT64 value, FLOAT64 min, FLOAT64 max, FLOAT64 travel_px) {
    if (min == max || std::isnan(value)) return 0.0;
    return std::clamp((value - min) / (max - min), 0.0, 1.0) * travel_px;
}

FLOAT64 sprite_angle_deg(FLOAT64 rotation_deg) { return normalized_angle_deg(-rotation_deg); }

}  // namespace panelhost
