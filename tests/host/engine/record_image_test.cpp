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
    placement.capture_and_write(pristine);
    EXPECT_EQ(records.first, (std::array<unsigned char, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(records.second, (std::array<unsigned char, 2>{10, 20}));

    placement.write();  // the next call sees what the last one left
    EXPECT_EQ(records.first, (std::array<unsigned char, 5>{1, 2, 3, 4, 50}));
    EXPECT_EQ(records.second, (std::array<unsigned char, 2>{100, 20}));
}

}  // namespace
}  // namespace panelhost
