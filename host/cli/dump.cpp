// `panelhost dump MODULE`: the module's whole description as stored, as JSON.
#include <iostream>
#include <memory>
#include <string>

#include "host/cli/module_json.h"
#include "host/cli/verb_errors.h"
#include "host/cli/verbs.h"

namespace panelhost::cli {

VerbRun add_dump_verb(CLI::App& app) {
    CLI::App* verb = app.add_subcommand("dump", "Print a module's records, resources and gauges as JSON, as stored");
    auto file = std::make_shared<std::string>();
    verb->add_option("MODULE", *file, "The module file")->required();
    return [file] {
        return run_reporting_errors("dump", [&] {
            // Read while loaded but before any call into it, and unloaded before printing.
            const std::string text = [&] {
                const GaugeModule module(*file);
                return module_json(module).dump(2);
            }();
            std::cout << text << "\n";
            return 0;
        });
    };
}

}  // namespace panelhost::cli
