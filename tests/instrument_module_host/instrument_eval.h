// Navrel_Instruments driven through panelhost eval scripts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/module_eval/dial_geometry.h"
#include "tests/module_eval/module_eval.h"

namespace instrument_host {

using namespace module_eval;

inline constexpr int WAVE_2500_FT = 60;
inline constexpr int WAVE_100_FT = 120;
inline constexpr int WAVE_MINIMUMS = 180;

std::string load_instruments();
std::string mouse(const std::string& id, const std::string& action, int x, int y);

// The WAVE resources a report lists as started since the report before, in order.
std::vector<int> started(const Json& report);
// When the report's starts of one resource came, in seconds.
std::vector<double> start_times(const Json& report, int resource);

// How far apart two directions are, the short way round.
double angle_apart_deg(double a_deg, double b_deg);
// The report after one update of `gauge`, placed alone as "g", at these token values.
Json reading(const std::string& gauge, const std::map<int, double>& tokens);

// The text a string element shows.
std::string text(const Json& report, const std::string& id, const std::string& row);

}  // namespace instrument_host
