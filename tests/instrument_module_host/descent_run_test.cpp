// A descent from 3000 ft to the ground with `panelhost run`: the callouts follow one
// another from 2500 ft down, each starting at the update where the radio height crosses
// its height, and each is heard in audio.wav from there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/engine/wave_info.h"
#include "tests/host/cli/program_run.h"
#include "tests/instrument_module_host/descent.h"

namespace {

using Json = nlohmann::json;
using panelhost::cli::read_file;
using panelhost::cli::write_file;

using DescentRun = panelhost::cli::ProgramTest;
using namespace instrument_host;

// The loudest sample of the output over [from_s, to_s).
int loudest(const std::vector<std::int16_t>& samples, std::uint32_t rate_hz, double from_s, double to_s) {
    // The cast drops the fraction, so a window opens on the sample at or just before its time. The
    // index counts samples, not frames, which holds only for one channel.
    const auto first = static_cast<std::size_t>(from_s * rate_hz);
    // Clamping the end cuts a window that runs past the audio, and one that starts beyond it gives
    // 0.
    const auto last = std::min(samples.size(), static_cast<std::size_t>(to_s * rate_hz));
    int peak = 0;
    // Widened to int before abs, so -32768 gives 32768, which 16 bits cannot hold.
    for (std::size_t i = first; i < last; ++i) peak = std::max(peak, std::abs(int{samples[i]}));
    return peak;
}

TEST_F(DescentRun, CalloutsFollowOneAnotherAsEachHeightIsCrossed) {
    const std::filesystem::path modules = std::filesystem::path(INSTRUMENT_MODULE).parent_path();
    write_file(in("panel.cfg"), "[Window00]\nsize=302,302\ngauge00=Navrel_Instruments!Radio_Alt, 0, 0, , , s1\n");
    std::ostringstream tracks;
    // Two rows make the whole descent. The expected times hold only if the height runs in a
    // straight line between them, as height_at does.
    tracks << "time_s,614,65,755\n0," << START_M << "," << DESCENT_UNITS << ",28\n"
           << DESCENT_S << ",0," << DESCENT_UNITS << ",28\n";
    write_file(in("descent.csv"), tracks.str());
    // The 18 here must equal UPDATES_PER_S, since crossing_s counts in those steps.
    write_file(in("descent.json"), "{\"tracks\": \"descent.csv\", \"duration_s\": " + std::to_string(RUN_S) +
                                       ", \"updates_per_s\": 18}");
    const panelhost::cli::ProgramRun run = panelhost(
        {"run", in("panel.cfg"), in("descent.json"), "-o", out("run"), "--frame-rate", "1", "--modules", modules});
    ASSERT_EQ(run.exit_code, 0) << run.err;

    std::vector<std::pair<double, int>> starts;
    std::istringstream events(read_file(out("run") / "events.jsonl"));
    for (std::string line; std::getline(events, line);) {
        const Json event = Json::parse(line);
        if (event.at("kind") == "sound_start") starts.emplace_back(event.at("time_s"), event.at("resource"));
    }
    // Stops here on a mismatch, because the loop below indexes callouts by the position in starts.
    // A callout started twice fails here too.
    ASSERT_EQ(starts.size(), std::size(callouts));
    for (std::size_t i = 0; i < starts.size(); ++i) {
        SCOPED_TRACE(callouts[i].resource);
        EXPECT_EQ(starts[i].second, callouts[i].resource);
        // 2500 / 3.28084 is a hair under 762 m, the height at update 180 (10 s), so the first
        // callout is due at update 181, about 10.056 s.
        EXPECT_NEAR(starts[i].first, crossing_s(callouts[i].height_m), 1e-9);
    }

    const std::string wav = read_file(out("run") / "audio.wav");
    const std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(wav.data()), wav.size());
    const panelhost::WaveInfo info = panelhost::read_wave_info(0, bytes);
    ASSERT_EQ(info.bits, 16);
    ASSERT_EQ(info.channels, 1);
    std::vector<std::int16_t> samples(info.data_bytes / 2);
    // Takes the samples to be the last data_bytes of the file, with nothing after them.
    std::memcpy(samples.data(), wav.data() + (wav.size() - info.data_bytes), info.data_bytes);
    EXPECT_EQ(loudest(samples, info.rate_hz, 0.0, starts.front().first), 0) << "silence before 2500 ft";
    for (const auto& [time_s, resource] : starts) {
        // The last callout starts at 60 s, so its window closes at 60.25 s, inside the 60.5 s run.
        EXPECT_GT(loudest(samples, info.rate_hz, time_s, time_s + 0.25), 2000) << "callout " << resource << " heard";
    }
}

}  // namespace
