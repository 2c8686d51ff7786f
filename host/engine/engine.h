// panelhost's engine: loads modules, places gauges, runs the update cycle on a
// simulated clock and passes on mouse input. It draws nothing; a renderer reads each
// placement's element displays after an update.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/gauge_records.h"
#include "host/engine/gauge_module.h"
#include "host/engine/host_sound.h"
#include "host/engine/host_window.h"
#include "host/engine/mouse_areas.h"
#include "host/engine/placement.h"
#include "host/engine/token_store.h"

namespace panelhost {

// A request the engine cannot carry out as asked: an unknown or repeated placement id,
// an unknown module name.
class RequestError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

struct KeyEventRecord {
    FLOAT64 time_s;
    UINT32 event;
    UINT32 value;           // 32 bits as sent; negative values as two's complement
    std::string placement;  // the placement whose code or mouse area sent it
};

enum class MouseAction { press, repeat, drag, release };

struct MouseOutcome {
    std::optional<std::size_t> record;  // the mouse record that acted
    std::optional<UINT32> event;        // the key event it sent
    UINT32 help_id = 0;                 // of the area acted on (mouse_areas.h's area_help_id)
    bool handler_called = false;
    FLAGS32 flags = 0;                  // what the handler or event got
    PIXPOINT area_point{};              // relative to the area's box
};

struct EngineOptions {
    FLOAT64 update_rate_hz = 18.0;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();  // kills every placement, then stops and unloads every module
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Loads and starts a module; loading a module of the same name again returns it.
    // Throws ModuleError.
    GaugeModule& load(const std::filesystem::path& file);

    // Places a gauge: fills the header's host fields, calls its gauge callback with
    // service id 2, installs its elements and calls it with 14.
    Placement& place(const PlacementRequest& request);
    // Calls the gauge callback with 12 and removes the placement.
    void kill(const std::string& id);

    // One update cycle per count, each advancing the clock by 1 / update rate: every
    // placement in placing order gets service id 6, then its elements update.
    void update(int cycles = 1);
    FLOAT64 time_s() const { return static_cast<FLOAT64>(cycles_) / options_.update_rate_hz; }

    TokenStore& tokens() { return tokens_; }
    const TokenStore& tokens() const { return tokens_; }

    void set_failure(SINT32 key, bool on);
    const std::set<SINT32>& failures_on() const { return failures_on_; }

    // `point` in the placement's gauge pixels. A press acts on the child under the
    // point with flags 0x20000000 alone and holds it; a repeat acts again on the held
    // area with 0x00200000 added, if the area asks for repeats; a drag calls it again
    // with the current point and 0x00800000 added, if the area asks for drags; a
    // release lets go and calls nothing.
    MouseOutcome mouse(const std::string& id, MouseAction action, PIXPOINT point);
    MouseHover hover(const std::string& id, PIXPOINT point) const;

    // The key events sent since the last call.
    std::vector<KeyEventRecord> take_key_events();
    // The sounds started since the last call. The sound device runs on the engine's
    // clock: each update cycle advances it before the placements update.
    std::vector<SoundStart> take_sound_starts() { return sound_.take_starts(); }
    const HostSound& sound() const { return sound_; }
    HostSound& sound() { return sound_; }

    std::span<const std::unique_ptr<Placement>> placements() const { return placements_; }
    const Placement& placement(const std::string& id) const;
    std::span<const std::unique_ptr<GaugeModule>> modules() const { return modules_; }

private:
    class Receiver;
    struct HeldButton {
        std::string placement;
        std::size_t area;  // index into the placement's resolved mouse areas
    };

    Placement& placement_named(const std::string& id);
    GaugeModule& module_for(const std::string& name);
    void send_key_event(const std::string& placement, UINT32 event, UINT32 value);
    MouseOutcome act(Placement& placement, std::size_t area, PIXPOINT point, FLAGS32 flags);
    // After a call into `placement`'s code: throws ModuleError naming its module and
    // gauge when the call left a sound buffer written past its end.
    void check_sound_buffers(const Placement& placement) {
        if (const auto& bytes = sound_.written_past()) report_written_past(placement, *bytes);
    }
    [[noreturn]] static void report_written_past(const Placement& placement, std::size_t buffer_bytes);

    EngineOptions options_;
    HostWindow window_;
    HostSound sound_;  // before the modules, which may hold its buffers
    TokenStore tokens_;
    std::set<SINT32> failures_on_;
    std::uint64_t cycles_ = 0;
    std::vector<std::unique_ptr<GaugeModule>> modules_;
    std::vector<std::unique_ptr<Placement>> placements_;
    std::vector<KeyEventRecord> key_events_;
    std::optional<HeldButton> held_;
};

}  // namespace panelhost
