// Tokens that an input sets and the placed gauges do not read, and tokens the gauges
// read that nothing sets: the mistakes that leave a needle at rest without a word.
#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "frame/gauge_records.h"
#include "host/formats/format_error.h"
#include "host/formats/scenario.h"
#include "host/formats/token_tracks.h"

namespace panelhost::cli {

// A token an input sets, and where.
struct TokenSetting {
    std::string file;
    int line;
    SINT32 token;
};

// Where a token input begins: a token file, a scenario's track file.
struct InputStart {
    std::string file;
    int line;
};

// What a token file sets.
std::vector<TokenSetting> settings_of(const std::string& file, std::span<const formats::TokenValue> values);
// What a scenario's track file and its event mappings set.
std::vector<TokenSetting> settings_of(const formats::Scenario& scenario, const std::string& scenario_file);

// A warning at each line whose tokens no gauge reads; and, when `input` is given, one at
// it listing the tokens that nothing sets and that a gauge reads beside one the input
// sets. A panel's gauges read many tokens that an input may rightly leave at 0, so a
// gauge the input does not touch goes unsaid, and so do a flag or switch read in its
// integer form and a token outside the catalogue (a gauge may bind one without showing it).
std::vector<formats::Warning> token_warnings(std::span<const TokenSetting> settings,
                                             std::span<const std::set<SINT32>> read_by_gauge,
                                             const std::optional<InputStart>& input);

// "61 (indicated_airspeed)", or "900" for a token the catalogue does not know.
std::string token_text(SINT32 token);

}  // namespace panelhost::cli
