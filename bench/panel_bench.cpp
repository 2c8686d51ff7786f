// What one simulated step of the shipped full panel costs: the engine's update cycle, a
// whole frame and a frame drawn after an update, each as a ratio to copying the frame's
// layer memory once (frame and cached layers). Every token the panel reads moves at
// every step. bench/panel_report.py runs this, takes medians of its repetitions, divides
// them and counts the update cycle's instructions under callgrind.
//
// Targets on one core: at least 50,000 simulated seconds per wall second for the update
// cycle, at most 4 memory copies for a whole frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/cli/panel_setup.h"
#include "host/engine/engine.h"
#include "host/formats/panel_config.h"
#include "host/render/panel_renderer.h"

namespace {

using namespace panelhost;

constexpr double UPDATES_PER_SIMULATED_S = 18.0;

struct Panel {
    Engine engine;
    render::FontLibrary fonts{render::fonts_config_beside_executable()};
    render::BitmapSurfaces bitmaps;
    std::unique_ptr<render::PanelRenderer> renderer;
    std::vector<SINT32> tokens;
    std::vector<std::span<const unsigned char>> layers;
    std::size_t layer_bytes = 0;
    long step = 0;

    Panel() {
        const auto directory = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        const formats::PanelConfig config = formats::read_panel_config(PANEL_BENCH_CONFIG);
        const std::vector<std::filesystem::path> search{directory};
        const cli::PlacedWindow placed = cli::place_window(engine, config, config.windows.front(), search);
        engine.update();
        // Every token read, by an element or by the gauges' code, is known to the store by now.
        tokens = engine.tokens().ids();
        renderer = std::make_unique<render::PanelRenderer>(cli::window_renderer(engine, placed, bitmaps, fonts));
        renderer->draw();
        layers = renderer->layers();
        for (const auto& layer : layers) layer_bytes += layer.size();
    }

    // Every token the gauges read moves a little, as in flight.
    void next_step() {
        ++step;
        for (const SINT32 token : tokens) engine.tokens().set(token, 50.0 + 40.0 * std::sin(step * 0.05 + token));
    }
};

Panel& panel() {
    static Panel instance;
    return instance;
}

void copy_layers(const Panel& p, std::vector<unsigned char>& target) {
    unsigned char* to = target.data();
    for (const auto& layer : p.layers) {
        std::memcpy(to, layer.data(), layer.size());
        to += layer.size();
    }
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
}

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds per copy of every layer: what layer_copy measured, or, when it did not run,
// a measurement of its own.
double layer_copy_s = 0.0;

double copy_baseline_s() {
    if (layer_copy_s == 0.0) {
        Panel& p = panel();
        std::vector<unsigned char> target(p.layer_bytes);
        constexpr int COPIES = 200;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < COPIES; ++i) copy_layers(p, target);
        layer_copy_s = seconds_since(start) / COPIES;
    }
    return layer_copy_s;
}

void report_layers(benchmark::State& state, double per_iteration_s) {
    state.counters["x_layer_copy"] = per_iteration_s / copy_baseline_s();
    state.counters["layer_MB"] = static_cast<double>(panel().layer_bytes) / 1e6;
}

// Runs `body` per iteration and reports its cost as a multiple of the layer copy.
template <typename Body>
void measure_against_copy(benchmark::State& state, Body body) {
    copy_baseline_s();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) body();
    report_layers(state, seconds_since(start) / static_cast<double>(state.iterations()));
}

void layer_copy(benchmark::State& state) {
    Panel& p = panel();
    std::vector<unsigned char> target(p.layer_bytes);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) copy_layers(p, target);
    layer_copy_s = seconds_since(start) / static_cast<double>(state.iterations());
    report_layers(state, layer_copy_s);
}

// Apart, so that callgrind can count the cycle alone (--toggle-collect).
[[gnu::noinline]] void update_cycle(Engine& engine) { engine.update(); }

void engine_update_cycle(benchmark::State& state) {
    Panel& p = panel();
    measure_against_copy(state, [&] {
        p.next_step();
        update_cycle(p.engine);
    });
    state.counters["gauges"] = static_cast<double>(p.engine.placements().size());
    state.counters["simulated_s_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / UPDATES_PER_SIMULATED_S, benchmark::Counter::kIsRate);
}

void whole_frame(benchmark::State& state) {
    Panel& p = panel();
    measure_against_copy(state, [&] {
        p.renderer->invalidate();
        p.renderer->draw();
    });
}

void frame_after_update(benchmark::State& state) {
    Panel& p = panel();
    measure_against_copy(state, [&] {
        p.next_step();
        p.engine.update();
        p.renderer->draw();
    });
}

BENCHMARK(layer_copy)->UseRealTime();
BENCHMARK(engine_update_cycle)->UseRealTime();
BENCHMARK(whole_frame)->UseRealTime();
BENCHMARK(frame_after_update)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
