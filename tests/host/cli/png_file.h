// The pixels of a PNG file that a verb wrote.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>

namespace panelhost::cli {

// Owns its cairo surface, so it cannot be copied: two owners would destroy it twice.
class PngFile {
public:
    // cairo returns a surface in an error state, not null, when the file cannot be read; read()
    // reports that and must hold before pixel() is used.
    explicit PngFile(const std::filesystem::path& file) : surface_(cairo_image_surface_create_from_png(file.c_str())) {}
    ~PngFile() { cairo_surface_destroy(surface_); }
    PngFile(const PngFile&) = delete;
    PngFile& operator=(const PngFile&) = delete;

    bool read() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface_); }
    int height() const { return cairo_image_surface_get_height(surface_); }
    // 0x00RRGGBB.
    std::uint32_t pixel(int x, int y) const {
        // Rows lie a stride apart, counted in bytes.
        const unsigned char* row =
            cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
        // The top byte is not colour.
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0x00FFFFFFu;
    }

private:
    cairo_surface_t* surface_;
};

}  // namespace panelhost::cli
