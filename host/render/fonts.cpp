/*
 * Loads a private fontconfig configuration and resolves font names and weights to cairo faces
 * through it. The constructor must succeed before a lookup can happen; face and file both go
 * through match, which asks fontconfig once per name and boldness and keeps the answer.
 */
#include "host/render/fonts.h"
#include "host/quoted.h"

#include <stdexcept>

#include <cairo-ft.h>

namespace panelhost::render {

namespace {

// From semibold up a string is drawn with the bold face.
constexpr SINT32 BOLD_FROM_WEIGHT = 600;

// Borrows the string's memory, so `text` must outlive the use of the pointer.
const FcChar8* fc_text(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

}  // namespace

std::filesystem::path fonts_config_beside_executable() {
    // On Linux this link names the running program itself, so the working directory does not
    // matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / FONTS_CONFIG_FILE_NAME;
}

FontLibrary::FontLibrary(const std::filesystem::path& config_file) : config_(FcConfigCreate()) {
    if (!std::filesystem::is_regular_file(config_file)) {
        throw std::runtime_error(shown_path(config_file.string()) + ": the font configuration is missing");
    }
    if (config_ == nullptr || !FcConfigParseAndLoad(config_.get(), fc_text(config_file.string()), FcTrue) ||
        !FcConfigBuildFonts(config_.get())) {
        throw std::runtime_error(shown_path(config_file.string()) + ": fontconfig cannot load this font configuration");
    }
}

FontLibrary::Match& FontLibrary::match(const std::string& name, SINT32 weight) {
    // Weights fold into two: 400 and 500 share the regular entry, 600 and 900 the bold one.
    const bool bold = weight >= BOLD_FROM_WEIGHT;
    const Key key{name, bold};
    if (const auto known = matches_.find(key); known != matches_.end()) return known->second;

    const FontPattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, fc_text(name));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions have to run before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(config_.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const FontPattern found(FcFontMatch(config_.get(), pattern.get(), &result));
    // Points into `found` once set, so it is copied into the Match before that pattern is
    // released.
    FcChar8* file = nullptr;
    if (found == nullptr || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) {
        throw std::runtime_error("no font file for \"" + name + "\" in the font configuration");
    }
    // The matched pattern names its file, so cairo opens that file and asks fontconfig
    // nothing more.
    FontFace face(cairo_ft_font_face_create_for_pattern(found.get()));
    if (cairo_font_face_status(face.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("cannot open the font file ") + reinterpret_cast<const char*>(file));
    }
    // Map entries do not move, so the reference stays good as later fonts are added. A failed
    // lookup throws before this and leaves nothing behind.
    return matches_.emplace(key, Match{reinterpret_cast<const char*>(file), std::move(face)}).first->second;
}

// The library keeps ownership; the pointer is good for as long as the library lives.
cairo_font_face_t* FontLibrary::face(const std::string& name, SINT32 weight) { return match(name, weight).face.get(); }

std::filesystem::path FontLibrary::file(const std::string& name, SINT32 weight) { return match(name, weight).file; }

}  // namespace panelhost::render
