// The panelhost program as a user runs it: exit codes, and one clear message for bad input.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int exit_code;
    std::string out;
    std::string err;
};

std::string read_file(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One folder per test process, since ctest runs the tests side by side; removed at exit.
struct ScratchFolder {
    fs::path path = fs::temp_directory_path() / ("panelhost_cli_" + std::to_string(getpid()));
    ScratchFolder() { fs::create_directories(path); }
    ~ScratchFolder() { fs::remove_all(path); }
};

fs::path scratch(const std::string& name) {
    static const ScratchFolder folder;
    return folder.path / name;
}

fs::path write_script(const std::string& name, const std::string& text) {
    const fs::path path = scratch(name);
    std::ofstream(path) << text;
    return path;
}

ProgramRun panelhost(const std::string& arguments, const std::string& input = "") {
    const fs::path in = write_script("stdin", input);
    const fs::path out = scratch("stdout");
    const fs::path err = scratch("stderr");
    const std::string command = std::string(PANELHOST) + " " + arguments + " <" + in.string() + " >" + out.string() +
                                " 2>" + err.string();
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(out), read_file(err)};
}

std::string load_line(const std::string& module) {
    return R"({"command": "load", "module": ")" + module + "\"}\n";
}

std::size_t line_count(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

struct BadInputCase {
    std::string what;
    std::string arguments;
    std::string input;
    std::string message;  // what stderr's one line must hold
};

TEST(CommandLine, BadInputExitsTwoWithOneMessageAndNoPartialOutput) {
    const fs::path text_module = write_script("text.gau", "not a module\n");
    const std::string velmora = load_line(VELMORA_MODULE);
    const fs::path script = write_script("bad_second_line.jsonl", velmora + "{\"command\": \"update\"\n");
    const std::vector<BadInputCase> cases = {
        {"dump of a missing file", "dump /nonexistent/velmora.so", "", "/nonexistent/velmora.so: no such file"},
        {"dump of a text file", "dump " + text_module.string(), "", text_module.string() + ": not a loadable library"},
        {"a bad JSON line", "eval --script " + script.string(), "", script.string() + ":2: not a JSON line"},
        {"an unknown command", "eval", velmora + "{\"command\": \"fly\"}\n", "<stdin>:2: unknown command \"fly\""},
        {"an unknown gauge", "eval", velmora + R"({"command": "place", "gauge": "Altimeter"})" "\n",
         "<stdin>:2: " + std::string(VELMORA_MODULE) + ": no gauge named \"Altimeter\""},
        {"loading a file that is not a module", "eval", load_line(text_module.string()),
         "<stdin>:1: " + text_module.string() + ": not a loadable library"},
        {"a missing script", "eval --script /nonexistent/script.jsonl", "", "/nonexistent/script.jsonl: cannot open"},
        {"an unknown verb", "fly", "", "unknown verb \"fly\""},
    };
    for (const BadInputCase& c : cases) {
        const ProgramRun run = panelhost(c.arguments, c.input);
        EXPECT_EQ(run.exit_code, 2) << c.what;
        EXPECT_EQ(line_count(run.err), 1u) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ": " << run.err;
        if (c.arguments.starts_with("eval") && c.arguments.find("nonexistent") == std::string::npos) {
            // Only the error result: no results of the lines before it.
            ASSERT_EQ(line_count(run.out), 1u) << c.what << ": " << run.out;
            const auto result = nlohmann::json::parse(run.out);
            EXPECT_TRUE(result.contains("error")) << c.what;
            EXPECT_EQ(result["line"], c.message.starts_with("<stdin>:1") ? 1 : 2) << c.what;
        } else {
            EXPECT_EQ(run.out, "") << c.what;
        }
    }
}

TEST(CommandLine, EvalPrintsOneResultPerCommandAndSkipsBlankLines) {
    const ProgramRun run = panelhost("eval", load_line(VELMORA_MODULE) + "\n" +
                                          R"({"command": "place", "gauge": "velmora", "id": "asi"})" "\n" +
                                          R"({"command": "update", "count": 18})" "\n");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::istringstream lines(run.out);
    std::vector<nlohmann::json> results;
    for (std::string line; std::getline(lines, line);) results.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0]["gauges"], nlohmann::json::parse(R"(["velmora"])"));
    EXPECT_EQ(results[1]["line"], 3);
    EXPECT_EQ(results[2]["time_s"], 1.0);
}

TEST(CommandLine, DumpPrintsTheModulesJson) {
    const ProgramRun run = panelhost(std::string("dump ") + VELMORA_MODULE);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["gauges"][0]["name"], "velmora");
}

TEST(CommandLine, EveryVerbHasHelp) {
    for (const std::string verb : {"", "dump ", "eval "}) {
        const ProgramRun run = panelhost(verb + "--help");
        EXPECT_EQ(run.exit_code, 0) << verb;
        EXPECT_NE(run.out.find("Usage"), std::string::npos) << verb;
    }
}

}  // namespace
