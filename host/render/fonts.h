// The fonts strings are drawn in, found through the fontconfig file that ships beside
// panelhost rather than through the machine's own configuration.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "frame/gauge_records.h"
#include "host/render/cairo_handles.h"

namespace panelhost::render {

inline constexpr const char* FONTS_CONFIG_FILE_NAME = "panelhost-fonts.conf";

// The fontconfig file beside the running program.
std::filesystem::path fonts_config_beside_executable();

class FontLibrary {
public:
    // Throws std::runtime_error naming the file when fontconfig cannot load it.
    explicit FontLibrary(const std::filesystem::path& config_file);

    // The face for a string's font name and weight, matched once and kept.
    cairo_font_face_t* face(const std::string& name, SINT32 weight);
    // The font file that name and weight resolve to.
    std::filesystem::path file(const std::string& name, SINT32 weight);

private:
    using Key = std::pair<std::string, bool>;  // name, bold
    struct Match {
        std::filesystem::path file;
        FontFace face;
    };
    Match& match(const std::string& name, SINT32 weight);

    FontConfig config_;
    std::map<Key, Match> matches_;
};

}  // namespace panelhost::render
