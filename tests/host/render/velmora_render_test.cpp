// velmora drawn on its own art: the needle's white pointer lies where the speed table
// puts it, about the pivot (151, 151), and nothing of it lies on the opposite side
// beyond its short tail.
#include <algorithm>
#include <cmath>
#include <memory>

#include "tests/host/render/render_fixture.h"

namespace panelhost::render {
namespace {

constexpr SINT32 TOKEN_AIRSPEED = 61;
constexpr UINT32 NEEDLE_BITMAP = 8192;
constexpr PIXPOINT PIVOT{151, 151};
constexpr PIXPOINT READOUT_TOP_LEFT{110, 188};
constexpr PIXPOINT READOUT_SIZE{81, 40};
// The needle turns at most 6 degrees an update: enough updates to sweep the dial.
constexpr int SWEEP_UPDATES = 64;

struct Row {
    double knots;
    PIXPOINT point;          // the speed table's row for that airspeed
    double elsewhere_knots;  // an airspeed whose needle lies well away from both sides
};
std::string row_name(const Row& row) { return "at_" + std::to_string(static_cast<int>(row.knots)) + "_knots"; }
void PrintTo(const Row& row, std::ostream* out) { *out << row_name(row); }

bool is_pointer_white(std::uint32_t rgb) {
    return ((rgb >> 16) & 0xFF) >= 0xC0 && ((rgb >> 8) & 0xFF) >= 0xC0 && (rgb & 0xFF) >= 0xC0;
}

bool in_readout(PIXPOINT p) {
    return p.x >= READOUT_TOP_LEFT.x && p.x < READOUT_TOP_LEFT.x + READOUT_SIZE.x && p.y >= READOUT_TOP_LEFT.y &&
           p.y < READOUT_TOP_LEFT.y + READOUT_SIZE.y;
}

class VelmoraNeedle : public PanelDrawing, public ::testing::WithParamInterface<Row> {
protected:
    void SetUp() override {
        const DecodedBitmap* needle = engine.load(VELMORA_MODULE).bitmap(NEEDLE_BITMAP);
        ASSERT_NE(needle, nullptr);
        ASSERT_TRUE(std::ranges::any_of(needle->argb, [](std::uint32_t p) { return is_pointer_white(p); }))
            << "velmora's needle bitmap has no white pointer";
        engine.place({.id = "velmora", .module = "velmora", .gauge = "velmora"});
    }

    std::unique_ptr<PanelRenderer> draw_at(double knots) {
        engine.tokens().set(TOKEN_AIRSPEED, knots);
        engine.update(SWEEP_UPDATES);
        return draw_window({302, 302});
    }

    // The pixel `distance_px` from the pivot towards the table's point, or away from it.
    static PIXPOINT along(const Row& row, double distance_px) {
        const double dx = row.point.x - PIVOT.x;
        const double dy = row.point.y - PIVOT.y;
        const double length = std::hypot(dx, dy);
        return {static_cast<SINT32>(std::floor(PIVOT.x + 0.5 + distance_px * dx / length)),
                static_cast<SINT32>(std::floor(PIVOT.y + 0.5 + distance_px * dy / length))};
    }
};

TEST_P(VelmoraNeedle, PointerLiesTowardsTheTablePointAndNotOpposite) {
    const Row row = GetParam();
    const auto frame = draw_at(row.knots);
    for (double distance : {50.0, 75.0, 100.0}) {
        const PIXPOINT p = along(row, distance);
        EXPECT_TRUE(is_pointer_white(frame->pixel(p.x, p.y))) << distance << " px out at " << p.x << ", " << p.y;
    }
    // Beyond the tail the far side shows what it shows with the needle elsewhere; the
    // readout's digits differ between the two, so its box is left out.
    const auto elsewhere = draw_at(row.elsewhere_knots);
    int compared = 0;
    for (double distance : {45.0, 60.0, 75.0}) {
        const PIXPOINT p = along(row, -distance);
        if (in_readout(p)) continue;
        EXPECT_EQ(frame->pixel(p.x, p.y), elsewhere->pixel(p.x, p.y))
            << distance << " px behind at " << p.x << ", " << p.y;
        ++compared;
    }
    EXPECT_GT(compared, 0);
}

INSTANTIATE_TEST_SUITE_P(SpeedTable, VelmoraNeedle,
                         ::testing::Values(Row{60.0, {247, 80}, 140.0}, Row{100.0, {271, 174}, 0.0},
                                           Row{160.0, {132, 274}, 100.0}, Row{200.0, {27, 149}, 0.0}),
                         [](const auto& info) { return row_name(info.param); });

}  // namespace
}  // namespace panelhost::render
