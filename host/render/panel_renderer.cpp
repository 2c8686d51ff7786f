/*
 * Every repaint runs through draw(): it collects each gauge's changed rectangle, has compose()
 * rebuild those areas of the frame from the lowest visible layer up, and then has the gauges
 * record what they showed. The context draws on the one frame surface throughout, and the gauges
 * share a single scratch surface. The readers below take the frame's pixels as the last draw()
 * left them.
 */
#include "host/render/panel_renderer.h"

#include <algorithm>
#include <stdexcept>

#include "host/render/png_encoder.h"

namespace panelhost::render {

PanelRenderer::PanelRenderer(BitmapSurfaces& bitmaps, FontLibrary& fonts, PIXPOINT size_px, formats::Rgb background)
    : bitmaps_(bitmaps),
      fonts_(fonts),
      window_{0, 0, size_px.x, size_px.y},
      background_(background),
      frame_(make_image_surface(size_px.x, size_px.y, CAIRO_FORMAT_RGB24)),
      context_(make_context(frame_.get())),
      scratch_(make_image_surface(size_px.x, size_px.y)) {}

// add() looks at the picture once per gauge, so a gauge added earlier keeps the flat colour in its
// face.
void PanelRenderer::set_background_image(Surface image) {
    background_image_ = std::move(image);
    whole_ = true;
}

void PanelRenderer::add(const Placement& placement) {
    const PIXBOX box = placement.box();
    const DeviceRect rect{box.x, box.y, box.width, box.height};
    // A face laid on the flat colour would hide the picture beneath it.
    const bool over_another = background_image_ != nullptr ||
                              std::ranges::any_of(gauges_, [&](const auto& g) { return overlaps(g->box(), rect); });
    // Without a flat colour the gauge's face layer stays see-through where no element paints, and
    // is blended over what lies there.
    gauges_.push_back(std::make_unique<PlacedGauge>(placement, bitmaps_, fonts_,
                                                    over_another ? std::nullopt : std::optional(background_),
                                                    scratch_.get()));
    whole_ = true;
}

void PanelRenderer::compose(const DeviceRect& rect) {
    cairo_t* cr = context_.get();
    cairo_save(cr);
    cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
    // Confines the unbounded cairo_paint calls below to the rectangle, until the closing restore
    // drops the clip.
    cairo_clip(cr);
    // A gauge whose face covers the whole rectangle has nothing beneath it there.
    auto first =
        std::ranges::find_if(gauges_, [&](const auto& g) { return g->covers_box() && contains(g->box(), rect); });
    if (first == gauges_.end()) {
        cairo_set_source_rgb(cr, background_.red / 255.0, background_.green / 255.0, background_.blue / 255.0);
        cairo_paint(cr);
        if (background_image_) {
            cairo_save(cr);
            // A picture 400 pixels wide in a window 800 wide is scaled by 2.
            cairo_scale(cr, static_cast<double>(window_.width) / surface_width(background_image_.get()),
                        static_cast<double>(window_.height) / surface_height(background_image_.get()));
            cairo_set_source_surface(cr, background_image_.get(), 0, 0);
            // Its edge pixels held out to the window's edges, not faded into nothing.
            cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        first = gauges_.begin();
    }
    for (auto gauge = first; gauge != gauges_.end(); ++gauge) {
        if (overlaps((*gauge)->box(), rect)) (*gauge)->paint(cr, rect);
    }
    cairo_restore(cr);
}

std::size_t PanelRenderer::draw() {
    std::vector<DeviceRect> dirty;
    // Needed even when the whole window is redrawn: changed_rect() also refreshes the change flags
    // and stale-layer mark that painting relies on.
    for (const auto& gauge : gauges_) {
        if (const auto changed = gauge->changed_rect()) dirty.push_back(intersection(*changed, window_));
    }
    if (whole_) dirty.assign(1, window_);
    // A gauge lying wholly outside the window leaves an empty rectangle, which must not count as
    // drawn.
    std::erase_if(dirty, [](const DeviceRect& r) { return r.empty(); });
    // Rectangles may overlap, since each pass starts again from an opaque base and blending does
    // not build up.
    for (const DeviceRect& rect : dirty) compose(rect);
    cairo_surface_flush(frame_.get());
    // Includes gauges that changed without needing a repaint, so that their next comparison starts
    // from the present state.
    for (const auto& gauge : gauges_) gauge->mark_drawn();
    whole_ = false;
    return dirty.size();
}

std::uint32_t PanelRenderer::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= window_.width || y >= window_.height) throw std::out_of_range("pixel outside the frame");
    const unsigned char* row = cairo_image_surface_get_data(frame_.get()) +
                               static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(frame_.get());
    // The stride counts bytes, hence the cast only after stepping to the row; cairo leaves the top
    // byte of an RGB24 pixel undefined, so it is masked off.
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0x00FFFFFFu;
}

Rgb24View PanelRenderer::frame_view() const {
    cairo_surface_flush(frame_.get());
    return {surface_bytes(frame_.get()), window_.width, window_.height, cairo_image_surface_get_stride(frame_.get())};
}

void PanelRenderer::write_png(const std::filesystem::path& file) const { write_png_file(frame_view(), file); }

std::string PanelRenderer::png() const {
    const std::span<const unsigned char> bytes = encoded_png(frame_view());
    return {bytes.begin(), bytes.end()};
}

// The spans point into live surfaces, and a later draw() may replace a gauge's layers, so fetch
// them anew after drawing.
std::vector<std::span<const unsigned char>> PanelRenderer::layers() const {
    std::vector<std::span<const unsigned char>> layers{surface_bytes(frame_.get())};
    for (const auto& gauge : gauges_) gauge->collect_layers(layers);
    return layers;
}

}  // namespace panelhost::render
