#include "host/engine/placement.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

#include "host/engine/element_tree.h"
#include "host/engine/failures.h"
#include "host/engine/guarded_buffer.h"
#include "host/engine/module_error.h"
#include "host/engine/needle_angle.h"
#include "host/engine/token_store.h"
#include "host/quoted.h"

namespace panelhost {

namespace {

// Per axis, in axis order; axes an element does not have hold 0.
using AxisValues = std::array<FLOAT64, MAX_ELEMENT_AXES>;

// The token an axis's token record is bound to, and the number it was bound by.
struct AxisSource {
    SINT32 token_id = 0;
    const Token* token = nullptr;  // null until bound, at install, before any update
};

// The token the record names now: the one its source is bound to, unless code has since
// moved the record to another.
const Token& current_token(AxisSource& source, const MODULE_VAR& var, TokenStore& tokens) {
    if (var.id != source.token_id) {
        source.token_id = var.id;
        source.token = &tokens.token(source.token_id);
    }
    return *source.token;
}

// The value a record filled from its source's token carries, in the token's own form.
FLOAT64 read(const AxisSource& source, const MODULE_VAR& var) { return source.token->read(var); }

}  // namespace

struct PlacedElement {
    const TreeElement* tree;
    ELEMENT_HEADER* record;  // the tree's, at hand
    ELEMENT_KIND kind;       // as loaded
    std::array<AxisSource, MAX_ELEMENT_AXES> sources{};  // in axis order
    GuardedBuffer text{};                       // strings: chars + 1 bytes
    std::array<char, sizeof ELEMENT_STRING::font_name> font_name{};  // strings: the bytes the font shown was read from
    Dial dial{};                                // needles: the calibration taken at install
    FLOAT64 needle_deg = 0.0;                   // needles: shown, unwrapped
    FLOAT64 goal_value = 0.0;                   // needles: the value whose goal_deg the table gave
    FLOAT64 goal_deg = 0.0;                     // needles: where the table points for it, unwrapped
    FLOAT64 goal_shown_deg = 0.0;               // needles: goal_deg as shown, [0, 360)
    PIXPOINT travel_px{};                       // moving images: image size less mask size
    CheckedFields checked{};                    // what the last check of the record read
    bool visible = true;                        // while failures are on: as its last update left it, failures aside
};

namespace {

PIXPOINT bitmap_size(const GaugeModule& module, UINT32 id) {
    const DecodedBitmap* bitmap = module.bitmap(id);
    return bitmap == nullptr ? PIXPOINT{0, 0} : PIXPOINT{bitmap->info.width, bitmap->info.height};
}

// Calls `act` with the record read as the kind it was loaded as. Everything below that
// depends on the kind is chosen here once an element, so that each kind's work is
// straight code with its number of axes known.
template <typename Act>
void with_kind(ELEMENT_KIND kind, ELEMENT_HEADER& record, Act&& act) {
    switch (kind) {
        case ELEMENT_KIND_STATIC_IMAGE: act(reinterpret_cast<ELEMENT_STATIC_IMAGE&>(record)); return;
        case ELEMENT_KIND_NEEDLE: act(reinterpret_cast<ELEMENT_NEEDLE&>(record)); return;
        case ELEMENT_KIND_STRING: act(reinterpret_cast<ELEMENT_STRING&>(record)); return;
        case ELEMENT_KIND_SLIDER: act(reinterpret_cast<ELEMENT_SLIDER&>(record)); return;
        case ELEMENT_KIND_ICON: act(reinterpret_cast<ELEMENT_ICON&>(record)); return;
        case ELEMENT_KIND_MOVING_IMAGE: act(reinterpret_cast<ELEMENT_MOVING_IMAGE&>(record)); return;
        case ELEMENT_KIND_SPRITE: act(reinterpret_cast<ELEMENT_SPRITE&>(record)); return;
    }
    // The module's loading refuses any other kind, so the switch need not test for one.
    __builtin_unreachable();
}

// Each kind's token records, in axis order, taken from the record wherever they are used:
// it is at hand there, and stays where it is while placements' images are written into it.
std::array<MODULE_VAR*, 0> source_vars(ELEMENT_STATIC_IMAGE&) { return {}; }
std::array<MODULE_VAR*, 1> source_vars(ELEMENT_NEEDLE& n) { return {&n.source}; }
std::array<MODULE_VAR*, 3> source_vars(ELEMENT_STRING& s) { return {&s.sources[0], &s.sources[1], &s.sources[2]}; }
std::array<MODULE_VAR*, 2> source_vars(ELEMENT_SLIDER& s) { return {&s.source_x, &s.source_y}; }
std::array<MODULE_VAR*, 1> source_vars(ELEMENT_ICON& i) { return {&i.source}; }
std::array<MODULE_VAR*, 2> source_vars(ELEMENT_MOVING_IMAGE& m) { return {&m.source_x, &m.source_y}; }
std::array<MODULE_VAR*, 3> source_vars(ELEMENT_SPRITE& s) {
    return {&s.source_x, &s.source_y, &s.source_rotation};
}

template <typename Element>
constexpr std::size_t AXES = std::tuple_size_v<decltype(source_vars(std::declval<Element&>()))>;
// How many values an element uses: one per axis, one for a string whatever its tokens.
template <typename Element>
constexpr std::size_t VALUES = std::is_same_v<Element, ELEMENT_STRING> ? 1 : AXES<Element>;

// Calls `act` with each of the first `Axes` axes in turn, a constant in each call, so that
// the axes of a kind are straight code: a loop the compiler keeps for two axes or three
// costs about as much as the work in it.
template <std::size_t Axes, typename Act>
void for_axes(Act&& act) {
    [&]<std::size_t... Axis>(std::index_sequence<Axis...>) {
        (act(std::integral_constant<std::size_t, Axis>{}), ...);
    }(std::make_index_sequence<Axes>{});
}

// An axis's value: its callback's result where one is named, else what its record carries.
template <typename Element, typename Callback, typename Carried>
FLOAT64 axis_value(Element& element, Callback callback, Carried carried) {
    return callback != nullptr ? callback(&element) : carried();
}

// What the element uses on each axis this update, its sources filled. The first axis's
// record carries what it was filled with, `first`: no callback has run since. Each later
// one is read from its record, which an earlier axis's callback may have rewritten.
AxisValues element_values(ELEMENT_STATIC_IMAGE&, const AxisSource*, FLOAT64, bool) { return {}; }
AxisValues element_values(ELEMENT_NEEDLE& n, const AxisSource*, FLOAT64 first, bool version_610) {
    if (version_610) return {n.callback.source != nullptr ? n.callback.source(&n.source) : first};
    return {axis_value(n, n.callback.element, [=] { return first; })};
}
AxisValues element_values(ELEMENT_STRING& s, const AxisSource*, FLOAT64 first, bool version_610) {
    if (version_610) return {s.callback.value != nullptr ? s.callback.value(first) : first};
    return {s.callback.element != nullptr ? s.callback.element(&s) : first};
}
AxisValues element_values(ELEMENT_SLIDER& s, const AxisSource* sources, FLOAT64 first, bool) {
    return {axis_value(s, s.callback_x, [=] { return first; }),
            axis_value(s, s.callback_y, [&] { return read(sources[1], s.source_y); })};
}
AxisValues element_values(ELEMENT_ICON& i, const AxisSource*, FLOAT64 first, bool) {
    return {axis_value(i, i.callback, [=] { return first; })};
}
AxisValues element_values(ELEMENT_MOVING_IMAGE& m, const AxisSource* sources, FLOAT64 first, bool) {
    return {axis_value(m, m.callback_x, [=] { return first; }),
            axis_value(m, m.callback_y, [&] { return read(sources[1], m.source_y); })};
}
AxisValues element_values(ELEMENT_SPRITE& s, const AxisSource* sources, FLOAT64 first, bool) {
    return {axis_value(s, s.callback_x, [=] { return first; }),
            axis_value(s, s.callback_y, [&] { return read(sources[1], s.source_y); }),
            axis_value(s, s.callback_rotation, [&] { return read(sources[2], s.source_rotation); })};
}

// What a resting element uses: a needle drops to the stop at the low end of its scale
// (its table's lowest value), everything else to 0.
AxisValues rest_values(const Dial& dial) { return {dial.lowest_value()}; }

// What every element shows straight from its record.
void show_record_fields(const ELEMENT_HEADER& element, ElementDisplay& display) {
    display.bitmap = element.bitmap;
    display.position = element.position;
    display.reference = element.reference;
    display.image_flags = element.image_flags;
    display.visible = (element.image_flags & IMAGE_HIDDEN) == 0;
}

// The alternative of what it shows that each kind's display holds.
template <typename Element>
struct KindShows;
template <> struct KindShows<ELEMENT_STATIC_IMAGE> { using type = StaticShows; };
template <> struct KindShows<ELEMENT_NEEDLE> { using type = NeedleShows; };
template <> struct KindShows<ELEMENT_STRING> { using type = StringShows; };
template <> struct KindShows<ELEMENT_SLIDER> { using type = SliderShows; };
template <> struct KindShows<ELEMENT_ICON> { using type = IconShows; };
template <> struct KindShows<ELEMENT_MOVING_IMAGE> { using type = MovingImageShows; };
template <> struct KindShows<ELEMENT_SPRITE> { using type = SpriteShows; };
template <typename Element>
using ShowsOf = typename KindShows<Element>::type;

// What a display holds before it first shows anything: its kind's alternative, which it
// holds from then on. A needle's bitmap is drawn the way the table taken at install has
// it, from then on too.
template <typename Element>
ElementShows first_shows(const PlacedElement& state) {
    ShowsOf<Element> shows{};
    if constexpr (std::is_same_v<Element, ELEMENT_NEEDLE>) shows.bitmap = needle_bitmap(state.dial.rows());
    return shows;
}

// The alternative first_shows gave the display: taken without asking the variant which
// it holds, and with a string's capacity kept.
template <typename Element>
ShowsOf<Element>& held_shows(ElementShows& shows) {
    ShowsOf<Element>* held = std::get_if<ShowsOf<Element>>(&shows);
    if (held == nullptr) __builtin_unreachable();
    return *held;
}

// What each kind shows beyond its record's fields, from its axis values.
void show_kind(ELEMENT_STATIC_IMAGE&, PlacedElement&, ElementDisplay&, const AxisValues&) {}

// Where the needle's table points for the value.
void aim_needle(PlacedElement& state, FLOAT64 value) {
    state.goal_value = value;
    state.goal_deg = state.dial.angle_deg(value);
    state.goal_shown_deg = normalized_angle_deg(state.goal_deg);
}

void show_kind(ELEMENT_NEEDLE& needle, PlacedElement& state, ElementDisplay& display, const AxisValues& values) {
    // The table is walked again only for a value that changed, to the bit (-0 and 0 may
    // show differently without a table).
    if (std::bit_cast<std::uint64_t>(state.goal_value) != std::bit_cast<std::uint64_t>(values[0])) {
        aim_needle(state, values[0]);
    }
    // Worked out apart from the records, which the compiler must otherwise take to share
    // the needle's memory.
    const FLOAT64 needle_deg = swept_angle_deg(state.needle_deg, state.goal_deg, needle.max_degrees_per_tick);
    const FLOAT64 goal_shown_deg = state.goal_shown_deg;
    state.needle_deg = needle_deg;
    // A needle mostly reaches its goal within the update.
    const bool at_goal = std::bit_cast<std::uint64_t>(needle_deg) == std::bit_cast<std::uint64_t>(state.goal_deg);
    const FLOAT64 shown_deg = at_goal ? goal_shown_deg : normalized_angle_deg(needle_deg);
    needle.host_previous_degrees = needle.host_degrees;
    needle.host_goal_degrees = goal_shown_deg;
    needle.host_degrees = shown_deg;
    held_shows<ELEMENT_NEEDLE>(display.shows).angle_deg = shown_deg;
}

void show_kind(ELEMENT_STRING& string, PlacedElement& state, ElementDisplay& display, const AxisValues&) {
    auto& shows = held_shows<ELEMENT_STRING>(display.shows);
    show_text(shows.text, state.text.data(), state.text.size());
    shows.size = string.size;
    shows.text_color = string.text_color;
    shows.background_color = string.background_color;
    shows.highlight_color = string.highlight_color;
    // A font is mostly named as it was: the name's bytes are compared whole, in line.
    if (std::memcmp(state.font_name.data(), string.font_name, sizeof string.font_name) != 0) {
        std::memcpy(state.font_name.data(), string.font_name, sizeof string.font_name);
        show_text(shows.font, string.font_name, sizeof string.font_name);
    }
    shows.font_weight = string.font_weight;
    shows.charset = string.charset;
    shows.format_flags = string.format_flags;
    shows.chars = string.chars;
}

void show_kind(ELEMENT_SLIDER& slider, PlacedElement&, ElementDisplay& display, const AxisValues& values) {
    held_shows<ELEMENT_SLIDER>(display.shows) = {scaled_offset_px(values[0], slider.scale_x),
                                              scaled_offset_px(values[1], slider.scale_y)};
}

void show_kind(ELEMENT_ICON& icon, PlacedElement&, ElementDisplay& display, const AxisValues& values) {
    const SINT32 frame = icon_frame(values[0], icon.scale, icon.offset, icon.frames);
    icon.host_previous_frame = icon.host_frame;
    icon.host_frame = frame;
    auto& shown = held_shows<ELEMENT_ICON>(display.shows).frame;
    if (frame == NO_FRAME) {
        shown.reset();
        display.visible = false;
    } else {
        shown = frame;
    }
}

void show_kind(ELEMENT_MOVING_IMAGE& moving, PlacedElement& state, ElementDisplay& display, const AxisValues& values) {
    held_shows<ELEMENT_MOVING_IMAGE>(display.shows) = {
        moving_image_offset_px(values[0], moving.min_x, moving.max_x, state.travel_px.x),
        moving_image_offset_px(values[1], moving.min_y, moving.max_y, state.travel_px.y)};
}

void show_kind(ELEMENT_SPRITE& sprite, PlacedElement&, ElementDisplay& display, const AxisValues& values) {
    const FLOAT64 rotation_deg = sprite_rotation_deg(values[2], sprite.scale_rotation);
    held_shows<ELEMENT_SPRITE>(display.shows) = {
        .offset_x_px = scaled_offset_px(values[0], sprite.scale_x),
        .offset_y_px = scaled_offset_px(values[1], sprite.scale_y),
        .rotation_deg = rotation_deg,
        .angle_deg = sprite_angle_deg(rotation_deg),
        .texture_scale_x = sprite.texture_scale_x,
        .texture_scale_y = sprite.texture_scale_y,
    };
}

// Works out what the element shows from its axis values.
template <typename Element>
void show_element(Element& element, PlacedElement& state, ElementDisplay& display, const AxisValues& values) {
    show_record_fields(element.header, display);
    // A callback may have moved a source to another token.
    for_axes<AXES<Element>>([&](auto axis) { display.tokens[axis] = source_vars(element)[axis]->id; });
    for_axes<VALUES<Element>>([&](auto axis) { display.values[axis] = values[axis]; });
    show_kind(element, state, display, values);
}

// One update of an element whose failures leave it free to move: its sources filled and
// its callbacks called.
template <typename Element>
void update_as(Element& element, PlacedElement& state, ElementDisplay& display, TokenStore& tokens, bool version_610) {
    FLOAT64 first = 0.0;
    for_axes<AXES<Element>>([&](auto axis) {
        MODULE_VAR& var = *source_vars(element)[axis];
        const FLOAT64 filled = current_token(state.sources[axis], var, tokens).fill(var);
        if constexpr (axis == 0) first = filled;
    });
    show_element(element, state, display, element_values(element, state.sources.data(), first, version_610));
}

}  // namespace

void Placement::move_in() {
    Placement*& resident = gauge_.residence->resident;
    // Another placement of the same gauge has the same ranges, which the image written
    // next covers whole.
    if (resident != nullptr) resident->take_back(&resident->gauge_ != &gauge_);
    image_.write();
    resident = this;
}

void Placement::take_back(bool restore_as_stored) {
    image_.capture();
    if (restore_as_stored) gauge_.pristine.write();
    gauge_.residence->resident = nullptr;
}

void Placement::move_out() {
    if (gauge_.residence->resident == this) take_back(true);
}

Placement::Placement(const PlacementRequest& request, GaugeModule& module, ModuleGauge& gauge)
    : id_(request.id), module_(module), gauge_(gauge), image_(gauge.pristine) {
    module_.records_as_stored();
    background_size_ = bitmap_size(module_, (*gauge_.header->elements)->bitmap);
    const PIXPOINT size = request.size.value_or(background_size_);
    box_ = {request.position.x, request.position.y, size.x, size.y};
    if (request.parameters) {
        parameters_.emplace(request.parameters->size() + 1, *request.parameters);
    }
    states_.reserve(gauge_.elements.size());
    for (const TreeElement& element : gauge_.elements) {
        // As the records are stored, which the module's loading checked.
        states_.push_back(
            PlacedElement{.tree = &element, .record = element.record, .kind = element.kind, .checked = check_element(element)});
    }
}

Placement::~Placement() {
    if (gauge_.residence->resident == this) {
        gauge_.pristine.write();
        gauge_.residence->resident = nullptr;
    }
}

// These two are made in line where they are called, in the update's one body too, which
// would otherwise call them apart for every gauge with a callback.
[[gnu::always_inline]] inline void Placement::call_present_callback(SINT32 service_id) {
    GAUGEHDR_610& header = *gauge_.header;
    // Module handles are small numbers, so the handle fits the callback's 32 bits.
    const auto extra = static_cast<UINT32>(reinterpret_cast<std::uintptr_t>(module_.handle()));
    header.callback(static_cast<GAUGEHDR*>(&header), service_id, service_id == SERVICE_PRE_INSTALL ? extra : 0);
    // Nothing reads the records after the last call, which may come from a destructor.
    if (service_id != SERVICE_PRE_KILL) check_records_after(service_id);
}

// Every update calls these; they build their messages only when they fail.
[[gnu::always_inline]] inline void Placement::check_records_after(SINT32 service_id) {
    const auto fail = [&](const std::string& what) {
        throw ModuleError(module_.file(), "gauge " + panelhost::quoted(gauge_name()) + " after service " +
                                              std::to_string(service_id) + ": " + what);
    };
    // The records are reported before the parameter text, and that before a text buffer.
    const PlacedElement* overrun = nullptr;
    try {
        for (PlacedElement& state : states_) {
            if (!holds_as_checked(*state.record, state.checked)) state.checked = check_element(*state.tree);
            // Only a string's buffer is handed to the module, so only it can be overrun.
            if (state.kind == ELEMENT_KIND_STRING && overrun == nullptr && !state.text.guard_holds()) overrun = &state;
        }
    } catch (const std::invalid_argument& error) {
        fail(error.what());
    }
    if (parameters_ && !parameters_->guard_holds()) {
        fail("wrote past the end of its " + std::to_string(parameters_->size()) + "-byte parameter text");
    }
    if (overrun != nullptr) fail(text_overrun(*overrun));
}

std::string Placement::text_overrun(const PlacedElement& state) const {
    return "element " + state.tree->row + ": wrote past the end of its " + std::to_string(state.text.size()) +
           "-byte text buffer";
}

void Placement::call_gauge(SINT32 service_id) {
    Call call(*this);
    call_gauge_callback(service_id);
}

void Placement::install(TokenStore& tokens) {
    Call call(*this);
    GAUGEHDR_610& header = *gauge_.header;
    header.host_position = {box_.x, box_.y};
    if (parameters_ && gauge_.has_parameters_field()) gauge_.header_700().parameters = parameters_->data();

    call_gauge_callback(SERVICE_PRE_INSTALL);

    for (PlacedElement& state : states_) bind_element(state, tokens);
    try {
        const auto records = panelhost::mouse_records(header);
        mouse_records_.assign(records.begin(), records.end());
        mouse_areas_ = resolve_mouse_areas(mouse_records_, background_size_);
    } catch (const std::invalid_argument& error) {
        throw ModuleError(module_.file(),
                          "gauge " + panelhost::quoted(gauge_name()) + " after install: " + error.what());
    }
    displays_.resize(states_.size());
    for (std::size_t i = 0; i < states_.size(); ++i) {
        PlacedElement& state = states_[i];
        ElementDisplay& display = displays_[i];
        display.row = state.tree->row;
        display.kind = state.kind;
        with_kind(state.kind, *state.record, [&](auto& element) {
            using Element = std::remove_reference_t<decltype(element)>;
            display.tokens.resize(AXES<Element>);
            display.values.resize(VALUES<Element>);
            display.shows = first_shows<Element>(state);
            show_element(element, state, display, {});
        });
    }

    call_gauge_callback(SERVICE_CONNECT_TO_WINDOW);
}

void Placement::bind_element(PlacedElement& state, TokenStore& tokens) {
    ELEMENT_HEADER& element = *state.record;
    element.host_parent = state.tree->parent < 0 ? nullptr : gauge_.elements[static_cast<std::size_t>(state.tree->parent)].record;
    with_kind(state.kind, element, [&](auto& record) {
        const auto vars = source_vars(record);
        for (std::size_t axis = 0; axis < vars.size(); ++axis) {
            AxisSource& source = state.sources[axis];
            source.token = &tokens.bind(*vars[axis]);
            source.token_id = vars[axis]->id;
        }
    });
    switch (state.kind) {
        case ELEMENT_KIND_STRING: {
            auto& string = reinterpret_cast<ELEMENT_STRING&>(element);
            state.text = GuardedBuffer(string.chars + 1);
            string.host_text = state.text.data();
            break;
        }
        case ELEMENT_KIND_NEEDLE: {
            auto& needle = reinterpret_cast<ELEMENT_NEEDLE&>(element);
            std::vector<CalibrationRow> rows;
            for (NONLINEARITY& row : std::span(needle.table, needle.table_rows)) {
                row.host_degrees = point_angle_deg(element.position, row.point);
                rows.push_back({row.value, row.host_degrees});
            }
            state.dial = Dial(rows);
            aim_needle(state, 0.0);
            state.needle_deg = state.goal_deg;
            break;
        }
        case ELEMENT_KIND_MOVING_IMAGE: {
            const PIXPOINT image = bitmap_size(module_, element.bitmap);
            const PIXPOINT mask = bitmap_size(module_, element.bitmap + 1);
            state.travel_px = {image.x - mask.x, image.y - mask.y};
            break;
        }
        default: break;
    }
}

// Made one body with all it calls in this file: the calls, and the values they hand over,
// cost an element more than its own work.
[[gnu::flatten]] void Placement::update(TokenStore& tokens, const std::set<SINT32>& failure_keys_on) {
    Call call(*this);
    call_gauge_callback(SERVICE_PRE_UPDATE);
    if (failure_keys_on.empty()) {
        update_elements<false>(tokens, failure_keys_on);
    } else {
        update_elements<true>(tokens, failure_keys_on);
    }
    updated_ = true;
}

// Apart for a panel without failures, as one mostly flies: nothing then hides, darkens,
// holds or rests an element, and none of it is worked out.
template <bool Failing>
void Placement::update_elements(TokenStore& tokens, const std::set<SINT32>& failure_keys_on) {
    const bool version_610 = gauge_.header->version == GAUGE_HEADER_VERSION_610;
    // Held here, where the calls into the module cannot reach them, so that the loop
    // steps through both without working out sizes again.
    const std::span<PlacedElement> states = states_;
    ElementDisplay* display_at = displays_.data();
    // An update without failures leaves every display as its element alone makes it, and
    // keeps nothing apart; the first one with failures after it takes that as its elements'.
    if (Failing != updated_with_failures_) {
        for (PlacedElement& state : states) {
            ElementDisplay& display = *display_at++;
            if constexpr (Failing) {
                state.visible = display.visible;
            } else {
                display.dark = false;
            }
        }
        display_at = displays_.data();
        updated_with_failures_ = Failing;
    }
    for (PlacedElement& state : states) {
        ElementDisplay& display = *display_at++;
        FailureEffect failure{};
        if constexpr (Failing) failure = failure_effect(failure_rows(*state.record), failure_keys_on);
        if (!failure.frozen) {
            with_kind(state.kind, *state.record, [&](auto& element) {
                // At rest, neither its sources are filled nor its callbacks called.
                if (Failing && failure.at_rest) {
                    show_element(element, state, display, rest_values(state.dial));
                } else {
                    update_as(element, state, display, tokens, version_610);
                }
                if constexpr (std::is_same_v<std::remove_reference_t<decltype(element)>, ELEMENT_STRING>) {
                    if (!state.text.guard_holds()) fail_text_overrun(state);
                }
            });
            if constexpr (Failing) state.visible = display.visible;
        }
        if constexpr (Failing) {
            display.visible = state.visible && !failure.hidden;
            display.dark = failure.dark;
        }
    }
}

void Placement::fail_text_overrun(const PlacedElement& state) const {
    throw ModuleError(module_.file(), "gauge " + panelhost::quoted(gauge_name()) +
                                          " after an element callback: " + text_overrun(state));
}

void Placement::call_mouse_handler(std::size_t record, PIXPOINT area_point, FLAGS32 flags) {
    Call call(*this);
    MOUSERECT& live = gauge_.header->mouse[record];
    if (live.handler != nullptr) live.handler(&area_point, flags);
}

}  // namespace panelhost
