/*
 * Runs the panelhost program through the shell with its three standard streams tied to files, then
 * reads those files back as the result. Each test gets its own folder tree, made in the
 * constructor and removed in the destructor, so paths from in() and out() are valid only while the
 * fixture lives.
 */
#include "tests/host/cli/program_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace panelhost::cli {

namespace fs = std::filesystem;

namespace {

// Keeps spaces and shell characters literal; the text itself must hold no single quote, which
// would end the word.
std::string quoted(const std::string& text) { return "'" + text + "'"; }

}  // namespace

std::string read_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

ProgramTest::ProgramTest() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // A slash in the name would otherwise make nested folders.
    std::ranges::replace(name, '/', '_');  // parameterised tests
    root_ = fs::temp_directory_path() / ("panelhost_cli_" + std::to_string(getpid()) + "_" + name);
    for (const char* part : {"in", "out", "streams"}) fs::create_directories(root_ / part);
}

ProgramTest::~ProgramTest() { fs::remove_all(root_); }

ProgramRun ProgramTest::panelhost(const std::vector<std::string>& arguments, const std::string& input) const {
    const fs::path streams = root_ / "streams";
    write_file(streams / "stdin", input);
    std::string command = quoted(PANELHOST);
    for (const std::string& argument : arguments) command += " " + quoted(argument);
    command +=
        " <" + quoted(streams / "stdin") + " >" + quoted(streams / "stdout") + " 2>" + quoted(streams / "stderr");
    const int status = std::system(command.c_str());
    // system() returns a wait status, not the exit code; -1 stands for a shell that did not exit
    // normally.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(streams / "stdout"), read_file(streams / "stderr")};
}

}  // namespace panelhost::cli
