/*
 * Turns the host's verbs into JSON script lines, runs a batch of them and parses each printed line
 * back into JSON. The environment picks the route: with PANELHOST_PROGRAM set, the batch goes
 * through a temporary file to that program's eval, otherwise run_eval_script takes it in this
 * process. dump starts a program on either route. Trouble is recorded as non-fatal test failures,
 * so callers still get a value back unless parsing throws.
 */
#include "tests/module_eval/module_eval.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/cli/eval_script.h"

namespace module_eval {

namespace {

const char* other_program() { return std::getenv("PANELHOST_PROGRAM"); }

// What `command` prints, checked for a clean exit.
std::string output_of(const std::string& command) {
    FILE* out = popen(command.c_str(), "r");
    if (out == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return {};
    }
    std::string text;
    char buffer[4096];
    // Appending by fread's count keeps a short last block and embedded NUL bytes whole; a count of
    // zero ends the loop.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
    // pclose waits for the shell and returns a wait status, so death by a signal fails the check
    // as well as a non-zero exit code.
    const int status = pclose(out);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    return text;
}

// Keeps a path with spaces as one word for the shell that popen starts. The word must not contain
// a single quote.
std::string quoted(const std::string& word) { return "'" + word + "'"; }

// The script run as one `eval` of the other program, from a file of its own.
std::vector<std::string> run_elsewhere(const std::string& program, const std::string& script) {
    static int scripts = 0;
    // The process id separates test programs running at once, the counter separates successive
    // runs within one.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("module_eval_" + std::to_string(getpid()) + "_" + std::to_string(++scripts) +
                                        ".jsonl");
    // The unnamed stream is destroyed at the end of this statement, so the script is flushed and
    // closed before the program opens it.
    std::ofstream(file) << script;
    const std::string text = output_of(program + " eval --script " + quoted(file.string()));
    std::filesystem::remove(file);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // getline leaves the carriage return of a CRLF ending; dropping it first lets an otherwise
        // blank line be skipped.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

}  // namespace

// With folder /w and suffix .dll, /b/velmora.so becomes /w/velmora.dll. Without the program or the
// folder the path stays as built; without the suffix the bare stem is used.
std::string module_file(const std::string& built) {
    const char* folder = std::getenv("PANELHOST_MODULE_DIR");
    if (other_program() == nullptr || folder == nullptr) return built;
    const char* suffix = std::getenv("PANELHOST_MODULE_SUFFIX");
    const std::string stem = std::filesystem::path(built).stem().string();
    return (std::filesystem::path(folder) / (stem + (suffix ? suffix : ""))).string();
}

std::string load(const std::string& module) {
    return Json{{"command", "load"}, {"module", module_file(module)}}.dump();
}

std::string place(const std::string& id, const std::string& gauge, std::optional<std::string> parameters) {
    Json line{{"command", "place"}, {"id", id}, {"gauge", gauge}};
    if (parameters) line["parameters"] = *parameters;
    return line.dump();
}

std::string set_tokens(const std::map<int, double>& values) {
    Json set = Json::object();
    // JSON object keys are strings, so token 65 is written as "65".
    for (const auto& [token, value] : values) set[std::to_string(token)] = value;
    return Json{{"command", "tokens"}, {"set", set}}.dump();
}

std::string update(int count) { return Json{{"command", "update"}, {"count", count}}.dump(); }

std::string failure(int key, bool on) { return Json{{"command", "failure"}, {"key", key}, {"on", on}}.dump(); }

std::string report() { return Json{{"command", "report"}}.dump(); }

Json dump(const std::string& module) {
    const std::string program = other_program() ? other_program() : PANELHOST;
    // The program stays unquoted so that the shell can split a launcher from its arguments; the
    // module path is quoted.
    return Json::parse(output_of(program + " dump " + quoted(module_file(module))));
}

std::vector<Json> run(const std::vector<std::string>& lines) {
    std::string script;
    for (const std::string& line : lines) script += line + "\n";
    std::vector<std::string> printed;
    if (other_program() != nullptr) {
        printed = run_elsewhere(other_program(), script);
        // A failing line's results end in its error result, after those of the lines before it.
        EXPECT_EQ(printed.size(), lines.size());
        EXPECT_FALSE(!printed.empty() && Json::parse(printed.back()).contains("error")) << "a line failed: "
                                                                                         << printed.back();
    } else {
        std::istringstream in(script);
        const panelhost::cli::ScriptOutcome outcome = panelhost::cli::run_eval_script(in, "module.jsonl");
        EXPECT_EQ(outcome.exit_code, 0) << outcome.message;
        printed = outcome.lines;
    }
    std::vector<Json> results;
    for (const std::string& line : printed) results.push_back(Json::parse(line));
    return results;
}

const Json& element(const Json& report, const std::string& id, const std::string& row) {
    // Static, so the reference returned on failure outlives the call. Otherwise the result points
    // into report, which the caller must keep alive.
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

// at throws when a key is absent, as in the empty object that element returns on failure, so no
// invented angle gets compared.
double angle_deg(const Json& element) { return element.at("shows").at("angle_deg").get<double>(); }

}  // namespace module_eval
