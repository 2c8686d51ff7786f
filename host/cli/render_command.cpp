// `panelhost render PANEL_CFG [--tokens FILE | --scenario FILE] [--at S] [--failure KEY]
// [--scale N] [--show-mouse] [--window N] [--modules DIR] -o OUT.png`: one frame of one
// panel window, with its gauges showing the given token values or a scenario's moment.
#include <algorithm>
#include <cmath>
#include <iterator>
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
#include "host/cli/scenario_actions.h"
#include "host/cli/scenario_player.h"
#include "host/cli/staged_output.h"
#include "host/cli/token_checks.h"
#include "host/cli/verb_errors.h"
#include "host/cli/verbs.h"
#include "host/formats/format_error.h"
#include "host/formats/text_input.h"
#include "host/formats/token_values.h"
#include "host/formats/scenario.h"
#include "host/render/inspection_view.h"
#include "host/render/png_encoder.h"

namespace panelhost::cli {

namespace {

// Draws one frame of one panel window into a PNG file. add_render_verb binds the command line to a
// shared options object and returns the function that later runs render_panel on it. render_panel
// reads the inputs, finds out which tokens each gauge reads, places the windows on an engine and
// prints the warnings. The engine is then brought to its state in one of two ways: a scenario is
// played up to the moment asked for, or token values are set and the gauges left to settle.
// Drawing, scaling and writing follow, and the output takes its final name last.
struct RenderOptions : PanelOptions {
    std::string tokens;
    std::string scenario;
    std::optional<double> at_s;
    std::vector<SINT32> failures;
    double scale = 1.0;
    bool show_mouse = false;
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

int render_panel(const RenderOptions& options) {
    // Checked before any file is read, so a wrong name fails at once. Case does not matter:
    // "out.PNG" is accepted.
    if (!same_ignoring_case(std::filesystem::path(options.output).extension().string(), ".png")) {
        throw InputError("-o " + options.output + ": render writes a PNG file; give a name ending in .png");
    }
    const formats::PanelConfig config = formats::read_panel_config(options.panel);
    const formats::PanelWindow& window = chosen_window(config, options.window);
    if (options.at_s && options.scenario.empty() && options.tokens.empty()) {
        throw InputError("--at needs a --scenario or a track file in --tokens to take the moment from");
    }
    std::optional<formats::Scenario> scenario;
    if (!options.scenario.empty()) {
        scenario = formats::read_scenario(options.scenario);
        // at_s is read without a test because the parser refuses --scenario without --at. The end
        // itself is still allowed: with a duration of 60 s, 60 passes and 60.5 does not.
        if (*options.at_s > scenario->duration_s) {
            throw InputError("--at " + formats::number_text(*options.at_s) + ": after the end of " +
                             options.scenario + " at " + formats::number_text(scenario->duration_s) + " s");
        }
    }
    // Without --at a track file is read at time 0.
    const std::vector<formats::TokenValue> tokens =
        options.tokens.empty() ? std::vector<formats::TokenValue>{}
                               : formats::read_token_values(options.tokens, options.at_s.value_or(0.0));
    const std::vector<std::filesystem::path> search = module_directories(options);
    // The same choice of windows is made here as for place_panel below, so the reads cover exactly
    // the gauges that are placed. It is done before the main engine exists, since each gauge is
    // tried on a temporary engine.
    const std::vector<std::set<SINT32>> read =
        tokens_read_by_gauge(config, scenario ? std::span(config.windows) : std::span(&window, 1), search);
    // The image goes to output.path() and gets its final name only at commit. An error on the way
    // leaves that last step undone.
    StagedOutput output(options.output, StagedOutput::Kind::file);
    Engine engine(EngineOptions{.update_rate_hz = scenario ? scenario->updates_per_s : formats::default_updates_per_s});
    // With a scenario every window is placed, as run places them, since a mouse action or
    // a key event on one may change what another shows.
    PlacedPanel panel =
        place_panel(engine, config, scenario ? std::span(config.windows) : std::span(&window, 1), search);
    // The search cannot miss, as the chosen window is among those placed in either case.
    const PlacedWindow& placed = *std::ranges::find(panel.windows, window.number, &PlacedWindow::number);
    // The scaled size is checked before anything is drawn, on the longer side only, as the shorter
    // one then fits too. A window of 800 x 600 at scale 2.5 counts as 2000 pixels.
    const double largest_px = std::max(placed.size_px.x, placed.size_px.y) * options.scale;
    if (std::lround(largest_px) > formats::max_extent_px) {
        throw InputError("--scale " + formats::number_text(options.scale) + " would draw [Window" +
                         std::to_string(placed.number) + "] " + std::to_string(std::llround(largest_px)) +
                         " pixels across; at most " + std::to_string(formats::max_extent_px));
    }
    // The warnings of the scenario or the tokens are added to those from placing, so that all are
    // printed together and before the playing or settling starts.
    std::vector<formats::Warning>& warnings = panel.warnings;
    if (scenario) {
        std::ranges::move(check_scenario(*scenario, options.scenario, options.panel, engine, read),
                          std::back_inserter(warnings));
    } else {
        std::optional<InputStart> input;
        if (!options.tokens.empty()) input = InputStart{options.tokens, 1};
        std::ranges::move(token_warnings(settings_of(options.tokens, tokens), read, input),
                          std::back_inserter(warnings));
    }
    print_warnings(warnings);
    // Failures are switched on before the engine is played or settled, so the gauges show their
    // effect in the frame.
    for (const SINT32 key : options.failures) engine.set_failure(key, true);
    if (scenario) {
        // The moment as run's frame of that time shows it, with no settling.
        ScenarioPlayer player(engine, *scenario, panel.gauges, [](const Json&) {});
        player.play_to(player.reading_at(*options.at_s));
    } else {
        // The values must be in place before settling, which runs until the drawing no longer
        // changes at these values.
        set_tokens(engine.tokens(), tokens);
        settle(engine);
    }
    // Fonts and bitmaps are declared before the renderer that is built on them, so they are
    // destroyed after it.
    render::FontLibrary fonts(render::fonts_config_beside_executable());
    render::BitmapSurfaces bitmaps;
    render::PanelRenderer renderer = window_renderer(engine, placed, bitmaps, fonts);
    renderer.draw();
    // Stays empty without --show-mouse, and the image is then made with no outlines.
    std::vector<render::OverlayArea> areas;
    if (options.show_mouse) {
        for (const WindowGauge& gauge : placed.gauges) {
            std::ranges::copy(render::overlay_areas(engine.placement(gauge.id)), std::back_inserter(areas));
        }
    }
    // The renderer draws at the window's own size; the scale is applied to the finished frame
    // together with the outlines.
    const render::Surface image = render::inspection_image(renderer.frame(), options.scale, areas, fonts);
    // The stride is passed beside the width because cairo may pad the rows, so a row's bytes
    // cannot be worked out from the width alone.
    render::write_png_file({render::surface_bytes(image.get()), cairo_image_surface_get_width(image.get()),
                            cairo_image_surface_get_height(image.get()), cairo_image_surface_get_stride(image.get())},
                           output.path());
    // Comes last, after the PNG has been written in full.
    output.commit();
    return 0;
}

}  // namespace

VerbRun add_render_verb(CLI::App& app) {
    CLI::App* verb = add_verb(
        app, "render", "Draw one panel window of a panel configuration into a PNG file",
        "Loads the modules the configuration's gauge lines name, places the gauges and updates them at the token "
        "values until nothing they show changes (at most 360 updates), so that needles that sweep have arrived; then "
        "draws the window at its size. A track file gives the values of time 0, or of --at; a token object gives token numbers "
        "or names (panelhost tokens lists them) and values, ':int' marking a token number read as an integer: "
        "{\"indicated_airspeed\": 100, \"282:int\": 1}. A module is looked for "
        "in each --modules DIR, the configuration's directory and "
        "panelhost's own. The PNG is written under a temporary name and renamed when complete (docs/rendering.md). "
        "Warns on standard error, FILE:LINE: warning: ..., of what the configuration and the token values say in "
        "vain: a section or key it does not use, an empty window, a gauge off its window, an engine gauge's text "
        "that does not select the engine it names, a token no gauge reads, and tokens that nothing sets beside one "
        "set (docs/formats.md, Warnings).\n"
        "--at SECONDS takes a track file's values at that time; with --scenario it draws the window as run's frame "
        "of that time shows it instead: every window placed, the scenario's tracks, mouse actions, failures and "
        "event mappings played on its clock up to the moment, without settling. --failure switches failure keys "
        "on first. --scale N draws the window N times larger (whole pixels as blocks for a whole N), and "
        "--show-mouse outlines the gauges' mouse areas where the mouse acts: groups dashed in cyan with their help "
        "ids, the areas that act in magenta with their cursors and the help id over them.",
        "panelhost render examples/full_panel.cfg --tokens examples/full_panel_cruise.json -o panel.png\n"
        "  panelhost render examples/demo/engine_panel.cfg --scenario examples/demo/engine_climb.json --at 6 "
        "--show-mouse --scale 3 -o climb_6s.png");
    // The parser fills these fields after this function has returned. The shared pointer, copied
    // into the returned function, keeps them alive until the verb has run.
    auto options = std::make_shared<RenderOptions>();
    add_panel_options(*verb, *options);
    CLI::Option* tokens =
        verb->add_option("--tokens", options->tokens, "Token values: a track CSV file (at --at, default 0) or a .json token object")
            ->type_name("FILE");
    // Excluding --tokens means that at most one of the two inputs is set, so render_panel can
    // treat them as separate cases.
    CLI::Option* scenario =
        verb->add_option("--scenario", options->scenario, "A scenario to play up to --at, as run plays it")
            ->type_name("FILE")
            ->excludes(tokens);
    verb->add_option("--at", options->at_s, "The moment to draw, in seconds of the scenario or the track file")
        ->type_name("SECONDS")
        ->check(value_check(
            [](const std::string& value) {
                // Text that is not a number gives no value and is refused, as is "-1", while "0"
                // passes.
                const std::optional<double> at_s = formats::parse_number(value);
                return at_s && *at_s >= 0.0;
            },
            "a number of seconds, 0 or more"));
    // The option is looked up by name, so this has to stand after --at has been added.
    scenario->needs("--at");
    verb->add_option("--failure", options->failures, "A failure key to switch on (repeatable)")
        ->type_name("KEY")
        ->check(value_check([](const std::string& value) { return formats::parse_integer<SINT32>(value).has_value(); },
                            "a failure key, a whole number"));
    verb->add_option("--scale", options->scale, "Draw the window N times larger (default 1)")
        ->type_name("N")
        ->check(value_check(
            [](const std::string& value) {
                // Zero is refused because it would leave no image. The limit comes from the
                // constant, but the 16 in the message is written out and has to be changed along
                // with it.
                const std::optional<double> scale = formats::parse_number(value);
                return scale && *scale > 0.0 && *scale <= render::MAX_INSPECTION_SCALE;
            },
            "a number greater than 0 and at most 16"));
    verb->add_flag("--show-mouse", options->show_mouse,
                   "Outline the mouse areas over the gauges: groups in cyan with their help ids, the areas that "
                   "act in magenta with their cursors");
    verb->add_option("--window", options->window, "The NN of the [WindowNN] to draw (default: the first)")
        ->type_name("NN")
        ->check(value_check(
            [](const std::string& value) {
                // Zero is allowed, since a [Window00] section may exist. If the option is not
                // given, the field stays empty and chosen_window takes the first window.
                const std::optional<int> number = formats::parse_integer<int>(value);
                return number && *number >= 0;
            },
            "a window number"));
    verb->add_option("-o,--output", options->output, "The PNG file to write")
        ->required()
        ->check(path_check())
        ->type_name("OUT.png");
    // Nothing is rendered while the verb is being added; the work starts when the returned
    // function is called, with its errors reported under the verb's name.
    return [options] { return run_reporting_errors("render", [&] { return render_panel(*options); }); };
}

}  // namespace panelhost::cli
