/*
 * Checks the value range that calibration_ranges finds for each token, and the failure keys that
 * failure_keys collects, from element records built in place. Each test makes a fresh set of
 * records, picks some by pointer, wraps them as tree elements and hands those over. The records
 * must therefore live as long as the tree made from them is in use. Elements that say nothing of a
 * range must add no entry.
 */
#include "host/engine/calibration_ranges.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "frame/gauge_declare.h"

namespace panelhost {
namespace {

// Records of every kind that says something of its range, and one that does not.
struct Records {
    // Stands first, followed by the arrays: members are initialised in the order of their
    // declaration, and the elements below are built from these.
    GAUGEHDR header{};
    // The lowest value is in the middle row, so a range of -10 to 120 cannot come from the first
    // and last rows alone.
    std::array<NONLINEARITY, 3> dial_rows = {frame::row(0, 0, 40), frame::row(0, 0, -10), frame::row(0, 0, 120)};
    std::array<NONLINEARITY, 1> one_row = {frame::row(0, 0, 5)};
    // The list is passed on as a bare pointer, so the record with key 0 marks its end; 0 must not
    // come out as a key.
    std::array<FAILURE_RECORD, 3> failures = {FAILURE_RECORD{7, 1, 0}, FAILURE_RECORD{3, 1, 0}, FAILURE_RECORD{0, 0, 0}};
    ELEMENT_NEEDLE dial = frame::needle(header, {.bitmap = 1, .position = {}, .reference = {}, .token = 61,
                                                  .table = dial_rows, .failures = failures.data(), .image_flags = 0});
    ELEMENT_NEEDLE one_row_dial =
        frame::needle(header, {.bitmap = 1, .position = {}, .reference = {}, .token = 62, .table = one_row, .image_flags = 0});
    ELEMENT_NEEDLE tableless = frame::needle(header, {.bitmap = 1, .position = {}, .reference = {}, .token = 63, .image_flags = 0});
    // Runs from its maximum to its minimum on y.
    ELEMENT_MOVING_IMAGE strip = frame::moving_image(
        header, {.bitmap = 2, .position = {}, .x = {.token = 70, .min = 0, .max = 50}, .y = {.token = 71, .min = 30, .max = -30},
                 .image_flags = 0});
    // Frames 0 to 4 at a value x 2 - 1: values 0.5 to 2.5.
    ELEMENT_ICON lamp = frame::icon(header, {.bitmap = 3, .position = {}, .token = 80, .frames = 5, .scale = 2.0,
                                             .offset = -1, .failures = failures.data(), .image_flags = 0});
    ELEMENT_ICON single_frame = frame::icon(header, {.bitmap = 3, .position = {}, .token = 81, .frames = 1, .image_flags = 0});
    // Token 61 again, further up: the dial's range widens to take it in.
    ELEMENT_ICON same_token = frame::icon(header, {.bitmap = 3, .position = {}, .token = 61, .frames = 201, .image_flags = 0});
    ELEMENT_SLIDER slider = frame::slider(header, {.bitmap = 4, .position = {}, .x = {.token = 90}, .image_flags = 0});
};

struct Case {
    const char* name;
    // A function and not a pointer, because the records exist only once the test body has made
    // them.
    std::function<ELEMENT_HEADER*(Records&)> element;
    std::map<SINT32, ValueRange> expected;
};

std::vector<TreeElement> tree_of(std::vector<ELEMENT_HEADER*> records) {
    std::vector<TreeElement> elements;
    // The size is read before the element is added, so the rows are named "1", "2" and so on.
    for (ELEMENT_HEADER* record : records)
        elements.push_back({record, std::to_string(elements.size() + 1), -1, 0, record->kind});
    return elements;
}

class CalibrationRanges : public ::testing::TestWithParam<Case> {};

TEST_P(CalibrationRanges, SpanWhatTheRecordsAreCalibratedFor) {
    Records records;
    const auto ranges = calibration_ranges(tree_of({GetParam().element(records)}));
    // The loop below looks at expected tokens only; the size catches a range that should not be
    // there.
    ASSERT_EQ(ranges.size(), GetParam().expected.size());
    for (const auto& [token, range] : GetParam().expected) {
        ASSERT_TRUE(ranges.contains(token)) << token;
        EXPECT_DOUBLE_EQ(ranges.at(token).low, range.low) << token;
        EXPECT_DOUBLE_EQ(ranges.at(token).high, range.high) << token;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Elements, CalibrationRanges,
    ::testing::Values(
        Case{"needle_table_lowest_to_highest_row", [](Records& r) { return &r.dial.header; }, {{61, {-10, 120}}}},
        Case{"needle_of_one_row", [](Records& r) { return &r.one_row_dial.header; }, {}},
        Case{"needle_without_table", [](Records& r) { return &r.tableless.header; }, {}},
        Case{"moving_image_either_way", [](Records& r) { return &r.strip.header; }, {{70, {0, 50}}, {71, {-30, 30}}}},
        Case{"icon_first_to_last_frame", [](Records& r) { return &r.lamp.header; }, {{80, {0.5, 2.5}}}},
        Case{"icon_of_one_frame", [](Records& r) { return &r.single_frame.header; }, {}},
        Case{"slider", [](Records& r) { return &r.slider.header; }, {}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(CalibrationRangesOfAGauge, ATokenOfSeveralElementsSpansThemAll) {
    Records records;
    // The dial's -10 to 120 and the icon's 0 to 200 join to -10 to 200: the lowest low and the
    // highest high.
    const auto ranges = calibration_ranges(tree_of({&records.dial.header, &records.same_token.header}));
    ASSERT_TRUE(ranges.contains(61));
    EXPECT_DOUBLE_EQ(ranges.at(61).low, -10);
    EXPECT_DOUBLE_EQ(ranges.at(61).high, 200);
}

// The dial and the lamp share one list with keys 7 and 3, and the strip is given none, so each key
// must come out once.
TEST(FailureKeys, EveryKeyTheElementsListOnce) {
    Records records;
    EXPECT_EQ(failure_keys(tree_of({&records.dial.header, &records.lamp.header, &records.strip.header})),
              (std::set<SINT32>{3, 7}));
}

}  // namespace
}  // namespace panelhost
