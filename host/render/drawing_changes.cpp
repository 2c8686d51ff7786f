#include "host/render/drawing_changes.h"

#include <algorithm>
#include <tuple>

namespace panelhost::render {

namespace {

// Every field that reaches the pixels, per kind.
auto drawn_fields(const StaticShows&) { return std::tuple<>(); }
auto drawn_fields(const NeedleShows& s) { return std::tie(s.angle_deg); }
auto drawn_fields(const StringShows& s) {
    return std::tie(s.text, s.size.x, s.size.y, s.text_color, s.background_color, s.font, s.font_weight, s.format_flags,
                    s.chars);
}
auto drawn_fields(const SliderShows& s) { return std::tie(s.offset_x_px, s.offset_y_px); }
auto drawn_fields(const IconShows& s) { return std::tie(s.frame); }
auto drawn_fields(const MovingImageShows& s) { return std::tie(s.offset_x_px, s.offset_y_px); }
auto drawn_fields(const SpriteShows& s) {
    return std::tie(s.offset_x_px, s.offset_y_px, s.angle_deg, s.texture_scale_x, s.texture_scale_y);
}

bool same_shows(const ElementShows& a, const ElementShows& b) {
    if (a.index() != b.index()) return false;
    return std::visit(
        [&](const auto& shows) {
            using Shows = std::decay_t<decltype(shows)>;
            return drawn_fields(shows) == drawn_fields(std::get<Shows>(b));
        },
        a);
}

}  // namespace

bool same_drawing(const ElementDisplay& a, const ElementDisplay& b) {
    if (!a.visible && !b.visible) return true;
    return a.visible == b.visible && a.dark == b.dark && a.kind == b.kind && a.bitmap == b.bitmap &&
           a.position.x == b.position.x && a.position.y == b.position.y && a.reference.x == b.reference.x &&
           a.reference.y == b.reference.y && a.image_flags == b.image_flags && same_shows(a.shows, b.shows);
}

bool same_drawings(std::span<const ElementDisplay> a, std::span<const ElementDisplay> b) {
    return std::ranges::equal(a, b, same_drawing);
}

}  // namespace panelhost::render
