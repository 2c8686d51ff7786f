/*
 * Rebuilds, from each table row, the JSON that dump should print for it and compares whole
 * objects, so an unexpected key fails as well as a wrong value. The tables' compact strings are
 * parsed into lists first, and the dumped side is stripped of names that the tables don't hold.
 * expect_records checks sizes before it indexes anything.
 */
#include "tests/module_eval/records.h"

#include <sstream>
#include <string>

namespace module_eval {

namespace {


// The dump is compared on whether a callback exists, not on which one, so a name in the tables
// becomes true.
bool named(const char* callback) { return std::string(callback) != "none"; }

Json failures_json(const std::string& written) {
    Json list = Json::array();
    if (written == "none") return list;
    std::istringstream in(written);
    for (std::string item; std::getline(in, item, ',');) {
        const std::size_t colon = item.find(':');
        // "10:1, 12:3" gives [[10,1],[12,3]]: stoi skips the space after the comma, and two
        // integers in braces make an array.
        list.push_back({std::stoi(item.substr(0, colon)), std::stoi(item.substr(colon + 1))});
    }
    return list;
}

Json tokens_json(const std::string& written) {
    Json list = Json::array();
    std::istringstream in(written);
    // An empty string yields no items at all, so the list stays empty.
    for (std::string item; std::getline(in, item, ',');) list.push_back(std::stoi(item));
    return list;
}

Json expected_element(const ElementRow& r, std::optional<Difference> difference) {
    const std::string kind = r.kind;
    int bitmap = r.bitmap;
    // Gauges can share one table of rows; the difference replaces the bitmap in the row it names
    // and leaves the others alone.
    if (difference && std::string(difference->row) == r.row) bitmap = difference->bitmap;
    Json e = {
        {"row", r.row},
        {"kind", kind},
        {"bitmap", bitmap == no_bitmap ? Json() : Json(bitmap)},
        {"position", {r.position.x, r.position.y}},
        {"reference", {r.reference.x, r.reference.y}},
        {"image_flags", r.image_flags},
        {"special_flags", r.special_flags},
        {"failures", failures_json(r.failures)},
    };
    // Static images end here, so a token or callback key in their dump would fail the comparison.
    if (kind == "static") return e;
    // Sliders, moving images and sprites name a token and callback per axis, in their extra.
    if (kind == "slider" || kind == "moving" || kind == "sprite") {
        if (r.extra != nullptr) e.update(*r.extra);
        return e;
    }
    const Json tokens = tokens_json(r.tokens);
    if (kind == "string") {
        e["tokens"] = tokens;
    } else {
        // These kinds carry one number instead of a list, or null when the row gives no token.
        e["token"] = tokens.empty() ? Json() : tokens.front();
    }
    e["callback"] = named(r.callback);
    if (kind == "needle") e["max_degrees_per_tick"] = r.max_degrees_per_tick;
    // Merged last, so a key in extra replaces one set above.
    if (r.extra != nullptr) e.update(*r.extra);
    return e;
}

Json expected_mouse(const MouseRow& m) {
    return {{"type", m.type},   {"box", {m.box.x, m.box.y, m.box.w, m.box.h}},
            {"cursor", m.cursor}, {"help", m.help},
            {"flags", m.flags}, {"event", m.event},
            {"handler", named(m.handler)}};
}

// dump names tokens and key events from the host's catalogue; the tables here hold only
// what the records store.
Json without_names(Json j) {
    if (!j.is_object()) return j;
    for (const char* key : {"token_name", "token_names", "event_name"}) j.erase(key);
    // Recurses through nested objects; arrays are returned unchanged by the check above.
    for (auto& [key, value] : j.items()) value = without_names(value);
    return j;
}

}  // namespace

void expect_records(const Json& module, std::span<const GaugeCase> gauges) {
    ASSERT_TRUE(module.contains("gauges"));
    const Json& stored = module.at("gauges");
    // A fatal check leaves the function here, which keeps stored.at(i) below within range.
    ASSERT_EQ(stored.size(), gauges.size());
    for (std::size_t i = 0; i < gauges.size(); ++i) {
        const GaugeCase& g = gauges[i];
        const Json& s = stored.at(i);
        SCOPED_TRACE(g.name);
        // The fallback lies outside the expected values, so a missing key shows as a mismatch
        // instead of throwing.
        EXPECT_EQ(s.value("index", -1), g.index);
        EXPECT_EQ(s.value("name", ""), g.name);
        EXPECT_EQ(s.value("version", -1), g.version);
        EXPECT_EQ(s.value("size_x_mm", -1), g.size_x_mm);
        EXPECT_EQ(s.value("size_y_mm", -1), 0);
        EXPECT_EQ(s.value("x_adjust", -1.0), 0.0);
        EXPECT_EQ(s.value("y_adjust", -1.0), 0.0);
        EXPECT_EQ(s.value("callback", Json()), named(g.callback));

        const Json elements = s.value("elements", Json::array());
        ASSERT_EQ(elements.size(), g.elements.size());
        for (std::size_t k = 0; k < g.elements.size(); ++k) {
            Json got = without_names(elements.at(k));
            // Calibration rows have no counterpart in ElementRow and would make the whole-object
            // comparison fail.
            got.erase("table");
            EXPECT_EQ(got, expected_element(g.elements[k], g.difference)) << "row " << g.elements[k].row;
        }

        const Json mouse = s.value("mouse", Json::array());
        ASSERT_EQ(mouse.size(), g.mouse.size());
        for (std::size_t k = 0; k < g.mouse.size(); ++k) {
            EXPECT_EQ(without_names(mouse.at(k)), expected_mouse(g.mouse[k])) << "mouse record " << k;
        }
    }
}

}  // namespace module_eval
