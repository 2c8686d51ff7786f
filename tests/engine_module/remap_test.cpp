// Engine selection: which engine a parameter text selects, which numbers move and by how
// much, which records are left alone, and walks over trees no gauge should have.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "engine_module/egt_1700.h"
#include "engine_module/manifold_fuel_flow.h"
#include "engine_module/remap.h"
#include "engine_module/suction.h"
#include "engine_module/temperatures.h"
#include "engine_module/tit_egt.h"
#include "frame/gauge_declare.h"
#include "tests/engine_module/fresh_records.h"

namespace {

// ---------------------------------------------------------------------------------------
// The five gauges with the callback, by parameter text

struct FiveGaugeTokens {
    SINT32 tit_egt_f[2];             // TIT needle, EGT needle
    SINT32 tit_egt_c[2];
    SINT32 temperatures_f[2];        // cylinder head, oil
    SINT32 manifold_fuel_flow_ns[2]; // manifold pressure, fuel flow
    SINT32 manifold_fuel_flow_ws[2];
};

// The pairs follow the order of the struct's fields. The two TIT/EGT faces share their numbers,
// and so do the two manifold gauges, so each pair of these appears twice in a row.
constexpr FiveGaugeTokens ENGINE_1 = {{414, 413}, {414, 413}, {415, 416}, {391, 421}, {391, 421}};
// Each engine lies another 39 above engine 1 for all of these tokens: 414 gives 453, 492 and 531,
// and 391 gives 430, 469 and 508.
constexpr FiveGaugeTokens ENGINE_2 = {{453, 452}, {453, 452}, {454, 455}, {430, 460}, {430, 460}};
constexpr FiveGaugeTokens ENGINE_3 = {{492, 491}, {492, 491}, {493, 494}, {469, 499}, {469, 499}};
constexpr FiveGaugeTokens ENGINE_4 = {{531, 530}, {531, 530}, {532, 533}, {508, 538}, {508, 538}};

// The label becomes part of the test name, so it has to be unique and made of letters, digits and
// underscores.
struct TextCase {
    const char* label;
    const char* text;  // null: no text at all
    FiveGaugeTokens expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the label where it would otherwise
// print the bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.label; }

// Together the rows pin the order in which the keys are tried: a 1 beats a 2, and a 2 beats a 3 or
// a 4, whatever their places in the text. With no key in front of a # the gauge stays on engine 1.
const TextCase TEXT_CASES[] = {
    {"no_text", nullptr, ENGINE_1},
    {"empty", "", ENGINE_1},
    {"one", "1", ENGINE_1},
    {"one_two", "12", ENGINE_1},          // "1" is tested first
    {"five", "5", ENGINE_1},              // no key at all
    {"two", "2", ENGINE_2},
    {"two_three", "23", ENGINE_2},
    {"three_space_two", "3 2", ENGINE_2}, // "2" is tested before "3", wherever it stands
    {"four_two", "42", ENGINE_2},
    {"three", "3", ENGINE_3},
    {"hash_two", "#2", ENGINE_1},         // the 2 is comment
    {"two_hash", "2#", ENGINE_2},
    {"four", "4", ENGINE_4},
};

class EngineFromText : public ::testing::TestWithParam<TextCase> {};

// A pass rewrites the records in place and a moved number stays where it is, so each case needs
// copies of its own; with shared ones the first case to move a gauge would decide the results of
// all later ones.
TEST_P(EngineFromText, MovesTheTokensOfEachRemappedGauge) {
    const TextCase& c = GetParam();
    auto tit_egt_f = fresh_records(tit_egt_records, TIT_EGT_FACE_F);
    auto tit_egt_c = fresh_records(tit_egt_records, TIT_EGT_FACE_C);
    auto temperatures_f = fresh_records(temperatures_records);
    auto manifold_ns = fresh_records(manifold_fuel_flow_records, MANIFOLD_FUEL_FLOW_NS);
    auto manifold_ws = fresh_records(manifold_fuel_flow_records, MANIFOLD_FUEL_FLOW_WS);
    // Only the header is handed over, so the pass has to reach the needles from there.
    for (GAUGEHDR* header : {&tit_egt_f->header, &tit_egt_c->header, &temperatures_f->header,
                             &manifold_ns->header, &manifold_ws->header}) {
        host_pre_install(*header, c.text);
    }

    EXPECT_EQ(tit_egt_f->tit_needle.source.id, c.expected.tit_egt_f[0]);
    EXPECT_EQ(tit_egt_f->egt_needle.source.id, c.expected.tit_egt_f[1]);
    EXPECT_EQ(tit_egt_c->tit_needle.source.id, c.expected.tit_egt_c[0]);
    EXPECT_EQ(tit_egt_c->egt_needle.source.id, c.expected.tit_egt_c[1]);
    EXPECT_EQ(temperatures_f->cylinder_head_pointer.source.id, c.expected.temperatures_f[0]);
    EXPECT_EQ(temperatures_f->oil_pointer.source.id, c.expected.temperatures_f[1]);
    EXPECT_EQ(manifold_ns->manifold_needle.source.id, c.expected.manifold_fuel_flow_ns[0]);
    EXPECT_EQ(manifold_ns->fuel_flow_needle.source.id, c.expected.manifold_fuel_flow_ns[1]);
    EXPECT_EQ(manifold_ws->manifold_needle.source.id, c.expected.manifold_fuel_flow_ws[0]);
    EXPECT_EQ(manifold_ws->fuel_flow_needle.source.id, c.expected.manifold_fuel_flow_ws[1]);
}

INSTANTIATE_TEST_SUITE_P(ParameterTexts, EngineFromText, ::testing::ValuesIn(TEXT_CASES),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(EngineRemap, OnlyServiceId2Rewrites) {
    auto gauge = fresh_records(tit_egt_records, TIT_EGT_FACE_F);
    // The field is a pointer to plain char, hence the cast. The text is a literal, so nothing may
    // write through this pointer.
    gauge->header.parameters = const_cast<char*>("2");
    // The ids that must change nothing run first, on the same gauge. A rewrite by one of them
    // would show at once as 453 and 452, and the last call then proves that the gauge was able to
    // move all along.
    for (SINT32 service_id : {0, SERVICE_PRE_UPDATE, SERVICE_PRE_KILL, SERVICE_CONNECT_TO_WINDOW}) {
        gauge->header.callback(&gauge->header, service_id, 0);
        EXPECT_EQ(gauge->tit_needle.source.id, 414) << "service id " << service_id;
        EXPECT_EQ(gauge->egt_needle.source.id, 413) << "service id " << service_id;
    }
    gauge->header.callback(&gauge->header, SERVICE_PRE_INSTALL, 0);
    EXPECT_EQ(gauge->tit_needle.source.id, 453);
    EXPECT_EQ(gauge->egt_needle.source.id, 452);
}

// Engine 3 puts the needles at 492 and 491, outside the block 390 to 428 from which numbers are
// moved. No later text finds anything to rewrite, not even one that selects engine 1.
TEST(EngineRemap, AMovedGaugeStaysOnItsEngineAtEveryLaterPass) {
    auto gauge = fresh_records(tit_egt_records, TIT_EGT_FACE_F);
    host_pre_install(gauge->header, "3");
    // The cast gives the null the same type as the literals; a bare nullptr would keep the
    // compiler from deducing one element type for the list.
    for (const char* later : {"3", "2", "4", "1", "", static_cast<const char*>(nullptr)}) {
        host_pre_install(gauge->header, later);
        EXPECT_EQ(gauge->tit_needle.source.id, 492) << (later ? later : "no text");
        EXPECT_EQ(gauge->egt_needle.source.id, 491) << (later ? later : "no text");
    }
}

// Engine 1 adds nothing, so after the first pass 391 and 421 are still inside their block. The
// second pass can then add 3 x 39 and reach 508 and 538.
TEST(EngineRemap, APassForEngine1LeavesTheGaugeFreeToMoveLater) {
    auto gauge = fresh_records(manifold_fuel_flow_records, MANIFOLD_FUEL_FLOW_WS);
    host_pre_install(gauge->header, "1");
    host_pre_install(gauge->header, "4");
    EXPECT_EQ(gauge->manifold_needle.source.id, 508);
    EXPECT_EQ(gauge->fuel_flow_needle.source.id, 538);
}

// The six gauges without the callback read engine 1 whatever their placement says.
TEST(EngineRemap, GaugesWithoutTheCallbackKeepEngine1) {
    // Each of these texts selects another engine on a gauge that has the callback; "3 2" would
    // give engine 2.
    for (const char* text : {"2", "3", "4", "3 2"}) {
        SCOPED_TRACE(text);
        for (const Egt1700Variant* variant : {&EGT_1700_NS, &EGT_1700_WS}) {
            auto gauge = fresh_records(egt_1700_records, *variant);
            // The null callback is the reason the number stays: 413 is one that the callback does
            // move, to 452 for engine 2.
            EXPECT_EQ(gauge->header.callback, nullptr);
            host_pre_install(gauge->header, text);
            EXPECT_EQ(gauge->egt_needle.source.id, 413) << variant->name;
        }
        for (const SuctionVariant* variant : {&SUCTION_1_NS, &SUCTION_1_WS, &SUCTION_2_NS, &SUCTION_2_WS}) {
            auto gauge = fresh_records(suction_records, *variant);
            EXPECT_EQ(gauge->header.callback, nullptr);
            host_pre_install(gauge->header, text);
            EXPECT_EQ(gauge->suction_needle.source.id, 353) << variant->name;
            // The lamps' expected tokens are taken from the variant, so the check holds for
            // whichever token a variant gives its lamps.
            EXPECT_EQ(gauge->left_lamp.source.id, variant->left_lamp.token) << variant->name;
            EXPECT_EQ(gauge->right_lamp.source.id, variant->right_lamp.token) << variant->name;
        }
    }
}

// ---------------------------------------------------------------------------------------
// A probe gauge: every element kind, a branching tree, and child mouse records

BOOL FRAME_CALL probe_handler(PIXPOINT*, FLAGS32) { return 0; }

// Puts an event number into a record whose builder is not given one, such as a parent or an end of
// parent. The record is taken and returned by value, so the call can stand inside a constant list.
constexpr MOUSERECT holding_event(MOUSERECT record, UINT32 event) {
    record.event = event;
    return record;
}

// The face leads to the needle and the string, the needle to the slider, the string to the icon
// and the moving image, and the moving image to the sprite. A walk that followed only first
// entries or only one level would miss some of them. The records point at one another inside the
// same object, so a copy would still lead into the object it was taken from.
struct ProbeRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE face;
    frame::ElementList<2> face_next;
    ELEMENT_NEEDLE needle;
    frame::ElementList<1> needle_next;
    ELEMENT_SLIDER slider;
    ELEMENT_STRING string;
    frame::ElementList<2> string_next;
    ELEMENT_ICON icon;
    ELEMENT_MOVING_IMAGE moving_image;
    frame::ElementList<1> moving_image_next;
    ELEMENT_SPRITE sprite;
    // Ten records, counting the end of the list and the one placed behind it.
    frame::MouseList<10> mouse;
};

// Token numbers at the edges of the engine-1 blocks, one per token field.
constexpr ProbeRecords probe_records(ProbeRecords& self) {
    // The links are made from the members of self, so self has to be the object that will hold the
    // result.
    return {
        .header = frame::gauge_header_700({
            .name = "Probe", .root = self.root, .mouse = self.mouse, .callback = engine_remap_gauge_callback}),
        .root = frame::list(self.face),
        .face = frame::static_image(self.header, {.bitmap = 1, .image_flags = 0x4003, .next = self.face_next}),
        .face_next = frame::list(self.needle, self.string),
        .needle = frame::needle(self.header, {
            .bitmap = 2, .position = {5, 5}, .reference = {1, 1}, .token = 126, .image_flags = 0x4083,
            .next = self.needle_next}),
        .needle_next = frame::list(self.slider),
        .slider = frame::slider(self.header, {
            .bitmap = 3, .position = {0, 0}, .x = {.token = 428}, .y = {.token = 429}, .image_flags = 0x3}),
        .string = frame::string(self.header, {
            .position = {0, 0}, .tokens = {127, 161, 162}, .size = {40, 10}, .text_color = 0xFFFFFF,
            .background_color = 0, .font = "Arial", .chars = 4, .image_flags = 0x6, .next = self.string_next}),
        .string_next = frame::list(self.icon, self.moving_image),
        .icon = frame::icon(self.header, {.bitmap = 4, .position = {0, 0}, .token = 608, .frames = 2, .image_flags = 0x7}),
        .moving_image = frame::moving_image(self.header, {
            .bitmap = 5, .position = {0, 0}, .x = {.token = 0}, .y = {.token = 801}, .image_flags = 0x3,
            .next = self.moving_image_next}),
        .moving_image_next = frame::list(self.sprite),
        .sprite = frame::sprite(self.header, {
            .bitmap = 7, .position = {0, 0}, .reference = {2, 2}, .x = {.token = 762}, .y = {.token = 700},
            .rotation = {.token = 642}, .image_flags = 0x3}),
        // Parents and ends of parent hold block numbers here only to show that they are
        // passed over; the record past the end of the list is not part of it.
        .mouse = frame::mouse_list({
            holding_event(frame::mouse_parent({0, 0, 0, 0}, 0xAB00), 0x10002),
                frame::mouse_event({0, 0, 10, 10}, 1, MOUSE_PRESS, 0x1018C),
                frame::mouse_event({10, 0, 10, 10}, 2, MOUSE_PRESS | MOUSE_REPEAT, 0x1018D),
                holding_event(frame::mouse_parent({20, 0, 40, 40}, 0), 0x1011C),
                    frame::mouse_event({0, 0, 10, 10}, 5, MOUSE_PRESS | MOUSE_DRAG, 0x1017F),
                    frame::mouse_handler({10, 0, 10, 10}, 1, MOUSE_PRESS, probe_handler),
                holding_event(frame::mouse_end_parent(), 0x10002),
            frame::mouse_end_parent(),
            frame::mouse_end(),
            frame::mouse_event({0, 0, 1, 1}, 1, MOUSE_PRESS, 0x10002),
        }),
    };
}

TEST(EngineRemap, TokenBlockBoundsForEngine2InEveryElementKind) {
    auto probe = fresh_records(probe_records);
    // A static image has no token field to look at, so all its bytes are kept and compared.
    // Padding does no harm here, because the same object is read before and after the pass.
    unsigned char face_before[sizeof probe->face];
    std::memcpy(face_before, &probe->face, sizeof face_before);

    host_pre_install(probe->header, "2");

    EXPECT_EQ(probe->needle.source.id, 126);         // just below the first block
    // The step from one engine to the next is the length of the block: 127 to 161 are 35 numbers,
    // so 127 becomes 162 and 161 becomes 196. The moved numbers start right behind the block.
    EXPECT_EQ(probe->string.sources[0].id, 162);     // 127, the block's first
    EXPECT_EQ(probe->string.sources[1].id, 196);     // 161, its last
    EXPECT_EQ(probe->string.sources[2].id, 162);     // already engine 2's
    // 390 to 428 are 39 numbers, so the last one becomes 428 + 39 = 467.
    EXPECT_EQ(probe->slider.source_x.id, 467);       // 428, the last of 390 to 428
    EXPECT_EQ(probe->slider.source_y.id, 429);       // just above it
    // The distance depends on the number, not on the kind of element or the field: 608 and 801
    // move by 1, 762 by 2, 700 by 8 and 642 by 19.
    EXPECT_EQ(probe->icon.source.id, 609);
    EXPECT_EQ(probe->moving_image.source_x.id, 0);   // no token
    EXPECT_EQ(probe->moving_image.source_y.id, 802);
    EXPECT_EQ(probe->sprite.source_x.id, 764);
    EXPECT_EQ(probe->sprite.source_y.id, 708);
    EXPECT_EQ(probe->sprite.source_rotation.id, 661);
    EXPECT_EQ(std::memcmp(face_before, &probe->face, sizeof face_before), 0) << "a static image has no token";
}

TEST(EngineRemap, AnElementOfAnUnknownKindKeepsItsFields) {
    auto probe = fresh_records(probe_records);
    probe->needle.header.kind = static_cast<ELEMENT_KIND>(9);
    // The probe's own 126 would stay in any case. 413 would become 452 in a needle of the known
    // kind, so here only the kind can hold it back.
    probe->needle.source.id = 413;
    host_pre_install(probe->header, "2");
    EXPECT_EQ(probe->needle.source.id, 413);
    // The slider hangs below the altered needle, so 467 shows that the walk still follows the
    // next-list of an element it does not rewrite.
    EXPECT_EQ(probe->slider.source_x.id, 467) << "its children are still walked";
}

TEST(EngineRemap, KeyEventBoundsForEngine4OnlyInChildRecords) {
    auto probe = fresh_records(probe_records);
    // A full copy from before the pass, against which every field compared below except the event
    // must be unchanged.
    const frame::MouseList<10> before = probe->mouse;

    host_pre_install(probe->header, "4");

    // One entry for each record, in list order. Engine 4 is three steps on, so an event moves by
    // three times the length of its block: 0x1018C + 18 = 0x1019E.
    constexpr UINT32 expected_events[10] = {
        0x10002,  // parent
        0x1019E,  // 0x1018C, last of its block of 6, moves 3 x 6
        0x1018D,  // just above the block
        0x1011C,  // nested parent
        0x10182,  // 0x1017F moves by 3, one below the next block
        0,        // a handler's child
        0x10002,  // end of parent
        0,
        0,
        0x10002,  // past the end of the list
    };
    // Runs over all ten records, past the end mark too, so that a walk going too far is noticed.
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const MOUSERECT& record = probe->mouse.records[i];
        EXPECT_EQ(record.event, expected_events[i]);
        EXPECT_EQ(record.type, before.records[i].type);
        EXPECT_EQ(record.box.x, before.records[i].box.x);
        EXPECT_EQ(record.box.width, before.records[i].box.width);
        EXPECT_EQ(record.cursor, before.records[i].cursor);
        EXPECT_EQ(record.help_id, before.records[i].help_id);
        EXPECT_EQ(record.flags, before.records[i].flags);
        EXPECT_EQ(record.handler, before.records[i].handler);
    }
}

TEST(EngineRemap, MissingRecordsChangeNothingAndDoNotStopTheOtherWalk) {
    // There is nothing to compare afterwards; the call only has to return without reading through
    // the null header.
    engine_remap_gauge_callback(nullptr, SERVICE_PRE_INSTALL, 0);
    // Without a header there is no text to select an engine, so the number comes back as it went
    // in. 127 is the first of a block and would move to 162 for engine 2.
    EXPECT_EQ(engine_remap_token(127, nullptr), 127);
    EXPECT_EQ(engine_remap_event(0x10002, nullptr), 0x10002u);

    auto no_mouse = fresh_records(probe_records);
    no_mouse->header.mouse = nullptr;
    host_pre_install(no_mouse->header, "2");
    EXPECT_EQ(no_mouse->icon.source.id, 609);

    auto no_root = fresh_records(probe_records);
    // A null first entry makes the list empty. The icon is then out of reach and keeps 608, while
    // the mouse records are still rewritten for engine 4.
    no_root->root.entries[0] = nullptr;
    host_pre_install(no_root->header, "4");
    EXPECT_EQ(no_root->icon.source.id, 608);
    EXPECT_EQ(no_root->mouse.records[1].event, 0x1019Eu);

    // One probe serves all four calls, each with either the header or the records missing, and its
    // numbers must be the stored ones at the end.
    auto no_header = fresh_records(probe_records);
    engine_remap_elements(no_header->root, nullptr);
    engine_remap_mouse_areas(no_header->mouse, nullptr);
    engine_remap_elements(nullptr, &no_header->header);
    engine_remap_mouse_areas(nullptr, &no_header->header);
    EXPECT_EQ(no_header->icon.source.id, 608);
    EXPECT_EQ(no_header->mouse.records[1].event, 0x1018Cu);
}

// What makes a second pass harmless, checked through the functions over a wide range.
TEST(EngineRemap, AMovedNumberNeverMovesAgain) {
    GAUGEHDR first{};
    GAUGEHDR second{};
    // Text "1" is left out of the first pass because it moves nothing: 414 would stay 414 and a
    // second pass with "2" would rightly make it 453.
    for (const char* first_text : {"2", "3", "4"}) {
        first.parameters = const_cast<char*>(first_text);
        for (const char* second_text : {"1", "2", "3", "4"}) {
            second.parameters = const_cast<char*>(second_text);
            // The range takes in negative numbers, zero and all token numbers used in the tests
            // above, the highest being 802.
            for (SINT32 token = -2; token <= 1000; ++token) {
                const SINT32 moved = engine_remap_token(token, &first);
                // ASSERT leaves the test at the first mismatch. There are 12 pairs of texts with
                // 1003 tokens and 1025 events each, so a single wrong block could otherwise print
                // a great many messages.
                ASSERT_EQ(engine_remap_token(moved, &second), moved) << token << ", " << first_text << " then " << second_text;
            }
            for (UINT32 event = 0x10000; event <= 0x10400; ++event) {
                const UINT32 moved = engine_remap_event(event, &first);
                ASSERT_EQ(engine_remap_event(moved, &second), moved) << event << ", " << first_text << " then " << second_text;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// Trees no gauge of the module has

struct NeedleChain {
    // The needles and lists hold pointers to one another. Both vectors get their full size in the
    // constructor and must not grow later, since a reallocation would leave these pointers
    // dangling; a copied chain would still point into the first one.
    std::vector<ELEMENT_NEEDLE> needles;
    // The third entry is spare, so that a test can put two needles and the closing null into one
    // list.
    std::vector<std::array<ELEMENT_HEADER*, 3>> lists;  // lists[i] holds needle i and a null

    NeedleChain(GAUGEHDR& header, std::vector<SINT32> tokens) : needles(tokens.size()), lists(tokens.size()) {
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            needles[i] = frame::needle(header, {.bitmap = 1, .position = {0, 0}, .reference = {0, 0},
                                                .token = tokens[i], .image_flags = 0x4083});
            lists[i] = {&needles[i].header, nullptr, nullptr};
        }
        // Needle i leads to the list of needle i + 1, and the last needle is given no link here.
        // Writing i + 1 < size instead of i < size - 1 keeps an empty chain from wrapping around
        // to a huge bound.
        for (std::size_t i = 0; i + 1 < tokens.size(); ++i) needles[i].header.next = lists[i + 1].data();
    }
};

// Each list holds one needle, so the tree is as deep as it is long. A walk that called itself for
// each level would need 100000 nested calls.
TEST(EngineRemap, AChainOfAHundredThousandElementsIsRewrittenToItsEnd) {
    GAUGEHDR header{};
    header.parameters = const_cast<char*>("2");
    NeedleChain chain(header, std::vector<SINT32>(100000, 413));

    // Only the first list is passed; all other needles have to be reached through the next
    // pointers.
    engine_remap_elements(chain.lists[0].data(), &header);

    // Counting first gives one message on failure instead of up to 100000.
    std::size_t moved = 0;
    for (const ELEMENT_NEEDLE& needle : chain.needles) moved += needle.source.id == 452 ? 1 : 0;
    EXPECT_EQ(moved, chain.needles.size());
}

TEST(EngineRemap, CyclicTreesEndWithEachElementMovedOnce) {
    GAUGEHDR header{};
    header.parameters = const_cast<char*>("2");

    NeedleChain ring(header, {413, 414, 127});
    // Closes the ring: the last needle leads back to the first list. A walk that did not notice
    // this would never return, so reaching the checks is part of the test.
    ring.needles[2].header.next = ring.lists[0].data();
    engine_remap_elements(ring.lists[0].data(), &header);
    EXPECT_EQ(ring.needles[0].source.id, 452);
    EXPECT_EQ(ring.needles[1].source.id, 453);
    EXPECT_EQ(ring.needles[2].source.id, 162);

    // A next-list that holds its own parent and a sibling.
    NeedleChain pair(header, {413, 414});
    // The constructor had linked needle 0 to the second list. Both the list and the link are
    // replaced, so needle 1 can now be reached only as a sibling in the list that also holds its
    // parent.
    pair.lists[0] = {&pair.needles[0].header, &pair.needles[1].header, nullptr};
    pair.needles[0].header.next = pair.lists[0].data();
    engine_remap_elements(pair.lists[0].data(), &header);
    EXPECT_EQ(pair.needles[0].source.id, 452);
    EXPECT_EQ(pair.needles[1].source.id, 453);
}

}  // namespace
