#include "host/engine/placement.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <stdexcept>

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

// An axis's token record and the token it is bound to. The records stay where they are
// while placements' images are written into them, so `var` points into every image alike.
struct AxisSource {
    MODULE_VAR* var;
    SINT32 token_id = 0;
    const Token* token = nullptr;  // null until bound
};

// The token of every axis, in axis order.
class AxisSources {
public:
    AxisSources() = default;
    AxisSources(std::initializer_list<MODULE_VAR*> sources) : count_(sources.size()) {
        assert(count_ <= MAX_ELEMENT_AXES);
        std::ranges::transform(sources, sources_.begin(), [](MODULE_VAR* var) { return AxisSource{var}; });
    }
    AxisSource* begin() { return sources_.data(); }
    AxisSource* end() { return sources_.data() + count_; }
    const AxisSource* begin() const { return sources_.data(); }
    const AxisSource* end() const { return sources_.data() + count_; }
    std::size_t size() const { return count_; }
    const AxisSource& operator[](std::size_t axis) const { return sources_[axis]; }

private:
    std::array<AxisSource, MAX_ELEMENT_AXES> sources_{};
    std::size_t count_ = 0;
};

// The token the source names now: the one it is bound to, unless code has since moved
// the source to another.
const Token& current_token(AxisSource& source, TokenStore& tokens) {
    if (source.token == nullptr || source.var->id != source.token_id) {
        source.token_id = source.var->id;
        source.token = &tokens.token(source.token_id);
    }
    return *source.token;
}

// The value a source filled from its token carries, in the token's own form.
FLOAT64 read(const AxisSource& source) { return source.token->read(*source.var); }

}  // namespace

struct Placement::ElementState {
    const TreeElement* tree;
    AxisSources sources;
    GuardedBuffer text{};                       // strings: chars + 1 bytes
    Dial dial{};                                // needles: the calibration taken at install
    FLOAT64 needle_deg = 0.0;                   // needles: shown, unwrapped
    PIXPOINT travel_px{};                       // moving images: image size less mask size
    bool visible = true;                        // as its last update left it, failures aside

    ELEMENT_HEADER& record() const { return *tree->record; }
    // Only a string's buffer is handed to the module, so only it can be overrun.
    bool text_intact() const { return tree->kind != ELEMENT_KIND_STRING || text.guard_holds(); }
    template <typename Element>
    Element& as() const {
        return reinterpret_cast<Element&>(*tree->record);
    }
};

