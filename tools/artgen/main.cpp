// artgen: draws the bitmaps of the gauge modules.
//
//   artgen OUTPUT_DIR [--only MODULE] [--preview DIR] [--preview-scale N]
//
// Writes OUTPUT_DIR/<module>/<file>.bmp under the names of the modules' resource scripts;
// a file whose bytes are already right is left untouched. The same program always writes
// the same bytes. --preview also writes each bitmap, and each gauge put together, as PNG.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "artwork.h"
#include "bmp_file.h"

namespace {

using namespace artgen;

struct Options {
    std::filesystem::path output;
    // Empty means that all modules are drawn.
    std::optional<std::string> only;
    std::optional<std::filesystem::path> preview;
    int preview_scale = 1;
};

constexpr const char* USAGE = "usage: artgen OUTPUT_DIR [--only MODULE] [--preview DIR] [--preview-scale N]";

// Reads the arguments from left to right; options may stand before or after the output folder, and
// a repeated option keeps its last value. Every complaint raised here is an invalid_argument,
// which main answers with the usage text.
Options parse(int argc, char** argv) {
    Options options;
    std::vector<std::string> args(argv + 1, argv + argc);
    bool have_output = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Steps i onto the value, so the loop's own increment then passes over it. The check runs
        // before the step, so the message still names the option.
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(args[i] + " needs a value");
            return args[++i];
        };
        if (args[i] == "--only") {
            options.only = value();
        } else if (args[i] == "--preview") {
            options.preview = value();
        } else if (args[i] == "--preview-scale") {
            options.preview_scale = std::stoi(value());
            // The scale multiplies both sides: at 8, a 306 by 309 face becomes 2448 by 2472
            // pixels.
            if (options.preview_scale < 1 || options.preview_scale > 8) throw std::invalid_argument("scale 1 to 8");
        } else if (!have_output && !args[i].starts_with("--")) {
            // The test for "--" keeps a mistyped option from being taken as the output folder. A
            // second bare argument falls through to the error below.
            options.output = args[i];
            have_output = true;
        } else {
            throw std::invalid_argument("unexpected argument " + args[i]);
        }
    }
    if (!have_output) throw std::invalid_argument("no output folder");
    return options;
}

void write_if_changed(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    // A file that cannot be opened, such as one not yet made, skips the comparison and is written.
    // The reading stream is closed at the end of this block, before the same path is opened for
    // writing.
    if (std::ifstream existing{file, std::ios::binary}) {
        const std::vector<std::uint8_t> old{std::istreambuf_iterator<char>(existing), std::istreambuf_iterator<char>()};
        if (old == bytes) return;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Works in two passes: all bitmaps are drawn and written first and kept by id, because a gauge
// view may combine any of the module's bitmaps.
void generate(const ModuleArtwork& module, const Options& options) {
    const std::filesystem::path folder = options.output / module.name;
    std::filesystem::create_directories(folder);
    BitmapSet drawn;
    for (const BitmapArt& art : module.bitmaps) {
        const RgbImage colours = render(art);
        // A 24-bit bitmap is written as drawn; its preview goes through the palette.
        const bool true_colour = art.bits_per_pixel == 24;
        // The palette holds 256 entries and its indices are bytes, so a 24-bit bitmap is quantised
        // at 8 bits, for the preview alone.
        const PaletteImage image = quantise(colours, true_colour ? PALETTE_BITS : art.bits_per_pixel);
        write_if_changed(folder / art.file_name, true_colour ? bmp_file_bytes(colours) : bmp_file_bytes(image));
        drawn.emplace(art.id, image);
    }
    if (!options.preview) return;
    const std::filesystem::path previews = *options.preview / module.name;
    std::filesystem::create_directories(previews);
    for (const BitmapArt& art : module.bitmaps) {
        // The preview keeps the bitmap's name: vertical_speed_face.bmp gives
        // vertical_speed_face.png.
        write_bitmap_png(previews / std::filesystem::path(art.file_name).replace_extension(".png"), drawn.at(art.id),
                         options.preview_scale);
    }
    for (const GaugeView& view : module.views) {
        // The prefix sets gauge pictures apart from bitmap previews in the same folder.
        write_gauge_png(previews / ("gauge_" + view.name + ".png"), drawn, view, options.preview_scale);
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options options = parse(argc, argv);
        const std::vector<ModuleArtwork> modules = every_module_artwork();
        const auto chosen = [&options](const ModuleArtwork& module) {
            return !options.only || *options.only == module.name;
        };
        // Checked before the loop, so an unknown name ends the run before any folder or file is
        // made.
        if (options.only && std::ranges::none_of(modules, chosen)) {
            throw std::invalid_argument("unknown module " + *options.only);
        }
        for (const ModuleArtwork& module : modules) {
            if (chosen(module)) generate(module, options);
        }
    } catch (const std::invalid_argument& e) {
        // This handler has to precede the one for std::exception, its base class, which would
        // otherwise catch these errors too. Exit code 2 marks an invalid argument, 1 any other
        // failure.
        std::cerr << "artgen: " << e.what() << "\n" << USAGE << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "artgen: " << e.what() << "\n";
        return 1;
    }
    return EXIT_SUCCESS;
}
