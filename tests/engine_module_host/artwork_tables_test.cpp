// The artwork generator places the scale marks from its own copies of the calibration
// tables and element positions; these must stay equal, row for row, to what the built
// modules store, as panelhost dump reads them.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/engine_module_host/engine_eval.h"

#include "tools/artgen/engine_tables.h"
#include "tools/artgen/velmora_tables.h"

namespace {

using Json = nlohmann::json;
using engine_host::dump;
using artgen::CalibrationRow;
using artgen::PixelPoint;

// Looks an element up by gauge name and row and returns a reference into the module, which
// therefore has to outlive the result. If nothing matches, the test is marked as failed and an
// empty object is returned, so the caller can go on and report its other differences.
const Json& element(const Json& module, const std::string& gauge, const std::string& row) {
    // Static, because a reference to it leaves the function. It is an object and not null because
    // value() throws on anything that is not an object.
    static const Json missing = Json::object();
    if (!module.contains("gauges")) {
        ADD_FAILURE() << "the dump lists no gauges";
        return missing;
    }
    for (const Json& g : module.at("gauges")) {
        if (g.at("name") != gauge) continue;
        for (const Json& e : g.at("elements")) {
            // The first match wins. If a gauge of the right name lacks the row, the search goes on
            // with the gauges after it.
            if (e.at("row") == row) return e;
        }
    }
    ADD_FAILURE() << "no element " << row << " in " << gauge;
    return missing;
}

Json point_json(PixelPoint p) { return Json::array({p.x, p.y}); }

// Writes each row as x, y, value, the order that the comparison with the dumped table relies on.
Json table_json(std::span<const CalibrationRow> table) {
    Json rows = Json::array();
    for (const CalibrationRow& row : table) rows.push_back(Json::array({row.point.x, row.point.y, row.value}));
    return rows;
}

struct ArtNeedle {
    std::string gauge;
    std::string row;
    // Only a view, so the table has to live longer than this entry.
    std::span<const CalibrationRow> table;
    PixelPoint position;
    PixelPoint reference;
};

// Counts the needles over all gauges of the module; each comparison adds 0 or 1.
std::size_t needle_count(const Json& module) {
    std::size_t count = 0;
    // Returning zero here keeps at() from throwing, so a dump without gauges shows up as failed
    // checks.
    if (!module.contains("gauges")) return count;
    for (const Json& g : module.at("gauges")) {
        for (const Json& e : g.at("elements")) count += e.at("kind") == "needle";
    }
    return count;
}

// The count catches a needle of the module that has no entry in the list, and the loop catches an
// entry that has no needle or differs from it.
void expect_needles_match(const Json& module, const std::vector<ArtNeedle>& needles) {
    EXPECT_EQ(needle_count(module), needles.size()) << "every needle of the module has its artwork copy";
    for (const ArtNeedle& n : needles) {
        SCOPED_TRACE(n.gauge + " " + n.row);
        const Json& stored = element(module, n.gauge, n.row);
        // A missing key gives a null value, which never equals an array, so an absent table fails
        // even against an empty one.
        EXPECT_EQ(stored.value("table", Json()), table_json(n.table));
        EXPECT_EQ(stored.value("position", Json()), point_json(n.position));
        EXPECT_EQ(stored.value("reference", Json()), point_json(n.reference));
    }
}

TEST(ArtworkTables, EngineArtworkCopiesEqualTheModulesNeedles) {
    namespace e = artgen::engine;
    const PixelPoint tit = e::TIT_NEEDLE_POSITION;
    const PixelPoint egt = e::EGT_NEEDLE_POSITION;
    const PixelPoint tit_egt_ref = e::TIT_EGT_NEEDLE_REFERENCE;
    const PixelPoint mff = e::MANIFOLD_FUEL_FLOW_NEEDLE_POSITION;
    const PixelPoint mff_ref = e::MANIFOLD_FUEL_FLOW_NEEDLE_REFERENCE;
    const PixelPoint suction = e::SUCTION_NEEDLE_POSITION;
    const PixelPoint suction_ref = e::SUCTION_NEEDLE_REFERENCE;
    // Sixteen needles in all. The NS and WS gauges of a kind share one table and one position, so
    // a change to only one of the two modules' gauges fails here. The dump is a temporary, but it
    // lives until the call has returned, which is as long as the references into it are used.
    expect_needles_match(dump(ENGINE_MODULE), {
        {"TIT_EGT_Indicator_F", "1.1", e::TIT_TABLE_F, tit, tit_egt_ref},
        {"TIT_EGT_Indicator_F", "1.1.1", e::EGT_TABLE_F, egt, tit_egt_ref},
        {"TIT_EGT_Indicator_C", "1.1", e::TIT_TABLE_C, tit, tit_egt_ref},
        {"TIT_EGT_Indicator_C", "1.1.1", e::EGT_TABLE_C, egt, tit_egt_ref},
        {"Temperatures_Indicator_F", "1.1", e::CYLINDER_HEAD_TABLE, e::CYLINDER_HEAD_POINTER_POSITION,
         e::BAR_POINTER_REFERENCE},
        {"Temperatures_Indicator_F", "1.1.1", e::OIL_TABLE, e::OIL_POINTER_POSITION, e::BAR_POINTER_REFERENCE},
        {"EGT_1700_Indicator_NS", "1.1", e::EGT_1700_TABLE, e::EGT_1700_NEEDLE_POSITION, e::EGT_1700_NEEDLE_REFERENCE},
        {"EGT_1700_Indicator_WS", "1.1", e::EGT_1700_TABLE, e::EGT_1700_NEEDLE_POSITION, e::EGT_1700_NEEDLE_REFERENCE},
        {"Manifold_Fuel_Flow_NS", "1.1", e::MANIFOLD_TABLE, mff, mff_ref},
        {"Manifold_Fuel_Flow_NS", "1.1.1", e::FUEL_FLOW_TABLE, mff, mff_ref},
        {"Manifold_Fuel_Flow_WS", "1.1", e::MANIFOLD_TABLE, mff, mff_ref},
        {"Manifold_Fuel_Flow_WS", "1.1.1", e::FUEL_FLOW_TABLE, mff, mff_ref},
        {"Suction_Indicator_1_NS", "1.1.1.1", e::SUCTION_TABLE, suction, suction_ref},
        {"Suction_Indicator_1_WS", "1.1.1.1", e::SUCTION_TABLE, suction, suction_ref},
        {"Suction_Indicator_2_NS", "1.1.1.1", e::SUCTION_TABLE, suction, suction_ref},
        {"Suction_Indicator_2_WS", "1.1.1.1", e::SUCTION_TABLE, suction, suction_ref},
    });
}

TEST(ArtworkTables, EngineArtworkLampsSitWhereTheModulesIconsDo) {
    namespace e = artgen::engine;
    // Kept in a variable so that the dump is made once for all four gauges and the references into
    // it stay valid.
    const Json module = dump(ENGINE_MODULE);
    for (const char* gauge : {"Suction_Indicator_1_NS", "Suction_Indicator_1_WS", "Suction_Indicator_2_NS",
                              "Suction_Indicator_2_WS"}) {
        SCOPED_TRACE(gauge);
        EXPECT_EQ(element(module, gauge, "1.1").value("position", Json()), point_json(e::LEFT_LAMP_POSITION));
        EXPECT_EQ(element(module, gauge, "1.1.1").value("position", Json()), point_json(e::RIGHT_LAMP_POSITION));
    }
}

TEST(ArtworkTables, VelmoraArtworkCopiesEqualTheModulesNeedleAndReadout) {
    namespace v = artgen::velmora;
    const Json module = dump(VELMORA_MODULE);
    // The list has one entry, so the check also demands that the module has exactly one needle.
    expect_needles_match(module, {{"velmora", "1.1.1.1", v::SPEED_TABLE, v::NEEDLE_POSITION, v::NEEDLE_REFERENCE}});
    const Json& readout = element(module, "velmora", "1.1.1");
    EXPECT_EQ(readout.value("position", Json()), point_json(v::READOUT_POSITION));
    // The size is compared as width, then height.
    EXPECT_EQ(readout.value("size", Json()), Json::array({v::READOUT_WIDTH_PX, v::READOUT_HEIGHT_PX}));
}

}  // namespace
