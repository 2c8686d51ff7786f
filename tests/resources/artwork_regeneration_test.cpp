// The committed bitmaps are exactly what the artwork generator draws: nobody has edited
// one by hand, and the generator gives the same bytes on every run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <unistd.h>

#include "bmp_reader.h"

namespace {

const std::filesystem::path RESOURCES{RESOURCES_DIR};

std::set<std::string> bitmap_names(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        // Keeping only the file name, without its folder, lets the set from the temporary folder
        // be compared directly with the one from the resources.
        if (file.path().extension() == ".bmp") names.insert(file.path().filename().string());
    }
    return names;
}

TEST(ArtworkRegeneration, RedrawnBitmapsEqualTheCommittedOnes) {
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("artgen_test_" + std::to_string(getpid()));
    // A folder left under the same process id would add old bitmaps to the drawn set. Removing a
    // path that does not exist is no error.
    std::filesystem::remove_all(out);
    const std::string command = std::string("\"") + ARTGEN_PATH + "\" \"" + out.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    for (const char* module : {"velmora", "engine", "instrument"}) {
        SCOPED_TRACE(module);
        const std::set<std::string> drawn = bitmap_names(out / module);
        EXPECT_EQ(drawn, bitmap_names(RESOURCES / module)) << "every committed bitmap is drawn, and only those";
        for (const std::string& name : drawn) {
            SCOPED_TRACE(name);
            const std::filesystem::path committed = RESOURCES / module / name;
            // The set comparison has already reported a name with no committed file. Without this
            // skip, file_bytes would throw and end the test before the remaining bitmaps are
            // compared.
            if (!std::filesystem::exists(committed)) continue;
            EXPECT_TRUE(file_bytes(out / module / name) == file_bytes(committed)) << "differs from the committed file";
        }
    }
    // Mismatches above are EXPECT failures, which do not leave the test, so the folder is removed
    // after them too.
    std::filesystem::remove_all(out);
}

}  // namespace