namespace {

PIXPOINT bitmap_size(const GaugeModule& module, UINT32 id) {
    const DecodedBitmap* bitmap = module.bitmap(id);
    return bitmap == nullptr ? PIXPOINT{0, 0} : PIXPOINT{bitmap->info.width, bitmap->info.height};
}

AxisSources sources_of(ELEMENT_HEADER& element) {
    switch (element.kind) {
        case ELEMENT_KIND_STATIC_IMAGE: return {};
        case ELEMENT_KIND_NEEDLE: return {&reinterpret_cast<ELEMENT_NEEDLE&>(element).source};
        case ELEMENT_KIND_STRING: {
            auto& s = reinterpret_cast<ELEMENT_STRING&>(element);
            return {&s.sources[0], &s.sources[1], &s.sources[2]};
        }
        case ELEMENT_KIND_SLIDER: {
            auto& s = reinterpret_cast<ELEMENT_SLIDER&>(element);
            return {&s.source_x, &s.source_y};
        }
        case ELEMENT_KIND_ICON: return {&reinterpret_cast<ELEMENT_ICON&>(element).source};
        case ELEMENT_KIND_MOVING_IMAGE: {
            auto& m = reinterpret_cast<ELEMENT_MOVING_IMAGE&>(element);
            return {&m.source_x, &m.source_y};
        }
        case ELEMENT_KIND_SPRITE: {
            auto& s = reinterpret_cast<ELEMENT_SPRITE&>(element);
            return {&s.source_x, &s.source_y, &s.source_rotation};
        }
    }
    return {};
}

// An axis's value: its callback's result where one is named, else its token's.
template <typename Element, typename Callback>
FLOAT64 axis_value(Element& element, Callback callback, const AxisSource& source) {
    return callback != nullptr ? callback(&element) : read(source);
}

// What a resting element uses: a needle drops to the stop at the low end of its scale
// (its table's lowest value), everything else to 0.
AxisValues rest_values(const Dial& dial) { return {dial.lowest_value()}; }

// How many values an element uses: one per axis, one for a string whatever its tokens.
std::size_t value_count(ELEMENT_KIND kind, const AxisSources& sources) {
    return kind == ELEMENT_KIND_STRING ? 1 : sources.size();
}

// What the element uses on each axis this update, its sources filled.
AxisValues element_values(ELEMENT_HEADER& element, ELEMENT_KIND kind, bool version_610, const AxisSources& sources) {
    switch (kind) {
        case ELEMENT_KIND_STATIC_IMAGE: return {};
        case ELEMENT_KIND_NEEDLE: {
            auto& n = reinterpret_cast<ELEMENT_NEEDLE&>(element);
            if (version_610) return {n.callback.source != nullptr ? n.callback.source(&n.source) : read(sources[0])};
            return {axis_value(n, n.callback.element, sources[0])};
        }
        case ELEMENT_KIND_STRING: {
            auto& s = reinterpret_cast<ELEMENT_STRING&>(element);
            const FLOAT64 first = read(sources[0]);
            if (version_610) return {s.callback.value != nullptr ? s.callback.value(first) : first};
            return {s.callback.element != nullptr ? s.callback.element(&s) : first};
        }
        case ELEMENT_KIND_SLIDER: {
            auto& s = reinterpret_cast<ELEMENT_SLIDER&>(element);
            return {axis_value(s, s.callback_x, sources[0]), axis_value(s, s.callback_y, sources[1])};
        }
        case ELEMENT_KIND_ICON: {
            auto& i = reinterpret_cast<ELEMENT_ICON&>(element);
            return {axis_value(i, i.callback, sources[0])};
        }
        case ELEMENT_KIND_MOVING_IMAGE: {
            auto& m = reinterpret_cast<ELEMENT_MOVING_IMAGE&>(element);
            return {axis_value(m, m.callback_x, sources[0]), axis_value(m, m.callback_y, sources[1])};
        }
        case ELEMENT_KIND_SPRITE: {
            auto& s = reinterpret_cast<ELEMENT_SPRITE&>(element);
            return {axis_value(s, s.callback_x, sources[0]), axis_value(s, s.callback_y, sources[1]),
                    axis_value(s, s.callback_rotation, sources[2])};
        }
    }
    return {};
}

// What every element shows straight from its record; returns whether it is visible.
bool show_record_fields(const ELEMENT_HEADER& element, ElementDisplay& display) {
    display.bitmap = element.bitmap;
    display.position = element.position;
    display.reference = element.reference;
    display.image_flags = element.image_flags;
    display.visible = (element.image_flags & IMAGE_HIDDEN) == 0;
    return display.visible;
}

// The alternative a display already holds, so that its strings keep their capacity.
template <typename Shows>
Shows& shows_as(ElementShows& shows) {
    if (Shows* held = std::get_if<Shows>(&shows)) return *held;
    return shows.emplace<Shows>();
}

}  // namespace

Placement::Call::Call(Placement& placement) {
    Placement*& resident = placement.gauge_.residence->resident;
    if (resident == &placement) return;
    // Another placement of the same gauge has the same ranges, which the image written
    // next covers whole.
    if (resident != nullptr) resident->take_back(&resident->gauge_ != &placement.gauge_);
    placement.image_.write();
    resident = &placement;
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
        states_.push_back(ElementState{.tree = &element, .sources = sources_of(*element.record)});
    }
}

Placement::~Placement() {
    if (gauge_.residence->resident == this) {
        gauge_.pristine.write();
        gauge_.residence->resident = nullptr;
    }
}

void Placement::call_gauge_callback(SINT32 service_id) {
    GAUGEHDR_610& header = *gauge_.header;
    if (header.callback == nullptr) return;
    // Module handles are small numbers, so the handle fits the callback's 32 bits.
    const auto extra = static_cast<UINT32>(reinterpret_cast<std::uintptr_t>(module_.handle()));
    header.callback(static_cast<GAUGEHDR*>(&header), service_id, service_id == SERVICE_PRE_INSTALL ? extra : 0);
    // Nothing reads the records after the last call, which may come from a destructor.
    if (service_id != SERVICE_PRE_KILL) check_records_after(service_id);
}

