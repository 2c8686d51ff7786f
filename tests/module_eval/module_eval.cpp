#include "tests/module_eval/module_eval.h"

#include <sys/wait.h>

#include <cstdio>
#include <sstream>

#include "host/cli/eval_script.h"

namespace module_eval {

std::string load(const std::string& module) { return Json{{"command", "load"}, {"module", module}}.dump(); }

std::string place(const std::string& id, const std::string& gauge, std::optional<std::string> parameters) {
    Json line{{"command", "place"}, {"id", id}, {"gauge", gauge}};
    if (parameters) line["parameters"] = *parameters;
    return line.dump();
}

std::string set_tokens(const std::map<int, double>& values) {
    Json set = Json::object();
    for (const auto& [token, value] : values) set[std::to_string(token)] = value;
    return Json{{"command", "tokens"}, {"set", set}}.dump();
}

std::string update(int count) { return Json{{"command", "update"}, {"count", count}}.dump(); }

std::string failure(int key, bool on) { return Json{{"command", "failure"}, {"key", key}, {"on", on}}.dump(); }

std::string report() { return Json{{"command", "report"}}.dump(); }

Json dump(const std::string& module) {
    const std::string command = std::string(PANELHOST) + " dump " + module;
    FILE* out = popen(command.c_str(), "r");
    if (out == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return Json::object();
    }
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
    const int status = pclose(out);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    return Json::parse(text);
}

std::vector<Json> run(const std::vector<std::string>& lines) {
    std::string script;
    for (const std::string& line : lines) script += line + "\n";
    std::istringstream in(script);
    const panelhost::cli::ScriptOutcome outcome = panelhost::cli::run_eval_script(in, "module.jsonl");
    EXPECT_EQ(outcome.exit_code, 0) << outcome.message;
    std::vector<Json> results;
    for (const std::string& line : outcome.lines) results.push_back(Json::parse(line));
    return results;
}

const Json& element(const Json& report, const std::string& id, const std::string& row) {
    static const Json missing = Json::object();
    if (!report.contains("placements")) {
        ADD_FAILURE() << "not a report: " << report.dump();
        return missing;
    }
    for (const Json& placement : report.at("placements")) {
        if (placement.at("id") != id) continue;
        for (const Json& element : placement.at("elements")) {
            if (element.at("row") == row) return element;
        }
    }
    ADD_FAILURE() << "the report has no element " << row << " of " << id;
    return missing;
}

double angle_deg(const Json& element) { return element.at("shows").at("angle_deg").get<double>(); }

}  // namespace module_eval
