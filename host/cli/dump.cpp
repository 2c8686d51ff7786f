// `panelhost dump MODULE`: the module's whole description as stored, as JSON.
#include <iostream>
#include <memory>
#include <string>

#include "host/cli/module_json.h"
#include "host/cli/verb_errors.h"
#include "host/cli/verbs.h"

namespace panelhost::cli {

VerbRun add_dump_verb(CLI::App& app) {
    CLI::App* verb = add_verb(app, "dump", "Print a module's records, resources and gauges as JSON, as stored",
                              "Reads the module without calling into it, so that the JSON shows the records exactly "
                              "as the module stores them.",
                              "panelhost dump build/native/out/velmora.so");
    auto file = std::make_shared<std::string>();
    verb->add_option("MODULE", *file, "The module file (.so)")->required()->type_name("");
    return [file] {
        return run_reporting_errors("dump", [&] {
            // Read while loaded but before any call into it, and unloaded before printing.
            const std::string text = [&] {
                const GaugeModule module(*file);
                return json_text(module_json(module), 2);
            }();
            std::cout << text << "\n";
            return 0;
        });
    };
}

}  // namespace panelhost::cli