// Every update calls these; they build their messages only when they fail.
void Placement::check_records_after(SINT32 service_id) const {
    const auto fail = [&](const std::string& what) {
        throw ModuleError(module_.file(), "gauge " + panelhost::quoted(gauge_name()) + " after service " +
                                              std::to_string(service_id) + ": " + what);
    };
    try {
        for (const TreeElement& element : gauge_.elements) check_element(element);
    } catch (const std::invalid_argument& error) {
        fail(error.what());
    }
    if (parameters_ && !parameters_->guard_holds()) {
        fail("wrote past the end of its " + std::to_string(parameters_->size()) + "-byte parameter text");
    }
    for (const ElementState& state : states_) {
        if (!state.text_intact()) fail(text_overrun(state));
    }
}

std::string Placement::text_overrun(const ElementState& state) const {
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

    for (ElementState& state : states_) bind_element(state, tokens);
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
        const ElementState& state = states_[i];
        ElementDisplay& display = displays_[i];
        display.row = state.tree->row;
        display.kind = state.tree->kind;
        display.tokens.resize(state.sources.size());
        display.values.resize(value_count(state.tree->kind, state.sources));
        show_element(states_[i], display, {});
        states_[i].visible = display.visible;
    }

    call_gauge_callback(SERVICE_CONNECT_TO_WINDOW);
}

