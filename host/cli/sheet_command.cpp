// `panelhost sheet MODULE!GAUGE... -o OUT.png [--modules DIR]`: a contact sheet of each
// gauge at rest, at the low, middle and high ends of the values its records are
// calibrated for, and with its failures on; each panel labelled with what it is set to.
#include <array>
#include <cmath>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/catalogue/token_catalogue.h"
#include "host/cli/input_error.h"
#include "host/cli/panel_setup.h"
#include "host/cli/staged_output.h"
#include "host/cli/verb_errors.h"
#include "host/cli/verbs.h"
#include "host/engine/calibration_ranges.h"
#include "host/engine/module_error.h"
#include "host/formats/text_input.h"
#include "host/quoted.h"
#include "host/render/contact_sheet.h"

namespace panelhost::cli {

namespace {

// One id serves all drawings because each engine here holds a single placement.
constexpr const char* SHEET_PLACEMENT = "sheet";

struct SheetOptions {
    std::vector<std::string> gauges;
    std::vector<std::filesystem::path> modules;
    std::string output;
};

// The enumerators index STATE_NAMES, so both must keep the same order. The order of ALL_STATES is
// that of the panels in a gauge's row.
enum class State { rest, low, middle, high, failed };
constexpr std::array<const char*, 5> STATE_NAMES = {"at rest", "low", "middle", "high", "failed"};
constexpr std::array ALL_STATES = {State::rest, State::low, State::middle, State::high, State::failed};
// Compares the counts alone; a swapped name would still compile.
static_assert(STATE_NAMES.size() == ALL_STATES.size());

const char* state_name(State state) { return STATE_NAMES[static_cast<std::size_t>(state)]; }

// A token the gauge reads and for which its records give a range. The kind decides whether
// values_in rounds to whole numbers.
struct CalibratedToken {
    SINT32 token;
    formats::TokenKind kind;
    ValueRange range;
};

// What the sheet needs to know of one gauge, found by placing it once.
struct GaugeStudy {
    std::string name;  // MODULE!GAUGE as given
    std::filesystem::path file;
    std::string gauge;
    std::vector<CalibratedToken> calibrated;
    std::vector<SINT32> uncalibrated;  // read, but no record gives a range
    std::set<SINT32> failures;
};

// Falls back to the bare number for a token the catalogue does not know.
std::string token_label(SINT32 token) {
    const std::optional<catalogue::TokenMatch> match = catalogue::find_token(token);
    return match ? match->name() : std::to_string(token);
}

// Splits the name, finds the module file, then has gauge_reads place the gauge on an engine to
// learn which tokens it reads. Those tokens are then sorted by whether a record gives them a
// range. What is returned refers to the module by file path, so that drawn can load it afresh for
// each picture.
GaugeStudy study(const std::string& name, std::span<const std::filesystem::path> search) {
    const std::size_t bang = name.find('!');
    // Both sides of the mark must be non-empty: "M!G" passes, while "M", "!G" and "M!" are
    // refused. The split is at the first mark, so a later one stays part of the gauge's name.
    if (bang == std::string::npos || bang == 0 || bang + 1 == name.size()) {
        throw InputError(panelhost::quoted(name) + ": expected MODULE!GAUGE, as a panel configuration's gauge lines "
                         "name a gauge");
    }
    GaugeStudy gauge{.name = name, .file = {}, .gauge = name.substr(bang + 1), .calibrated = {}, .uncalibrated = {},
                     .failures = {}};
    // Declared outside the lambda, which fills it along with gauge.failures, because the sorting
    // below needs it after gauge_reads has returned.
    std::map<SINT32, ValueRange> ranges;
    try {
        gauge.file = find_module_file(name.substr(0, bang), search);
        const GaugeReads reads = gauge_reads([&](Engine& engine) {
            GaugeModule& module = engine.load(gauge.file);
            // Comes before the records are taken, so that the ranges and failure keys below are
            // worked out from them in that state.
            module.records_as_stored();
            const ModuleGauge& records = module.gauge(gauge.gauge);
            ranges = calibration_ranges(records.elements);
            gauge.failures = failure_keys(records.elements);
            return engine.place({.id = SHEET_PLACEMENT, .module = module.name(), .gauge = gauge.gauge}).id();
        });
        // Goes by the tokens read, so a range for a token that the gauge did not read is dropped.
        for (const SINT32 token : reads.tokens) {
            const auto range = ranges.find(token);
            if (range == ranges.end()) {
                gauge.uncalibrated.push_back(token);
                continue;
            }
            const std::optional<catalogue::TokenMatch> match = catalogue::find_token(token);
            // A token missing from the catalogue counts as a plain number and is not rounded.
            const bool integer = match && match->entry->form == catalogue::TokenForm::integer32;
            gauge.calibrated.push_back(
                {token, integer ? formats::TokenKind::integer : formats::TokenKind::number, range->second});
        }
    } catch (const ModuleError& error) {
        // Problems with the module or gauge are reported as input errors under the name the user
        // typed, which tells them which of several gauges failed.
        throw InputError(name + ": " + error.what());
    } catch (const std::invalid_argument& error) {
        throw InputError(name + ": " + error.what());
    }
    return gauge;
}

// Works out the tokens to set for one panel. At rest the list is empty, so a new engine's tokens
// are left as they are.
std::vector<formats::TokenValue> values_in(const GaugeStudy& gauge, State state) {
    std::vector<formats::TokenValue> values;
    if (state == State::rest) return values;
    for (const CalibratedToken& token : gauge.calibrated) {
        // The last branch serves both middle and failed, so these two panels differ by the
        // failures alone. A range of 10 to 30 gives 10, 20 and 30.
        double value = state == State::low    ? token.range.low
                       : state == State::high ? token.range.high
                                              : token.range.low + (token.range.high - token.range.low) / 2.0;
        // Rounds halves away from zero: an integer token with the range 0 to 5 has its middle at
        // 2.5 and is set to 3. Done here, before label_of sees the value, so that the label tells
        // what was really set.
        if (token.kind == formats::TokenKind::integer) value = std::round(value);
        values.push_back({token.token, token.kind, value});
    }
    return values;
}

// The first line is always the gauge and state, which write_gauge_sheet relies on when it uses the
// front line as a heading. The values must be those drawn was given, or the label would not match
// the picture.
std::vector<std::string> label_of(const GaugeStudy& gauge, State state, std::span<const formats::TokenValue> values) {
    std::vector<std::string> lines{gauge.name + " " + state_name(state)};
    if (state == State::rest) lines.emplace_back("every token 0");
    if (state != State::rest && values.empty()) lines.emplace_back("no token calibrated");
    if (state == State::failed) {
        std::string keys;
        // Joins the keys with single spaces, in rising order as the set holds them: keys 7 and 3
        // read "failures on: 3 7".
        for (const SINT32 key : gauge.failures) keys += (keys.empty() ? "" : " ") + std::to_string(key);
        lines.push_back(keys.empty() ? "no element lists a failure" : "failures on: " + keys);
    }
    for (const formats::TokenValue& value : values)
        lines.push_back(token_label(value.token) + " = " + formats::number_text(value.value));
    return lines;
}

// The gauge on an engine of its own at the state's values, settled, as render draws it.
render::Surface drawn(const GaugeStudy& gauge, State state, std::span<const formats::TokenValue> values,
                      render::FontLibrary& fonts) {
    // A new engine for each picture keeps tokens and failures of one state from leaking into the
    // next.
    Engine engine;
    GaugeModule& module = engine.load(gauge.file);
    const Placement& placement = engine.place({.id = SHEET_PLACEMENT, .module = module.name(), .gauge = gauge.gauge});
    // Tokens and failures are both in place before settle, so that the picture shows where the
    // gauge comes to rest under them.
    set_tokens(engine.tokens(), values);
    if (state == State::failed) {
        for (const SINT32 key : gauge.failures) engine.set_failure(key, true);
    }
    settle(engine);
    // Bitmaps are kept by module, which goes with the engine.
    render::BitmapSurfaces bitmaps;
    const PIXBOX box = placement.box();
    render::PanelRenderer renderer(bitmaps, fonts, {box.width, box.height}, formats::Rgb{0, 0, 0});
    renderer.add(placement);
    renderer.draw();
    // The frame belongs to the renderer, which ends with this function, so its pixels are copied
    // to a surface the caller can own.
    render::Surface copy = render::make_image_surface(box.width, box.height, CAIRO_FORMAT_RGB24);
    const render::Context cr = render::make_context(copy.get());
    cairo_set_source_surface(cr.get(), renderer.frame(), 0.0, 0.0);
    cairo_paint(cr.get());
    // Completes pending drawing, so that the pixels are in the surface before anyone else reads
    // it.
    cairo_surface_flush(copy.get());
    return copy;
}

int write_gauge_sheet(const SheetOptions& options) {
    const std::vector<std::filesystem::path> search = module_directories(options.modules, std::filesystem::current_path());
    std::vector<GaugeStudy> gauges;
    // All gauges are studied before any output is staged or picture drawn, so a mistyped last name
    // fails early.
    for (const std::string& name : options.gauges) gauges.push_back(study(name, search));
    StagedOutput output(options.output, StagedOutput::Kind::file);
    render::FontLibrary fonts(render::fonts_config_beside_executable());
    std::vector<render::Surface> images;
    std::vector<render::SheetPanel> panels;
    std::string listing;
    for (const GaugeStudy& gauge : gauges) {
        for (const SINT32 token : gauge.uncalibrated) {
            listing += gauge.name + ": reads " + token_label(token) +
                       ", which no record calibrates; it stays 0 on every panel\n";
        }
        for (const State state : ALL_STATES) {
            // The same values go to the picture and to its label, which keeps the two in step.
            const std::vector<formats::TokenValue> values = values_in(gauge, state);
            images.push_back(drawn(gauge, state, values, fonts));
            std::vector<std::string> label = label_of(gauge, state, values);
            // Builds one line per panel from the label, the heading before a colon and the rest
            // parted by commas, such as "M!G low: A = 0, B = 10". This must come before the label
            // is moved into the panel below.
            listing += label.front() + ":";
            for (std::size_t line = 1; line < label.size(); ++line) listing += (line == 1 ? " " : ", ") + label[line];
            listing += "\n";
            // The panel holds a bare pointer to a surface that images owns, so images has to live
            // until write_sheet is done.
            panels.push_back({images.back().get(), std::move(label)});
        }
    }
    // The column count equals the number of states, which puts each gauge on a row of its own, as
    // its panels were added together.
    render::write_sheet(panels, static_cast<int>(ALL_STATES.size()), fonts, output.path());
    // The listing is printed after the commit, so standard output does not describe a sheet that
    // failed to reach its place.
    output.commit();
    std::cout << listing;
    return 0;
}

}  // namespace

VerbRun add_sheet_verb(CLI::App& app) {
    CLI::App* verb = add_verb(
        app, "sheet", "Draw a contact sheet of gauges at rest, low, middle, high and failed",
        "For each GAUGE, named MODULE!GAUGE as a panel configuration's gauge lines name it, one row of five panels "
        "drawn at the gauge's own size: at rest (every token 0); low, middle and high, with every token the gauge "
        "reads at the low end, the middle and the high end of what its records are calibrated for (a needle's "
        "table, a moving image's minimum and maximum, an icon's first and last frame); and failed, at the middle "
        "with every failure key its elements list on. Each panel is labelled with the token values it shows, "
        "which standard output lists too, with the tokens no record calibrates (they stay 0). Each gauge is "
        "settled as render settles it. A module is looked for in each --modules DIR, the current directory and "
        "panelhost's own.",
        "panelhost sheet Brisel_Engine!Suction_Indicator_1_NS Brisel_Engine!Manifold_Fuel_Flow_NS -o engine_gauges.png");
    // Shared because the parser fills the options after this function has returned; the returned
    // lambda holds a reference that keeps them alive until the verb runs.
    auto options = std::make_shared<SheetOptions>();
    verb->add_option("GAUGE", options->gauges, "A gauge, MODULE!GAUGE")->required()->type_name("");
    verb->add_option("--modules", options->modules, "A directory to look for modules in first")->type_name("DIR");
    verb->add_option("-o,--output", options->output, "The PNG file to write")
        ->required()
        ->check(path_check())
        ->type_name("OUT.png");
    return [options] { return run_reporting_errors("sheet", [&] { return write_gauge_sheet(*options); }); };
}

}  // namespace panelhost::cli
