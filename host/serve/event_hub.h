// Server-sent events for every open page. Each stream has its own queue: a window's
// frame replaces that window's frame still waiting, so a slow page skips frames but
// never a record; a page that falls behind by more than MAX_QUEUED messages is dropped.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace panelhost::serve {

class EventHub {
public:
    using StreamId = std::uint64_t;
    static constexpr std::size_t MAX_QUEUED = 4096;

    explicit EventHub(std::size_t max_streams) : max_streams_(max_streams) {}

    // None when max_streams are open.
    std::optional<StreamId> open();
    void close(StreamId stream);
    std::size_t open_count() const;
    std::size_t max_streams() const { return max_streams_; }

    // To every open stream; `frame_window` set: a frame of that window.
    void publish(const std::string& event, const std::string& data, std::optional<int> frame_window = {});

    // The messages waiting, as the text of the stream, after waiting up to `timeout` for
    // one: empty when none came. None when the stream is closed, dropped or stopped.
    std::optional<std::string> wait(StreamId stream, std::chrono::milliseconds timeout);

    // Every wait returns none from now on.
    void stop();

private:
    struct Message {
        std::string text;
        std::optional<int> frame_window;
    };
    struct Stream {
        std::deque<Message> queued;
        bool dropped = false;
    };

    const std::size_t max_streams_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<StreamId, Stream> streams_;
    StreamId next_ = 1;
    bool stopped_ = false;
};

}  // namespace panelhost::serve
