/*
 * Works out which bitmap an element draws, the matrix that places it on the background, and the
 * box its pixels can touch. image_matrix branches on the element's kind, and element_box sends the
 * image's bounds through that matrix, except for strings and masked kinds, whose box is fixed by
 * their position and size. The alternative held in `shows` must match `kind`, since std::get
 * throws on a mismatch.
 */
#include "host/render/element_geometry.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace panelhost::render {

namespace {

constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// The centre of pixel `p`.
constexpr double centre(SINT32 p) { return p + 0.5; }

}  // namespace

std::optional<UINT32> image_bitmap(const ElementDisplay& element) {
    switch (element.kind) {
        case ELEMENT_KIND_STRING: return std::nullopt;
        case ELEMENT_KIND_ICON: {
            const auto frame = std::get<IconShows>(element.shows).frame;
            if (!frame) return std::nullopt;
            // An icon's frames are consecutive bitmaps: bitmap 10 with frame 2 draws bitmap 12.
            return element.bitmap + static_cast<UINT32>(*frame);
        }
        default: return element.bitmap;
    }
}

std::optional<UINT32> mask_bitmap(const ElementDisplay& element) {
    if (element.kind == ELEMENT_KIND_MOVING_IMAGE || element.kind == ELEMENT_KIND_SPRITE) return element.bitmap + 1;
    return std::nullopt;
}

// Each cairo call below adds a step that acts before the ones already there, so the steps of a
// case apply to a point from the last call to the first.
cairo_matrix_t image_matrix(const ElementDisplay& element, Size image) {
    cairo_matrix_t matrix;
    const PIXPOINT at = element.position;
    switch (element.kind) {
        case ELEMENT_KIND_NEEDLE: {
            const auto& needle = std::get<NeedleShows>(element.shows);
            // The reference pixel's centre goes to the origin, turns there and moves to the
            // position. With reference (3, 40) and position (100, 100), bitmap point (3.5, 40.5)
            // lands on (100.5, 100.5) at any angle.
            cairo_matrix_init_translate(&matrix, centre(at.x), centre(at.y));
            cairo_matrix_rotate(&matrix, radians(needle_bitmap_turn_deg(needle.bitmap, needle.angle_deg)));
            cairo_matrix_translate(&matrix, -centre(element.reference.x), -centre(element.reference.y));
            break;
        }
        case ELEMENT_KIND_SPRITE: {
            const auto& sprite = std::get<SpriteShows>(element.shows);
            // The offset acts after the scale and before the turn, so it is not scaled but does
            // rotate with the texture. The position plays no part here: it places the mask window.
            cairo_matrix_init_translate(&matrix, centre(element.reference.x), centre(element.reference.y));
            cairo_matrix_rotate(&matrix, radians(sprite.angle_deg));
            cairo_matrix_translate(&matrix, sprite.offset_x_px, sprite.offset_y_px);
            cairo_matrix_scale(&matrix, sprite.texture_scale_x, sprite.texture_scale_y);
            cairo_matrix_translate(&matrix, -image.width / 2.0, -image.height / 2.0);
            break;
        }
        case ELEMENT_KIND_SLIDER: {
            const auto& slider = std::get<SliderShows>(element.shows);
            cairo_matrix_init_translate(&matrix, at.x + slider.offset_x_px, at.y + slider.offset_y_px);
            break;
        }
        case ELEMENT_KIND_MOVING_IMAGE: {
            const auto& moving = std::get<MovingImageShows>(element.shows);
            // Offsets are subtracted here but added for a slider: at x 50 with offset 10, a moving
            // image starts at 40 and a slider at 60.
            cairo_matrix_init_translate(&matrix, at.x - moving.offset_x_px, at.y - moving.offset_y_px);
            break;
        }
        default: cairo_matrix_init_translate(&matrix, at.x, at.y); break;
    }
    return matrix;
}

Box transformed_box(const cairo_matrix_t& matrix, const Box& box) {
    std::array<double, 4> xs{box.x, box.x + box.width, box.x, box.x + box.width};
    std::array<double, 4> ys{box.y, box.y, box.y + box.height, box.y + box.height};
    // All four corners are needed because a turn can make any of them outermost: a 10 x 20 box at
    // the origin turned by 90 degrees becomes x -20, y 0, width 20, height 10.
    for (std::size_t i = 0; i < xs.size(); ++i) cairo_matrix_transform_point(&matrix, &xs[i], &ys[i]);
    const auto [left, right] = std::ranges::minmax(xs);
    const auto [top, bottom] = std::ranges::minmax(ys);
    return {left, top, right - left, bottom - top};
}

std::optional<Box> element_box(const ElementDisplay& element, Size image, Size mask) {
    if (!element.visible) return std::nullopt;
    const PIXPOINT at = element.position;
    switch (element.kind) {
        case ELEMENT_KIND_STRING: {
            const auto& string = std::get<StringShows>(element.shows);
            return Box{static_cast<double>(at.x), static_cast<double>(at.y), static_cast<double>(string.size.x),
                       static_cast<double>(string.size.y)};
        }
        case ELEMENT_KIND_MOVING_IMAGE:
        case ELEMENT_KIND_SPRITE:
            // The mask window stays put while the image moves behind it, so neither the image's
            // size nor its matrix matters.
            return Box{static_cast<double>(at.x), static_cast<double>(at.y), static_cast<double>(mask.width),
                       static_cast<double>(mask.height)};
        default:
            return transformed_box(image_matrix(element, image),
                                   {0.0, 0.0, static_cast<double>(image.width), static_cast<double>(image.height)});
    }
}

}  // namespace panelhost::render
