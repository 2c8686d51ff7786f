// Modules driven through panelhost eval scripts, as the host's own verbs drive them,
// and read back through panelhost dump: the script lines, the run and the report's parts.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace module_eval {

using Json = nlohmann::json;

// The panelhost these helpers drive is this build's, unless PANELHOST_PROGRAM names
// another command line to run (the Windows build under wine): that one then loads the
// module files of the same names from the folder PANELHOST_MODULE_DIR, with the
// extension PANELHOST_MODULE_SUFFIX.

// The file of the module built as `built` that the panelhost driven loads.
std::string module_file(const std::string& built);

// The module as `panelhost dump` describes it, run as a program.
Json dump(const std::string& module);

// Script lines.
std::string load(const std::string& module);
std::string place(const std::string& id, const std::string& gauge, std::optional<std::string> parameters = {});
std::string set_tokens(const std::map<int, double>& values);
std::string update(int count = 1);
std::string failure(int key, bool on);
std::string report();

// Runs `lines` on a fresh engine (in this process, or as one eval of PANELHOST_PROGRAM)
// and returns one result per line; every line must succeed.
std::vector<Json> run(const std::vector<std::string>& lines);

// The element at `row` of placement `id` in a report's result.
const Json& element(const Json& report, const std::string& id, const std::string& row);
double angle_deg(const Json& element);

}  // namespace module_eval
