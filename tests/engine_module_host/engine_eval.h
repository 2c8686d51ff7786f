// Brisel_Engine driven through panelhost eval scripts, and the dial geometry that the
// expected needle directions are worked out from.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine_host {

using Json = nlohmann::json;

struct Pixel {
    int x;
    int y;
};

// Direction of `point` seen from `pivot` in a background's pixels (y grows downward),
// in degrees clockwise from straight up, in [0, 360).
double direction_deg(Pixel pivot, Pixel point);

// The direction `fraction` of the way along the shorter turn from the direction of
// `from` to that of `to`, both about `pivot`; outside [0, 1] it goes on at the same rate.
double along_deg(Pixel pivot, Pixel from, Pixel to, double fraction);

// Two angles name the same direction, to within 1e-9 degrees.
::testing::AssertionResult same_direction(double actual_deg, double expected_deg);

// The module as `panelhost dump` describes it, run as a program.
Json dump(const std::string& module);

// Script lines.
std::string load_engine();
std::string place(const std::string& id, const std::string& gauge, std::optional<std::string> parameters = {});
std::string set_tokens(const std::map<int, double>& values);
std::string update(int count = 1);
std::string failure(int key, bool on);
std::string report();

// Runs `lines` on a fresh engine and returns one result per line; every line must succeed.
std::vector<Json> run(const std::vector<std::string>& lines);

// The element at `row` of placement `id` in a report's result.
const Json& element(const Json& report, const std::string& id, const std::string& row);
double angle_deg(const Json& element);

}  // namespace engine_host
