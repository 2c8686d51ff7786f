// PNG files of frames: read back by zlib, which checks the stream's own checksum, every
// pixel is what was encoded, whatever the image holds (runs longer than a match, rows
// too wide for a match a row back, faces repeated, several blocks, several chunks),
// chunks carry their CRCs, the unused byte of a pixel and the padding of a row change
// nothing, and what is not an image is refused.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/render/png_encoder.h"

namespace panelhost::render {
namespace {

struct Image {
    int width;
    int height;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, row by row
};

std::uint32_t read_big_endian(const unsigned char* at) {
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

// The image of a PNG as this encoder writes it (8-bit RGB, no interlace, every row's
// filter none), with each chunk's CRC and the stream's checksum checked on the way.
Image decode(const std::vector<unsigned char>& png) {
    static const unsigned char SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 8 || std::memcmp(png.data(), SIGNATURE, 8) != 0) throw std::runtime_error("no PNG signature");
    Image image{0, 0, {}};
    std::vector<unsigned char> stream;
    bool ended = false;
    for (std::size_t at = 8; !ended;) {
        if (at + 12 > png.size()) throw std::runtime_error("a chunk runs past the file's end");
        const std::uint32_t length = read_big_endian(&png[at]);
        const std::string type(reinterpret_cast<const char*>(&png[at + 4]), 4);
        const unsigned char* data = &png[at + 8];
        if (at + 12 + length > png.size()) throw std::runtime_error(type + " runs past the file's end");
        const auto crc = crc32(0, &png[at + 4], length + 4);
        if (crc != read_big_endian(data + length)) throw std::runtime_error(type + "'s CRC is wrong");
        if (type == "IHDR") {
            image.width = static_cast<int>(read_big_endian(data));
            image.height = static_cast<int>(read_big_endian(data + 4));
            if (length != 13 || data[8] != 8 || data[9] != 2 || data[10] != 0 || data[11] != 0 || data[12] != 0) {
                throw std::runtime_error("not 8-bit RGB without interlace");
            }
        } else if (type == "IDAT") {
            stream.insert(stream.end(), data, data + length);
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + length;
    }
    const std::size_t row_bytes = 3 * static_cast<std::size_t>(image.width) + 1;
    std::vector<unsigned char> rows(row_bytes * static_cast<std::size_t>(image.height) + 1);
    uLongf size = rows.size();
    if (uncompress(rows.data(), &size, stream.data(), stream.size()) != Z_OK) {
        throw std::runtime_error("zlib cannot inflate the stream, or its checksum is wrong");
    }
    if (size != rows.size() - 1) throw std::runtime_error("the stream holds " + std::to_string(size) + " bytes");
    for (int y = 0; y < image.height; ++y) {
        const unsigned char* row = &rows[static_cast<std::size_t>(y) * row_bytes];
        if (row[0] != 0) throw std::runtime_error("row " + std::to_string(y) + " has a filter");
        for (int x = 0; x < image.width; ++x) {
            const unsigned char* rgb = row + 1 + 3 * x;
            image.pixels.push_back(std::uint32_t{rgb[0]} << 16 | std::uint32_t{rgb[1]} << 8 | rgb[2]);
        }
    }
    return image;
}

Rgb24View view_of(const std::vector<std::uint32_t>& pixels, int width, int height, int stride) {
    return {{reinterpret_cast<const unsigned char*>(pixels.data()), pixels.size() * 4}, width, height, stride};
}

// A copy of the PNG, which the next encoding on this thread would overwrite.
std::vector<unsigned char> encode(const Rgb24View& view) {
    const std::span<const unsigned char> png = encoded_png(view);
    return {png.begin(), png.end()};
}

std::vector<unsigned char> encode(const Image& image) {
    return encode(view_of(image.pixels, image.width, image.height, 4 * image.width));
}

std::uint32_t noise(std::mt19937& random) { return random() & 0x00FFFFFFu; }

// A face of noise drawn at two places in each row, and flat panel between.
Image drawn_twice(int width, int height, int face) {
    std::mt19937 random(7);
    Image image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), 0x203040)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < face; ++x) {
            const std::uint32_t pixel = noise(random);
            image.pixels[static_cast<std::size_t>(y * width + x)] = pixel;
            image.pixels[static_cast<std::size_t>(y * width + width - face + x)] = pixel;
        }
    }
    return image;
}

Image of_pixels(int width, int height, const std::function<std::uint32_t(int, int)>& pixel) {
    Image image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.pixels.push_back(pixel(x, y));
    }
    return image;
}

struct ImageCase {
    std::string name;
    std::function<Image()> make;
    std::size_t at_most_bytes;  // 0: any size
};

class EncodedImages : public ::testing::TestWithParam<ImageCase> {};

