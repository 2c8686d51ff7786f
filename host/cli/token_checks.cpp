/*
 * Compares the tokens that a user's input sets with those that placed gauges read, and words the
 * differences as warnings. Both settings_of overloads reduce their input to one form, a token with
 * the file and line that set it, and token_warnings works on that form alone. It first reports
 * tokens set but read by no gauge and then, if given an input to point at, tokens read but never
 * set.
 */
#include "host/cli/token_checks.h"

#include <algorithm>
#include <map>
#include <utility>

#include "host/catalogue/token_catalogue.h"

namespace panelhost::cli {

namespace {

// Enough to recognise a mistake by; the rest is counted.
constexpr std::size_t MAX_LISTED_TOKENS = 12;

// With 15 tokens the first 12 are written out and " and 3 more" follows; with exactly 12 nothing
// is added.
std::string token_list(const std::vector<SINT32>& tokens) {
    std::string text;
    for (std::size_t i = 0; i < tokens.size() && i < MAX_LISTED_TOKENS; ++i) {
        text += (i == 0 ? "" : ", ") + token_text(tokens[i]);
    }
    if (tokens.size() > MAX_LISTED_TOKENS) {
        text += " and " + std::to_string(tokens.size() - MAX_LISTED_TOKENS) + " more";
    }
    return text;
}

std::string tokens_word(std::size_t count) { return count == 1 ? "token " : "tokens "; }

}  // namespace

std::string token_text(SINT32 token) {
    // The number always comes first, and the catalogue's name follows in brackets when there is
    // one.
    const std::optional<catalogue::TokenMatch> match = catalogue::find_token(token);
    return std::to_string(token) + (match ? " (" + match->name() + ")" : "");
}

std::vector<TokenSetting> settings_of(const std::string& file, std::span<const formats::TokenValue> values) {
    std::vector<TokenSetting> settings;
    for (const formats::TokenValue& value : values) settings.push_back({file, value.line, value.token});
    return settings;
}

std::vector<TokenSetting> settings_of(const formats::Scenario& scenario, const std::string& scenario_file) {
    std::vector<TokenSetting> settings;
    for (const formats::TokenTrack& track : scenario.tracks.tracks) {
        // All tracks carry the header's line, so their unread tokens end up in a single warning.
        settings.push_back({scenario.tracks.file, scenario.tracks.header_line, track.token});
    }
    for (const formats::EventMapping& mapping : scenario.event_mappings) {
        settings.push_back({scenario_file, mapping.line, mapping.token});
    }
    return settings;
}

std::vector<formats::Warning> token_warnings(std::span<const TokenSetting> settings,
                                             std::span<const std::set<SINT32>> read_by_gauge,
                                             const std::optional<InputStart>& input) {
    std::set<SINT32> read;
    for (const std::set<SINT32>& tokens : read_by_gauge) read.insert(tokens.begin(), tokens.end());
    std::vector<formats::Warning> warnings;
    // Keyed by file and line, so tokens set on one line share a warning, and the warnings come out
    // sorted by file and then line.
    std::map<std::pair<std::string, int>, std::vector<SINT32>> unread;  // by where they are set
    std::set<SINT32> set;
    for (const TokenSetting& setting : settings) {
        // Recorded before the test for being read, so that set holds all tokens set, as the second
        // report needs.
        set.insert(setting.token);
        if (read.contains(setting.token)) continue;
        std::vector<SINT32>& tokens = unread[{setting.file, setting.line}];
        // Lists a token once per line even if it is set there repeatedly, in the order first met.
        if (std::ranges::find(tokens, setting.token) == tokens.end()) tokens.push_back(setting.token);
    }
    for (const auto& [where, tokens] : unread) {
        warnings.push_back({where.first, where.second,
                            "no placed gauge reads " + tokens_word(tokens.size()) + token_list(tokens)});
    }
    if (!input) return warnings;
    std::set<SINT32> unset;
    for (const std::set<SINT32>& tokens : read_by_gauge) {
        // Gauges that read none of the set tokens are passed over. If token 1 is set, a gauge
        // reading 1 and 2 can have 2 reported, but a gauge reading only 3 adds nothing.
        if (std::ranges::none_of(tokens, [&](SINT32 token) { return set.contains(token); })) continue;
        for (const SINT32 token : tokens) {
            const std::optional<catalogue::TokenMatch> known = catalogue::find_token(token);
            // A flag or a switch, read in its integer form, is rightly 0 most of the time.
            if (!set.contains(token) && known && known->entry->form != catalogue::TokenForm::integer32) {
                unset.insert(token);
            }
        }
    }
    if (!unset.empty()) {
        warnings.push_back({input->file, input->line,
                            "gauges that read tokens set here also read " + std::to_string(unset.size()) + " " +
                                tokens_word(unset.size()) + "that nothing sets, so they stay 0: " +
                                token_list({unset.begin(), unset.end()})});
    }
    return warnings;
}

}  // namespace panelhost::cli
