// One placement as its panel window draws it.
//
// A gauge is drawn in three parts: the run of static images its tree starts with (the
// face) and the run it ends with (bezels, covers) are kept as two layers at the
// placed size, built again only when one of their elements changes; the elements
// between are drawn straight onto the frame while they change, and once one holds
// still it is kept in images of its own, laid on every frame that touches the gauge
// until it changes again. When no earlier gauge overlaps it, the face layer is laid on
// the window's background colour, so that it covers its box and is copied rather than
// blended.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "host/engine/placement.h"
#include "host/formats/panel_config.h"
#include "host/render/bitmap_surfaces.h"
#include "host/render/cairo_handles.h"
#include "host/render/device_rect.h"
#include "host/render/element_geometry.h"
#include "host/render/fonts.h"

namespace panelhost::render {

class PlacedGauge {
public:
    // `flat_background`: the window colour to lay the face layer on, or none when an
    // earlier gauge shows beneath this one. `scratch`: an image of the window's size,
    // transparent, shared by the window's gauges and left transparent by each.
    PlacedGauge(const Placement& placement, BitmapSurfaces& bitmaps, FontLibrary& fonts,
                std::optional<formats::Rgb> flat_background, cairo_surface_t* scratch);

    DeviceRect box() const { return box_; }
    // Its face layer covers its whole box.
    bool covers_box() const { return flat_background_.has_value(); }

    // The part of its box that looks different from when it was last drawn (all of it
    // before the first drawing), or none.
    std::optional<DeviceRect> changed_rect();
    // Paints the gauge as its elements show now onto `frame`, in window pixels, within
    // its box and `clip`, the frame's clip.
    void paint(cairo_t* frame, const DeviceRect& clip);
    // What the elements show now counts as drawn.
    void mark_drawn();

    // The pixel memory of its layers.
    void collect_layers(std::vector<std::span<const unsigned char>>& layers) const;

private:
    struct StringImage {
        ElementDisplay drawn;
        Surface surface;
    };
    // Pixels an element drew for the frame, at window pixels over `rect` (none when
    // empty), held at the top left of `surface`, which grows as needed and is kept from
    // drawing to drawing.
    struct Cutout {
        DeviceRect rect;
        Surface surface;
    };
    // A moving element as last drawn for the frame: its image and, for a moving image
    // or sprite, its mask's picture, each blended on its own so that laying them on the
    // frame one after the other gives the pixels of drawing them there.
    struct ElementImage {
        ElementDisplay drawn;
        std::array<Cutout, 2> parts;
    };
    enum class BitmapPart { image, mask_picture, both };
    // Where an element's bitmaps land on a surface: a moving image or sprite is seen
    // through its mask's window.
    struct BitmapDrawing {
        cairo_surface_t* image = nullptr;
        cairo_surface_t* mask = nullptr;
        cairo_matrix_t to_image{};
        cairo_matrix_t to_mask{};
        std::optional<DeviceRect> window_px;
        cairo_filter_t filter = CAIRO_FILTER_NEAREST;
    };

    cairo_matrix_t gauge_to_window(double origin_x, double origin_y) const;
    Size bitmap_size(std::optional<UINT32> id);
    std::optional<DeviceRect> element_rect(const ElementDisplay& element);
    void build_layers();
    Surface build_layer(std::size_t first, std::size_t end, bool on_background);
    // `frame_clip`: onto the frame within that clip, or none: into a layer.
    void paint_element(cairo_t* cr, std::size_t index, std::optional<DeviceRect> frame_clip);
    void paint_moving(cairo_t* frame, std::size_t index, const DeviceRect& clip);
    bool draws_bitmaps(const ElementDisplay& element);
    BitmapDrawing bitmap_drawing(const ElementDisplay& element, double origin_x, double origin_y, bool into_layer);
    static void draw_bitmaps(cairo_t* cr, const BitmapDrawing& drawing, BitmapPart part);
    // The pixels of the window the part may change, drawn at the box.
    DeviceRect reach_on_frame(const BitmapDrawing& drawing, BitmapPart part) const;
    cairo_surface_t* string_surface(std::size_t index);
    void cut_out(const BitmapDrawing& drawing, BitmapPart part, Cutout& cut);

    const Placement& placement_;
    BitmapSurfaces& bitmaps_;
    FontLibrary& fonts_;
    std::optional<formats::Rgb> flat_background_;
    DeviceRect box_;
    double scale_x_ = 1.0;
    double scale_y_ = 1.0;
    std::size_t face_end_ = 0;     // elements [0, face_end_) form the face layer
    std::size_t cover_begin_ = 0;  // elements [cover_begin_, n) form the cover layer
    Surface face_layer_;
    Surface cover_layer_;
    bool layers_stale_ = true;
    std::vector<ElementDisplay> drawn_;  // empty until the first drawing
    std::vector<bool> changed_;
    std::vector<std::optional<StringImage>> strings_;
    std::vector<std::optional<ElementImage>> images_;
    cairo_surface_t* scratch_;
};

}  // namespace panelhost::render
