/*
 * Creates cairo surfaces and contexts inside owning handles and turns cairo's error status into
 * exceptions.
 */
#include "host/render/cairo_handles.h"

#include <stdexcept>
#include <string>

namespace panelhost::render {

Surface make_image_surface(int width_px, int height_px, cairo_format_t format) {
    Surface surface(cairo_image_surface_create(format, width_px, height_px));
    // Cairo reports failure through an error object rather than null, so the status is what tells;
    // the handle already owns that object and releases it on the throw.
    if (const cairo_status_t status = cairo_surface_status(surface.get()); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot make a " + std::to_string(width_px) + " x " + std::to_string(height_px) +
                                 " image: " + cairo_status_to_string(status));
    }
    return surface;
}

Context make_context(cairo_surface_t* surface) {
    Context context(cairo_create(surface));
    if (const cairo_status_t status = cairo_status(context.get()); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("cannot draw on an image: ") + cairo_status_to_string(status));
    }
    return context;
}

// The span borrows the surface's memory and ends with it. The stride can exceed the pixels: an A8
// row 10 wide takes 12 bytes.
std::span<const unsigned char> surface_bytes(cairo_surface_t* surface) {
    return {cairo_image_surface_get_data(surface),
            static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) *
                static_cast<std::size_t>(cairo_image_surface_get_height(surface))};
}

}  // namespace panelhost::render