TEST_P(EncodedImages, ComeBackPixelForPixel) {
    const Image image = GetParam().make();
    const std::vector<unsigned char> png = encode(image);
    const Image back = decode(png);
    EXPECT_EQ(back.width, image.width);
    EXPECT_EQ(back.height, image.height);
    EXPECT_EQ(back.pixels, image.pixels);
    if (GetParam().at_most_bytes != 0) {
        EXPECT_LE(png.size(), GetParam().at_most_bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Images, EncodedImages,
    ::testing::Values(
        ImageCase{"one_pixel", [] { return of_pixels(1, 1, [](int, int) { return 0xA0B0C0u; }); }, 0},
        ImageCase{"one_column_of_noise",
                  [] {
                      std::mt19937 random(1);
                      return of_pixels(1, 40, [&](int, int) { return noise(random); });
                  },
                  0},
        // Runs of one colour many matches long, in rows with a tail of pixels after the
        // last whole sixteen: a few kilobytes where literals would take 600.
        ImageCase{"one_colour", [] { return of_pixels(1001, 200, [](int, int) { return 0x102030u; }); }, 8000},
        ImageCase{"stripes_across", [] { return of_pixels(300, 30, [](int, int y) { return y % 3 == 0 ? 0xFFFFFFu : 0x000001u; }); }, 0},
        ImageCase{"stripes_down", [] { return of_pixels(300, 30, [](int x, int) { return x % 5 < 2 ? 0xFF0000u : 0x00FF00u; }); }, 2000},
        // The second row's last two groups are the first row's, whose pixels are all
        // alike, but the first of them differs from the one before it in its own row.
        ImageCase{"a_row_turning_back_to_the_row_above",
                  [] { return of_pixels(48, 2, [](int x, int y) { return y == 1 && x < 16 ? 0x0000FFu : 0xFF0000u; }); },
                  0},
        ImageCase{"noise",
                  [] {
                      std::mt19937 random(2);
                      return of_pixels(97, 31, [&](int, int) { return noise(random); });
                  },
                  0},
        // The second face matches the first, which lies in the window on the same row.
        ImageCase{"a_face_drawn_twice", [] { return drawn_twice(400, 60, 120); }, 60 * 120 * 3 * 12 / 10},
        // A row of 18,001 bytes: a match a row back takes the distance code with the
        // most extra bits, thirteen.
        ImageCase{"rows_a_match_reaches_with_the_most_extra_bits",
                  [] {
                      std::mt19937 random(5);
                      return of_pixels(6000, 6, [&](int x, int y) {
                          return y % 3 == 0 ? noise(random) : (static_cast<std::uint32_t>(x) * 2654435761u) & 0x00FFFFFFu;
                      });
                  },
                  0},
        // A row of 33,001 bytes is beyond the 32,768 a match may reach back.
        ImageCase{"rows_wider_than_a_match_reaches",
                  [] {
                      std::mt19937 random(3);
                      return of_pixels(11000, 3, [&](int x, int) { return x % 100 < 50 ? 0x445566u : noise(random); });
                  },
                  0},
        // More pixels than one block's codes fit, some of them in runs of the rows
        // above across the blocks' boundaries.
        ImageCase{"several_blocks",
                  [] {
                      std::mt19937 random(4);
                      return of_pixels(700, 600, [&](int x, int y) {
                          return (x / 50 + y / 40) % 3 == 0 ? noise(random) : static_cast<std::uint32_t>(x / 7 * 0x010203);
                      });
                  },
                  0},
        // A stream of noise over a mebibyte goes in several image data chunks.
        ImageCase{"several_chunks",
                  [] {
                      std::mt19937 random(6);
                      return of_pixels(800, 500, [&](int, int) { return noise(random); });
                  },
                  0}),
    [](const auto& info) { return info.param.name; });

TEST(EncodedImage, IgnoresThePixelsUnusedByteAndTheRowsPadding) {
    const Image image = drawn_twice(50, 20, 16);
    const std::vector<unsigned char> plain = encode(image);
    constexpr int STRIDE_PIXELS = 53;
    std::vector<std::uint32_t> padded(static_cast<std::size_t>(STRIDE_PIXELS * image.height), 0xFFFFFFFFu);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            padded[static_cast<std::size_t>(y * STRIDE_PIXELS + x)] =
                image.pixels[static_cast<std::size_t>(y * image.width + x)] | static_cast<std::uint32_t>((x * 37 + y) & 0xFF) << 24;
        }
    }
    EXPECT_EQ(encode(view_of(padded, image.width, image.height, 4 * STRIDE_PIXELS)), plain);
}

TEST(EncodedImage, RefusesWhatIsNoImage) {
    const std::vector<std::uint32_t> pixels(12);
    EXPECT_THROW(encoded_png(view_of(pixels, 0, 3, 16)), std::invalid_argument);
    EXPECT_THROW(encoded_png(view_of(pixels, 4, 0, 16)), std::invalid_argument);
    EXPECT_THROW(encoded_png(view_of(pixels, 4, 4, 16)), std::invalid_argument);  // four rows in the bytes of three
    EXPECT_THROW(encoded_png(view_of(pixels, 4, 3, 12)), std::invalid_argument);  // rows closer than their pixels
    EXPECT_NO_THROW(encoded_png(view_of(pixels, 4, 3, 16)));
}

}  // namespace
}  // namespace panelhost::render
