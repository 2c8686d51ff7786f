/*
 * Turns the windows of a panel configuration into placements on an engine and into what a renderer
 * needs to draw them. place_panel runs place_window for each window, which finds and loads
 * modules, sizes and places gauges, settles the window's own size and gathers warnings. The
 * placement ids made there are the link to later steps: window_renderer looks its gauges up by
 * them on the same engine. gauge_reads places a single gauge on a temporary engine to learn its
 * tokens and events. set_tokens and settle then bring a placed engine to a state worth drawing.
 */
#include "host/cli/panel_setup.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <ranges>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/catalogue/token_catalogue.h"
#include "host/engine/module_error.h"
#include "host/formats/format_error.h"
#include "host/formats/text_input.h"
#include "host/quoted.h"
#include "host/render/drawing_changes.h"

namespace panelhost::cli {

namespace {

double proportional(int known_px, int known_background_px, int other_background_px) {
    // A background side of 0, as background_size gives for a gauge whose bitmap is not found, has
    // no ratio to keep and would divide by zero.
    if (known_background_px <= 0) return other_background_px;
    // A width of 100 on a background of 200 x 150 gives a height of 100 * 150 / 200 = 75. The
    // product is formed in double, so large sides do not overflow an int.
    return std::round(static_cast<double>(known_px) * other_background_px / known_background_px);
}

// Bounded like a size the panel file gives, so that no window outgrows memory: a side
// scaled from the other, or a background, can be larger than any given one.
PIXPOINT placed_size(const formats::GaugePlacement& gauge, PIXPOINT background) {
    // The sides stay double until the limit has been checked, since a scaled side may be too large
    // for an int. Only then are they cast.
    double width_px = background.x;
    double height_px = background.y;
    if (gauge.width_px && gauge.height_px) {
        width_px = *gauge.width_px;
        height_px = *gauge.height_px;
    } else if (gauge.width_px) {
        width_px = *gauge.width_px;
        height_px = proportional(*gauge.width_px, background.x, background.y);
    } else if (gauge.height_px) {
        width_px = proportional(*gauge.height_px, background.y, background.x);
        height_px = *gauge.height_px;
    }
    if (width_px > formats::max_extent_px || height_px > formats::max_extent_px) {
        throw std::invalid_argument("the gauge's size would be " + std::to_string(std::llround(width_px)) + " x " +
                                    std::to_string(std::llround(height_px)) + " pixels; at most " +
                                    std::to_string(formats::max_extent_px) + " a side");
    }
    return {static_cast<int>(width_px), static_cast<int>(height_px)};
}

// Updates enough for every gauge callback and element to have read what it reads.
constexpr int READING_UPDATES = 2;

// Enough for a needle limited to 6 degrees an update to sweep the whole dial, with room.
constexpr int MAX_SETTLE_UPDATES = 360;

// Copies the elements of every placement, in the engine's placement order, so that settle can hold
// the state before an update against the one after it.
std::vector<std::vector<ElementDisplay>> displays_of(const Engine& engine) {
    std::vector<std::vector<ElementDisplay>> displays;
    for (const auto& placement : engine.placements())
        displays.emplace_back(placement->elements().begin(), placement->elements().end());
    return displays;
}

// The engine an installed gauge shows: that of the first token it reads which has a
// number for each engine.
int engine_shown(const Placement& placement) {
    for (const ElementDisplay& element : placement.elements()) {
        for (const SINT32 token : element.tokens) {
            const std::optional<catalogue::TokenMatch> match = catalogue::find_token(token);
            if (match && match->entry->engine_stride != 0) return match->engine;
        }
    }
    // No element reads a token with a number for each engine, so engine 1 is assumed.
    return 1;
}

// Why a parameter text does not select the engine it names, if it does not. The first
// number in the text is what its author meant; the gauge goes by its own keys.
std::optional<std::string> engine_selection_fault(std::string_view text, int shown) {
    const std::string shows = "; the gauge shows engine " + std::to_string(shown);
    // Takes the first run of digits wherever it stands: "Eng 02, 3" gives "02", and the 3 is not
    // looked at.
    const auto digit = std::ranges::find_if(text, [](unsigned char c) { return std::isdigit(c) != 0; });
    if (digit == text.end()) return "names no engine from 1 to 4" + shows;
    const auto end = std::find_if(digit, text.end(), [](unsigned char c) { return std::isdigit(c) == 0; });
    const std::string_view number(digit, end);
    // Leading zeros are dropped, so "02" counts as 2. For "00" the search finds nothing and
    // returns npos, which the minimum turns into the text's length. The value is then empty and is
    // refused below.
    const std::string_view value = number.substr(std::min(number.find_first_not_of('0'), number.size()));
    // The length is tested first because the comparisons are of text: "12" sorts between "1" and
    // "4" and would otherwise pass.
    if (value.size() != 1 || value < "1" || value > "4") {
        return "engine " + escaped(number) + " is not one of 1 to 4" + shows;
    }
    if (value[0] - '0' == shown) return std::nullopt;
    return "the gauge shows engine " + std::to_string(shown) + ", not " + std::string(number) +
           ": it takes the first of the keys 1, 2, 3, 4 that stands before any '/', '#' or apostrophe";
}

// What the gauge cannot use of its parameter text, as far as its module declares how
// its gauges read one.
std::optional<std::string> parameter_fault(const std::string& module, const std::string& gauge,
                                           std::string_view text, const Placement& placement) {
    const std::span<const char* const> selecting = catalogue::engine_selecting_gauges(module);
    // The gauge is a std::string, so the entries are compared by their text and not by pointer.
    if (std::ranges::find(selecting, gauge) != selecting.end()) {
        return engine_selection_fault(text, engine_shown(placement));
    }
    // A module with no engine-selecting gauges in the catalogue gets no warning, because nothing
    // is known there of how its gauges read their text.
    if (selecting.empty()) return std::nullopt;
    std::string names;
    for (const char* name : selecting) names += (names.empty() ? "" : ", ") + std::string(name);
    return gauge + " takes no engine from its parameter text and always shows engine 1; those of " + module +
           " that do: " + names;
}

std::string placed_box_text(const formats::GaugePlacement& gauge, PIXPOINT size) {
    return "gauge" + std::to_string(gauge.number) + " at " + std::to_string(gauge.x_px) + ", " +
           std::to_string(gauge.y_px) + " of size " + std::to_string(size.x) + " x " + std::to_string(size.y);
}

// Empty when the gauge lies wholly inside the window.
std::string outside_window(const formats::GaugePlacement& gauge, PIXPOINT size, PIXPOINT window) {
    // The far edges may touch: a gauge at x 100 that is 50 wide lies inside a window 150 wide, and
    // at x 101 it reaches outside.
    const bool inside = gauge.x_px >= 0 && gauge.y_px >= 0 && gauge.x_px + size.x <= window.x &&
                        gauge.y_px + size.y <= window.y;
    if (inside) return {};
    // Tells a gauge that cannot be seen at all from one that is cut off. With a window 150 wide, a
    // gauge at x 150 is wholly outside, as is one at x -50 that is 50 wide.
    const bool apart = gauge.x_px >= window.x || gauge.y_px >= window.y || gauge.x_px + size.x <= 0 ||
                       gauge.y_px + size.y <= 0;
    return placed_box_text(gauge, size) + (apart ? " lies wholly outside" : " reaches outside") + " the window's " +
           std::to_string(window.x) + " x " + std::to_string(window.y) + " pixels" +
           (apart ? "; it is not seen" : "; what lies outside is not drawn");
}

// A bitmap file is a file header of 14 bytes, "BM" first, before what a bitmap resource holds.
constexpr std::size_t BITMAP_FILE_HEADER_BYTES = 14;

// An absent file is only a warning and leaves the window without a bitmap, while a file that is
// there but cannot be read or decoded stops the placing with an error. Both point to the
// configuration's line that names the file.
std::optional<DecodedBitmap> read_background(const formats::PanelConfig& config,
                                             const formats::BackgroundFile& background,
                                             std::vector<formats::Warning>& warnings) {
    const std::filesystem::path file = std::filesystem::path(config.file).parent_path() / background.name;
    if (std::error_code error; !std::filesystem::exists(file, error)) {
        warnings.push_back({config.file, background.line,
                            "file=" + escaped(background.name) + ": no such file beside the configuration (" +
                                file.string() + "); the window is drawn without its background bitmap"});
        return std::nullopt;
    }
    const auto fail = [&](const std::string& why) {
        return formats::FormatError(config.file, background.line, "file=" + escaped(background.name) + ": " + why);
    };
    std::string bytes;
    try {
        bytes = formats::read_text_file(file);  // a regular file of bounded size, read as it is
    } catch (const formats::FormatError& error) {
        // Only the message is kept from the inner error; file and line become those of the
        // configuration.
        throw fail(error.message());
    }
    if (bytes.size() < BITMAP_FILE_HEADER_BYTES || !bytes.starts_with("BM")) {
        throw fail("expected a bitmap (.bmp) file");
    }
    const std::span pixels(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    try {
        // The length check above guarantees that the header can be cut off. The id is 0 because
        // this bitmap comes from a file and has no resource id to give.
        return decode_bitmap(0, pixels.subspan(BITMAP_FILE_HEADER_BYTES));
    } catch (const std::invalid_argument& error) {
        throw fail(error.what());
    }
}

}  // namespace

// Looks up the bitmap id of the gauge's first element record among the module's bitmaps. An id
// that is not there gives 0 x 0, which placed_size accepts: the sides given in the configuration
// still count, and a side not given becomes 0.
PIXPOINT background_size(const GaugeModule& module, const ModuleGauge& gauge) {
    module.records_as_stored();
    const UINT32 id = (*gauge.header->elements)->bitmap;
    const auto infos = module.bitmaps();
    const auto info = std::ranges::find(infos, id, &BitmapInfo::id);
    return info == infos.end() ? PIXPOINT{0, 0} : PIXPOINT{info->width, info->height};
}

std::string placement_id(int window, int gauge) {
    char id[32];
    std::snprintf(id, sizeof id, "window%02d.gauge%02d", window, gauge);
    return id;
}

std::vector<std::filesystem::path> module_directories(const PanelOptions& options) {
    // The path is made absolute first because a bare file name such as "panel.cfg" has an empty
    // parent path.
    return module_directories(options.modules, std::filesystem::absolute(options.panel).parent_path());
}

std::vector<std::filesystem::path> module_directories(std::vector<std::filesystem::path> given,
                                                      const std::filesystem::path& directory) {
    // The order is the priority, since find_module_file returns the first match. A module in a
    // given directory therefore hides one of the same name beside the configuration or the
    // program.
    given.push_back(directory);
    given.push_back(program_directory());
    return given;
}

PlacedWindow place_window(Engine& engine, const formats::PanelConfig& config, const formats::PanelWindow& window,
                          std::span<const std::filesystem::path> module_search) {
    PlacedWindow placed{.number = window.number, .size_px = {0, 0}, .background = window.background, .gauges = {}};
    // Starting at 1 x 1 keeps a window with neither gauges nor a bitmap from having an empty size.
    // Gauges at negative positions cannot shrink it, as it only grows.
    PIXPOINT reach{1, 1};
    if (window.background_file) {
        placed.background_bitmap = read_background(config, *window.background_file, placed.warnings);
        if (placed.background_bitmap) {
            const BitmapInfo& bitmap = placed.background_bitmap->info;
            reach = {std::max(1, bitmap.width), std::max(1, bitmap.height)};
        }
    }
    // Each pass of the loop adds one size or throws, so sizes[i] belongs to window.gauges[i] in
    // the check at the end.
    std::vector<PIXPOINT> sizes;
    for (const formats::GaugePlacement& gauge : window.gauges) {
        const std::string id = placement_id(window.number, gauge.number);
        try {
            GaugeModule& module = engine.load(find_module_file(gauge.module, module_search));
            const PIXPOINT size = placed_size(gauge, background_size(module, module.gauge(gauge.gauge)));
            const Placement& placement = engine.place({.id = id,
                                                       .module = module.name(),
                                                       .gauge = gauge.gauge,
                                                       .position = {gauge.x_px, gauge.y_px},
                                                       .size = size,
                                                       .parameters = gauge.parameters});
            // A gauge at 100, 50 of size 200 x 100 extends the reach to at least 300 x 150.
            reach = {std::max(reach.x, gauge.x_px + size.x), std::max(reach.y, gauge.y_px + size.y)};
            sizes.push_back(size);
            if (gauge.parameters) {
                // Asked only after placing, because the engine that the gauge really shows is read
                // from the tokens of its placed elements.
                if (const auto fault = parameter_fault(module.name(), gauge.gauge, *gauge.parameters, placement)) {
                    placed.warnings.push_back({config.file, gauge.line,
                                               "gauge" + std::to_string(gauge.number) + ": parameter text '" +
                                                   escaped(*gauge.parameters) + "': " + *fault});
                }
            }
        } catch (const ModuleError& error) {
            throw formats::FormatError(config.file, gauge.line, error.what());
        } catch (const std::invalid_argument& error) {
            // The errors of find_module_file and placed_size arrive here without a place, and the
            // gauge's line is added to them.
            throw formats::FormatError(config.file, gauge.line, error.what());
        }
        placed.gauges.push_back({gauge.number, id});
    }
    // A size in the configuration wins even if gauges reach beyond it, which then gives warnings
    // below. The limit is checked for a computed size because position and size add up: gauges
    // within the limit can still reach past it.
    if (window.size_px) {
        placed.size_px = {window.size_px->width_px, window.size_px->height_px};
    } else if (reach.x > formats::max_extent_px || reach.y > formats::max_extent_px) {
        throw formats::FormatError(config.file, window.line,
                                   "[Window" + std::to_string(window.number) + "]: its gauges reach " +
                                       std::to_string(reach.x) + " x " + std::to_string(reach.y) +
                                       " pixels; give a size of at most " + std::to_string(formats::max_extent_px) +
                                       " a side");
    } else {
        placed.size_px = reach;
    }
    // Needs a pass of its own, as the window's size is known only once every gauge is placed. When
    // the size was computed from the reach, right and bottom edges always fit, and only a negative
    // position can give a warning.
    for (std::size_t i = 0; i < window.gauges.size(); ++i) {
        if (std::string outside = outside_window(window.gauges[i], sizes[i], placed.size_px); !outside.empty()) {
            placed.warnings.push_back({config.file, window.gauges[i].line, std::move(outside)});
        }
    }
    // Parameter warnings were added while placing and outside warnings afterwards, so they are
    // brought into line order here. The stable sort keeps the parameter warning first where both
    // concern one line.
    std::ranges::stable_sort(placed.warnings, {}, &formats::Warning::line);
    return placed;
}

GaugeReads gauge_reads(const formats::PanelConfig& config, const formats::PanelWindow& window,
                       const formats::GaugePlacement& gauge, std::span<const std::filesystem::path> module_search) {
    // Works on a copy reduced to one gauge. Without the background file, the bitmap is not read
    // again for each gauge, and without the size, the lone gauge's reach decides it. The warnings
    // of this placing are dropped with its result.
    formats::PanelWindow alone = window;
    alone.gauges = {gauge};
    alone.size_px.reset();
    alone.background_file.reset();
    return gauge_reads([&](Engine& engine) { return place_window(engine, config, alone, module_search).gauges.front().id; });
}

// The result is one flat list, window by window and gauge by gauge in configuration order, with
// nothing in it to tell the windows apart. Each gauge costs an engine of its own, so that the
// reads of one are not counted for another.
std::vector<std::set<SINT32>> tokens_read_by_gauge(const formats::PanelConfig& config,
                                                   std::span<const formats::PanelWindow> windows,
                                                   std::span<const std::filesystem::path> module_search) {
    std::vector<std::set<SINT32>> reads;
    for (const formats::PanelWindow& window : windows) {
        for (const formats::GaugePlacement& gauge : window.gauges) {
            reads.push_back(gauge_reads(config, window, gauge, module_search).tokens);
        }
    }
    return reads;
}

// The window must have been placed on this same engine, since its gauges are looked up there by
// id.
render::PanelRenderer window_renderer(const Engine& engine, const PlacedWindow& window, render::BitmapSurfaces& bitmaps,
                                      render::FontLibrary& fonts) {
    render::PanelRenderer renderer(bitmaps, fonts, window.size_px, window.background);
    if (window.background_bitmap) {
        renderer.set_background_image(
            render::bitmap_surface(*window.background_bitmap, render::BitmapLook::transparent));
    }
    for (const WindowGauge& gauge : window.gauges) renderer.add(engine.placement(gauge.id));
    return renderer;
}

void set_tokens(TokenStore& tokens, std::span<const formats::TokenValue> values) {
    for (const formats::TokenValue& value : values) {
        // The kind is declared before the value is set, so the store already knows the token as an
        // integer when the value arrives.
        if (value.kind == formats::TokenKind::integer) tokens.declare_integer(value.token);
        tokens.set(value.token, value.value);
    }
}

PlacedPanel place_panel(Engine& engine, const formats::PanelConfig& config,
                        std::span<const formats::PanelWindow> windows,
                        std::span<const std::filesystem::path> module_search) {
    PlacedPanel panel{.windows = {}, .gauges = {}, .warnings = formats::unused_parts(config)};
    for (const formats::PanelWindow& window : windows) {
        // The reference is good only until the next emplace_back, which may move the windows, and
        // so it is not used beyond this pass.
        PlacedWindow& placed = panel.windows.emplace_back(place_window(engine, config, window, module_search));
        std::ranges::move(placed.warnings, std::back_inserter(panel.warnings));
        // Moving the elements out leaves emptied warnings behind in the vector, which are removed
        // so that none is shown twice.
        placed.warnings.clear();
        for (const WindowGauge& gauge : placed.gauges) panel.gauges[gauge.id] = {placed.number, gauge.number};
    }
    return panel;
}

GaugeReads gauge_reads(const std::function<std::string(Engine&)>& place) {
    GaugeReads reads;
    Engine engine;
    // Logging starts before the gauge is placed, so that tokens read during loading and placing
    // count too.
    engine.tokens().log_reads(&reads.tokens);
    const Placement& placement = engine.placement(place(engine));
    engine.update(READING_UPDATES);
    // Adds the tokens that the elements name to those logged as read.
    for (const ElementDisplay& element : placement.elements())
        reads.tokens.insert(element.tokens.begin(), element.tokens.end());
    for (const MOUSERECT& record : placement.mouse_records()) reads.events.insert(record.event);
    // The log is detached before the result is returned, so that nothing read while the engine is
    // taken down is written to the set.
    engine.tokens().log_reads(nullptr);
    // Zero is left out of both sets, so callers do not take it for a token or an event.
    reads.tokens.erase(0);
    reads.events.erase(0);
    return reads;
}

// The first update stands outside the loop, which adds at most 359 more and so keeps to the limit
// of 360. At least two updates run, as one has to be compared with another. Reaching the limit is
// not an error: the engine is left as it then is.
void settle(Engine& engine) {
    engine.update();
    for (int update = 1; update < MAX_SETTLE_UPDATES; ++update) {
        const auto before = displays_of(engine);
        engine.update();
        const auto placements = engine.placements();
        // Placements are matched by index, which holds because nothing is placed between the copy
        // and the comparison. An engine without placements counts as settled at once.
        const bool settled = std::ranges::all_of(
            std::views::iota(std::size_t{0}, placements.size()),
            [&](std::size_t i) { return render::same_drawings(before[i], placements[i]->elements()); });
        if (settled) return;
    }
}

// The parser keeps references to the fields of `options`, so the object must live until the
// command line has been parsed.
void add_panel_options(CLI::App& verb, PanelOptions& options) {
    verb.add_option("PANEL_CFG", options.panel, "The panel configuration")->required()->type_name("");
    verb.add_option("--modules", options.modules, "A directory to look for modules in first")->type_name("DIR");
}

}  // namespace panelhost::cli
