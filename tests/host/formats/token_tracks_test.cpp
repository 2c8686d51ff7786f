/*
 * Checks the CSV track format, from header names through parsing to sampling. parse_token_tracks
 * turns each column after time_s into a track of key frames, and values_at gives one value per
 * track at a given time, interpolated and, for integer tokens, rounded. Separate tables cover
 * sampling, the names parse_token_name accepts, and malformed files with the line each must be
 * blamed on.
 */
#include "host/formats/token_tracks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "tests/host/formats/format_error_assertions.h"

namespace panelhost::formats {
namespace {

// Token 614 has key frames at 0 and 4 s (the empty cell at 2 s is no key frame); the
// integer token 65 at 0 and 2 s only.
const char* const tracks_csv =
    "time_s, 614 ,65:int\n"
    "0,100,0\n"
    "2,,10\n"
    "4,300,\n";

struct SampleCase {
    const char* label;
    double time_s;
    double token_614;
    double token_65;
};

const SampleCase sample_cases[] = {
    {"before the first row", -1.0, 100, 0},
    {"on the first row", 0.0, 100, 0},
    {"between rows, across an empty cell", 1.0, 150, 5},
    {"integer token rounds to the nearest", 0.45, 122.5, 2},
    {"integer token rounds a half away from zero", 0.5, 125, 3},
    {"on a row where one token has no key frame", 2.0, 200, 10},
    {"after one token's last key frame", 3.0, 250, 10},
    {"on the last row", 4.0, 300, 10},
    {"after the last row", 100.0, 300, 10},
};

TEST(TokenTracks, SamplesHoldTheEndsAndInterpolateBetweenKeyFrames) {
    // The spaces around 614 in the header are ignored.
    TokenTracks tracks = parse_token_tracks(tracks_csv, "tracks.csv");
    for (const SampleCase& c : sample_cases) {
        std::vector<TokenValue> values = tracks.values_at(c.time_s);
        ASSERT_EQ(values.size(), 2u) << c.label;
        EXPECT_EQ(values[0].token, 614) << c.label;
        EXPECT_EQ(values[0].kind, TokenKind::number) << c.label;
        EXPECT_DOUBLE_EQ(values[0].value, c.token_614) << c.label;
        EXPECT_EQ(values[1].token, 65) << c.label;
        EXPECT_EQ(values[1].kind, TokenKind::integer) << c.label;
        EXPECT_DOUBLE_EQ(values[1].value, c.token_65) << c.label;
    }
}

// The two key frames lie 3.4e308 apart, more than a double can hold, so a formula that first
// subtracts one from the other would give infinity. Weighting each end works: at 0.25 s, 0.75 x
// -1.7e308 + 0.25 x 1.7e308 = -0.85e308.
TEST(TokenTracks, KeyFramesNearTheLargestDoublesInterpolateToFiniteValues) {
    const TokenTracks tracks = parse_token_tracks("time_s,614\n0,-1.7e308\n1,1.7e308\n", "tracks.csv");
    for (const auto& [time_s, expected] : {std::pair{0.5, 0.0}, std::pair{0.25, -0.85e308}, std::pair{1.0, 1.7e308}}) {
        const double value = tracks.values_at(time_s)[0].value;
        EXPECT_TRUE(std::isfinite(value)) << time_s;
        // Neighbouring doubles of this size are about 2e292 apart, so the tolerance of 1e295
        // allows rounding errors and little else.
        EXPECT_NEAR(value, expected, 1e295) << time_s;
    }
}

TEST(TokenTracks, NegativeIntegerValuesRoundAwayFromZero) {
    TokenTracks tracks = parse_token_tracks("time_s,7:int\n0,0\n1,-3\n", "tracks.csv");
    // Adding a half and rounding down would give -1 here.
    EXPECT_EQ(tracks.values_at(0.5)[0].value, -2);  // -1.5
}

// The text begins with a UTF-8 byte order mark, ends its lines with CR LF and has an empty line
// and one of spaces only. None of these may become a row or part of a name or number.
TEST(TokenTracks, KeepsKeyFramesOfEachColumn) {
    TokenTracks tracks =
        parse_token_tracks("\xEF\xBB\xBFtime_s,61\r\n\r\n0.5, 1e2\r\n  \r\n1.25,-7.5\r\n", "tracks.csv");
    ASSERT_EQ(tracks.tracks.size(), 1u);
    const TokenTrack& track = tracks.tracks[0];
    EXPECT_EQ(track.token, 61);
    ASSERT_EQ(track.key_frames.size(), 2u);
    EXPECT_EQ(track.key_frames[0].time_s, 0.5);
    EXPECT_EQ(track.key_frames[0].value, 100);
    EXPECT_EQ(track.key_frames[1].time_s, 1.25);
    EXPECT_EQ(track.key_frames[1].value, -7.5);
}

struct NameCase {
    const char* text;
    std::optional<TokenName> name;
};

// A name without a value must be refused. Numbers run from 1 to 2147483647 with no sign and may
// carry :int; catalogue names are case-sensitive and bring their own kind, so they take no mark.
// An engine suffix is accepted only where the catalogue has that name: manifold_pressure takes
// engine2 but neither engine1 nor engine5.
const NameCase name_cases[] = {
    {"61", TokenName{61, TokenKind::number}},
    {"282:int", TokenName{282, TokenKind::integer}},
    {"2147483647", TokenName{2147483647, TokenKind::number}},
    {"0", std::nullopt},
    {"-5", std::nullopt},
    {"+5", std::nullopt},
    {"2147483648", std::nullopt},
    {"61:", std::nullopt},
    {"61:float", std::nullopt},
    {"61:int:int", std::nullopt},
    {":int", std::nullopt},
    {"int", std::nullopt},
    {"", std::nullopt},
    {"indicated_airspeed", TokenName{61, TokenKind::number}},
    {"gyro_failed", TokenName{279, TokenKind::integer}},
    {"manifold_pressure_engine2", TokenName{430, TokenKind::number}},
    {"fuel_flow_engine4", TokenName{538, TokenKind::number}},
    {"manifold_pressure_engine1", std::nullopt},
    {"manifold_pressure_engine5", std::nullopt},
    {"suction_engine2", std::nullopt},
    {"gyro_failed:int", std::nullopt},
    {"Indicated_Airspeed", std::nullopt},
};

TEST(TokenTracks, TokenNamesAreNumbersFromOneWithAnOptionalIntegerMarkOrCatalogueNames) {
    for (const NameCase& c : name_cases) {
        const std::optional<TokenName> name = parse_token_name(c.text);
        // Both sides must agree on whether there is a name at all before either is dereferenced;
        // when both are empty, nothing is left to compare.
        ASSERT_EQ(name.has_value(), c.name.has_value()) << "'" << c.text << "'";
        if (!name) continue;
        EXPECT_EQ(name->token, c.name->token) << c.text;
        EXPECT_EQ(name->kind, c.name->kind) << c.text;
    }
}

const FaultCase malformed_cases[] = {
    {"empty file", "", 1, "expected the header 'time_s,<token>[:int],...'"},
    {"first column not time_s", "time,614\n0,1\n", 1, "expected the header"},
    {"unknown token name", "time_s,alt\n0,1\n", 1, "header: unknown token name 'alt' (did you mean 'altitude', "},
    {"name marked :int", "time_s,gyro_failed:int\n0,1\n", 1, "'gyro_failed:int': a token name brings its own form"},
    {"name and number of one token", "time_s,radio_height,614\n0,1,2\n", 1, "header: token 614 has two columns"},
    {"integer name, fraction", "time_s,fuel_selector\n0,1.5\n", 2, "token 307: expected a 32-bit integer, got '1.5'"},
    {"token zero", "time_s,0\n0,1\n", 1, "got '0'"},
    {"unknown token type", "time_s,614:float\n0,1\n", 1, "got '614:float'"},
    {"empty header cell", "time_s,614,\n0,1,2\n", 1, "got ''"},
    {"token given twice", "time_s,614,65,614:int\n0,1,2,3\n", 1, "header: token 614 has two columns"},
    {"same time twice", "time_s,614\n0,1\n1,2\n1,3\n", 4, "time_s 1 is not after the previous row's 1"},
    {"time going back", "time_s,614\n\n0,1\n2,2\n1.5,3\n", 5, "time_s 1.5 is not after the previous row's 2"},
    {"time not a number", "time_s,614\n0,1\nsoon,2\n", 3, "time_s: expected a number, got 'soon'"},
    {"time empty", "time_s,614\n0,1\n,2\n", 3, "time_s: expected a number, got ''"},
    {"time not finite", "time_s,614\ninf,1\n", 2, "time_s: expected a number, got 'inf'"},
    {"cell not a number", "time_s,614,65\n0,1,2\n1,2,x3\n", 3, "token 65: expected a number, got 'x3'"},
    {"cell not finite", "time_s,614\n0,nan\n", 2, "token 614: expected a number, got 'nan'"},
    {"integer cell with a fraction", "time_s,65:int\n0,1.5\n", 2, "token 65: expected a 32-bit integer, got '1.5'"},
    {"integer cell beyond 32 bits", "time_s,65:int\n0,2147483648\n", 2, "expected a 32-bit integer"},
    {"too few cells", "time_s,614,65\n0,1,2\n1,2\n", 3, "expected 3 cells as in the header, got 2"},
    {"too many cells", "time_s,614\n0,1,2\n", 2, "expected 2 cells as in the header, got 3"},
    {"column without values", "\ntime_s,614,65\n0,1,\n1,2,\n", 2, "token 65 has no values"},
    {"header only", "time_s,614\n", 1, "token 614 has no values"},
};

TEST(TokenTracks, MalformedFilesNameTheLine) { expect_faults(malformed_cases, "tracks.csv", parse_token_tracks); }

}  // namespace
}  // namespace panelhost::formats
