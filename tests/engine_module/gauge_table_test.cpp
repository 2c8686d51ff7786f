// The module as the host finds it through Linkage: the gauge table, what every header
// carries, who owns which record, and the bitmaps against the resource script.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine_module/engine_tokens.h"
#include "engine_module/gauge_table.h"
#include "engine_module/remap.h"

namespace {

// What the host should find in one gauge. The bitmap ids are plain numbers, so a changed constant
// in the module shows up as a mismatch.
struct TableRow {
    const char* name;
    GAUGE_CALLBACK callback;
    UINT32 background_bitmap;  // the root element
    UINT32 overlay_bitmap;     // the last element of the tree
};

// Rows are compared with Linkage by index, so their order matters. A null callback marks a gauge
// that takes no engine selection; NS and WS pairs differ only in the overlay.
const TableRow GAUGE_TABLE[] = {
    {"TIT_EGT_Indicator_F", engine_remap_gauge_callback, 10, 40},
    {"TIT_EGT_Indicator_C", engine_remap_gauge_callback, 20, 40},
    {"Temperatures_Indicator_F", engine_remap_gauge_callback, 50, 80},
    {"EGT_1700_Indicator_NS", nullptr, 100, 120},
    {"EGT_1700_Indicator_WS", nullptr, 100, 130},
    {"Manifold_Fuel_Flow_NS", engine_remap_gauge_callback, 140, 170},
    {"Manifold_Fuel_Flow_WS", engine_remap_gauge_callback, 140, 180},
    {"Suction_Indicator_1_NS", nullptr, 200, 230},
    {"Suction_Indicator_1_WS", nullptr, 200, 240},
    {"Suction_Indicator_2_NS", nullptr, 200, 230},
    {"Suction_Indicator_2_WS", nullptr, 200, 240},
};

// `entry` must be below ENGINE_GAUGE_COUNT, since the slot after the last gauge holds the null
// that ends the table.
GAUGEHDR& gauge(std::size_t entry) { return *static_cast<GAUGEHDR*>(Linkage.gauges[entry]); }

// The elements of a gauge in tree order: parent before children, children in order.
void collect(ELEMENT_HEADER** list, std::vector<ELEMENT_HEADER*>& elements) {
    // A leaf may have no child list at all, and a list ends with a null entry; both stop here.
    for (; list != nullptr && *list != nullptr; ++list) {
        elements.push_back(*list);
        // Descending before moving on to the next sibling makes the deepest element of a single
        // chain the last one collected, which is where the overlay is expected.
        collect((*list)->next, elements);
    }
}

std::vector<ELEMENT_HEADER*> tree_of(const GAUGEHDR& header) {
    std::vector<ELEMENT_HEADER*> elements;
    collect(header.elements, elements);
    return elements;
}

TEST(EngineGaugeTable, ElevenGaugesInOrderEndedByNull) {
    EXPECT_EQ(Linkage.module_id, 0x13u);
    EXPECT_EQ(Linkage.init, frame_module_init);
    EXPECT_EQ(Linkage.deinit, frame_module_deinit);
    EXPECT_EQ(Linkage.flags, 0u);
    EXPECT_EQ(Linkage.priority, 0u);
    EXPECT_EQ(Linkage.version, 0u);
    // Must hold before the loop below, which indexes GAUGE_TABLE up to the module's own count.
    ASSERT_EQ(std::size(GAUGE_TABLE), ENGINE_GAUGE_COUNT);
    EXPECT_EQ(Linkage.gauges[ENGINE_GAUGE_COUNT], nullptr);
    EXPECT_STREQ(Linkage.gauges[0]->name, "TIT_EGT_Indicator_F");

    for (std::size_t entry = 0; entry < ENGINE_GAUGE_COUNT; ++entry) {
        const TableRow& row = GAUGE_TABLE[entry];
        SCOPED_TRACE(row.name);
        ASSERT_NE(Linkage.gauges[entry], nullptr);
        const GAUGEHDR& header = gauge(entry);
        EXPECT_STREQ(header.name, row.name);
        EXPECT_EQ(header.callback, row.callback);
        EXPECT_EQ(header.version, 700u);
        EXPECT_EQ(header.size_x_mm, 100u);
        EXPECT_EQ(header.size_y_mm, 0u);
        EXPECT_EQ(header.x_adjust, 0.0f);
        EXPECT_EQ(header.y_adjust, 0.0f);
        EXPECT_EQ(header.query, frame_query);
        EXPECT_EQ(header.install, frame_install);
        EXPECT_EQ(header.initialize, frame_initialize);
        EXPECT_EQ(header.update, frame_update);
        EXPECT_EQ(header.generate, frame_generate);
        EXPECT_EQ(header.draw, frame_draw);
        EXPECT_EQ(header.kill, frame_kill);
        EXPECT_EQ(header.user_data, 0u);
        // The host sets this text just before it installs a gauge, so the module's own records
        // still have none.
        EXPECT_EQ(header.parameters, nullptr);
        EXPECT_EQ(header.usage, nullptr);

        const std::vector<ELEMENT_HEADER*> elements = tree_of(header);
        // Keeps front() and back() valid and makes them two different elements.
        ASSERT_GE(elements.size(), 2u);
        EXPECT_EQ(elements.front()->kind, ELEMENT_KIND_STATIC_IMAGE);
        EXPECT_EQ(elements.front()->bitmap, row.background_bitmap);
        EXPECT_EQ(elements.back()->kind, ELEMENT_KIND_STATIC_IMAGE);
        EXPECT_EQ(elements.back()->bitmap, row.overlay_bitmap);
    }
}

// What the module declares to the host of its engine selection is what its headers do.
TEST(EngineGaugeTable, DeclaredEngineSelectingGaugesAreThoseWithTheRemappingCallback) {
    // Collected by comparing callbacks, so the declared list is checked against what the headers
    // really do.
    std::set<std::string> remapping;
    for (std::size_t entry = 0; entry < ENGINE_GAUGE_COUNT; ++entry) {
        if (gauge(entry).callback == engine_remap_gauge_callback) remapping.insert(gauge(entry).name);
    }
    const std::set<std::string> declared(std::begin(ENGINE_SELECTING_GAUGES), std::end(ENGINE_SELECTING_GAUGES));
    EXPECT_EQ(declared, remapping);
    // A set drops repeats, so the comparison above would miss a name listed twice; the array's
    // length gives it away.
    EXPECT_EQ(std::size(ENGINE_SELECTING_GAUGES), declared.size()) << "no name twice";
}

// The remapping rewrites a gauge's records in place; it relies on each record having one
// owner and each tree being a single chain from one root.
TEST(EngineGaugeTable, EveryRecordBelongsToOneGauge) {
    // Lives across all gauges, so a record shared between two of them is caught as well as one
    // reached twice within a single tree. Addresses are kept untyped so that elements, tables and
    // mouse lists can go in together.
    std::set<const void*> seen;
    for (std::size_t entry = 0; entry < ENGINE_GAUGE_COUNT; ++entry) {
        GAUGEHDR& header = gauge(entry);
        SCOPED_TRACE(header.name);
        ASSERT_NE(header.elements, nullptr);
        ASSERT_NE(header.elements[0], nullptr);
        EXPECT_EQ(header.elements[1], nullptr) << "one root element";
        for (ELEMENT_HEADER* element : tree_of(header)) {
            EXPECT_TRUE(seen.insert(element).second) << "element reached twice";
            // An element built for one gauge and placed in another would still name its first
            // header here.
            EXPECT_EQ(element->gauge_header, &header);
            EXPECT_EQ(element->image_flags & IMAGE_HIDDEN, 0u);
            if (element->next != nullptr) {
                EXPECT_EQ(element->next[1], nullptr) << "at most one child";
            }
            if (element->kind == ELEMENT_KIND_NEEDLE) {
                const auto* needle = reinterpret_cast<const ELEMENT_NEEDLE*>(element);
                ASSERT_NE(needle->table, nullptr);
                // With a shared table, rewriting one gauge's calibration would change the other's
                // reading too.
                EXPECT_TRUE(seen.insert(needle->table).second) << "calibration table shared";
            }
        }
        ASSERT_NE(header.mouse, nullptr);
        EXPECT_TRUE(seen.insert(header.mouse).second) << "mouse list shared";
        const MOUSERECT* record = header.mouse;
        // The list opens with a group whose box is all zeros, and the other mouse records sit
        // inside it.
        EXPECT_EQ(record->type, MOUSE_PARENT);
        EXPECT_EQ(record->box.x, 0);
        EXPECT_EQ(record->box.y, 0);
        EXPECT_EQ(record->box.width, 0);
        EXPECT_EQ(record->box.height, 0);
        int depth = 0;
        // The closing record ends the loop before its fields are looked at, so nothing is required
        // of them.
        for (; record->type != MOUSE_END_OF_LIST; ++record) {
            EXPECT_EQ(record->cursor, -1);
            EXPECT_EQ(record->handler, nullptr);
            EXPECT_EQ(record->event, 0u);
            // Counts the groups now open. Parent, child, parent, child, end, end runs 1, 1, 2, 2,
            // 1, 0.
            depth += record->type == MOUSE_PARENT ? 1 : record->type == MOUSE_END_OF_PARENT ? -1 : 0;
            // A negative depth means a group was closed that was never opened.
            ASSERT_GE(depth, 0);
            ASSERT_LE(depth, 2);
        }
        EXPECT_EQ(depth, 0) << "every group closed before the end of the list";
    }
}

std::set<UINT32> script_bitmap_ids() {
    // If the script can't be opened the loop below reads nothing and the set stays empty, which
    // the caller's count check reports together with the path.
    std::ifstream script(ENGINE_RESOURCE_SCRIPT);
    std::set<UINT32> ids;
    std::string line;
    while (std::getline(script, line)) {
        std::istringstream words(line);
        std::string id;
        std::string type;
        // Accepts lines whose first word is a number and whose second is BITMAP, so `10 BITMAP
        // ...` gives 10 while comments, blank lines and other resource types are passed over. The
        // digit check comes before std::stoul, which would throw on a word with no number.
        if (words >> id >> type && type == "BITMAP" && id.find_first_not_of("0123456789") == std::string::npos) {
            ids.insert(static_cast<UINT32>(std::stoul(id)));
        }
    }
    return ids;
}

// Icons use frames n to n + k - 1; moving images and sprites their mask n + 1 too.
std::set<UINT32> bitmaps_used() {
    // Being a set, it counts a bitmap once however many gauges draw it, as with face 100 in both
    // EGT 1700 gauges.
    std::set<UINT32> ids;
    for (std::size_t entry = 0; entry < ENGINE_GAUGE_COUNT; ++entry) {
        for (const ELEMENT_HEADER* element : tree_of(gauge(entry))) {
            switch (element->kind) {
                // Text is drawn without a bitmap, so whatever the header's bitmap field holds must
                // stay out of the set.
                case ELEMENT_KIND_STRING:
                    break;
                case ELEMENT_KIND_ICON: {
                    const auto* icon = reinterpret_cast<const ELEMENT_ICON*>(element);
                    // An icon at 220 with two frames adds 220 and 221.
                    for (SINT32 frame = 0; frame < icon->frames; ++frame) ids.insert(element->bitmap + frame);
                    break;
                }
                case ELEMENT_KIND_MOVING_IMAGE:
                case ELEMENT_KIND_SPRITE:
                    ids.insert(element->bitmap);
                    ids.insert(element->bitmap + 1);
                    break;
                // Static images and needles use just the one bitmap they name.
                default:
                    ids.insert(element->bitmap);
            }
        }
    }
    return ids;
}

TEST(EngineGaugeTable, BitmapsMatchTheResourceScript) {
    const std::set<UINT32> in_script = script_bitmap_ids();
    // Stops a misread or missing script here, before the comparison below turns it into a long
    // list of differences.
    ASSERT_EQ(in_script.size(), 22u) << "read from " << ENGINE_RESOURCE_SCRIPT;
    // Works in both directions: an id that a gauge draws but the script lacks fails, and so does a
    // script entry that no gauge uses.
    EXPECT_EQ(bitmaps_used(), in_script);
}

}  // namespace