void Placement::bind_element(ElementState& state, TokenStore& tokens) {
    ELEMENT_HEADER& element = state.record();
    element.host_parent = state.tree->parent < 0 ? nullptr : gauge_.elements[static_cast<std::size_t>(state.tree->parent)].record;
    for (AxisSource& source : state.sources) {
        source.token = &tokens.bind(*source.var);
        source.token_id = source.var->id;
    }
    switch (state.tree->kind) {
        case ELEMENT_KIND_STRING: {
            auto& string = state.as<ELEMENT_STRING>();
            state.text = GuardedBuffer(string.chars + 1);
            string.host_text = state.text.data();
            break;
        }
        case ELEMENT_KIND_NEEDLE: {
            auto& needle = state.as<ELEMENT_NEEDLE>();
            std::vector<CalibrationRow> rows;
            for (NONLINEARITY& row : std::span(needle.table, needle.table_rows)) {
                row.host_degrees = point_angle_deg(element.position, row.point);
                rows.push_back({row.value, row.host_degrees});
            }
            state.dial = Dial(rows);
            state.needle_deg = state.dial.angle_deg(0.0);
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

void Placement::update(TokenStore& tokens, const std::set<SINT32>& failure_keys_on) {
    Call call(*this);
    call_gauge_callback(SERVICE_PRE_UPDATE);
    const bool version_610 = gauge_.header->version == GAUGE_HEADER_VERSION_610;
    for (std::size_t i = 0; i < states_.size(); ++i) {
        ElementState& state = states_[i];
        ElementDisplay& display = displays_[i];
        ELEMENT_HEADER& element = state.record();
        const FailureEffect failure =
            failure_keys_on.empty() ? FailureEffect{} : failure_effect(failure_rows(element), failure_keys_on);
        if (state.tree->kind == ELEMENT_KIND_STATIC_IMAGE) {
            // Nothing but its record's fields; a failure may still hide or darken it.
            if (!failure.frozen) state.visible = show_record_fields(element, display);
        } else if (!failure.frozen) {
            if (!failure.at_rest) {
                for (AxisSource& source : state.sources) current_token(source, tokens).fill(*source.var);
            }
            show_element(state, display,
                         failure.at_rest ? rest_values(state.dial)
                                         : element_values(element, state.tree->kind, version_610, state.sources));
            if (!state.text_intact()) {
                throw ModuleError(module_.file(), "gauge " + panelhost::quoted(gauge_name()) +
                                                      " after an element callback: " + text_overrun(state));
            }
            state.visible = display.visible;
        }
        display.visible = state.visible && !failure.hidden;
        display.dark = failure.dark;
    }
    updated_ = true;
}

void Placement::show_element(ElementState& state, ElementDisplay& display, const AxisValues& values) {
    const ELEMENT_HEADER& element = state.record();
    show_record_fields(element, display);
    // A callback may have moved a source to another token.
    for (std::size_t axis = 0; axis < state.sources.size(); ++axis) display.tokens[axis] = state.sources[axis].var->id;
    for (std::size_t axis = 0; axis < display.values.size(); ++axis) display.values[axis] = values[axis];

    switch (state.tree->kind) {
        case ELEMENT_KIND_STATIC_IMAGE: break;
        case ELEMENT_KIND_NEEDLE: {
            auto& needle = state.as<ELEMENT_NEEDLE>();
            const FLOAT64 goal_deg = state.dial.angle_deg(values[0]);
            needle.host_previous_degrees = needle.host_degrees;
            state.needle_deg = swept_angle_deg(state.needle_deg, goal_deg, needle.max_degrees_per_tick);
            needle.host_goal_degrees = normalized_angle_deg(goal_deg);
            needle.host_degrees = normalized_angle_deg(state.needle_deg);
            shows_as<NeedleShows>(display.shows) = {needle.host_degrees, needle_bitmap(state.dial.rows())};
            break;
        }
        case ELEMENT_KIND_STRING: {
            const auto& string = state.as<ELEMENT_STRING>();
            auto& shows = shows_as<StringShows>(display.shows);
            shows.text.assign(state.text.data(), strnlen(state.text.data(), state.text.size()));
            shows.size = string.size;
            shows.text_color = string.text_color;
            shows.background_color = string.background_color;
            shows.highlight_color = string.highlight_color;
            shows.font.assign(string.font_name, strnlen(string.font_name, sizeof string.font_name));
            shows.font_weight = string.font_weight;
            shows.charset = string.charset;
            shows.format_flags = string.format_flags;
            shows.chars = string.chars;
            break;
        }
        case ELEMENT_KIND_SLIDER: {
            const auto& slider = state.as<ELEMENT_SLIDER>();
            shows_as<SliderShows>(display.shows) = {scaled_offset_px(values[0], slider.scale_x),
                                                    scaled_offset_px(values[1], slider.scale_y)};
            break;
        }
        case ELEMENT_KIND_ICON: {
            auto& icon = state.as<ELEMENT_ICON>();
            const auto frame = icon_frame(values[0], icon.scale, icon.offset, icon.frames);
            icon.host_previous_frame = icon.host_frame;
            icon.host_frame = frame.value_or(-1);
            shows_as<IconShows>(display.shows) = {frame};
            display.visible = display.visible && frame.has_value();
            break;
        }
        case ELEMENT_KIND_MOVING_IMAGE: {
            const auto& moving = state.as<ELEMENT_MOVING_IMAGE>();
            shows_as<MovingImageShows>(display.shows) = {
                moving_image_offset_px(values[0], moving.min_x, moving.max_x, state.travel_px.x),
                moving_image_offset_px(values[1], moving.min_y, moving.max_y, state.travel_px.y)};
            break;
        }
        case ELEMENT_KIND_SPRITE: {
            const auto& sprite = state.as<ELEMENT_SPRITE>();
            const FLOAT64 rotation_deg = sprite_rotation_deg(values[2], sprite.scale_rotation);
            shows_as<SpriteShows>(display.shows) = {
                .offset_x_px = scaled_offset_px(values[0], sprite.scale_x),
                .offset_y_px = scaled_offset_px(values[1], sprite.scale_y),
                .rotation_deg = rotation_deg,
                .angle_deg = sprite_angle_deg(rotation_deg),
                .texture_scale_x = sprite.texture_scale_x,
                .texture_scale_y = sprite.texture_scale_y,
            };
            break;
        }
    }
}

void Placement::call_mouse_handler(std::size_t record, PIXPOINT area_point, FLAGS32 flags) {
    Call call(*this);
    MOUSERECT& live = gauge_.header->mouse[record];
    if (live.handler != nullptr) live.handler(&area_point, flags);
}

}  // namespace panelhost
