// A module with exactly one fault, chosen at build time (one of BROKEN_LINKAGE_ID,
// BROKEN_NO_TERMINATOR, BROKEN_HEADER_VERSION, BROKEN_NULL_NAME, or a fault of
// broken_resources.cpp), for the host's not-a-module checks. Everything else about it is a sound one-gauge module.
#include <cstddef>

#include "frame/gauge_declare.h"

namespace {

struct FaceRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE face;
};

constexpr FaceRecords face_records(FaceRecords& self) {
    FaceRecords records{
        .header = frame::gauge_header_700({.name = "Face", .root = self.root.entries}),
        .root = frame::list(self.face),
        .face = frame::static_image(self.header, {.bitmap = 1, .image_flags = 0x3}),
    };
#if defined(BROKEN_HEADER_VERSION)
    records.header.version = 600;
#elif defined(BROKEN_NULL_NAME)
    records.header.name = nullptr;
#endif
    return records;
}

constinit FaceRecords face = face_records(face);

#if defined(BROKEN_NO_TERMINATOR)
// More headers than the host reads, and no null among them.
constexpr std::size_t ENTRIES = 300;
using Linkage_t = GAUGESLINKAGE_OF<ENTRIES>;
constexpr Linkage_t broken_linkage() {
    Linkage_t linkage = {.module_id = LINKAGE_MODULE_ID, .init = frame_module_init, .deinit = frame_module_deinit,
                         .flags = 0, .priority = 0, .version = 0, .gauges = {}};
    for (auto& entry : linkage.gauges) entry = &face.header;
    return linkage;
}
#else
using Linkage_t = GAUGESLINKAGE_OF<1>;
constexpr Linkage_t broken_linkage() {
    Linkage_t linkage = frame::linkage(face.header);
#if defined(BROKEN_LINKAGE_ID)
    linkage.module_id = 0x14;
#endif
    return linkage;
}
#endif

}  // namespace

extern "C" {
FRAME_EXPORT constinit Linkage_t Linkage = broken_linkage();
}
