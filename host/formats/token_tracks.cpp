/*
 * Turns CSV text into one track of key frames per token column and samples those tracks at a given
 * time. parse_token_tracks feeds the non-blank lines to a TracksReader: the first as the header,
 * which creates the tracks, the rest as rows, which append key frames, and then finish() hands the
 * result over. The reader's checks establish what value_at relies on: at least one key frame per
 * track, at strictly increasing times. Errors in the text are thrown as FormatError with a line
 * number.
 */
#include "host/formats/token_tracks.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cmath>
#include <iterator>
#include <optional>

#include "host/catalogue/token_catalogue.h"
#include "host/formats/format_error.h"
#include "host/formats/text_input.h"
#include "host/quoted.h"

namespace panelhost::formats {

double TokenTrack::value_at(double time_s) const {
    assert(!key_frames.empty());
    // The first key frame later than time_s, so a time exactly on a key frame takes that frame as
    // the left neighbour, with fraction 0.
    auto after = std::ranges::upper_bound(key_frames, time_s, {}, &KeyFrame::time_s);
    double value = 0;
    if (after == key_frames.begin()) {
        value = after->value;
    } else if (after == key_frames.end()) {
        value = key_frames.back().value;
    } else {
        const KeyFrame& before = *std::prev(after);
        // Strictly increasing times keep the divisor above zero. Between 10 at 0 s and 20 at 4 s,
        // time 1 gives fraction 0.25 and value 12.5, which an integer token rounds to 13.
        double fraction = (time_s - before.time_s) / (after->time_s - before.time_s);
        // Not before + (after - before) x fraction: the difference of values near the
        // largest doubles overflows, and the sum would be infinite or NaN.
        value = std::lerp(before.value, after->value, fraction);
    }
    return kind == TokenKind::integer ? std::round(value) : value;
}

namespace {

constexpr std::string_view integer_suffix = ":int";

// Chooses between catalogue lookup and number parsing. The cast matters because isalpha is
// undefined for negative char values, as bytes beyond ASCII can be.
bool starts_like_a_name(std::string_view text) {
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text.front())) != 0;
}

}  // namespace

std::optional<TokenName> parse_token_name(std::string_view text) {
    // Text that starts with a letter is looked up whole and never falls through to the number
    // form.
    if (starts_like_a_name(text)) {
        const std::optional<catalogue::TokenMatch> match = catalogue::token_named(text);
        if (!match) return std::nullopt;
        const bool integer = match->entry->form == catalogue::TokenForm::integer32;
        return TokenName{match->id(), integer ? TokenKind::integer : TokenKind::number};
    }
    // "282:int" loses its suffix and parses as 282, an integer token; ":int" alone leaves empty
    // text, which is no number.
    const bool integer = text.ends_with(integer_suffix);
    if (integer) text.remove_suffix(integer_suffix.size());
    const std::optional<std::int32_t> token = parse_integer<std::int32_t>(text);
    if (!token || *token < 1) return std::nullopt;
    return TokenName{*token, integer ? TokenKind::integer : TokenKind::number};
}

std::string token_name_error(std::string_view text) {
    if (starts_like_a_name(text)) {
        const bool marked = text.ends_with(integer_suffix);
        // Looks the name up again without the suffix, so that a known name with ":int" gets this
        // advice and not the unknown-name message.
        if (marked && catalogue::token_named(text.substr(0, text.size() - integer_suffix.size()))) {
            return "'" + escaped(text) + "': a token name brings its own form; write it without ':int'";
        }
        return catalogue::unknown_token_message(text);
    }
    return "expected a token number, '<number>:int' or a token name, got '" + escaped(text) + "'";
}

std::vector<TokenValue> TokenTracks::values_at(double time_s) const {
    std::vector<TokenValue> values;
    values.reserve(tracks.size());
    for (const TokenTrack& track : tracks) values.push_back({track.token, track.kind, track.value_at(time_s), header_line});
    return values;
}

namespace {

constexpr std::string_view header_form = "expected the header 'time_s,<token>[:int],...'";

// Holds the state of one parse. Call read_header once, then read_row for the rows in file order,
// then finish; line_ follows along because fail() reports it.
class TracksReader {
public:
    explicit TracksReader(std::string file) : file_(std::move(file)) { tracks_.file = file_; }

