// The seven shared routines hand the first gauge's root element, and their own argument
// unchanged, to the service at the right place of the host's table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "frame/gauge_declare.h"

namespace {

// The members point at one another: the header at the root list, the list at the face, the face
// back at the header. A copy would keep pointing into the original, so gauges are used where they
// were built.
struct TwoElementGauge {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE face;
};

// self is the very object being initialized. Only addresses of its members are taken, which are
// constant for a static object, so the gauge can be built at compile time as constinit demands.
constexpr TwoElementGauge test_gauge(TwoElementGauge& self, const char* name, UINT32 bitmap) {
    return {
        .header = frame::gauge_header_700({.name = name, .root = self.root.entries}),
        .root = frame::list(self.face),
        .face = frame::static_image(self.header, {.bitmap = bitmap, .image_flags = 0x4003}),
    };
}

constinit TwoElementGauge first = test_gauge(first, "First", 10);
constinit TwoElementGauge fifth = test_gauge(fifth, "Fifth", 50);

}  // namespace

extern "C" {
// The routines find the first gauge through this table, at gauges[0]. The tests rely on that when
// they swap its entries, and a null entry follows the two gauges.
constinit GAUGESLINKAGE_OF<2> Linkage = frame::linkage(first.header, fifth.header);
}

namespace {

struct ServiceCall {
    std::string service;
    ELEMENT_HEADER* root;
    // Wide enough for a handle or a 32-bit phase. Services that take nothing besides the root
    // record 0.
    std::uintptr_t argument;
};

// The service table holds plain function pointers, which can carry no state, so the recorders
// share this list. SetUp empties it before every fixture test.
std::vector<ServiceCall> calls;

void FRAME_CALL record_query(ELEMENT_HEADER* root) { calls.push_back({"query", root, 0}); }
void FRAME_CALL record_install(ELEMENT_HEADER* root, MODULE_HANDLE resources) {
    calls.push_back({"install", root, reinterpret_cast<std::uintptr_t>(resources)});
}
void FRAME_CALL record_initialize(ELEMENT_HEADER* root) { calls.push_back({"initialize", root, 0}); }
void FRAME_CALL record_update(ELEMENT_HEADER* root) { calls.push_back({"update", root, 0}); }
void FRAME_CALL record_generate(ELEMENT_HEADER* root, UINT32 phase) { calls.push_back({"generate", root, phase}); }
void FRAME_CALL record_plot(ELEMENT_HEADER* root) { calls.push_back({"plot", root, 0}); }
void FRAME_CALL record_erase(ELEMENT_HEADER* root) { calls.push_back({"erase", root, 0}); }
void FRAME_CALL record_kill(ELEMENT_HEADER* root) { calls.push_back({"kill", root, 0}); }

// Every other slot holds a pointer that must never be called.
PANELS recording_panels() {
    PANELS panels;
    // The fill has to come before the assignments, or it would wipe out the recorders.
    std::memset(&panels, 0xEE, sizeof panels);
    panels.element_list_query = record_query;
    panels.element_list_install = record_install;
    panels.element_list_initialize = record_initialize;
    panels.element_list_update = record_update;
    panels.element_list_generate = record_generate;
    panels.element_list_plot = record_plot;
    panels.element_list_erase = record_erase;
    panels.element_list_kill = record_kill;
    return panels;
}

class Routines : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        // The host would normally fill in this pointer; here it leads to the fixture's own table,
        // which lives only as long as the test.
        ImportTable.panels.pointer = &panels;
    }
    void TearDown() override {
        // The fixture and its table are about to go away, so the pointer is cleared. The gauge
        // order is put back as well, because one test swaps it and the others count on first being
        // at index 0.
        ImportTable.panels.pointer = nullptr;
        Linkage.gauges[0] = &first.header;
        Linkage.gauges[1] = &fifth.header;
    }
    // Every routine, called through the given header, in the host's order.
    static void drive_through(GAUGEHDR_610& header, MODULE_HANDLE resources, UINT32 phase) {
        header.query();
        header.install(resources);
        header.initialize();
        header.update();
        header.generate(phase);
        // draw is expected to reach the plot service. Erase has a recorder too, so a stray call to
        // it would lengthen the list and fail the count.
        header.draw();
        header.kill();
    }
    PANELS panels = recording_panels();
};

TEST_F(Routines, ActOnTheFirstGaugeWhicheverHeaderCallsThem) {
    // The handle is only compared as a number and never followed, so any recognizable value will
    // do.
    const auto resources = reinterpret_cast<MODULE_HANDLE>(0x1234);
    // The calls go through the second gauge's header, yet the first gauge's root must arrive. The
    // phase has all 32 bits set, so narrowing on the way would show.
    drive_through(fifth.header, resources, 0xFFFFFFFFu);
    const std::vector<std::string> order = {"query", "install", "initialize", "update", "generate", "plot", "kill"};
    // Stops here on a wrong count, since the loop and the fixed indexes 1 and 4 below rely on
    // seven entries.
    ASSERT_EQ(calls.size(), order.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].service, order[i]);
        EXPECT_EQ(calls[i].root, &first.face.header) << order[i];
    }
    EXPECT_EQ(calls[1].argument, 0x1234u) << "install passes the resource handle on";
    EXPECT_EQ(calls[4].argument, 0xFFFFFFFFu) << "generate passes its phase on unchanged";
}

TEST_F(Routines, ReadTheGaugeTableAfreshAtEveryCall) {
    first.header.query();
    Linkage.gauges[0] = &fifth.header;
    Linkage.gauges[1] = &first.header;
    // The same header is called both times, so only the swapped table can explain the new root. A
    // root remembered from the first call would give first again.
    first.header.query();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].root, &first.face.header);
    EXPECT_EQ(calls[1].root, &fifth.face.header);
}

TEST_F(Routines, FollowTheServiceTablePointerAsItIsNow) {
    PANELS other = recording_panels();
    // The lambda captures nothing, which lets it convert to the function pointer the slot needs;
    // calls is reachable without a capture.
    other.element_list_update = [](ELEMENT_HEADER* root) { calls.push_back({"other update", root, 0}); };
    first.header.update();
    // other lives only until the test body ends, and TearDown then clears the pointer before the
    // next test starts.
    ImportTable.panels.pointer = &other;
    first.header.update();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].service, "update");
    EXPECT_EQ(calls[1].service, "other update");
}

TEST(Records, ImportTableAndLinkageHoldWhatTheHostExpects) {
    EXPECT_EQ(ImportTable.panels.id, 0x0Fu);
    EXPECT_EQ(ImportTable.end.id, 0u);
    EXPECT_EQ(Linkage.module_id, 0x13u);
    EXPECT_EQ(Linkage.gauges[2], nullptr);
    // Nothing is compared here: the two entries only have to be callable and return.
    Linkage.init();
    Linkage.deinit();
    EXPECT_EQ(first.header.version, 700u);
    EXPECT_EQ(first.header.size_x_mm, 100u);
    // Shows that the self reference in test_gauge worked: the face points at the header of its own
    // gauge, not at a temporary's.
    EXPECT_EQ(first.face.header.gauge_header, &first.header);
}

}  // namespace
