// What one simulated step of the shipped full panel costs: the engine's update cycle, a
// whole frame and a frame drawn after an update, beside copying the frame's layer memory
// once (frame and cached layers); what encoding a frame as `run` does costs; and how many
// frames a second `run`'s pipeline (drawn here, encoded and written on 1 to 8 worker
// threads) gets through. Every token the panel reads moves at every step.
// bench/panel_report.py runs this, takes medians of its repetitions, divides medians of
// the one run and counts the update cycle's instructions under callgrind.
//
// Targets: on one core at least 50,000 simulated seconds per wall second for the update
// cycle, at most 4 memory copies for a whole frame, encoding at most half of a frame's
// whole cost in `run` (the pipeline of one worker, on that one core); frames a second
// growing with workers up to eight.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

#include "host/cli/panel_setup.h"
#include "host/engine/engine.h"
#include "host/formats/panel_config.h"
#include "host/render/frame_writer.h"
#include "host/render/panel_renderer.h"
#include "host/render/png_encoder.h"

namespace {

using namespace panelhost;

struct Panel {
    Engine engine;
    render::FontLibrary fonts{render::fonts_config_beside_executable()};
    render::BitmapSurfaces bitmaps;
    std::unique_ptr<render::PanelRenderer> renderer;
    std::vector<SINT32> tokens;
    static constexpr long STEPS = 1024;
    std::vector<double> track;  // per step, a value for every token
    std::vector<std::span<const unsigned char>> layers;
    std::size_t layer_bytes = 0;
    long step = 0;

    Panel() {
        const auto directory = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        const formats::PanelConfig config = formats::read_panel_config(PANEL_BENCH_CONFIG);
        const std::vector<std::filesystem::path> search{directory};
        // Every token read, by an element or by the gauges' code.
        std::set<SINT32> read;
        engine.tokens().log_reads(&read);
        const cli::PlacedWindow placed = cli::place_window(engine, config, config.windows.front(), search);
        engine.update();
        engine.tokens().log_reads(nullptr);
        tokens.assign(read.begin(), read.end());
        for (long s = 0; s < STEPS; ++s) {
            for (const SINT32 token : tokens) track.push_back(50.0 + 40.0 * std::sin(s * 0.05 + token));
        }
        renderer = std::make_unique<render::PanelRenderer>(cli::window_renderer(engine, placed, bitmaps, fonts));
        renderer->draw();
        layers = renderer->layers();
        for (const auto& layer : layers) layer_bytes += layer.size();
    }

    // Every token the gauges read moves a little, as in flight: values worked out ahead,
    // so that the bench's own share of a step is small.
    void next_step() {
        step = (step + 1) % STEPS;
        const double* values = &track[static_cast<std::size_t>(step) * tokens.size()];
        for (std::size_t i = 0; i < tokens.size(); ++i) engine.tokens().set(tokens[i], values[i]);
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

void layer_copy(benchmark::State& state) {
    Panel& p = panel();
    std::vector<unsigned char> target(p.layer_bytes);
    for (auto _ : state) copy_layers(p, target);
    state.counters["layer_MB"] = static_cast<double>(p.layer_bytes) / 1e6;
}

// Apart, so that callgrind can count the cycle alone (--toggle-collect).
[[gnu::noinline]] void update_cycle(Engine& engine) { engine.update(); }

void engine_update_cycle(benchmark::State& state) {
    Panel& p = panel();
    for (auto _ : state) {
        p.next_step();
        update_cycle(p.engine);
    }
    state.counters["gauges"] = static_cast<double>(p.engine.placements().size());
}

void whole_frame(benchmark::State& state) {
    Panel& p = panel();
    for (auto _ : state) {
        p.renderer->invalidate();
        p.renderer->draw();
    }
}

void frame_after_update(benchmark::State& state) {
    Panel& p = panel();
    for (auto _ : state) {
        p.next_step();
        p.engine.update();
        p.renderer->draw();
    }
}

// Frames drawn after updates, each encoded in turn as `run` encodes them.
void frame_encode(benchmark::State& state) {
    Panel& p = panel();
    constexpr int FRAMES = 16;
    std::vector<std::vector<unsigned char>> frames;
    render::Rgb24View shape = p.renderer->frame_view();
    for (int i = 0; i < FRAMES; ++i) {
        p.next_step();
        p.engine.update();
        p.renderer->draw();
        shape = p.renderer->frame_view();
        frames.emplace_back(shape.bytes.begin(), shape.bytes.end());
    }
    std::size_t bytes = 0;
    long i = 0;
    for (auto _ : state) {
        const std::vector<unsigned char>& frame = frames[static_cast<std::size_t>(i++ % FRAMES)];
        const std::span<const unsigned char> png = render::encoded_png({frame, shape.width, shape.height, shape.stride});
        bytes += png.size();
    }
    state.counters["png_bytes"] = benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
    state.counters["width"] = shape.width;
    state.counters["height"] = shape.height;
}

// Where the pipeline's files go: a tmpfs where there is one, so that the disk's pace,
// which run does not control, does not hide the encoder's.
std::filesystem::path frame_folder(std::string& where) {
    struct statfs shm{};
    const bool tmpfs = statfs("/dev/shm", &shm) == 0 && shm.f_type == TMPFS_MAGIC && access("/dev/shm", W_OK) == 0;
    const std::filesystem::path base = tmpfs ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    where = (tmpfs ? "tmpfs " : "disk ") + base.string();
    return base / ("panel_bench_" + std::to_string(getpid()));
}

// `run`'s frame pipeline with `workers` encoding threads: a batch of frames, each drawn
// after an update on this thread and handed to a FrameWriter, until the last is on file.
void frame_pipeline(benchmark::State& state) {
    Panel& p = panel();
    constexpr int FRAMES = 64;
    std::string where;
    const std::filesystem::path folder = frame_folder(where);
    std::filesystem::create_directories(folder);
    std::vector<std::filesystem::path> files;
    for (int i = 0; i < FRAMES; ++i) files.push_back(folder / ("frame" + std::to_string(i) + ".png"));
    std::size_t repeated = 0;
    for (auto _ : state) {
        render::FrameWriter writer(static_cast<unsigned>(state.range(0)));
        for (const std::filesystem::path& file : files) {
            p.next_step();
            p.engine.update();
            p.renderer->draw();
            writer.write(0, p.renderer->frame_view(), file);
        }
        writer.finish();
        repeated += writer.repeated();
    }
    std::filesystem::remove_all(folder);
    state.SetLabel(where);
    state.counters["frames"] = FRAMES;
    state.counters["repeated"] = static_cast<double>(repeated);
}

BENCHMARK(layer_copy)->UseRealTime();
BENCHMARK(engine_update_cycle)->UseRealTime();
BENCHMARK(whole_frame)->UseRealTime();
BENCHMARK(frame_after_update)->UseRealTime();
BENCHMARK(frame_encode)->UseRealTime();
BENCHMARK(frame_pipeline)->ArgName("workers")->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