    void read_header(std::string_view line, int line_number) {
        // line_ moves on with the rows, so header_line_ keeps the number for finish().
        line_ = header_line_ = tracks_.header_line = line_number;
        std::vector<std::string_view> cells = split_fields(line);
        if (cells[0] != "time_s") fail(std::string(header_form));
        for (std::size_t column = 1; column < cells.size(); ++column) {
            // Stored before the next cell is parsed, since parse_column looks for duplicates among
            // the tracks so far.
            tracks_.tracks.push_back(parse_column(cells[column]));
        }
        // Counts the time cell too, which is why column n belongs to track n - 1.
        column_count_ = cells.size();
    }

    void read_row(std::string_view line, int line_number) {
        line_ = line_number;
        std::vector<std::string_view> cells = split_fields(line);
        if (cells.size() != column_count_) {
            fail("expected " + std::to_string(column_count_) + " cells as in the header, got " +
                 std::to_string(cells.size()));
        }
        std::optional<double> time_s = parse_number(cells[0]);
        if (!time_s) fail("time_s: expected a number, got '" + std::string(cells[0]) + "'");
        // Equal times are refused as well, as value_at divides by the difference between
        // neighbouring times.
        if (previous_time_s_ && *time_s <= *previous_time_s_) {
            fail("time_s " + std::string(cells[0]) + " is not after the previous row's " + previous_time_text_);
        }
        previous_time_s_ = time_s;
        previous_time_text_ = cells[0];
        for (std::size_t column = 1; column < cells.size(); ++column) {
            // An empty cell adds no key frame, so the track runs straight across it: 10 at 0 s,
            // empty at 1 s and 30 at 2 s gives 20 at 1 s.
            if (cells[column].empty()) continue;
            TokenTrack& track = tracks_.tracks[column - 1];
            track.key_frames.push_back({*time_s, parse_value(track, cells[column])});
        }
    }

    TokenTracks finish() && {
        // A column without values is a fault of the whole column, so it is reported at the
        // header's line.
        line_ = header_line_;
        for (const TokenTrack& track : tracks_.tracks) {
            if (track.key_frames.empty()) fail("token " + std::to_string(track.token) + " has no values");
        }
        return std::move(tracks_);
    }

private:
    [[noreturn]] void fail(const std::string& message) const { throw FormatError(file_, line_, message); }

    TokenTrack parse_column(std::string_view cell) const {
        const std::optional<TokenName> name = parse_token_name(cell);
        if (!name) fail("header: " + token_name_error(cell));
        // Compares numbers alone, so "61" and "61:int" clash, as do a catalogue name and its own
        // number.
        for (const TokenTrack& track : tracks_.tracks) {
            if (track.token == name->token) fail("header: token " + std::to_string(name->token) + " has two columns");
        }
        return {.token = name->token, .kind = name->kind, .key_frames = {}};
    }

    // The track's kind decides the accepted form: "1.0" is a value in a number column but an error
    // in an integer one.
    double parse_value(const TokenTrack& track, std::string_view cell) const {
        const std::string column = "token " + std::to_string(track.token);
        if (track.kind == TokenKind::integer) {
            std::optional<std::int32_t> value = parse_integer<std::int32_t>(cell);
            if (!value) fail(column + ": expected a 32-bit integer, got '" + std::string(cell) + "'");
            return *value;
        }
        std::optional<double> value = parse_number(cell);
        if (!value) fail(column + ": expected a number, got '" + std::string(cell) + "'");
        return *value;
    }

    std::string file_;
    int line_ = 0;
    int header_line_ = 0;
    std::size_t column_count_ = 0;
    // Unset until the first row, which may therefore start at any finite time, even a negative
    // one.
    std::optional<double> previous_time_s_;
    std::string previous_time_text_;
    TokenTracks tracks_;
};

}  // namespace

TokenTracks parse_token_tracks(std::string_view text, const std::string& file_name) {
    TracksReader reader(file_name);
    std::vector<std::string_view> lines = split_lines(text);
    bool header_read = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Blank lines are skipped but still counted, so messages give the line as it stands in the
        // file.
        if (trim(lines[i]).empty()) continue;
        int line_number = static_cast<int>(i) + 1;
        if (header_read) {
            reader.read_row(lines[i], line_number);
        } else {
            reader.read_header(lines[i], line_number);
            header_read = true;
        }
    }
    if (!header_read) throw FormatError(file_name, 1, std::string(header_form));
    return std::move(reader).finish();
}

TokenTracks read_token_tracks(const std::filesystem::path& path) {
    return parse_token_tracks(read_text_file(path), path.string());
}

}  // namespace panelhost::formats
