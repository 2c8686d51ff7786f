/*
 * Checks how published messages reach a hub's open streams. Opening gives an id, or nothing when
 * the places are taken; publishing queues a message for the open streams, and a wait takes all
 * that is queued for one of them. An empty string means that nothing came in time, while nullopt
 * means that the stream has ended. Waits of 0ms let one thread play both sides.
 */
#include "host/serve/event_hub.h"

#include <gtest/gtest.h>

namespace panelhost::serve {
namespace {

using namespace std::chrono_literals;

TEST(EventHub, OpensAtMostItsStreamsAndAClosedOneFreesItsPlace) {
    EventHub hub(2);
    const auto first = hub.open();
    const auto second = hub.open();
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_FALSE(hub.open());
    EXPECT_EQ(hub.open_count(), 2u);
    hub.close(*first);
    EXPECT_EQ(hub.open_count(), 1u);
    EXPECT_TRUE(hub.open());
}

TEST(EventHub, EveryStreamGetsEveryMessageAsServerSentEvents) {
    EventHub hub(4);
    const auto a = hub.open();
    const auto b = hub.open();
    hub.publish("record", R"({"kind":"key_event"})");
    hub.publish("state", "{}");
    const std::string expected = "event: record\ndata: {\"kind\":\"key_event\"}\n\nevent: state\ndata: {}\n\n";
    EXPECT_EQ(hub.wait(*a, 0ms), expected);
    EXPECT_EQ(hub.wait(*b, 0ms), expected);
    EXPECT_EQ(hub.wait(*a, 10ms), "") << "nothing new: empty after the wait";
}

// The third argument names the window. The new frame takes the old one's place in the queue, so
// w0-new comes out ahead of r1, although it was published later.
TEST(EventHub, AWindowsNewFrameReplacesItsFrameStillWaitingButNoRecord) {
    EventHub hub(1);
    const auto stream = hub.open();
    hub.publish("frame", "w0-old", 0);
    hub.publish("record", "r1");
    hub.publish("frame", "w1", 1);
    hub.publish("frame", "w0-new", 0);
    hub.publish("record", "r2");
    EXPECT_EQ(hub.wait(*stream, 0ms),
              "event: frame\ndata: w0-new\n\nevent: record\ndata: r1\n\nevent: frame\ndata: w1\n\n"
              "event: record\ndata: r2\n\n");
}

TEST(EventHub, AStreamThatFallsTooFarBehindIsDroppedAndTheOthersGoOn) {
    EventHub hub(2);
    const auto slow = hub.open();
    const auto quick = hub.open();
    // Publishes MAX_QUEUED + 1 messages, one too many for a stream that reads none. The quick one
    // is emptied at 0, 100, 200 and so on, so at most 100 wait for it.
    for (std::size_t i = 0; i <= EventHub::MAX_QUEUED; ++i) {
        hub.publish("record", std::to_string(i));
        if (i % 100 == 0) {
            ASSERT_TRUE(hub.wait(*quick, 0ms));
        }
    }
    EXPECT_EQ(hub.wait(*slow, 0ms), std::nullopt);
    // Tests the optional, not its text: an empty string would pass too.
    EXPECT_TRUE(hub.wait(*quick, 0ms));
}

TEST(EventHub, StopEndsEveryWaitAtOnce) {
    EventHub hub(1);
    const auto stream = hub.open();
    hub.stop();
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(hub.wait(*stream, 5s), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
    EXPECT_FALSE(hub.open());
}

TEST(EventHub, AClosedStreamWaitsNoMore) {
    EventHub hub(1);
    const auto stream = hub.open();
    hub.close(*stream);
    EXPECT_EQ(hub.wait(*stream, 0ms), std::nullopt);
}

}  // namespace
}  // namespace panelhost::serve
