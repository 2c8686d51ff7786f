// One gauge placed on the panel: its own image of the gauge's records, its own text
// buffers and parameter text, and what its elements show.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "frame/gauge_records.h"
#include "host/engine/element_display.h"
#include "host/engine/gauge_module.h"
#include "host/engine/guarded_buffer.h"
#include "host/engine/mouse_areas.h"
#include "host/engine/record_image.h"

namespace panelhost {

class TokenStore;
struct PlacedElement;  // one element's host state, kept between updates

struct PlacementRequest {
    std::string id = {};
    std::string module = {};  // a loaded module's name; empty when exactly one is loaded
    std::string gauge = {};
    PIXPOINT position = {0, 0};           // panel pixels
    std::optional<PIXPOINT> size = {};    // panel pixels; the background's size when none
    std::optional<std::string> parameters = {};  // none leaves the header's field as stored
};

// Records of one placement and their host state. Every use of the records happens in
// a Placement::Call, which sees that the module's records hold the placement's image.
// They go on holding it after the call, so that a placement whose records no other
// placement shares is never copied; only when another placement of them is called does
// the image take the records back, and the other's image go in. Whoever reads the
// records outside a call (a new placement's background, a dump) first asks the module
// for them as it stored them.
class Placement {
public:
    Placement(const PlacementRequest& request, GaugeModule& module, ModuleGauge& gauge);
    ~Placement();
    Placement(const Placement&) = delete;
    Placement& operator=(const Placement&) = delete;

    const std::string& id() const { return id_; }
    const GaugeModule& module() const { return module_; }
    std::string gauge_name() const { return gauge_.header->name; }
    UINT32 header_version() const { return gauge_.header->version; }
    PIXBOX box() const { return box_; }                      // panel pixels
    PIXPOINT background_size() const { return background_size_; }  // gauge pixels
    bool updated() const { return updated_; }                // false until the first update
    std::span<const ElementDisplay> elements() const { return displays_; }
    std::span<const MouseArea> mouse_areas() const { return mouse_areas_; }
    std::span<const MOUSERECT> mouse_records() const { return mouse_records_; }

    class Call {
    public:
        explicit Call(Placement& placement) {
            if (placement.gauge_.residence->resident != &placement) placement.move_in();
        }
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;
    };

    // Takes the records back into the image and leaves them as the module stored them,
    // if they hold this placement's image.
    void move_out();

    // Each opens its own Call.
    void install(TokenStore& tokens);
    void call_gauge(SINT32 service_id);
    void update(TokenStore& tokens, const std::set<SINT32>& failure_keys_on);
    // Calls the handler of mouse record `record`, or does nothing when it has none.
    void call_mouse_handler(std::size_t record, PIXPOINT area_point, FLAGS32 flags);

private:
    // Writes the placement's image into the records, taking back another's that held them.
    void move_in();
    void take_back(bool restore_as_stored);
    // Whether there is one is asked in line: most gauges have none.
    void call_gauge_callback(SINT32 service_id) {
        if (gauge_.header->callback != nullptr) call_present_callback(service_id);
    }
    void call_present_callback(SINT32 service_id);
    // Throws ModuleError when the callback left records the host cannot read safely,
    // or wrote past a block of the host's.
    void check_records_after(SINT32 service_id);
    std::string text_overrun(const PlacedElement& state) const;
    void bind_element(PlacedElement& state, TokenStore& tokens);
    template <bool Failing>
    void update_elements(TokenStore& tokens, const std::set<SINT32>& failure_keys_on);
    [[noreturn]] void fail_text_overrun(const PlacedElement& state) const;

    std::string id_;
    GaugeModule& module_;
    ModuleGauge& gauge_;
    PIXBOX box_{};
    PIXPOINT background_size_{};
    std::optional<GuardedBuffer> parameters_;
    RecordImage image_;
    std::vector<PlacedElement> states_;
    std::vector<ElementDisplay> displays_;
    std::vector<MOUSERECT> mouse_records_;  // as they stood after install
    std::vector<MouseArea> mouse_areas_;
    bool updated_ = false;
    bool updated_with_failures_ = false;  // whether the last update found failures on
};

}  // namespace panelhost
