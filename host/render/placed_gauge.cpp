#include "host/render/placed_gauge.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "host/render/drawing_changes.h"
#include "host/render/image_flags.h"
#include "host/render/string_box.h"

namespace panelhost::render {

namespace {

// Bilinear filtering reaches one pixel past an image's edge.
constexpr int FILTER_REACH_PX = 1;

BitmapLook look_of(const ElementDisplay& element) {
    const bool transparent = has_flag(element.image_flags, IMAGE_TRANSPARENT);
    if (element.dark) return transparent ? BitmapLook::transparent_dark : BitmapLook::opaque_dark;
    return transparent ? BitmapLook::transparent : BitmapLook::opaque;
}

bool moves_itself(const ElementDisplay& element) {
    return element.kind != ELEMENT_KIND_STATIC_IMAGE && element.kind != ELEMENT_KIND_ICON;
}

// An element that turns or slides keeps hard pixels unless it asks to be smoothed;
// anything else is only ever resampled to its gauge's placed size, and smoothly. The
// cached layers take the better, slower filter since they are drawn once.
cairo_filter_t filter_of(const ElementDisplay& element, bool into_layer) {
    if (moves_itself(element) && !has_flag(element.image_flags, IMAGE_SMOOTH)) return CAIRO_FILTER_NEAREST;
    return into_layer ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR;
}

void set_source(cairo_t* cr, cairo_surface_t* surface, cairo_filter_t filter) {
    cairo_set_source_surface(cr, surface, 0.0, 0.0);
    cairo_pattern_set_filter(cairo_get_source(cr), filter);
}

void set_colour(cairo_t* cr, const formats::Rgb& colour) {
    cairo_set_source_rgb(cr, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
}

DeviceRect rounded_out(const Box& box, int reach_px) {
    const int left = static_cast<int>(std::floor(box.x)) - reach_px;
    const int top = static_cast<int>(std::floor(box.y)) - reach_px;
    const int right = static_cast<int>(std::ceil(box.x + box.width)) + reach_px;
    const int bottom = static_cast<int>(std::ceil(box.y + box.height)) + reach_px;
    return {left, top, right - left, bottom - top};
}

void clip_to(cairo_t* cr, const DeviceRect& rect) {
    cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
    cairo_clip(cr);
}

}  // namespace

PlacedGauge::PlacedGauge(const Placement& placement, BitmapSurfaces& bitmaps, FontLibrary& fonts,
                         std::optional<formats::Rgb> flat_background, cairo_surface_t* scratch)
    : placement_(placement), bitmaps_(bitmaps), fonts_(fonts), flat_background_(flat_background), scratch_(scratch) {
    bitmaps_.add_module(placement_.module());
    const PIXBOX box = placement_.box();
    box_ = {box.x, box.y, box.width, box.height};
    const PIXPOINT background = placement_.background_size();
    if (background.x > 0 && background.y > 0) {
        scale_x_ = static_cast<double>(box.width) / background.x;
        scale_y_ = static_cast<double>(box.height) / background.y;
    }
    const auto elements = placement_.elements();
    const auto is_static = [](const ElementDisplay& e) { return e.kind == ELEMENT_KIND_STATIC_IMAGE; };
    while (face_end_ < elements.size() && is_static(elements[face_end_])) ++face_end_;
    cover_begin_ = elements.size();
    while (cover_begin_ > face_end_ && is_static(elements[cover_begin_ - 1])) --cover_begin_;
    changed_.assign(elements.size(), true);
    strings_.resize(elements.size());
    images_.resize(elements.size());
}

cairo_matrix_t PlacedGauge::gauge_to_window(double origin_x, double origin_y) const {
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, scale_x_, 0.0, 0.0, scale_y_, origin_x, origin_y);
    return matrix;
}

Size PlacedGauge::bitmap_size(std::optional<UINT32> id) {
    if (!id) return {};
    cairo_surface_t* surface = bitmaps_.find(placement_.module(), *id, BitmapLook::transparent);
    if (surface == nullptr) return {};
    return {surface_width(surface), surface_height(surface)};
}

std::optional<DeviceRect> PlacedGauge::element_rect(const ElementDisplay& element) {
    // Drawn again over all that its drawing reaches, a changed element can be drawn
    // straight on the frame within its own gauge's redrawn bounds.
    if (element.kind != ELEMENT_KIND_STRING && draws_bitmaps(element)) {
        return reach_on_frame(bitmap_drawing(element, box_.x, box_.y, false), BitmapPart::both);
    }
    const auto box = element_box(element, bitmap_size(image_bitmap(element)), bitmap_size(mask_bitmap(element)));
    if (!box) return std::nullopt;
    const cairo_matrix_t to_window = gauge_to_window(box_.x, box_.y);
    return intersection(rounded_out(transformed_box(to_window, *box), FILTER_REACH_PX), box_);
}

std::optional<DeviceRect> PlacedGauge::changed_rect() {
    const auto elements = placement_.elements();
    if (drawn_.empty()) {
        changed_.assign(elements.size(), true);
        return box_;
    }
    DeviceRect changed{};
    bool any = false;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        changed_[i] = !same_drawing(drawn_[i], elements[i]);
        if (!changed_[i]) continue;
        any = true;
        if (i < face_end_ || i >= cover_begin_) layers_stale_ = true;
        for (const ElementDisplay* state : {&std::as_const(drawn_[i]), &elements[i]}) {
            if (const auto rect = element_rect(*state)) changed = bounding_union(changed, *rect);
        }
    }
    if (!any) return std::nullopt;
    if (layers_stale_) return box_;
    if (changed.empty()) return std::nullopt;
    return changed;
}

