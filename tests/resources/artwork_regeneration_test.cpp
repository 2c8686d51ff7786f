// The committed bitmaps are exactly what the artwork generator draws: nobody has edited
// one by hand, and the generator gives the same bytes on every run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "bmp_reader.h"

namespace {

const std::filesystem::path RESOURCES{RESOURCES_DIR};

TEST(ArtworkRegeneration, RedrawnBitmapsEqualTheCommittedOnes) {
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("artgen_test_" + std::to_string(getpid()));
    std::filesystem::remove_all(out);
    const std::string command = std::string("\"") + ARTGEN_PATH + "\" \"" + out.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    int compared = 0;
    for (const char* module : {"velmora", "engine"}) {
        for (const auto& drawn : std::filesystem::directory_iterator(out / module)) {
            SCOPED_TRACE(drawn.path().filename().string());
            const std::filesystem::path committed = RESOURCES / module / drawn.path().filename();
            ASSERT_TRUE(std::filesystem::exists(committed)) << "drawn but not committed";
            EXPECT_TRUE(file_bytes(drawn.path()) == file_bytes(committed)) << "differs from the committed file";
            ++compared;
        }
    }
    EXPECT_EQ(compared, 3 + 22);
    std::filesystem::remove_all(out);
}

}  // namespace
