#include "host/formats/text_input.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <streambuf>
#include <string>

#include "tests/host/formats/format_error_assertions.h"

namespace panelhost::formats {
namespace {

// Zeros without end, as /dev/zero or a pipe that is never closed gives them.
class EndlessZeros : public std::streambuf {
public:
    EndlessZeros() { setg(zeros_, zeros_, zeros_ + sizeof zeros_); }

protected:
    // Called when the 4096 bytes are used up. It rewinds onto the same zeros and never returns end
    // of file, so only the reader's own limit can stop the reading.
    int_type underflow() override {
        setg(zeros_, zeros_, zeros_ + sizeof zeros_);
        return traits_type::to_int_type(zeros_[0]);
    }

private:
    char zeros_[4096] = {};
};

class TextFiles : public ::testing::Test {
protected:
    TextFiles() { std::filesystem::create_directories(dir_); }
    ~TextFiles() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path file(const std::string& name) const { return dir_ / name; }

private:
    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("panelhost_text_input_" + std::to_string(getpid()));
};

TEST_F(TextFiles, WhatIsNoRegularFileIsRefusedBeforeItIsRead) {
    // An ordinary open for reading blocks on a FIFO that has no writer, so the file type has to be
    // checked before that.
    ASSERT_EQ(mkfifo(file("fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(file("folder"));
    const struct {
        const char* name;
        std::filesystem::path path;
        const char* problem;
    } cases[] = {
        {"a FIFO no one writes", file("fifo"), "not a regular file"},
        {"a device without end", "/dev/zero", "not a regular file"},
        {"a folder", file("folder"), "is a folder, not a file"},
        {"nothing", file("missing"), "cannot open the file"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(throws_format_error([&] { read_text_file(c.path); }, c.path.string(), 0, c.problem)) << c.name;
    }
}

TEST_F(TextFiles, AFileOrStreamBeyondTheBoundIsRefusedAndOneAtItIsRead) {
    {
        // The inner scope closes the new, empty file; resize_file needs it to exist and then
        // extends it with zeros.
        std::ofstream at_bound(file("at_bound"));
    }
    std::filesystem::resize_file(file("at_bound"), MAX_INPUT_BYTES);
    EXPECT_EQ(read_text_file(file("at_bound")).size(), MAX_INPUT_BYTES);
    // One byte past the bound is the smallest size to be refused.
    std::filesystem::resize_file(file("at_bound"), MAX_INPUT_BYTES + 1);
    EXPECT_TRUE(throws_format_error([&] { read_text_file(file("at_bound")); }, file("at_bound").string(), 0, "more than 64 MiB"));

    EndlessZeros zeros;
    std::istream endless(&zeros);
    EXPECT_TRUE(throws_format_error([&] { read_text_stream(endless, "<stdin>"); }, "<stdin>", 0, "more than 64 MiB"));
}

}  // namespace
}  // namespace panelhost::formats
