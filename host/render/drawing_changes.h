// Whether an element would be drawn differently: what the renderer compares from frame
// to frame to find what it must draw again.
#pragma once

#include <span>

#include "host/engine/element_display.h"

namespace panelhost::render {

// Two hidden elements draw alike whatever else they hold. An element's row, tokens and
// values reach no pixel: what it shows does.
bool same_drawing(const ElementDisplay& a, const ElementDisplay& b);

bool same_drawings(std::span<const ElementDisplay> a, std::span<const ElementDisplay> b);

}  // namespace panelhost::render
