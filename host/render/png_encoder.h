// PNG files of frames, encoded for speed. A panel frame is mostly areas of one colour and
// pixels that repeat the row above them, so the deflate stream is ours: each run of
// pixels the same as the ones above is one match a row back, each run of one colour a
// match a pixel back, a run of other pixels that was seen before a match with it, and
// every other pixel literal, in blocks with codes of their own. That finds fewer matches
// than zlib's search of its whole window, for a somewhat larger file written several
// times as fast (the README's Performance section has the figures).
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace panelhost::render {

// An RGB24 image as cairo keeps it: four bytes a pixel, 0x00RRGGBB in native order (the
// top byte unused), rows `stride` bytes apart.
struct Rgb24View {
    std::span<const unsigned char> bytes;
    int width;
    int height;
    int stride;
};

// The PNG (8-bit RGB, no interlace) of `image`, in memory of the calling thread's that
// its next encoding reuses. Throws std::invalid_argument for an image without pixels or
// one whose rows do not fit its bytes.
std::span<const unsigned char> encoded_png(const Rgb24View& image);
// Writes the PNG of `image` to `file`; throws std::runtime_error naming the file.
void write_png_file(const Rgb24View& image, const std::filesystem::path& file);

}  // namespace panelhost::render
