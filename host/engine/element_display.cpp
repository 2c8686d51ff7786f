/*
 * Maps an element's values to a frame, an offset or a turn, without any state.
 */
#include "host/engine/element_display.h"

#include <algorithm>
#include <cmath>

#include "host/engine/needle_angle.h"

namespace panelhost {

std::optional<SINT32> icon_frame(FLOAT64 value, FLOAT64 scale, SINT32 offset, SINT32 frames) {
    const FLOAT64 index = std::trunc(value * scale) + offset;
    if (std::isnan(index) || index < 0.0 || frames <= 0) return std::nullopt;
    // The limit is applied before the cast, because a floating-point number beyond the range of
    // SINT32 has no defined conversion.
    return static_cast<SINT32>(std::min(index, static_cast<FLOAT64>(frames - 1)));
}

FLOAT64 moving_image_offset_px(FLOAT64 value, FLOAT64 min, FLOAT64 max, FLOAT64 travel_px) {
    const FLOAT64 proportion = (value - min) / (max - min);
    // Equal ends divide by zero, giving an infinity or NaN, so the proportion is discarded before
    // it is used.
    if (min == max || std::isnan(proportion)) return 0.0;
    return std::clamp(proportion, 0.0, 1.0) * travel_px;
}

FLOAT64 scaled_offset_px(FLOAT64 value, FLOAT64 scale) {
    const FLOAT64 offset = value * scale;
    return std::isnan(offset) ? 0.0 : std::clamp(offset, -MAX_OFFSET_PX, MAX_OFFSET_PX);
}

FLOAT64 sprite_rotation_deg(FLOAT64 value, FLOAT64 scale) {
    const FLOAT64 rotation = value * scale;
    return std::isfinite(rotation) ? rotation : 0.0;
}

FLOAT64 sprite_angle_deg(FLOAT64 rotation_deg) { return normalized_angle_deg(-rotation_deg); }

}  // namespace panelhost
