// soak: a panel flown for many simulated hours at 18 updates a second with every token
// the modules know set to a random value at every update (now and then NaN, an
// infinity or a value past any scale), random presses, drags and releases on random
// points of random gauges, and failures switched on and off. The engine's own checks
// (records after each call, guard bytes after every text buffer) throw at the first
// fault; memory is read from the kernel each simulated hour and must stay flat (in the
// plain build: see MEMORY_JUDGED).
//
//   soak PANEL_CFG [HOURS] [SEED]      (build/sanitize/out/soak examples/full_panel.cfg 24)
//
// Exit status 0 when the panel came through, 1 when something broke or memory grew.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "host/catalogue/token_catalogue.h"
#include "host/cli/panel_setup.h"
#include "host/engine/engine.h"
#include "host/formats/panel_config.h"

namespace {

using panelhost::Engine;
using panelhost::MouseAction;

constexpr double UPDATES_PER_S = 18.0;
constexpr long UPDATES_PER_MINUTE = 18L * 60;
constexpr long UPDATES_PER_HOUR = 60 * UPDATES_PER_MINUTE;
// Growth allowed between the first hour's reading and the last: caches fill in the first.
constexpr double ALLOWED_GROWTH = 0.05;
// Under AddressSanitizer its allocator's own bookkeeping (the quarantine of freed blocks,
// the stacks it keeps of each allocation) grows with the run, so the memory is judged on
// the plain build; the sanitized run is for the faults the checks find.
#ifdef __SANITIZE_ADDRESS__
constexpr bool MEMORY_JUDGED = false;
#else
constexpr bool MEMORY_JUDGED = true;
#endif

long resident_kib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return -1;
}

// Every token number the catalogue knows, engines 2 to 4 included.
std::vector<SINT32> every_token() {
    std::vector<SINT32> ids;
    for (const panelhost::catalogue::TokenEntry& entry : panelhost::catalogue::tokens()) {
        for (int engine = 1; engine <= (entry.engine_stride == 0 ? 1 : 4); ++engine) ids.push_back(entry.id_for_engine(engine));
    }
    return ids;
}

class Soak {
public:
    Soak(const std::filesystem::path& panel, unsigned seed)
        : engine_(panelhost::EngineOptions{.update_rate_hz = UPDATES_PER_S}), random_(seed), tokens_(every_token()) {
        const panelhost::formats::PanelConfig config = panelhost::formats::read_panel_config(panel);
        // The modules are found beside the configuration or beside this program, as panelhost finds them.
        const std::vector<std::filesystem::path> search{panel.parent_path(),
                                                        std::filesystem::read_symlink("/proc/self/exe").parent_path()};
        for (const panelhost::formats::PanelWindow& window : config.windows) {
            for (const auto& gauge : panelhost::cli::place_window(engine_, config, window, search).gauges) {
                placements_.push_back(gauge.id);
            }
        }
        for (const SINT32 id : tokens_) {
            const auto match = panelhost::catalogue::find_token(id);
            if (match && match->entry->form == panelhost::catalogue::TokenForm::integer32) engine_.tokens().declare_integer(id);
        }
    }

    void fly(long updates) {
        for (long i = 0; i < updates; ++i) {
            for (const SINT32 id : tokens_) engine_.tokens().set(id, token_value());
            if (chance(1.0 / 18.0)) act_with_the_mouse();
            if (chance(1.0 / 180.0)) engine_.set_failure(failure_key(), chance(0.5));
            engine_.update();
            engine_.take_key_events();
            engine_.take_sound_starts();
            // What has played is let go of each simulated minute, as a live page does; a run
            // keeps it for its audio.wav.
            if (i % UPDATES_PER_MINUTE == 0) engine_.sound().discard_output_before(engine_.sound().output_sample_count());
        }
    }

    std::size_t placements() const { return placements_.size(); }
    std::size_t tokens() const { return tokens_.size(); }

private:
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

    double token_value() {
        const double pick = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
        if (pick < 0.002) return std::numeric_limits<double>::quiet_NaN();
        if (pick < 0.004) return std::numeric_limits<double>::infinity();
        if (pick < 0.006) return -std::numeric_limits<double>::infinity();
        if (pick < 0.010) return std::uniform_real_distribution<double>(-1.7e308, 1.7e308)(random_);
        return std::uniform_real_distribution<double>(-20000.0, 20000.0)(random_);
    }

    SINT32 failure_key() { return std::uniform_int_distribution<SINT32>(1, 30)(random_); }

    void act_with_the_mouse() {
        const std::string& id = placements_[std::uniform_int_distribution<std::size_t>(0, placements_.size() - 1)(random_)];
        const PIXPOINT size = engine_.placement(id).background_size();
        // Mostly on the gauge, now and then a little beyond its edges.
        const auto along = [&](SINT32 extent) { return std::uniform_int_distribution<SINT32>(-8, extent + 8)(random_); };
        const PIXPOINT at{along(size.x), along(size.y)};
        static constexpr MouseAction ACTIONS[] = {MouseAction::press, MouseAction::repeat, MouseAction::drag,
                                                  MouseAction::release};
        engine_.mouse(id, ACTIONS[std::uniform_int_distribution<int>(0, 3)(random_)], at);
    }

    Engine engine_;
    std::mt19937_64 random_;
    std::vector<SINT32> tokens_;
    std::vector<std::string> placements_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::cerr << "usage: soak PANEL_CFG [HOURS] [SEED]\n";
        return 2;
    }
    const double hours = argc > 2 ? std::stod(argv[2]) : 24.0;
    const unsigned seed = argc > 3 ? static_cast<unsigned>(std::stoul(argv[3])) : 1u;
    try {
        Soak soak(argv[1], seed);
        std::printf("soak: %zu placements, %zu tokens set at every update, %.1f simulated hours, seed %u\n",
                    soak.placements(), soak.tokens(), hours, seed);
        const auto start = std::chrono::steady_clock::now();
        const long total = std::lround(hours * UPDATES_PER_HOUR);
        long first_hour_kib = -1;
        long last_kib = -1;
        for (long done = 0; done < total;) {
            const long step = std::min(UPDATES_PER_HOUR, total - done);
            soak.fly(step);
            done += step;
            last_kib = resident_kib();
            if (first_hour_kib < 0) first_hour_kib = last_kib;
            const double elapsed_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("  %6.2f h simulated, %8.1f s, resident %ld KiB\n", static_cast<double>(done) / UPDATES_PER_HOUR,
                        elapsed_s, last_kib);
            std::fflush(stdout);
        }
        if (MEMORY_JUDGED && first_hour_kib > 0 && last_kib > first_hour_kib * (1.0 + ALLOWED_GROWTH)) {
            std::printf("soak: memory grew from %ld KiB after the first hour to %ld KiB\n", first_hour_kib, last_kib);
            return 1;
        }
        std::printf("soak: the panel came through; memory %s (%ld KiB after the first hour, %ld at the end)\n",
                    MEMORY_JUDGED ? "flat" : "not judged under the sanitizer", first_hour_kib, last_kib);
        return 0;
    } catch (const std::exception& error) {
        std::printf("soak: %s\n", error.what());
        return 1;
    }
}
