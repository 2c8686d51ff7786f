/*
 * Encodes frames to PNG on worker threads and stores a frame that repeats its window's last one as
 * a link. write compares, copies and queues; work takes jobs until the writer closes and the queue
 * is empty; finish joins the workers, reports the first error and only then makes the links. The
 * mutex guards the queue, the closing flag and the error, while the workers never touch the last
 * frames or the links.
 */
#include "host/render/frame_writer.h"

#include <algorithm>
#include <stdexcept>

namespace panelhost::render {

// Zero workers still gives one thread and room for two jobs.
FrameWriter::FrameWriter(unsigned workers) : capacity_(2 * std::max(workers, 1u)) {
    for (unsigned i = 0; i < std::max(workers, 1u); ++i) threads_.emplace_back([this] { work(); });
}

// Queued frames are still written, but links are made and errors reported only by finish.
FrameWriter::~FrameWriter() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) {
        if (thread.joinable()) thread.join();
    }
}

std::optional<std::filesystem::path> FrameWriter::write(int window, const Rgb24View& image,
                                                        const std::filesystem::path& file) {
    Last& last = last_[window];
    if (last.pixels != nullptr && std::ranges::equal(*last.pixels, image.bytes)) {
        links_.emplace_back(file, last.file);
        ++repeated_;
        return last.file;
    }
    // The job and the next comparison share this copy, so the caller may reuse its image at once.
    last.pixels = std::make_shared<const std::vector<unsigned char>>(image.bytes.begin(), image.bytes.end());
    last.file = file;
    std::unique_lock lock(mutex_);
    // An error ends the wait too, so a failed run stops at the next new frame.
    changed_.wait(lock, [this] { return queue_.size() < capacity_ || error_ != nullptr; });
    if (error_ != nullptr) std::rethrow_exception(error_);
    queue_.push_back({last.pixels, image.width, image.height, image.stride, file});
    lock.unlock();
    changed_.notify_all();
    return std::nullopt;
}

void FrameWriter::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return closing_ || !queue_.empty(); });
            // Closing alone does not end a worker; the queue must be drained first.
            if (queue_.empty()) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // Writers and workers wait on the same condition, so everyone is woken and checks again.
        changed_.notify_all();
        try {
            write_png_file({*job.pixels, job.width, job.height, job.stride}, job.file);
        } catch (...) {
            const std::lock_guard lock(mutex_);
            if (error_ == nullptr) error_ = std::current_exception();
        }
        changed_.notify_all();
    }
}

void FrameWriter::finish() {
    if (finished_) return;
    finished_ = true;
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    // Joining first means that the error can be read without the lock and that link targets are
    // finished files.
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
    if (error_ != nullptr) std::rethrow_exception(error_);
    for (const auto& [link, target] : links_) {
        std::error_code failed;
        std::filesystem::create_hard_link(target, link, failed);
        // A file system without hard links gets a copy.
        if (failed) std::filesystem::copy_file(target, link, std::filesystem::copy_options::overwrite_existing);
    }
}

// The thread count may be reported as 0, which becomes 1; 16 becomes 8.
unsigned encoding_workers() { return std::clamp(std::thread::hardware_concurrency(), 1u, 8u); }

}  // namespace panelhost::render
