// `panelhost dump MODULE [--bitmaps DIR]`: the module's whole description as stored, as
// JSON; and its bitmaps as PNG files.
#include <iostream>
#include <memory>
#include <string>

#include "host/cli/module_json.h"
#include "host/cli/verb_errors.h"
#include "host/cli/verbs.h"
#include "host/engine/module_error.h"
#ifdef PANELHOST_DRAWS
#include "host/cli/staged_output.h"
#include "host/render/bitmap_surfaces.h"
#endif

namespace panelhost::cli {

namespace {

// Filled by the command line parser and read later by the verb's closure, which shares ownership
// of it.
struct DumpOptions {
    std::string module;
    std::string bitmaps;  // a directory; empty for none
};

#ifdef PANELHOST_DRAWS
// DIR/ID.png for every bitmap resource, all or nothing.
void write_bitmaps(const GaugeModule& module, const std::string& directory) {
    // Every file is written under output.path(), and commit() comes after the last one, so a
    // bitmap that fails leaves by exception before anything is committed.
    StagedOutput output(directory, StagedOutput::Kind::bitmap_directory);
    for (const BitmapInfo& info : module.bitmaps()) {
        // The lambda confines the try to the decoding and still lets the pointer be set in one
        // expression. A std::invalid_argument becomes a ModuleError that names the module file and
        // the bitmap's id.
        const DecodedBitmap* bitmap = [&] {
            try {
                return module.bitmap(info.id);
            } catch (const std::invalid_argument& error) {
                throw ModuleError(module.file(), "bitmap " + std::to_string(info.id) + ": " + error.what());
            }
        }();
        // The file is named by the resource id, so bitmap 12 becomes 12.png.
        render::write_bitmap_png(*bitmap, output.path() / (std::to_string(info.id) + ".png"));
    }
    output.commit();
}
#endif

}  // namespace

VerbRun add_dump_verb(CLI::App& app) {
    CLI::App* verb = add_verb(app, "dump", "Print a module's records, resources and gauges as JSON, as stored",
                              "Reads the module without calling into it, so that the JSON shows the records exactly "
                              "as the module stores them. --bitmaps DIR also writes every bitmap resource as "
                              "DIR/ID.png, black see-through as panels draw it; DIR is replaced only when it is empty "
                              "or holds such files alone.",
                              "panelhost dump build/native/out/velmora.so --bitmaps velmora_bitmaps");
    // Shared because the parser writes into these fields after this function has returned, and the
    // closure reads them later still.
    auto options = std::make_shared<DumpOptions>();
    verb->add_option("MODULE", options->module, "The module file (.so)")->required()->type_name("");
#ifdef PANELHOST_DRAWS
    verb->add_option("--bitmaps", options->bitmaps, "A directory to write the bitmaps into, as ID.png")
        ->check(path_check())
        ->type_name("DIR");
#endif
    return [options] {
        return run_reporting_errors("dump", [&] {
            // Read while loaded but before any call into it, and unloaded before printing.
            const std::string text = [&] {
                // The module lives only inside this lambda. What leaves it is a std::string with
                // its own storage, so printing needs nothing from the unloaded module.
                const GaugeModule module(options->module);
                std::string json = json_text(module_json(module), 2);
#ifdef PANELHOST_DRAWS
                // Done before the text is returned, so when writing the bitmaps fails no JSON
                // reaches standard output.
                if (!options->bitmaps.empty()) write_bitmaps(module, options->bitmaps);
#endif
                return json;
            }();
            std::cout << text << "\n";
            return 0;
        });
    };
}

}  // namespace panelhost::cli
