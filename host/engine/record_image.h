// A copy of a set of memory ranges, to be written back later.
//
// This is how two placements of one gauge stay apart although the module's code works
// on its one set of static records: each placement keeps its own image of the gauge's
// records, and the engine writes that image into the module around every call into the
// placement, then takes the changed records back into the image and writes back the
// module's pristine records (see placement.h).
#pragma once

#include <vector>

#include "host/engine/element_tree.h"

namespace panelhost {

class RecordImage {
public:
    RecordImage() = default;
    // Copies the ranges' current bytes.
    explicit RecordImage(std::vector<MemoryRange> ranges);

    void write() const;  // copies the image back into the ranges
    // Takes the ranges' current bytes into the image and writes `restored`, an image of
    // the same ranges, into them, in one pass over the ranges.
    void capture_and_write(const RecordImage& restored);

private:
    std::vector<MemoryRange> ranges_;
    std::vector<unsigned char> bytes_;
};

}  // namespace panelhost
