// The panelhost program run as a user runs it, in a scratch folder of the test's own
// (ctest runs the tests side by side): inputs in in/, outputs in out/.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace panelhost::cli {

struct ProgramRun {
    int exit_code;
    std::string out;  // standard output
    std::string err;  // standard error
};

std::string read_file(const std::filesystem::path& file);
void write_file(const std::filesystem::path& file, const std::string& text);

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest();
    ~ProgramTest() override;

    std::filesystem::path in(const std::string& name) const { return root_ / "in" / name; }
    std::filesystem::path out(const std::string& name) const { return root_ / "out" / name; }
    // Nothing has been written into out/.
    bool out_is_empty() const { return std::filesystem::is_empty(root_ / "out"); }

    // Runs panelhost with each argument as one word and `input` on its standard input.
    ProgramRun panelhost(const std::vector<std::string>& arguments, const std::string& input = "") const;

private:
    std::filesystem::path root_;
};

}  // namespace panelhost::cli