void PlacedGauge::mark_drawn() {
    const auto elements = placement_.elements();
    if (drawn_.empty()) {
        drawn_.assign(elements.begin(), elements.end());
        return;
    }
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (changed_[i]) drawn_[i] = elements[i];
    }
}

Surface PlacedGauge::build_layer(std::size_t first, std::size_t end, bool on_background) {
    Surface layer = make_image_surface(box_.width, box_.height);
    const Context context = make_context(layer.get());
    if (on_background) {
        set_colour(context.get(), *flat_background_);
        cairo_paint(context.get());
    }
    for (std::size_t i = first; i < end; ++i) paint_element(context.get(), i, std::nullopt);
    cairo_surface_flush(layer.get());
    return layer;
}

void PlacedGauge::build_layers() {
    const std::size_t count = placement_.elements().size();
    face_layer_ = face_end_ > 0 || covers_box() ? build_layer(0, face_end_, covers_box()) : nullptr;
    cover_layer_ = cover_begin_ < count ? build_layer(cover_begin_, count, false) : nullptr;
    layers_stale_ = false;
}

cairo_surface_t* PlacedGauge::string_surface(std::size_t index) {
    const ElementDisplay& element = placement_.elements()[index];
    std::optional<StringImage>& cached = strings_[index];
    if (!cached || !same_drawing(cached->drawn, element)) {
        cached.emplace(StringImage{element, draw_string_box(fonts_, std::get<StringShows>(element.shows),
                                                            element.image_flags, element.dark, scale_x_, scale_y_)});
    }
    return cached->surface.get();
}

bool PlacedGauge::draws_bitmaps(const ElementDisplay& element) {
    if (!element.visible) return false;
    // A lamp that has failed dark is out: the unlit art beneath it shows.
    if (element.dark && has_flag(element.image_flags, IMAGE_BRIGHT)) return false;
    const auto image_id = image_bitmap(element);
    const auto mask_id = mask_bitmap(element);
    const GaugeModule& module = placement_.module();
    return image_id && bitmaps_.find(module, *image_id, look_of(element)) != nullptr &&
           (!mask_id || bitmaps_.find(module, *mask_id, look_of(element)) != nullptr);
}

