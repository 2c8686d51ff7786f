#include "host/engine/record_image.h"

#include <gtest/gtest.h>

#include <array>

namespace panelhost {
namespace {

// Two ranges of different lengths, so that a wrong offset into the image shows.
struct Records {
    std::array<unsigned char, 5> first{1, 2, 3, 4, 5};
    std::array<unsigned char, 2> second{10, 20};

    std::vector<MemoryRange> ranges() { return {{first.data(), first.size()}, {second.data(), second.size()}}; }
};

TEST(RecordImage, WritesBackWhatItCapturedIntoEveryRange) {
    Records records;
    const RecordImage image(records.ranges());
    records.first.fill(0);
    records.second.fill(0);
    image.write();
    EXPECT_EQ(records.first, (std::array<unsigned char, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(records.second, (std::array<unsigned char, 2>{10, 20}));
}

TEST(RecordImage, ACallsChangesGoIntoTheImageAndTheRecordsGetTheOtherImage) {
    Records records;
    const RecordImage pristine(records.ranges());
    RecordImage placement = pristine;
    placement.write();
    records.first[4] = 50;  // what a call changes
    records.second[0] = 100;
    placement.capture();
    pristine.write();
    EXPECT_EQ(records.first, (std::array<unsigned char, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(records.second, (std::array<unsigned char, 2>{10, 20}));

    placement.write();  // the next call sees what the last one left
    EXPECT_EQ(records.first, (std::array<unsigned char, 5>{1, 2, 3, 4, 50}));
    EXPECT_EQ(records.second, (std::array<unsigned char, 2>{100, 20}));
}

TEST(RecordImage, OverlapsWhenAnyRangeSharesAByte) {
    std::array<unsigned char, 8> memory{};
    const auto image = [&](std::size_t first, std::size_t bytes) {
        return RecordImage({{memory.data() + 7, 1}, {memory.data() + first, bytes}});
    };
    const RecordImage low({{memory.data(), 3}});
    EXPECT_TRUE(low.overlaps(image(2, 2)));   // byte 2 in both
    EXPECT_FALSE(low.overlaps(image(3, 2)));  // touching, sharing nothing
    EXPECT_TRUE(image(5, 1).overlaps(image(3, 1)));  // the same last byte
    EXPECT_FALSE(low.overlaps(RecordImage{}));
}

TEST(RecordImage, OverlappingImagesFallIntoOneGroupThroughAnyChainOfThem) {
    std::array<unsigned char, 16> memory{};
    const auto image = [&](std::size_t first, std::size_t bytes) { return RecordImage({{memory.data() + first, bytes}}); };
    // 0 and 2 share nothing but are both overlapped by 3, which comes after them; 1 and 4
    // stand apart.
    const std::array images{image(0, 2), image(8, 1), image(5, 2), image(1, 5), image(10, 2)};
    const std::array<const RecordImage*, 5> pointers{&images[0], &images[1], &images[2], &images[3], &images[4]};
    EXPECT_EQ(overlap_groups(pointers), (std::vector<std::size_t>{0, 1, 0, 0, 4}));
}

}  // namespace
}  // namespace panelhost
