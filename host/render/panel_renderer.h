// Draws one panel window: its background colour and, in placing order, every gauge
// placed on it, each scaled from its background's size to its placed size.
//
// The renderer keeps the last frame and draws again only the parts that changed since:
// the box of a gauge whose face or cover changed, or the bounds of the moving elements
// of a gauge that changed, with whatever overlaps them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/engine/placement.h"
#include "host/formats/panel_config.h"
#include "host/render/bitmap_surfaces.h"
#include "host/render/cairo_handles.h"
#include "host/render/device_rect.h"
#include "host/render/fonts.h"
#include "host/render/placed_gauge.h"
#include "host/render/png_encoder.h"

namespace panelhost::render {

class PanelRenderer {
public:
    PanelRenderer(BitmapSurfaces& bitmaps, FontLibrary& fonts, PIXPOINT size_px, formats::Rgb background);

    // A picture over the background colour beneath every gauge, stretched to the window;
    // set before the gauges are added.
    void set_background_image(Surface image);

    // Adds a placement over those added before, and converts its module's bitmaps.
    // The placement must outlive the renderer.
    void add(const Placement& placement);

    // Brings the frame up to date with what the placements' elements show; returns the
    // number of rectangles it drew again.
    std::size_t draw();
    // The next draw() draws the whole window.
    void invalidate() { whole_ = true; }

    // The frame as last drawn: RGB24, the window's size.
    cairo_surface_t* frame() const { return frame_.get(); }
    // 0x00RRGGBB of a pixel of the frame.
    std::uint32_t pixel(int x, int y) const;
    // The frame's pixels, for encoding elsewhere; valid until the next draw().
    Rgb24View frame_view() const;
    // Throws std::runtime_error naming the file when it cannot be written.
    void write_png(const std::filesystem::path& file) const;
    // The frame as a PNG file's bytes.
    std::string png() const;

    // The pixel memory the renderer draws with: the frame and every gauge's layers.
    std::vector<std::span<const unsigned char>> layers() const;

private:
    void compose(const DeviceRect& rect);

    BitmapSurfaces& bitmaps_;
    FontLibrary& fonts_;
    DeviceRect window_;
    formats::Rgb background_;
    Surface background_image_;
    Surface frame_;
    Context context_;
    Surface scratch_;  // where the gauges draw their moving elements to keep them
    std::vector<std::unique_ptr<PlacedGauge>> gauges_;
    bool whole_ = true;
};

}  // namespace panelhost::render