PlacedGauge::BitmapDrawing PlacedGauge::bitmap_drawing(const ElementDisplay& element, double origin_x,
                                                       double origin_y, bool into_layer) {
    const GaugeModule& module = placement_.module();
    BitmapDrawing drawing;
    drawing.image = bitmaps_.find(module, *image_bitmap(element), look_of(element));
    const auto mask_id = mask_bitmap(element);
    drawing.mask = mask_id ? bitmaps_.find(module, *mask_id, look_of(element)) : nullptr;
    drawing.filter = filter_of(element, into_layer);
    const cairo_matrix_t to_window = gauge_to_window(origin_x, origin_y);
    drawing.to_image = image_matrix(element, {surface_width(drawing.image), surface_height(drawing.image)});
    cairo_matrix_multiply(&drawing.to_image, &drawing.to_image, &to_window);
    if (drawing.mask != nullptr) {
        const Box window{static_cast<double>(element.position.x), static_cast<double>(element.position.y),
                         static_cast<double>(surface_width(drawing.mask)),
                         static_cast<double>(surface_height(drawing.mask))};
        drawing.window_px = rounded_out(transformed_box(to_window, window), 0);
        cairo_matrix_init_translate(&drawing.to_mask, element.position.x, element.position.y);
        cairo_matrix_multiply(&drawing.to_mask, &drawing.to_mask, &to_window);
    }
    return drawing;
}

void PlacedGauge::draw_bitmaps(cairo_t* cr, const BitmapDrawing& drawing, BitmapPart part) {
    cairo_save(cr);
    if (drawing.window_px) clip_to(cr, *drawing.window_px);
    if (part != BitmapPart::mask_picture) {
        cairo_set_matrix(cr, &drawing.to_image);
        set_source(cr, drawing.image, drawing.filter);
        cairo_paint(cr);
    }
    if (drawing.mask != nullptr && part != BitmapPart::image) {
        // The mask's own picture (a lubber line, an aircraft symbol) lies over the image.
        cairo_set_matrix(cr, &drawing.to_mask);
        set_source(cr, drawing.mask, drawing.filter);
        cairo_paint(cr);
    }
    cairo_restore(cr);
}

DeviceRect PlacedGauge::reach_on_frame(const BitmapDrawing& drawing, BitmapPart part) const {
    // A bitmap drawn through `matrix` reaches, with its filter, less than a pixel of its
    // own past its edges.
    const auto reach = [](const cairo_matrix_t& matrix, cairo_surface_t* bitmap) {
        const Box widened{-1.0, -1.0, surface_width(bitmap) + 2.0, surface_height(bitmap) + 2.0};
        return rounded_out(transformed_box(matrix, widened), 1);
    };
    DeviceRect reached{};
    if (part != BitmapPart::mask_picture) reached = reach(drawing.to_image, drawing.image);
    if (drawing.mask != nullptr && part != BitmapPart::image) {
        reached = bounding_union(reached, reach(drawing.to_mask, drawing.mask));
    }
    if (drawing.window_px) reached = intersection(reached, *drawing.window_px);
    return intersection(intersection(reached, box_), {0, 0, surface_width(scratch_), surface_height(scratch_)});
}

// cairo centres its resampling of a turned or scaled image on the middle of what the
// clip leaves of the image's bounds and works out its sampling from where the image
// lies on the surface it draws on; so that the pixels come out as they would on the
// frame, the part is drawn on the scratch image of the window's size, clipped to the box
// as the frame is, and the pixels it drew are cut out of it, leaving it transparent
// again.
void PlacedGauge::cut_out(const BitmapDrawing& drawing, BitmapPart part, Cutout& cut) {
    cut.rect = reach_on_frame(drawing, part);
    if (cut.rect.empty()) return;
    {
        const Context cr = make_context(scratch_);
        clip_to(cr.get(), box_);
        draw_bitmaps(cr.get(), drawing, part);
    }
    if (!cut.surface || surface_width(cut.surface.get()) < cut.rect.width ||
        surface_height(cut.surface.get()) < cut.rect.height) {
        const int width = cut.surface ? std::max(surface_width(cut.surface.get()), cut.rect.width) : cut.rect.width;
        const int height = cut.surface ? std::max(surface_height(cut.surface.get()), cut.rect.height) : cut.rect.height;
        cut.surface = make_image_surface(width, height);
    }
    cairo_surface_flush(scratch_);
    cairo_surface_flush(cut.surface.get());
    unsigned char* from = cairo_image_surface_get_data(scratch_) +
                          static_cast<std::ptrdiff_t>(cut.rect.y) * cairo_image_surface_get_stride(scratch_) +
                          static_cast<std::ptrdiff_t>(cut.rect.x) * 4;
    unsigned char* to = cairo_image_surface_get_data(cut.surface.get());
    const auto bytes = static_cast<std::size_t>(cut.rect.width) * 4;
    for (int y = 0; y < cut.rect.height; ++y) {
        std::memcpy(to, from, bytes);
        std::memset(from, 0, bytes);
        from += cairo_image_surface_get_stride(scratch_);
        to += cairo_image_surface_get_stride(cut.surface.get());
    }
    cairo_surface_mark_dirty(cut.surface.get());
    cairo_surface_mark_dirty(scratch_);
}

