// Owning handles for the cairo and fontconfig objects the renderer keeps.
#pragma once

#include <memory>
#include <span>

#include <cairo.h>
#include <fontconfig/fontconfig.h>

namespace panelhost::render {

template <typename Object, void (*Release)(Object*)>
struct Releaser {
    void operator()(Object* object) const { Release(object); }
};

template <typename Object, void (*Release)(Object*)>
using Handle = std::unique_ptr<Object, Releaser<Object, Release>>;

using Surface = Handle<cairo_surface_t, cairo_surface_destroy>;
using Context = Handle<cairo_t, cairo_destroy>;
using FontFace = Handle<cairo_font_face_t, cairo_font_face_destroy>;
using FontOptions = Handle<cairo_font_options_t, cairo_font_options_destroy>;
using FontConfig = Handle<FcConfig, FcConfigDestroy>;
using FontPattern = Handle<FcPattern, FcPatternDestroy>;

// An image surface, transparent black; throws std::runtime_error when cairo cannot
// make one.
Surface make_image_surface(int width_px, int height_px, cairo_format_t format = CAIRO_FORMAT_ARGB32);
// A context on `surface`; throws std::runtime_error when cairo cannot make one.
Context make_context(cairo_surface_t* surface);

// The pixel memory of an image surface, every row with its padding.
std::span<const unsigned char> surface_bytes(cairo_surface_t* surface);

}  // namespace panelhost::render
