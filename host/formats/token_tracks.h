// Token values over simulated time: key frames per token, read from a CSV file, and
// sampled with linear interpolation between key frames.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace panelhost::formats {

enum class TokenKind {
    number,   // FLOAT64
    integer,  // read in its 32-bit integer form
};

// A token as a track file's header and a token object name it: "61", or "282:int" for
// a token read as an integer, or its name in the token catalogue, "indicated_airspeed",
// which brings the token's own form.
struct TokenName {
    std::int32_t token;  // from 1
    TokenKind kind;
};

// None for anything but a token number from 1 with an optional ":int" or a catalogue name.
std::optional<TokenName> parse_token_name(std::string_view text);

// Why `text` is no token name: an unknown name with the nearest known ones, or what is
// expected.
std::string token_name_error(std::string_view text);

struct KeyFrame {
    double time_s;
    double value;
};

struct TokenTrack {
    std::int32_t token;
    TokenKind kind;
    std::vector<KeyFrame> key_frames;  // at least one, strictly increasing times

    // Before the first key frame its value, after the last one that one's value, and in
    // between the straight line through the two neighbours. An integer token's value is
    // rounded to the nearest integer, halves away from zero.
    double value_at(double time_s) const;
};

struct TokenValue {
    std::int32_t token;
    TokenKind kind;
    double value;
    int line = 0;  // where its file sets it: a track file's header, a token object's key
};

struct TokenTracks {
    std::vector<TokenTrack> tracks;  // in column order
    std::string file = {};           // as messages name it
    int header_line = 0;

    std::vector<TokenValue> values_at(double time_s) const;
};

// `file_name` is used in error messages only. Throws FormatError.
TokenTracks parse_token_tracks(std::string_view text, const std::string& file_name);
TokenTracks read_token_tracks(const std::filesystem::path& path);

}  // namespace panelhost::formats
