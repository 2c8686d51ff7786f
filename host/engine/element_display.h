// What each element shows after an update: plain data for the renderer and for
// reports, computed by the pure functions below from the element's values.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "frame/gauge_records.h"
#include "host/engine/needle_angle.h"

namespace panelhost {

// The records' point type carries no comparison of its own.
inline bool operator==(PIXPOINT a, PIXPOINT b) { return a.x == b.x && a.y == b.y; }

struct StaticShows {
    bool operator==(const StaticShows&) const = default;
};

struct NeedleShows {
    FLOAT64 angle_deg = 0.0;  // clockwise from straight up, [0, 360)
    NeedleBitmap bitmap = NeedleBitmap::pointing_right;  // upright when it has no table

    bool operator==(const NeedleShows&) const = default;
};

// Everything the renderer needs to draw the text, as the records held it during the
// update (a gauge callback may have rewritten font and colour for this placement).
struct StringShows {
    std::string text;
    PIXPOINT size{};
    COLORREF text_color = 0;
    COLORREF background_color = 0;
    COLORREF highlight_color = 0;
    std::string font;
    SINT32 font_weight = 0;
    UINT32 charset = 0;
    FLAGS32 format_flags = 0;
    UINT32 chars = 0;

    bool operator==(const StringShows&) const = default;
};

// The bitmap is drawn at position + offset.
struct SliderShows {
    FLOAT64 offset_x_px = 0.0;
    FLOAT64 offset_y_px = 0.0;

    bool operator==(const SliderShows&) const = default;
};

struct IconShows {
    std::optional<SINT32> frame;  // none: the icon is hidden; frame i draws bitmap + i

    bool operator==(const IconShows&) const = default;
};

// The mask (bitmap + 1) sits at the position; the image's top left lies at
// position - offset, so offset 0 shows the image's top left in the window and the
// largest offset shows its bottom right.
struct MovingImageShows {
    FLOAT64 offset_x_px = 0.0;
    FLOAT64 offset_y_px = 0.0;

    bool operator==(const MovingImageShows&) const = default;
};

// The texture turns by angle about its reference point and moves by the offset behind
// its mask (bitmap + 1) at the position.
struct SpriteShows {
    FLOAT64 offset_x_px = 0.0;
    FLOAT64 offset_y_px = 0.0;
    FLOAT64 rotation_deg = 0.0;  // value x scale: degrees, anticlockwise on the screen
    FLOAT64 angle_deg = 0.0;     // the same turn as drawn: clockwise, [0, 360)
    FLOAT64 texture_scale_x = 1.0;
    FLOAT64 texture_scale_y = 1.0;

    bool operator==(const SpriteShows&) const = default;
};

using ElementShows = std::variant<StaticShows, NeedleShows, StringShows, SliderShows, IconShows, MovingImageShows,
                                  SpriteShows>;

// An element's axes: x, y and rotation; a string's three tokens.
inline constexpr std::size_t MAX_ELEMENT_AXES = 3;

// Up to MAX_ELEMENT_AXES entries, one per axis, held in the display itself: every update
// writes them, with no pointer to follow to where they lie.
template <typename T>
class PerAxis {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    PerAxis() = default;
    PerAxis(std::initializer_list<T> entries) {
        resize(entries.size());
        std::ranges::copy(entries, entries_.begin());
    }

    // New entries hold T{}.
    void resize(std::size_t size) {
        if (size > MAX_ELEMENT_AXES) throw std::length_error("more entries than an element has axes");
        if (size > size_) std::fill(entries_.begin() + size_, entries_.begin() + size, T{});
        size_ = size;
    }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* data() { return entries_.data(); }
    const T* data() const { return entries_.data(); }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }
    T& operator[](std::size_t axis) { return entries_[axis]; }
    const T& operator[](std::size_t axis) const { return entries_[axis]; }

    bool operator==(const PerAxis& other) const { return std::ranges::equal(*this, other); }

private:
    std::array<T, MAX_ELEMENT_AXES> entries_{};
    std::size_t size_ = 0;
};

