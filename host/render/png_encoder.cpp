#include "host/render/png_encoder.h"
#include "host/quoted.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <fstream>
#include <stdexcept>
#include <string>

namespace panelhost::render {

namespace {

void append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void flush(png_structp) {}

void warn(png_structp, png_const_charp) {}

// Writes the rows; libpng's errors jump back to the setjmp here, the C way, rather than
// unwinding through its frames.
bool write_rows(png_structp png, png_infop info, const Rgb24View& image) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    // Each pixel is a 32-bit 0x00RRGGBB: in memory B, G, R, X on a little-endian
    // machine, X, R, G, B on a big-endian one.
    if constexpr (std::endian::native == std::endian::little) {
        png_set_bgr(png);
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    } else {
        png_set_filler(png, 0, PNG_FILLER_BEFORE);
    }
    for (int y = 0; y < image.height; ++y) {
        png_write_row(png, image.bytes.data() + static_cast<std::ptrdiff_t>(y) * image.stride);
    }
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

std::vector<unsigned char> encode_png(const Rgb24View& image) {
    std::vector<unsigned char> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, warn);
    png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
    bool written = false;
    if (info != nullptr) {
        png_set_write_fn(png, &out, append, flush);
        written = write_rows(png, info, image);
    }
    png_destroy_write_struct(&png, &info);
    if (!written) throw std::runtime_error("libpng could not encode the frame");
    return out;
}

void write_png_file(const Rgb24View& image, const std::filesystem::path& file) {
    const std::vector<unsigned char> bytes = encode_png(image);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error(shown_path(file.string()) + ": cannot write the PNG");
}

}  // namespace panelhost::render
