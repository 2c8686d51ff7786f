// A copy of a set of memory ranges, to be written back later.
//
// This is how two placements of one gauge stay apart although the module's code works
// on its one set of static records: each placement keeps its own image of the gauge's
// records, and the records hold one placement's image at a time (see placement.h).
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "host/engine/element_tree.h"

namespace panelhost {

class RecordImage {
public:
    RecordImage() = default;
    // Copies the ranges' current bytes.
    explicit RecordImage(std::vector<MemoryRange> ranges);

    void write() const;  // copies the image back into the ranges
    void capture();      // takes the ranges' current bytes into the image

    bool overlaps(const RecordImage& other) const;

private:
    std::vector<MemoryRange> ranges_;
    std::vector<unsigned char> bytes_;
};

// For each image, a group number shared by the images it overlaps, directly or through
// others: the lowest index in the group.
std::vector<std::size_t> overlap_groups(std::span<const RecordImage* const> images);

}  // namespace panelhost