struct ElementDisplay {
    std::string row;
    ELEMENT_KIND kind = ELEMENT_KIND_STATIC_IMAGE;
    UINT32 bitmap = NO_BITMAP;
    PIXPOINT position{};
    PIXPOINT reference{};
    FLAGS32 image_flags = 0;
    bool visible = true;  // false: hidden bit, a hiding failure, or an icon at no frame
    bool dark = false;    // a failure shows the element as failed
    PerAxis<SINT32> tokens;   // per axis (x, y, rotation; a string's three)
    PerAxis<FLOAT64> values;  // per axis: what the element uses, after its callback
    ElementShows shows;

    bool operator==(const ElementDisplay&) const = default;
};

// Pure mappings from values to what an element shows, here in full since every update
// asks them for each element.

// A text of the records, up to its terminator or `room` bytes, into a shown string,
// which is left alone when it already holds it: when the record holds the shown
// characters and then the terminator, or the shown characters fill its room. (The shown
// string has no terminator within it, and its own follows it.)
inline void show_text(std::string& shown, const char* text, std::size_t room) {
    const std::size_t size = shown.size();
    const bool held = size < room ? std::memcmp(text, shown.c_str(), size + 1) == 0
                                  : size == room && std::memcmp(text, shown.data(), size) == 0;
    if (!held) shown.assign(text, strnlen(text, room));
}

// What std::clamp gives, taken by value: the references it goes by keep the value in
// memory, where an update's every offset would otherwise pass.
inline FLOAT64 clamped(FLOAT64 value, FLOAT64 low, FLOAT64 high) {
    const FLOAT64 at_least_low = value < low ? low : value;
    return high < at_least_low ? high : at_least_low;
}

// The frame of an icon it hides, as the records hold it too.
inline constexpr SINT32 NO_FRAME = -1;

// Frame = value x scale cut toward zero, plus offset. Below 0 (-1 above all) hides the
// icon: NO_FRAME; a frame past the last one is held at the last, so a value beyond the
// artwork still draws something the author can see.
inline SINT32 icon_frame(FLOAT64 value, FLOAT64 scale, SINT32 offset, SINT32 frames) {
    const FLOAT64 scaled = value * scale;
    // Cut toward zero by the conversion to a whole number. From -2^31 down no offset brings
    // the frame to 0, and from 2^32 up every offset leaves it past the last.
    if (!(scaled > -0x1p31) || frames <= 0) return NO_FRAME;
    const std::int64_t index = (scaled < 0x1p32 ? static_cast<std::int64_t>(scaled) : std::int64_t{1} << 32) + offset;
    if (index < 0) return NO_FRAME;
    return static_cast<SINT32>(std::min<std::int64_t>(index, frames - 1));
}

// How far the image has moved behind its window: 0 at `min`, `travel_px` at `max`,
// in proportion between, held at both ends; 0 where the proportion is NaN. A minimum
// above the maximum runs the other way, since the proportion is taken from min toward max.
inline FLOAT64 moving_image_offset_px(FLOAT64 value, FLOAT64 min, FLOAT64 max, FLOAT64 travel_px) {
    const FLOAT64 proportion = (value - min) / (max - min);
    if (min == max || std::isnan(proportion)) return 0.0;
    return clamped(proportion, 0.0, 1.0) * travel_px;
}

// Pixel offsets are held within this, far outside any window, so that an offset and
// its sum with a position stay finite for the renderer.
inline constexpr FLOAT64 MAX_OFFSET_PX = 1e6;

// Value x scale, held within MAX_OFFSET_PX each way; 0 when it is NaN.
inline FLOAT64 scaled_offset_px(FLOAT64 value, FLOAT64 scale) {
    const FLOAT64 offset = value * scale;
    return std::isnan(offset) ? 0.0 : clamped(offset, -MAX_OFFSET_PX, MAX_OFFSET_PX);
}

// A sprite's rotation (value x scale) is in degrees and turns the texture anticlockwise
// as seen: a gyro's disc or a bar under a scale of -1.0 then turns clockwise with a
// needle given the same degrees. 0 when it is not finite: a turn of infinite size has
// no direction.
inline FLOAT64 sprite_rotation_deg(FLOAT64 value, FLOAT64 scale) {
    const FLOAT64 rotation = value * scale;
    return std::isfinite(rotation) ? rotation : 0.0;
}
// The clockwise angle a sprite of that rotation is drawn at, [0, 360).
inline FLOAT64 sprite_angle_deg(FLOAT64 rotation_deg) { return normalized_angle_deg(-rotation_deg); }

}  // namespace panelhost