// Kept as drawn, an element that did not change is only blended on the frame again. One
// that has just changed may well change again by the next frame, so it is drawn straight
// on the frame and kept only once it holds still; straight, that is, while the frame's
// clip holds all it reaches, for then cairo resamples it as it would on the scratch. One
// that reaches nothing within the clip is neither drawn nor kept.
void PlacedGauge::paint_moving(cairo_t* frame, std::size_t index, const DeviceRect& clip) {
    const ElementDisplay& element = placement_.elements()[index];
    std::optional<ElementImage>& kept = images_[index];
    if (!kept || !same_drawing(kept->drawn, element)) {
        if (!draws_bitmaps(element)) return;
        const BitmapDrawing drawing = bitmap_drawing(element, box_.x, box_.y, false);
        const DeviceRect reach = reach_on_frame(drawing, BitmapPart::both);
        if (!overlaps(clip, reach)) return;
        if (changed_[index] && contains(clip, reach)) {
            draw_bitmaps(frame, drawing, BitmapPart::both);
            return;
        }
        if (!kept) kept.emplace();
        kept->drawn = element;
        cut_out(drawing, BitmapPart::image, kept->parts[0]);
        kept->parts[1].rect = {};
        if (drawing.mask != nullptr) cut_out(drawing, BitmapPart::mask_picture, kept->parts[1]);
    }
    for (const Cutout& part : kept->parts) {
        if (part.rect.empty()) continue;
        cairo_set_source_surface(frame, part.surface.get(), part.rect.x, part.rect.y);
        cairo_rectangle(frame, part.rect.x, part.rect.y, part.rect.width, part.rect.height);
        cairo_fill(frame);
    }
}

void PlacedGauge::paint_element(cairo_t* cr, std::size_t index, std::optional<DeviceRect> frame_clip) {
    const ElementDisplay& element = placement_.elements()[index];
    if (!element.visible) return;
    const double origin_x = frame_clip ? box_.x : 0.0;
    const double origin_y = frame_clip ? box_.y : 0.0;
    if (element.kind == ELEMENT_KIND_STRING) {
        const double x = std::round(origin_x + element.position.x * scale_x_);
        const double y = std::round(origin_y + element.position.y * scale_y_);
        cairo_set_source_surface(cr, string_surface(index), x, y);
        cairo_paint(cr);
        return;
    }
    if (frame_clip) {
        paint_moving(cr, index, *frame_clip);
    } else if (draws_bitmaps(element)) {
        draw_bitmaps(cr, bitmap_drawing(element, 0.0, 0.0, true), BitmapPart::both);
    }
}

void PlacedGauge::paint(cairo_t* frame, const DeviceRect& clip) {
    if (layers_stale_) build_layers();
    cairo_save(frame);
    clip_to(frame, box_);
    if (face_layer_) {
        cairo_set_operator(frame, covers_box() ? CAIRO_OPERATOR_SOURCE : CAIRO_OPERATOR_OVER);
        cairo_set_source_surface(frame, face_layer_.get(), box_.x, box_.y);
        cairo_paint(frame);
        cairo_set_operator(frame, CAIRO_OPERATOR_OVER);
    }
    for (std::size_t i = face_end_; i < cover_begin_; ++i) paint_element(frame, i, clip);
    if (cover_layer_) {
        cairo_set_source_surface(frame, cover_layer_.get(), box_.x, box_.y);
        cairo_paint(frame);
    }
    cairo_restore(frame);
}

void PlacedGauge::collect_layers(std::vector<std::span<const unsigned char>>& layers) const {
    for (const Surface* layer : {&face_layer_, &cover_layer_}) {
        if (*layer) layers.push_back(surface_bytes(layer->get()));
    }
}

}  // namespace panelhost::render
