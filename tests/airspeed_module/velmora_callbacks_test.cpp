/*
 * Plays the host for a one-gauge module: it reaches the records through the exported Linkage and
 * calls the needle and readout callbacks directly. These are the module's live records, so
 * whatever a test puts into them must be taken out again before it ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "frame/frame.h"

extern "C" GAUGESLINKAGE Linkage;

namespace {

// The records as the host sees them: row 1 is the face, each row the only child of the
// one above it.
ELEMENT_HEADER* row(int depth) {
    ELEMENT_HEADER* element = *Linkage.gauges[0]->elements;
    // Nothing checks for a missing child, so `depth` must stay within the chain.
    for (int i = 0; i < depth; ++i) element = element->next[0];
    return element;
}

ELEMENT_STRING& readout() { return *reinterpret_cast<ELEMENT_STRING*>(row(2)); }
ELEMENT_NEEDLE& needle() { return *reinterpret_cast<ELEMENT_NEEDLE*>(row(3)); }

TEST(Velmora, RecordsAreTheOlderForm) {
    EXPECT_EQ(Linkage.gauges[0]->version, 610u);
    EXPECT_STREQ(Linkage.gauges[0]->name, "velmora");
    EXPECT_EQ(Linkage.gauges[1], nullptr);
    EXPECT_EQ(readout().header.kind, ELEMENT_KIND_STRING);
    EXPECT_EQ(needle().header.kind, ELEMENT_KIND_NEEDLE);
    EXPECT_EQ(needle().table_rows, 11u);
}

TEST(Velmora, NeedleStaysOnTheScale) {
    const struct {
        double airspeed_kt, shown_kt;
    } cases[] = {{-3.0, 0.0}, {-0.0001, 0.0}, {0.0, 0.0}, {0.6, 0.6}, {230.0, 230.0},
                 {260.0, 260.0}, {260.0001, 260.0}, {300.0, 260.0}};
    for (const auto& c : cases) {
        MODULE_VAR airspeed{};
        airspeed.id = 61;
        airspeed.value.n = c.airspeed_kt;
        EXPECT_EQ(needle().callback.source(&airspeed), c.shown_kt) << c.airspeed_kt;
    }
}

// Figures are cut towards zero, not rounded: 85.9 reads "085". A minus sign takes one of the three
// places, so the lowest reading is "-99".
TEST(Velmora, ReadoutShowsThreeFiguresAndNeverWritesPastItsBuffer) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double airspeed_kt;
        const char* text;
    } cases[] = {
        {0.6, "000"},     {85.9, "085"},   {-5.7, "-05"},   {-3.0, "-03"},   {300.0, "300"},
        {999.9, "999"},   {1000.0, "999"}, {1e12, "999"},   {-99.9, "-99"},  {-100.0, "-99"},
        {-1e12, "-99"},   {nan, "000"},
    };
    ASSERT_EQ(readout().chars, 3u);
    for (const auto& c : cases) {
        // The host's buffer: three characters and the terminator, then a guard.
        char buffer[8];
        std::memset(buffer, '#', sizeof buffer);
        readout().host_text = buffer;
        const double returned = readout().callback.value(c.airspeed_kt);
        // The buffer dies with this iteration, so the record must not keep its address.
        readout().host_text = nullptr;
        EXPECT_STREQ(buffer, c.text) << c.airspeed_kt;
        EXPECT_EQ(std::string(buffer + 4, 4), "####") << c.airspeed_kt;
        // NaN is unequal even to itself, so the returned value can't be compared.
        if (!std::isnan(c.airspeed_kt)) {
            EXPECT_EQ(returned, c.airspeed_kt);
        }
    }
}

}  // namespace
