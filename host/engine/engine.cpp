/*
 * Takes gauges through loading, placing, updating, mouse input and removal, and collects the key
 * events sent on the way. Calls into a placement's code run under a ServiceRoute whose Receiver
 * knows the placement, so an event is recorded under the right id. After placing, updating and
 * mouse handler calls the sound buffers are checked, and an overrun becomes a ModuleError. Time is
 * derived from the number of cycles run, so it stands still between updates.
 */
#include "host/engine/engine.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "host/catalogue/nearest_names.h"
#include "host/engine/module_error.h"
#include "host/engine/panel_services.h"
#include "host/quoted.h"

namespace panelhost {

// Where the key events of one call into a placement's code go.
class Engine::Receiver final : public ServiceReceiver {
public:
    // For a route that serves several placements in turn: serve must be called before any gauge
    // code runs, since trigger_key_event dereferences the id.
    explicit Receiver(Engine& engine) : engine_(engine) {}
    Receiver(Engine& engine, const std::string& placement) : engine_(engine), placement_(&placement) {}

    // From now on key events are sent for the placement of this id; before, no call is made.
    void serve(const std::string& placement) { placement_ = &placement; }

    void trigger_key_event(UINT32 event, UINT32 value) override { engine_.send_key_event(*placement_, event, value); }

private:
    Engine& engine_;
    const std::string* placement_ = nullptr;  // the placement's id, which outlives every call into it
};

Engine::Engine(EngineOptions options) : options_(options) {
    // Written as a negation so that NaN is refused too; time_s divides by this rate.
    if (!(options_.update_rate_hz > 0.0)) throw RequestError("the update rate must be above 0");
}

// Placements go through kill, newest first, so each gauge gets its closing call while its module
// is still loaded.
Engine::~Engine() {
    while (!placements_.empty()) kill(placements_.back()->id());
    // Modules go after every placement, in the reverse of their loading.
    while (!modules_.empty()) modules_.pop_back();
}

GaugeModule& Engine::load(const std::filesystem::path& file) {
    // The name is the file name without folder or extension: a/fuel.so and b/fuel.so are both
    // "fuel", so loading the second returns the first.
    const std::string name = file.stem().string();
    for (const auto& module : modules_) {
        if (module->name() == name) return *module;
    }
    auto module = std::make_unique<GaugeModule>(file);
    sound_.add_module_sounds(module->handle());
    module->start(panel_services());
    // Checked before the module joins the list, so one that overran a buffer or failed to start is
    // never offered to module_for.
    if (const auto bytes = sound_.written_past()) {
        throw ModuleError(file, "its init wrote past the end of a " + std::to_string(*bytes) + "-byte sound buffer");
    }
    modules_.push_back(std::move(module));
    return *modules_.back();
}

// Tries an exact match over all modules before ignoring case, so that with "Fuel" and "fuel" both
// loaded each can still be reached. An empty name works only while exactly one module is loaded.
GaugeModule& Engine::module_for(const std::string& name) {
    if (name.empty()) {
        if (modules_.size() == 1) return *modules_.front();
        throw RequestError(modules_.empty() ? "no module is loaded" : "several modules are loaded: name one");
    }
    for (const auto& module : modules_) {
        if (module->name() == name) return *module;
    }
    // As the simulator's panel loader finds module files, whatever the case.
    std::vector<std::string> loaded;
    std::string listed;
    for (const auto& module : modules_) {
        if (same_ignoring_case(module->name(), name)) return *module;
        loaded.push_back(module->name());
        listed += (listed.empty() ? "" : ", ") + panelhost::quoted(module->name());
    }
    throw RequestError("no module named " + panelhost::quoted(name) + " is loaded" + did_you_mean(name, loaded) +
                       (listed.empty() ? "" : "; loaded: " + listed));
}

Placement& Engine::place(const PlacementRequest& request) {
    if (request.id.empty()) throw RequestError("a placement needs an id");
    const bool taken = std::ranges::any_of(placements_, [&](const auto& p) { return p->id() == request.id; });
    if (taken) throw RequestError("a placement " + panelhost::quoted(request.id) + " already exists");
    GaugeModule& module = module_for(request.module);
    auto placement = std::make_unique<Placement>(request, module, module.gauge(request.gauge));
    Receiver receiver(*this, request.id);
    // Has to be in place before install, which runs the gauge's code.
    ServiceRoute route(tokens_, receiver);
    placement->install(tokens_);
    check_sound_buffers(*placement);
    // Added last, so a throw from install or the buffer check leaves the list of placements as it
    // was.
    placements_.push_back(std::move(placement));
    return *placements_.back();
}

void Engine::kill(const std::string& id) {
    Placement& placement = placement_named(id);
    {
        // The inner block ends the route before the placement is removed below.
        Receiver receiver(*this, id);
        ServiceRoute route(tokens_, receiver);
        placement.call_gauge(SERVICE_PRE_KILL);
    }
    // The hold is an index into this placement's areas; left standing, it would pass to a later
    // placement with the same id.
    if (held_ && held_->placement == id) held_.reset();
    // Compares addresses and does not read id, which may be a string inside the placement being
    // destroyed.
    std::erase_if(placements_, [&](const auto& p) { return p.get() == &placement; });
}

void Engine::update(int cycles) {
    // One route for the whole update, each placement served in its turn.
    Receiver receiver(*this);
    ServiceRoute route(tokens_, receiver);
    for (int cycle = 0; cycle < cycles; ++cycle) {
        // The clock moves before the gauges run, so at 18 Hz the first cycle sees 1/18 s, not 0. A
        // count of 0 or less runs nothing.
        ++cycles_;
        sound_.advance_to(time_s());
        for (const auto& placement : placements_) {
            receiver.serve(placement->id());
            placement->update(tokens_, failures_on_);
            // Checked after each placement, not once per cycle, so that the error names the gauge
            // whose call did it. The throw skips the remaining placements, though the clock has
            // already advanced.
            check_sound_buffers(*placement);
        }
    }
}

// Only the set changes here; placements are handed it at the next update. Setting a failure twice
// has no further effect, and one call clears it.
void Engine::set_failure(SINT32 key, bool on) {
    if (on) {
        failures_on_.insert(key);
    } else {
        failures_on_.erase(key);
    }
}

namespace {

// Serves both the const and the non-const lookup: a const unique_ptr still gives access to a
// Placement that can be changed.
Placement& find_placement(std::span<const std::unique_ptr<Placement>> placements, const std::string& id) {
    for (const auto& placement : placements) {
        if (placement->id() == id) return *placement;
    }
    throw RequestError("no placement " + panelhost::quoted(id));
}

}  // namespace

Placement& Engine::placement_named(const std::string& id) { return find_placement(placements_, id); }

const Placement& Engine::placement(const std::string& id) const { return find_placement(placements_, id); }

void Engine::send_key_event(const std::string& placement, UINT32 event, UINT32 value) {
    // Events sent within one cycle share the same time; their place in the list keeps the order
    // they were sent in.
    key_events_.push_back({time_s(), event, value, placement});
}

// Leaves an empty list behind, so each event is handed out once.
std::vector<KeyEventRecord> Engine::take_key_events() { return std::exchange(key_events_, {}); }

// The area must be a valid index into the placement's resolved areas. An area and its record have
// separate indices, linked by resolved.record.
MouseOutcome Engine::act(Placement& placement, std::size_t area, PIXPOINT point, FLAGS32 flags) {
    const MouseArea& resolved = placement.mouse_areas()[area];
    const MOUSERECT& record = placement.mouse_records()[resolved.record];
    MouseOutcome outcome;
    outcome.record = resolved.record;
    outcome.help_id = area_help_id(placement.mouse_areas(), placement.mouse_records(), area);
    outcome.flags = flags;
    outcome.area_point = point_in_box(point, resolved.box);
    // An event takes precedence: if the record has a handler as well, the handler is not called.
    // With neither, the outcome still names the record and its help id.
    if (record.event != 0) {
        // The host sends an area's event itself, with no value of its own.
        send_key_event(placement.id(), record.event, 0);
        outcome.event = record.event;
    } else if (record.handler != nullptr) {
        Receiver receiver(*this, placement.id());
        ServiceRoute route(tokens_, receiver);
        placement.call_mouse_handler(resolved.record, outcome.area_point, flags);
        check_sound_buffers(placement);
        outcome.handler_called = true;
    }
    return outcome;
}

void Engine::report_written_past(const Placement& placement, std::size_t buffer_bytes) {
    throw ModuleError(placement.module().file(), "gauge " + panelhost::quoted(placement.gauge_name()) + " (placement " +
                                                     panelhost::quoted(placement.id()) + ") wrote past the end of a " +
                                                     std::to_string(buffer_bytes) + "-byte sound buffer");
}

MouseOutcome Engine::mouse(const std::string& id, MouseAction action, PIXPOINT point) {
    Placement& placement = placement_named(id);
    const bool holding_here = held_ && held_->placement == id;
    // Reads held_ without testing it, so the callers below check holding_here first.
    const auto asks_for = [&](FLAGS32 flag) {
        const MouseArea& area = placement.mouse_areas()[held_->area];
        return (placement.mouse_records()[area.record].flags & flag) == flag;
    };
    switch (action) {
        case MouseAction::press: {
            // A new press ends any earlier hold, even one on another placement, and even if it
            // hits no area itself.
            held_.reset();
            const auto child = mouse_child_at(placement.mouse_areas(), point);
            if (!child) return {};
            held_ = HeldButton{id, *child};
            return act(placement, *child, point, MOUSE_PRESS);
        }
        case MouseAction::repeat:
            // The point is not tested against the areas again: repeats and drags stay with the
            // held area wherever the pointer has gone.
            if (!holding_here || !asks_for(MOUSE_REPEAT)) return {};
            return act(placement, held_->area, point, MOUSE_PRESS | MOUSE_REPEAT);
        case MouseAction::drag:
            if (!holding_here || !asks_for(MOUSE_DRAG)) return {};
            return act(placement, held_->area, point, MOUSE_PRESS | MOUSE_DRAG);
        case MouseAction::release:
            // A release on another placement leaves the hold in place.
            if (holding_here) held_.reset();
            return {};
    }
    return {};
}

// Looks the point up afresh and leaves held_ alone, so hovering cannot disturb a press in
// progress.
MouseHover Engine::hover(const std::string& id, PIXPOINT point) const {
    const Placement& p = placement(id);
    return mouse_hover_at(p.mouse_areas(), p.mouse_records(), point);
}

}  // namespace panelhost
