/*
 * Turns test requests into command lines for an eval run of the instrument module, and picks
 * sounds, times and texts out of the JSON reports that come back. A single-gauge reading loads the
 * module, places the gauge, sets the tokens, updates and only then reports, so the report reflects
 * those tokens. A run without results gives an empty object.
 */
#include "tests/instrument_module_host/instrument_eval.h"

#include <cmath>
#include <numbers>

namespace instrument_host {

std::string load_instruments() { return load(INSTRUMENT_MODULE); }

std::string mouse(const std::string& id, const std::string& action, int x, int y) {
    return Json{{"command", "mouse"}, {"id", id}, {"action", action}, {"at", {x, y}}}.dump();
}

Json reading(const std::string& gauge, const std::map<int, double>& tokens) {
    const std::vector<Json> results = run({load_instruments(), place("g", gauge), set_tokens(tokens), update(), report()});
    return results.empty() ? Json::object() : results.back();
}

std::vector<int> started(const Json& report) {
    std::vector<int> resources;
    for (const Json& sound : report.at("sounds")) resources.push_back(sound.at("resource").get<int>());
    return resources;
}

std::vector<double> start_times(const Json& report, int resource) {
    std::vector<double> times;
    for (const Json& sound : report.at("sounds")) {
        if (sound.at("resource") == resource) times.push_back(sound.at("time_s").get<double>());
    }
    return times;
}

double angle_apart_deg(double a_deg, double b_deg) {
    // The remainder stays below 360, so 350 and 10 give 340 here and 20 after the fold.
    const double apart = std::fmod(std::fabs(a_deg - b_deg), 360.0);
    return std::fmin(apart, 360.0 - apart);
}

std::string text(const Json& report, const std::string& id, const std::string& row) {
    return element(report, id, row).at("shows").at("text").get<std::string>();
}

}  // namespace instrument_host
