/*
 * Keeps one engine running with a panel's gauges and turns page requests and clock ticks into
 * calls on it. The constructor places the gauges, gives each window a renderer and stores a
 * description that status() later reads its tokens from. Between ticks the mouse, token, failure
 * and scenario calls change the engine or the state kept here: the held button and the scenario's
 * clock. update() then carries that state through one engine step and hands out records and new
 * sound, and frames() draws afterwards. Nothing here locks, so the caller must keep calls from
 * overlapping.
 */
#include "host/serve/live_panel.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <set>

#include "host/cli/catalogue_json.h"
#include "host/cli/report_json.h"
#include "host/cli/scenario_actions.h"
#include "host/cli/verb_errors.h"
#include "host/engine/element_tree.h"

namespace panelhost::serve {

namespace {

// Scales an offset inside the placed box to the background's own pixels: offset 5 in a box 100
// wide with a background 200 wide gives 10. Flooring keeps points left of or above the box
// negative: -1 at half scale is -0.5 and becomes -1, where truncation would give 0, a pixel inside
// the gauge. The product is taken as a double so that it cannot overflow an int. A box of no
// extent leaves the offset unscaled.
int to_gauge_px(int window_px, int placed_px, int background_px) {
    return placed_px > 0 ? static_cast<int>(std::floor(static_cast<double>(window_px) * background_px / placed_px))
                         : window_px;
}

Json box_json(const PIXBOX& box) { return Json::array({box.x, box.y, box.width, box.height}); }

Json area_json(const Placement& placement, const MouseArea& area) {
    const MOUSERECT& record = placement.mouse_records()[area.record];
    // The area's box is converted with the placement's box and background size, the reverse of
    // what gauge_point does with a point, so the page can compare it with window pixels.
    const PIXBOX box = box_in_panel(area.box, placement.box(), placement.background_size());
    Json json{{"record", area.record},
              {"kind", area.type == MOUSE_CHILD ? "child" : "parent"},
              {"box", box_json(box)},
              {"depth", area.depth},
              {"cursor", record.cursor},
              {"help_id", record.help_id},
              {"flags", record.flags}};
    // Only a child area gets one of these two fields. A handler takes precedence over the event
    // and is shown as a bare true, since a function pointer means nothing to the page.
    if (area.type == MOUSE_CHILD) {
        if (record.handler != nullptr) {
            json["handler"] = true;
        } else {
            json["event"] = record.event;
        }
    }
    return json;
}

std::string window_list(const std::vector<int>& numbers) {
    std::string list;
    // The separator goes before each number but the first, so {1, 2, 3} gives "1, 2, 3" and an
    // empty list gives an empty text.
    for (const int number : numbers) list += (list.empty() ? "" : ", ") + std::to_string(number);
    return list;
}

}  // namespace

LivePanel::LivePanel(const cli::PanelOptions& options, const std::string& scenario_file)
    : engine_(EngineOptions{.update_rate_hz = UPDATE_RATE_HZ}),
      fonts_(render::fonts_config_beside_executable()),
      scenario_file_(scenario_file) {
    const formats::PanelConfig config = formats::read_panel_config(options.panel);
    const auto search = cli::module_directories(options);
    // Needed only by check_scenario below, so without a scenario the work is skipped and the list
    // stays empty.
    const std::vector<std::set<SINT32>> read = scenario_file.empty()
                                                   ? std::vector<std::set<SINT32>>{}
                                                   : cli::tokens_read_by_gauge(config, config.windows, search);
    cli::PlacedPanel panel = cli::place_panel(engine_, config, config.windows, search);
    std::vector<formats::Warning> warnings = std::move(panel.warnings);
    // Maps a placement id to its window and gauge numbers. mouse() and collect_key_events() look
    // ids up with at(), which throws for an id that is not in the map.
    gauges_ = std::move(panel.gauges);
    for (std::size_t i = 0; i < panel.windows.size(); ++i) {
        cli::PlacedWindow& placed = panel.windows[i];
        // The renderer is made while `placed` is still whole; the next statement moves it into the
        // Window. The renderers are built from the engine, bitmaps and fonts, and those members
        // are declared before windows_, so they are destroyed after it.
        render::PanelRenderer renderer = cli::window_renderer(engine_, placed, bitmaps_, fonts_);
        windows_.push_back(
            std::make_unique<Window>(Window{config.windows[i].title, std::move(placed), std::move(renderer)}));
    }
    if (!scenario_file.empty()) {
        formats::Scenario scenario = formats::read_scenario(scenario_file);
        std::ranges::move(cli::check_scenario(scenario, scenario_file, options.panel, engine_, read),
                          std::back_inserter(warnings));
        // Minus infinity leaves the first span of due actions open at the start, so an action at 0
        // s is not cut off by it.
        scenario_ = ScenarioClock{.scenario = std::move(scenario),
                                  .acted_until_s = -std::numeric_limits<double>::infinity()};
    }
    cli::print_warnings(warnings);
    // Comes last because it reads the windows, the engine's placements and the scenario set up
    // above. It is built once and not refreshed, so it holds only what stays fixed while the panel
    // runs.
    description_ = description_json();
}

LivePanel::~LivePanel() = default;

std::uint32_t LivePanel::audio_rate_hz() const { return engine_.sound().output_rate_hz(); }

// Looks a window up by its configured number, not its position in the list. The error names the
// numbers that exist, as in "no window 4; the panel has windows 1, 2".
const LivePanel::Window& LivePanel::window(int number) const {
    for (const auto& window : windows_) {
        if (window->placed.number == number) return *window;
    }
    std::vector<int> numbers;
    for (const auto& window : windows_) numbers.push_back(window->placed.number);
    throw LiveRequestError("no window " + std::to_string(number) + "; the panel has window" +
                           (numbers.size() == 1 ? " " : "s ") + window_list(numbers));
}

Json LivePanel::description_json() const {
    Json windows = Json::array();
    Json placements = Json::array();
    std::map<SINT32, std::set<std::string>> tokens;  // and the gauges that read them
    std::set<SINT32> failure_keys;
    for (const auto& window : windows_) {
        const cli::PlacedWindow& placed = window->placed;
        windows.push_back({{"number", placed.number},
                           {"title", window->title},
                           {"size", Json::array({placed.size_px.x, placed.size_px.y})},
                           {"background", Json::array({placed.background.red, placed.background.green,
                                                       placed.background.blue})}});
        for (const cli::WindowGauge& gauge : placed.gauges) {
            const Placement& placement = engine_.placement(gauge.id);
            for (const ElementDisplay& element : placement.elements()) {
                // Zero is passed over as no token. The set keeps a gauge's name once even when
                // several of its elements read the same token.
                for (const SINT32 token : element.tokens) {
                    if (token != 0) tokens[token].insert(placement.gauge_name());
                }
            }
            // Gathers the keys of all placements into one sorted set, so a key listed by several
            // gauges appears once.
            failure_keys.merge(cli::listed_failure_keys(placement));
            placements.push_back(
                {{"id", gauge.id},
                 {"window", placed.number},
                 {"gauge", gauge.number},
                 {"module", placement.module().name()},
                 {"name", placement.gauge_name()},
                 {"box", box_json(placement.box())},
                 {"background", Json::array({placement.background_size().x, placement.background_size().y})},
                 {"areas", cli::json_array(placement.mouse_areas(),
                                           [&](const MouseArea& area) { return area_json(placement, area); })}});
        }
    }
    Json scenario = nullptr;
    if (scenario_) scenario = {{"file", scenario_file_}, {"duration_s", scenario_->scenario.duration_s}};
    Json token_list = Json::array();
    for (const auto& [token, gauges] : tokens) {
        // The loop variable hides the member function of the same name, hence `this->`. The map
        // hands the tokens over in ascending order.
        Json entry = this->token(token);
        entry["read_by"] = gauges;
        token_list.push_back(std::move(entry));
    }
    return {{"update_rate_hz", UPDATE_RATE_HZ},
            {"audio_rate_hz", audio_rate_hz()},
            {"windows", windows},
            {"placements", placements},
            {"tokens", token_list},
            {"failure_keys", failure_keys},
            {"scenario", scenario}};
}

Json LivePanel::status() const {
    Json tokens = Json::object();
    // Takes the token list from the stored description, so a token that was set but that no
    // element reads does not show up here. The numbers become text because JSON object keys must
    // be strings.
    for (const Json& token : description_["tokens"]) {
        const SINT32 id = token["token"];
        tokens[std::to_string(id)] = engine_.tokens().value(id);
    }
    Json scenario = nullptr;
    if (scenario_) {
        scenario = {{"playing", scenario_->playing},
                    {"time_s", cli::logged_s(scenario_->time_s)},
                    {"duration_s", scenario_->scenario.duration_s}};
    }
    return {{"time_s", cli::logged_s(engine_.time_s())},
            {"tokens", tokens},
            {"failures_on", engine_.failures_on()},
            {"held", held_ ? Json(held_->placement) : Json(nullptr)},
            {"scenario", scenario}};
}

Json LivePanel::state() const {
    Json state = status();
    state["placements"] =
        cli::json_array(engine_.placements(), [](const auto& placement) { return cli::placement_json(*placement); });
    return state;
}

// Takes off the box's corner, then scales each axis on its own: with a box at x 100, 50 wide, and
// a background 200 wide, window x 110 gives 10 * 200 / 50 = 40. A drag may lie outside the box, so
// the result can be negative or beyond the background.
PIXPOINT LivePanel::gauge_point(const std::string& placement, int x, int y) const {
    const Placement& placed = engine_.placement(placement);
    const PIXBOX box = placed.box();
    const PIXPOINT background = placed.background_size();
    return {to_gauge_px(x - box.x, box.width, background.x), to_gauge_px(y - box.y, box.height, background.y)};
}

Json LivePanel::mouse(int window_number, MouseAction action, int x, int y) {
    const Window& chosen = window(window_number);
    std::string id;
    if (action == MouseAction::press) {
        // A press while another is held (its release lost with a closed page) lets go first.
        if (held_) engine_.mouse(held_->placement, MouseAction::release, held_->point);
        // Cleared before the search, so a press that hits no gauge leaves nothing held.
        held_.reset();
        const auto& gauges = chosen.placed.gauges;
        // Searches from the last gauge back, so where boxes overlap the later one wins. The right
        // and bottom edges are outside: a box at x 10, 20 wide, takes 10 to 29.
        const auto under = std::find_if(gauges.rbegin(), gauges.rend(), [&](const cli::WindowGauge& gauge) {
            const PIXBOX box = engine_.placement(gauge.id).box();
            return x >= box.x && y >= box.y && x < box.x + box.width && y < box.y + box.height;
        });
        if (under == gauges.rend()) return {{"placement", nullptr}, {"area", nullptr}};
        id = under->id;
    } else if (held_ && held_->window == window_number) {
        // Drags and releases skip the search and stay with the held gauge even when the pointer
        // has left it. With nothing held, or from another window, they get the empty answer and
        // change nothing.
        id = held_->placement;
    } else {
        return {{"placement", nullptr}, {"area", nullptr}};
    }
    const PIXPOINT point = gauge_point(id, x, y);
    const MouseOutcome outcome = engine_.mouse(id, action, point);
    // A press holds the gauge only if it hit a record; otherwise later drags find nothing held.
    // The repeat test reads the record's own flags and asks for the whole MOUSE_REPEAT mask, not
    // just some of its bits.
    if (action == MouseAction::press && outcome.record) {
        const FLAGS32 flags = engine_.placement(id).mouse_records()[*outcome.record].flags;
        held_ = Held{.placement = id, .window = window_number, .point = point,
                     .repeats = (flags & MOUSE_REPEAT) == MOUSE_REPEAT};
    } else if (action == MouseAction::drag && held_) {
        // Repeats in update() and the release forced by a new press use this point, so it must
        // follow the drag.
        held_->point = point;
    } else if (action == MouseAction::release) {
        held_.reset();
    }
    const formats::PlacementRef& ref = gauges_.at(id);
    Json json{{"placement", id},
              {"window", ref.window},
              {"gauge", ref.gauge},
              {"point", Json::array({point.x, point.y})},
              {"area", nullptr}};
    if (outcome.record) {
        json["area"] = *outcome.record;
        json["flags"] = outcome.flags;
        json["help_id"] = outcome.help_id;
        if (outcome.event) json["event"] = *outcome.event;
        json["handler"] = outcome.handler_called;
    }
    return json;
}

// Searches in the same order and with the same edges as a press, so the cursor shown belongs to
// the gauge that a click would reach. It leaves the held button alone.
Json LivePanel::hover(int window_number, int x, int y) const {
    const auto& gauges = window(window_number).placed.gauges;
    for (auto gauge = gauges.rbegin(); gauge != gauges.rend(); ++gauge) {
        const Placement& placement = engine_.placement(gauge->id);
        const PIXBOX box = placement.box();
        if (x < box.x || y < box.y || x >= box.x + box.width || y >= box.y + box.height) continue;
        const MouseHover hover = engine_.hover(gauge->id, gauge_point(gauge->id, x, y));
        Json json{{"placement", gauge->id},
                  {"gauge", placement.gauge_name()},
                  {"cursor", hover.cursor},
                  {"help_id", hover.help_id},
                  {"area", nullptr}};
        // `child` is a position in the list of areas, while the answer gives the area's record
        // number, the same number the description lists as "record".
        if (hover.child) json["area"] = placement.mouse_areas()[*hover.child].record;
        return json;
    }
    return {{"placement", nullptr}, {"gauge", nullptr}, {"cursor", -1}, {"help_id", 0}, {"area", nullptr}};
}

Json LivePanel::token(SINT32 token) const {
    return {{"token", token},
            {"name", cli::token_name_json(token)},
            {"unit", cli::token_unit_json(token)},
            {"integer", engine_.tokens().is_integer(token)}};
}

void LivePanel::set_token(SINT32 token, double value, bool integer) {
    // Refused before the engine is touched, so a failed request leaves both the token and its form
    // as they were.
    if (!std::isfinite(value)) throw LiveRequestError("token " + std::to_string(token) + ": the value is not finite");
    // The form is declared before the value is stored. Passing false does not undo an earlier
    // declaration.
    if (integer) engine_.tokens().declare_integer(token);
    engine_.tokens().set(token, value);
}

void LivePanel::set_failure(SINT32 key, bool on) { engine_.set_failure(key, on); }

void LivePanel::play_scenario(bool playing) {
    if (!scenario_) throw LiveRequestError("no scenario: start serve with --scenario FILE");
    if (playing && scenario_->time_s >= scenario_->scenario.duration_s) restart_scenario();
    // Pausing leaves the reading and acted_until_s alone, so playing goes on from the same point.
    scenario_->playing = playing;
}

// Both times must go back together: with acted_until_s left at its old value, the early actions
// would not come due again. The playing flag and the tokens' present values stay as they are.
void LivePanel::restart_scenario() {
    if (!scenario_) throw LiveRequestError("no scenario: start serve with --scenario FILE");
    scenario_->time_s = 0.0;
    scenario_->acted_until_s = -std::numeric_limits<double>::infinity();
}

void LivePanel::collect_key_events(LiveUpdate& update) {
    for (const KeyEventRecord& event : engine_.take_key_events()) {
        update.records.push_back(cli::key_event_record(event, gauges_.at(event.placement)));
        // The mappings act on every event while a scenario is loaded, whether it is playing or
        // paused.
        if (scenario_) cli::apply_event_mappings(engine_.tokens(), scenario_->scenario.event_mappings, event);
    }
}

// The order of one of run's updates: the actions due by the scenario's reading, then its
// tokens at the next reading, then the update.
LiveUpdate LivePanel::update() {
    LiveUpdate update;
    if (scenario_ && scenario_->playing) {
        ScenarioClock& clock = *scenario_;
        // Covers the span from the last reading acted on up to the present one; the next lines
        // move the lower end up so that the following update starts where this one stopped.
        for (const formats::TimedAction& action : clock.scenario.actions_due(clock.acted_until_s, clock.time_s)) {
            update.records.push_back(cli::apply_action(engine_, action));
        }
        clock.acted_until_s = clock.time_s;
        const double next_s = clock.time_s + 1.0 / UPDATE_RATE_HZ;
        // Adding 1/18 again and again gathers rounding error, so the small margin still admits a
        // step that should land exactly on the end. With a duration of 1 s, the step near 18/18 is
        // taken and the one to 19/18 stops the playing.
        if (next_s > clock.scenario.duration_s + 1e-9) {
            clock.playing = false;
        } else {
            cli::set_tokens(engine_.tokens(), clock.scenario.values_at(next_s));
            clock.time_s = next_s;
        }
    }
    if (held_ && held_->repeats) {
        // The count is 1 at the first update after the press. With a delay of 6 and a period of 2
        // the button repeats at counts 6, 8, 10 and so on: first after a third of a second, then
        // nine times a second.
        const int held = ++held_->updates_held;
        if (held >= REPEAT_DELAY_UPDATES && (held - REPEAT_DELAY_UPDATES) % REPEAT_PERIOD_UPDATES == 0) {
            engine_.mouse(held_->placement, MouseAction::repeat, held_->point);
        }
    }
    // Events sent by requests, scenario actions and the repeat above are mapped to tokens before
    // the engine updates, so this update already sees them. The second call takes the events sent
    // during the update itself, whose mappings count from the next one.
    collect_key_events(update);
    engine_.update();
    collect_key_events(update);
    for (const SoundStart& start : engine_.take_sound_starts()) update.records.push_back(cli::sound_start_record(start));
    // audio_sent_ is the index of the first sample not yet handed out. If it is 1000 and 800
    // samples are new, this update reports 1000 and the next starts at 1800.
    update.audio_first = audio_sent_;
    update.audio = engine_.sound().output_samples(audio_sent_);
    audio_sent_ += update.audio.size();
    engine_.sound().discard_output_before(audio_sent_);  // handed on: a long session keeps none of it
    // An update without samples also counts as silent, since all_of is true for an empty range.
    update.audio_silent = std::ranges::all_of(update.audio, [](std::int16_t sample) { return sample == 0; });
    return update;
}

std::vector<LiveFrame> LivePanel::frames(bool every) {
    std::vector<LiveFrame> frames;
    for (const auto& window : windows_) {
        // draw() must stay on the left of the `||` so that it runs for every window even when all
        // are wanted. Otherwise the PNG would be taken without the latest drawing, and the change
        // would still be waiting at the next call.
        if (window->renderer.draw() > 0 || every) frames.push_back({window->placed.number, window->renderer.png()});
    }
    return frames;
}

}  // namespace panelhost::serve
