/*
 * Lays out and paints one string box in two unit systems. Measuring and placement work in gauge
 * pixels, and the context's scale, set before any drawing, carries them to device pixels. Text is
 * measured once at a fixed reference size, and the size and start point follow from that by
 * proportion. Measuring and drawing convert the text the same way, so the width that was fitted is
 * the width shown.
 */
#include "host/render/string_box.h"

#include <algorithm>
#include <cmath>

#include "host/render/bitmap_surfaces.h"
#include "host/render/image_flags.h"

namespace panelhost::render {

namespace {

// Metrics are read at this size and scaled, free of hinting.
constexpr double MEASURE_SIZE = 100.0;

// Hinted metrics are rounded to the device grid, so extents read at one size would not scale
// linearly to another. Cairo copies the options into the context, so the local handle need not
// outlive this call.
void set_unhinted(cairo_t* context) {
    const FontOptions options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(context, options.get());
}

// Dark scales all three channels by one factor, which dims the colour without shifting its hue.
void set_colour(cairo_t* context, COLORREF colour, bool dark) {
    const RGB rgb = colour_of(colour);
    const double brightness = dark ? DARK_BRIGHTNESS : 1.0;
    cairo_set_source_rgb(context, rgb.red * brightness, rgb.green * brightness, rgb.blue * brightness);
}

}  // namespace

// For example, 0x000080FF gives red 1.0, green about 0.502 and blue 0.
RGB colour_of(COLORREF colour) {
    return {(colour & 0xFFu) / 255.0, ((colour >> 8) & 0xFFu) / 255.0, ((colour >> 16) & 0xFFu) / 255.0};
}

std::string utf8_of_western(const std::string& text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8.push_back(c);
        } else {
            utf8.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return utf8;
}

TextFit fit_text(cairo_t* context, const StringShows& string) {
    const std::string text = utf8_of_western(string.text);
    set_unhinted(context);
    cairo_set_font_size(context, MEASURE_SIZE);
    cairo_font_extents_t font{};
    cairo_font_extents(context, &font);
    cairo_text_extents_t digit{};
    cairo_text_extents(context, "0", &digit);
    cairo_text_extents_t whole{};
    cairo_text_extents(context, text.c_str(), &whole);

    const double line_em = (font.ascent + font.descent) / MEASURE_SIZE;
    // Reserving room for `chars` digits keeps the size steady while shorter texts change. With 5
    // chars and a digit advance of 55, "42" still counts as 2.75 em.
    const double width_em = std::max(string.chars * digit.x_advance, whole.x_advance) / MEASURE_SIZE;
    const double box_width = string.size.x;
    const double box_height = string.size.y;
    double size = line_em > 0.0 ? box_height / line_em : box_height;
    // The tighter limit wins: a 110 by 60 box with a 1.2 em line allows 50 by height but 40 by
    // width at 2.75 em. Zero extents skip their division.
    if (width_em > 0.0) size = std::min(size, box_width / width_em);

    const double scale = size / MEASURE_SIZE;
    const double advance = whole.x_advance * scale;
    const double ascent = font.ascent * scale;
    const double descent = font.descent * scale;
    const FLAGS32 flags = string.format_flags;
    // Top left unless a flag says otherwise; centre wins over right, and middle over bottom.
    TextFit fit{.size = size, .x = 0.0, .baseline_y = ascent};
    if (has_flag(flags, TEXT_CENTRE)) {
        fit.x = (box_width - advance) / 2.0;
    } else if (has_flag(flags, TEXT_RIGHT)) {
        fit.x = box_width - advance;
    }
    if (has_flag(flags, TEXT_MIDDLE)) {
        // With height 60, ascent 36 and descent 12, the baseline falls at 42.
        fit.baseline_y = (box_height - ascent - descent) / 2.0 + ascent;
    } else if (has_flag(flags, TEXT_BOTTOM)) {
        fit.baseline_y = box_height - descent;
    }
    return fit;
}

Surface draw_string_box(FontLibrary& fonts, const StringShows& string, FLAGS32 image_flags, bool dark, double scale_x,
                        double scale_y) {
    // Rounding up keeps a fractional last pixel, and the minimum of one gives an empty box a valid
    // image.
    const int width_px = std::max(1, static_cast<int>(std::ceil(string.size.x * scale_x)));
    const int height_px = std::max(1, static_cast<int>(std::ceil(string.size.y * scale_y)));
    Surface surface = make_image_surface(width_px, height_px);
    const Context context = make_context(surface.get());
    cairo_t* cr = context.get();
    cairo_scale(cr, scale_x, scale_y);
    if (has_flag(image_flags, IMAGE_ERASE)) {
        set_colour(cr, string.background_color, dark);
        cairo_paint(cr);
    }
    // A lit readout that has failed dark shows no text at all.
    if (dark && has_flag(image_flags, IMAGE_BRIGHT)) return surface;
    cairo_set_font_face(cr, fonts.face(string.font, string.font_weight));
    const TextFit fit = fit_text(cr, string);
    // fit_text leaves the context at its measuring size, so the fitted size must be set after it.
    cairo_set_font_size(cr, fit.size);
    set_colour(cr, string.text_color, dark);
    cairo_move_to(cr, fit.x, fit.baseline_y);
    const std::string text = utf8_of_western(string.text);
    cairo_show_text(cr, text.c_str());
    cairo_surface_flush(surface.get());
    return surface;
}

}  // namespace panelhost::render
