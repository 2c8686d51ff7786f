// Frames written as PNG files on worker threads: every pixel comes back as it was, a
// frame the same as the one before of its window is a link to that one's file, and a
// frame that cannot be written fails the run with its file's name.
#include <gtest/gtest.h>

#include <cairo.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/render/frame_writer.h"

namespace panelhost::render {
namespace {

namespace fs = std::filesystem;

constexpr int WIDTH = 37;  // an odd width: rows of 148 bytes
constexpr int HEIGHT = 5;

// Pixels 0x00RRGGBB with a value of their own each, so that a swapped channel or row shows.
std::vector<std::uint32_t> pattern(std::uint32_t seed) {
    std::vector<std::uint32_t> pixels(WIDTH * HEIGHT);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = (seed * 2654435761u + i * 40503u) & 0x00FFFFFFu;
    return pixels;
}

Rgb24View view(const std::vector<std::uint32_t>& pixels) {
    return {{reinterpret_cast<const unsigned char*>(pixels.data()), pixels.size() * 4}, WIDTH, HEIGHT, WIDTH * 4};
}

std::vector<std::uint32_t> read_back(const fs::path& png) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(png.c_str());
    std::vector<std::uint32_t> pixels;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) + y * stride);
            for (int x = 0; x < cairo_image_surface_get_width(surface); ++x) pixels.push_back(row[x] & 0x00FFFFFFu);
        }
    }
    cairo_surface_destroy(surface);
    return pixels;
}

class FrameFiles : public ::testing::Test {
protected:
    FrameFiles() : folder_(fs::temp_directory_path() / ("frame_writer_" + std::to_string(getpid()))) {
        fs::create_directories(folder_);
    }
    ~FrameFiles() override { fs::remove_all(folder_); }
    fs::path file(const std::string& name) const { return folder_ / name; }

private:
    fs::path folder_;
};

TEST_F(FrameFiles, EveryPixelComesBackAndARepeatedFrameIsALink) {
    const auto first = pattern(1);
    const auto second = pattern(2);
    FrameWriter writer(3);
    writer.write(0, view(first), file("w0_0.png"));
    writer.write(0, view(first), file("w0_1.png"));   // unchanged
    writer.write(1, view(first), file("w1_0.png"));   // another window's first frame
    writer.write(0, view(second), file("w0_2.png"));
    writer.write(0, view(first), file("w0_3.png"));   // changed back: encoded again
    writer.finish();

    EXPECT_EQ(writer.repeated(), 1u);
    EXPECT_EQ(read_back(file("w0_0.png")), first);
    EXPECT_EQ(read_back(file("w0_2.png")), second);
    EXPECT_EQ(read_back(file("w0_3.png")), first);
    EXPECT_TRUE(fs::equivalent(file("w0_1.png"), file("w0_0.png")));
    EXPECT_FALSE(fs::equivalent(file("w1_0.png"), file("w0_0.png")));
    EXPECT_FALSE(fs::equivalent(file("w0_3.png"), file("w0_0.png")));
}

TEST_F(FrameFiles, AFrameThatCannotBeWrittenFailsWithItsName) {
    const auto pixels = pattern(3);
    FrameWriter writer(2);
    writer.write(0, view(pixels), file("no_such_folder") / "w0_0.png");
    try {
        writer.finish();
        FAIL() << "finished without the frame";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("no_such_folder/w0_0.png"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace panelhost::render
