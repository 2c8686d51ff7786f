// Writes a run's frames as PNG files on worker threads, so that drawing the next frame
// and encoding the last ones go on side by side. A frame that is the same, pixel for
// pixel, as the one before it of its window is not encoded again: its file is a hard
// link to that one's.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "host/render/png_encoder.h"

namespace panelhost::render {

class FrameWriter {
public:
    // `workers` threads at least one; frames wait in a queue of twice as many.
    explicit FrameWriter(unsigned workers);
    ~FrameWriter();
    FrameWriter(const FrameWriter&) = delete;
    FrameWriter& operator=(const FrameWriter&) = delete;

    // Queues frame `image` of `window` for `file`; the image is copied. Returns the file
    // of the window's frame before when this one is the same and becomes a link to it.
    std::optional<std::filesystem::path> write(int window, const Rgb24View& image, const std::filesystem::path& file);
    // Waits until every frame is on disk. Throws the first error a worker met, as
    // std::runtime_error naming its file.
    void finish();

    // Frames written as links to the frame before, so far.
    std::size_t repeated() const { return repeated_; }

private:
    // One copy of a frame's pixels, shared by the job that encodes it and by the window's
    // record of its last frame.
    using Pixels = std::shared_ptr<const std::vector<unsigned char>>;
    struct Job {
        Pixels pixels;
        int width;
        int height;
        int stride;
        std::filesystem::path file;
    };
    struct Last {
        Pixels pixels;
        std::filesystem::path file;
    };

    void work();

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queue_;
    std::size_t capacity_;
    bool closing_ = false;
    std::exception_ptr error_;
    std::map<int, Last> last_;
    // Links are made once their targets are written: after every worker is done.
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> links_;
    std::size_t repeated_ = 0;
    bool finished_ = false;
};

// Worker threads for encoding: the machine's cores, at most eight.
unsigned encoding_workers();

}  // namespace panelhost::render
