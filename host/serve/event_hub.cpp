/*
 * Fans each message out to a queue per stream, which the callers of wait drain. One mutex guards
 * the map, the queues and the stop flag, and one condition variable serves all streams, so every
 * waiter wakes and rechecks its own. A dropped stream stays in the map and counts towards the
 * limit until close erases it.
 */
#include "host/serve/event_hub.h"

#include <algorithm>

namespace panelhost::serve {

std::optional<EventHub::StreamId> EventHub::open() {
    const std::lock_guard lock(mutex_);
    if (streams_.size() >= max_streams_ || stopped_) return std::nullopt;
    // Ids count upwards, so a late wait on a closed id cannot reach a newer stream.
    const StreamId id = next_++;
    streams_[id];
    return id;
}

void EventHub::close(StreamId stream) {
    const std::lock_guard lock(mutex_);
    streams_.erase(stream);
}

std::size_t EventHub::open_count() const {
    const std::lock_guard lock(mutex_);
    return streams_.size();
}

void EventHub::publish(const std::string& event, const std::string& data, std::optional<int> frame_window) {
    // One data line: the JSON carries no raw line breaks.
    std::string text = "event: " + event + "\ndata: " + data + "\n\n";
    {
        const std::lock_guard lock(mutex_);
        for (auto& [id, stream] : streams_) {
            if (stream.dropped) continue;
            auto& queued = stream.queued;
            if (frame_window) {
                // Records hold no window and never match here. Replacing in place keeps the
                // queue's length, so a new frame for a window already waiting cannot overflow a
                // full queue.
                const auto same = std::ranges::find(queued, frame_window, &Message::frame_window);
                if (same != queued.end()) {
                    same->text = text;
                    continue;
                }
            }
            if (queued.size() >= MAX_QUEUED) {
                stream.dropped = true;
                queued.clear();
                continue;
            }
            queued.push_back({text, frame_window});
        }
    }
    changed_.notify_all();
}

std::optional<std::string> EventHub::wait(StreamId id, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // Looks the stream up afresh each time, since close may erase it while the wait has released
    // the lock.
    const auto ready = [&] {
        const auto found = streams_.find(id);
        return stopped_ || found == streams_.end() || found->second.dropped || !found->second.queued.empty();
    };
    changed_.wait_for(lock, timeout, ready);
    const auto found = streams_.find(id);
    if (stopped_ || found == streams_.end() || found->second.dropped) return std::nullopt;
    std::string text;
    for (const Message& message : found->second.queued) text += message.text;
    found->second.queued.clear();
    return text;
}

void EventHub::stop() {
    {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    changed_.notify_all();
}

}  // namespace panelhost::serve
