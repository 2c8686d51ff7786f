/*
 * Scores candidate names against a mistyped one and turns the best into a hint for an error
 * message. nearest_names measures each candidate, keeps those within a limit, sorts them and
 * copies out the leading group; did_you_mean joins that group into one phrase. Letters are
 * compared through folded throughout, so searching, measuring and equality agree on case. Nothing
 * is kept between calls.
 */
#include "host/catalogue/nearest_names.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "host/quoted.h"

namespace panelhost {

namespace {

// The cast to unsigned char comes first because std::tolower is undefined for negative values
// other than EOF, which a plain char above 127 can be.
char folded(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Levenshtein distance in a single row: after pass i, row[j] is the cost of turning the first i
// characters of a into the first j of b. Two swapped letters cost 2, as two substitutions.
std::size_t edit_distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const std::size_t substitution = diagonal + (folded(a[i - 1]) == folded(b[j - 1]) ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, substitution});
            // The value just overwritten is the next column's diagonal, so it has to be saved in
            // above before row[j] changes.
            diagonal = above;
        }
    }
    return row[b.size()];
}

bool same_folded(char a, char b) { return folded(a) == folded(b); }

bool contains_folded(std::string_view haystack, std::string_view needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(), same_folded) != haystack.end();
}

}  // namespace

bool same_ignoring_case(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same_folded);
}

std::vector<std::string> nearest_names(std::string_view text, std::span<const std::string> candidates,
                                       std::size_t count) {
    // A third of the name may be wrong; a name holding the text, or held in it, is near.
    const std::size_t furthest = std::max<std::size_t>(2, text.size() / 3);
    // The pointers refer into candidates, which outlives this call; names are copied only once
    // chosen.
    std::vector<std::pair<std::size_t, const std::string*>> near;
    for (const std::string& candidate : candidates) {
        std::size_t distance = edit_distance(text, candidate);
        // Texts under three characters are left out here, since one or two letters occur inside
        // too many names.
        const bool holds = text.size() >= 3 && (contains_folded(candidate, text) || contains_folded(text, candidate));
        if (distance > furthest && holds) {
            // Capped at the limit, so a containing name is accepted but ranks behind closer
            // spellings. For a 12-character text the limit is 4, and a containing name at distance
            // 9 counts as 4.
            distance = furthest;
        }
        if (distance <= furthest) near.emplace_back(distance, &candidate);
    }
    // Stable, so names at equal distance stay in the order of the candidates.
    std::ranges::stable_sort(near, {}, &std::pair<std::size_t, const std::string*>::first);
    std::vector<std::string> names;
    for (const auto& [distance, name] : near) {
        if (names.size() == count || distance > near.front().first) break;
        // A repeated candidate is skipped and does not use up a place in count.
        if (std::ranges::find(names, *name) == names.end()) names.push_back(*name);
    }
    return names;
}

std::string did_you_mean(std::string_view text, std::span<const std::string> candidates) {
    const std::vector<std::string> names = nearest_names(text, candidates);
    if (names.empty()) return "";
    std::string message = " (did you mean";
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Three names come out as 'a', 'b' or 'c'; two as 'a' or 'b'.
        message += i == 0 ? " '" : i + 1 == names.size() ? " or '" : ", '";
        message += panelhost::escaped(names[i]) + "'";  // a file's name, perhaps
    }
    return message + "?)";
}

}  // namespace panelhost
