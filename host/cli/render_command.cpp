// `panelhost render PANEL_CFG [--tokens FILE] [--window N] [--modules DIR] -o OUT.png`:
// one frame of one panel window, with its gauges showing the given token values.
#include <algorithm>
#include <memory>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "host/catalogue/nearest_names.h"
#include "host/cli/input_error.h"
#include "host/cli/panel_setup.h"
#include "host/cli/staged_output.h"
#include "host/cli/token_checks.h"
#include "host/cli/verb_errors.h"
#include "host/cli/verbs.h"
#include "host/formats/format_error.h"
#include "host/formats/text_input.h"
#include "host/formats/token_values.h"
#include "host/render/drawing_changes.h"

namespace panelhost::cli {

namespace {

// Enough for a needle limited to 6 degrees an update to sweep the whole dial, with room.
constexpr int MAX_SETTLE_UPDATES = 360;

struct RenderOptions : PanelOptions {
    std::string tokens;
    std::optional<int> window;
    std::string output;
};

const formats::PanelWindow& chosen_window(const formats::PanelConfig& config, std::optional<int> number) {
    if (config.windows.empty()) throw formats::FormatError(config.file, 0, "no [WindowNN] section");
    if (!number) return config.windows.front();
    const auto window = std::ranges::find(config.windows, *number, &formats::PanelWindow::number);
    if (window == config.windows.end())
        throw formats::FormatError(config.file, 0, "no [Window" + std::to_string(*number) + "] section");
    return *window;
}

std::vector<std::vector<ElementDisplay>> displays_of(const Engine& engine) {
    std::vector<std::vector<ElementDisplay>> displays;
    for (const auto& placement : engine.placements())
        displays.emplace_back(placement->elements().begin(), placement->elements().end());
    return displays;
}

// Updates until an update changes nothing that is drawn, so that needles limited in
// their turn per update have arrived.
void settle(Engine& engine) {
    engine.update();
    for (int update = 1; update < MAX_SETTLE_UPDATES; ++update) {
        const auto before = displays_of(engine);
        engine.update();
        const auto placements = engine.placements();
        const bool settled = std::ranges::all_of(
            std::views::iota(std::size_t{0}, placements.size()),
            [&](std::size_t i) { return render::same_drawings(before[i], placements[i]->elements()); });
        if (settled) return;
    }
}

int render_panel(const RenderOptions& options) {
    if (!same_ignoring_case(std::filesystem::path(options.output).extension().string(), ".png")) {
        throw InputError("-o " + options.output + ": render writes a PNG file; give a name ending in .png");
    }
    const formats::PanelConfig config = formats::read_panel_config(options.panel);
    const formats::PanelWindow& window = chosen_window(config, options.window);
    const std::vector<formats::TokenValue> tokens =
        options.tokens.empty() ? std::vector<formats::TokenValue>{} : formats::read_token_values(options.tokens);
    const std::vector<std::filesystem::path> search = module_directories(options);
    const std::vector<std::set<SINT32>> read = tokens_read_by_gauge(config, std::span(&window, 1), search);
    StagedOutput output(options.output, StagedOutput::Kind::file);
    Engine engine;
    const PlacedWindow placed = place_window(engine, config, window, search);
    std::vector<formats::Warning> warnings = formats::unused_parts(config);
    warnings.insert(warnings.end(), placed.warnings.begin(), placed.warnings.end());
    std::optional<InputStart> input;
    if (!options.tokens.empty()) input = InputStart{options.tokens, 1};
    const std::vector<formats::Warning> token_faults = token_warnings(settings_of(options.tokens, tokens), read, input);
    warnings.insert(warnings.end(), token_faults.begin(), token_faults.end());
    print_warnings(warnings);
    set_tokens(engine.tokens(), tokens);
    settle(engine);
    render::FontLibrary fonts(render::fonts_config_beside_executable());
    render::BitmapSurfaces bitmaps;
    render::PanelRenderer renderer = window_renderer(engine, placed, bitmaps, fonts);
    renderer.draw();
    renderer.write_png(output.path());
    output.commit();
    return 0;
}

}  // namespace

VerbRun add_render_verb(CLI::App& app) {
    CLI::App* verb = add_verb(
        app, "render", "Draw one panel window of a panel configuration into a PNG file",
        "Loads the modules the configuration's gauge lines name, places the gauges and updates them at the token "
        "values until nothing they show changes (at most 360 updates), so that needles that sweep have arrived; then "
        "draws the window at its size. A track file gives the values of time 0; a token object gives token numbers "
        "or names (panelhost tokens lists them) and values, ':int' marking a token number read as an integer: "
        "{\"indicated_airspeed\": 100, \"282:int\": 1}. A module is looked for "
        "in each --modules DIR, the configuration's directory and "
        "panelhost's own. The PNG is written under a temporary name and renamed when complete (docs/rendering.md). "
        "Warns on standard error, FILE:LINE: warning: ..., of what the configuration and the token values say in "
        "vain: a section or key it does not use, an empty window, a gauge off its window, an engine gauge's text "
        "that does not select the engine it names, a token no gauge reads, and tokens that nothing sets beside one "
        "set (docs/formats.md, Warnings).",
        "panelhost render examples/demo/velmora.cfg --tokens airspeed.json -o velmora.png");
    auto options = std::make_shared<RenderOptions>();
    add_panel_options(*verb, *options);
    verb->add_option("--tokens", options->tokens, "Token values: a track CSV file or a .json token object")
        ->type_name("FILE");
    verb->add_option("--window", options->window, "The NN of the [WindowNN] to draw (default: the first)")
        ->type_name("NN")
        ->check(value_check(
            [](const std::string& value) {
                const std::optional<int> number = formats::parse_integer<int>(value);
                return number && *number >= 0;
            },
            "a window number"));
    verb->add_option("-o,--output", options->output, "The PNG file to write")
        ->required()
        ->check(path_check())
        ->type_name("OUT.png");
    return [options] { return run_reporting_errors("render", [&] { return render_panel(*options); }); };
}

}  // namespace panelhost::cli
