/*
 * Turns a Typeface into a cairo font face that renders the same on each machine, or throws. A
 * typeface is mapped to a family and weight, fontconfig finds the file, and a fresh pattern with
 * fixed rendering settings is handed to cairo; the result is cached for later calls. The font
 * options for a drawing context are set separately, by set_fixed_font_options.
 */
#include "fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace artgen {

namespace {

struct FontRequest {
    const char* family;
    int weight;
};

FontRequest request_for(Typeface typeface) {
    switch (typeface) {
    case Typeface::figures: return {"Liberation Sans Narrow", FC_WEIGHT_BOLD};
    case Typeface::legend: return {"Liberation Sans", FC_WEIGHT_REGULAR};
    case Typeface::legend_bold: return {"Liberation Sans", FC_WEIGHT_BOLD};
    }
    // Reached only by a value outside the enumerators.
    throw std::logic_error("unknown typeface");
}

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// The font file that fontconfig picks for the family, and only if it is that family.
Pattern matched_file(const FontRequest& request) {
    Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(request.family));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, request.weight);
    FcPatternAddInteger(wanted.get(), FC_SLANT, FC_SLANT_ROMAN);
    // Fontconfig expects both substitutions to be done before FcFontMatch.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);

    // Both strings will point into match's storage: they are not freed here and stay valid only
    // while match lives.
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    int weight = 0;
    // FcFontMatch returns the nearest font it has, even from another family, so a result alone
    // proves nothing. Family and weight are compared exactly, and a missing bold cut fails just as
    // a missing family does.
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch ||
        std::string(reinterpret_cast<const char*>(family)) != request.family ||
        FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight) != FcResultMatch || weight != request.weight ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        throw std::runtime_error(std::string("font not installed: ") + request.family +
                                 " (Debian package fonts-liberation)");
    }
    // The index picks a face within a font collection; it stays 0 if the pattern has none.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);

    // Only the file and the rendering settings the art relies on; nothing from local
    // fontconfig configuration.
    Pattern exact(FcPatternCreate(), FcPatternDestroy);
    // Fontconfig copies the string, so exact can outlive match.
    FcPatternAddString(exact.get(), FC_FILE, file);
    FcPatternAddInteger(exact.get(), FC_INDEX, index);
    FcPatternAddBool(exact.get(), FC_ANTIALIAS, FcTrue);
    FcPatternAddBool(exact.get(), FC_HINTING, FcFalse);
    FcPatternAddBool(exact.get(), FC_AUTOHINT, FcFalse);
    FcPatternAddBool(exact.get(), FC_EMBOLDEN, FcFalse);
    FcPatternAddInteger(exact.get(), FC_RGBA, FC_RGBA_NONE);
    return exact;
}

}  // namespace

// The cache keeps ownership of the face, so callers must not destroy it.
cairo_font_face_t* font_face(Typeface typeface) {
    // Faces live as long as the program: it draws a fixed set of bitmaps and ends.
    static std::map<Typeface, cairo_font_face_t*> faces;
    if (auto found = faces.find(typeface); found != faces.end()) return found->second;
    const Pattern pattern = matched_file(request_for(typeface));
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(pattern.get());
    // Cairo reports failure through an error face, not a null pointer. Checking before emplace
    // keeps such a face out of the cache.
    if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot load font");
    faces.emplace(typeface, face);
    return face;
}

void set_fixed_font_options(cairo_t* cr) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    // Unrounded metrics keep glyph advances from snapping to whole pixels.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    // The context takes its own copy, so the options can be destroyed right after.
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

}  // namespace artgen
