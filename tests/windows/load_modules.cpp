// Loads the built .gau files into a real Windows process (under wine on the build
// machine) and calls them as the simulator does: through the exported records, with
// the host's calling convention.
//
//   load_modules velmora.gau Brisel_Engine.gau Navrel_Instruments.gau
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "frame/gauge_records.h"
#include "tests/instrument_module/hour_meter_cases.h"

namespace {

// Counted over all modules; main turns it into the exit status.
int failures = 0;

// Prints only on failure and lets the run go on, so callers must guard for themselves whatever a
// failed check leaves unusable.
void check(bool ok, const std::string& what) {
    if (!ok) {
        ++failures;
        std::printf("FAILED: %s\n", what.c_str());
    }
}

// One call that a module made into the recording services below. The entry number identifies the
// service, and argument stays 0 for those that take only a root.
struct ServiceCall {
    int entry;
    ELEMENT_HEADER* root;
    UINT32 argument;
};

// Kept in call order, which check_routines compares; it clears the list before each gauge.
std::vector<ServiceCall> calls;

void FRAME_CALL query(ELEMENT_HEADER* root) { calls.push_back({24, root, 0}); }
void FRAME_CALL install(ELEMENT_HEADER* root, MODULE_HANDLE resources) {
    // The handle is cut to 32 bits here and again in check_routines, so both sides of that
    // comparison lose the same bits.
    calls.push_back({25, root, static_cast<UINT32>(reinterpret_cast<UINT_PTR>(resources))});
}
void FRAME_CALL initialize(ELEMENT_HEADER* root) { calls.push_back({26, root, 0}); }
void FRAME_CALL update(ELEMENT_HEADER* root) { calls.push_back({27, root, 0}); }
void FRAME_CALL generate(ELEMENT_HEADER* root, UINT32 phase) { calls.push_back({28, root, phase}); }
void FRAME_CALL plot(ELEMENT_HEADER* root) { calls.push_back({29, root, 0}); }
void FRAME_CALL kill(ELEMENT_HEADER* root) { calls.push_back({31, root, 0}); }

// What lookup_var reports to the module. The checks set these before calling a gauge's callback or
// mouse handler.
FLOAT64 suction_inches = 0.0;
FLOAT64 elevator_trim_rad = 0.0;
// Answers by variable id: 353 gives the suction, 783 the elevator trim, and any other id reads as
// 0.
void FRAME_CALL lookup_var(MODULE_VAR* var) {
    var->value.n = var->id == 353 ? suction_inches : var->id == 783 ? elevator_trim_rad : 0.0;
}

struct SentKey {
    UINT32 event;
    UINT32 value;
};
// Key events the module has sent since the last clear; sent_once in check_controls empties it
// after each look.
std::vector<SentKey> keys;
void FRAME_CALL trigger_key_event(UINT32 event, UINT32 value) { keys.push_back({event, value}); }

// Fills in only the services recorded or answered above. A module that comes to call another one
// during these checks needs an entry here first.
PANELS recording_panels() {
    PANELS panels{};
    panels.element_list_query = query;
    panels.element_list_install = install;
    panels.element_list_initialize = initialize;
    panels.element_list_update = update;
    panels.element_list_generate = generate;
    panels.element_list_plot = plot;
    panels.element_list_kill = kill;
    panels.lookup_var = lookup_var;
    panels.trigger_key_event = trigger_key_event;
    return panels;
}

// Follows the first link of each element depth times, so depth 0 gives the element itself. There
// is no null check: the chain must be at least that long.
ELEMENT_HEADER* child(ELEMENT_HEADER* element, int depth) {
    for (int i = 0; i < depth; ++i) element = element->next[0];
    return element;
}

// Every header's routines reach the first gauge's root and pass their argument on.
void check_routines(const char* file, GAUGESLINKAGE* linkage, HMODULE module) {
    ELEMENT_HEADER* first_root = *linkage->gauges[0]->elements;
    // The gauge table ends with a null pointer, not with a count.
    for (int g = 0; linkage->gauges[g] != nullptr; ++g) {
        GAUGEHDR_610* header = linkage->gauges[g];
        calls.clear();
        header->query();
        header->install(module);
        header->initialize();
        header->update();
        // A value unlikely to turn up by chance, to show that the phase arrives unchanged.
        header->generate(0xDEADBEEF);
        header->draw();
        header->kill();
        // The numbers the recording functions store, in the order of the calls above; draw arrives
        // as plot, 29, and kill as 31.
        const std::vector<int> entries = {24, 25, 26, 27, 28, 29, 31};
        check(calls.size() == entries.size(), std::string(file) + ": " + header->name + " calls seven services");
        // Bounded by both lists, so a missing or surplus call fails the count check without an
        // index running past either end.
        for (std::size_t i = 0; i < calls.size() && i < entries.size(); ++i) {
            check(calls[i].entry == entries[i] && calls[i].root == first_root,
                  std::string(file) + ": " + header->name + " routine " + std::to_string(i) + " on the first root");
        }
        // Entries 1 (install) and 4 (generate) are sure to exist only when all seven calls
        // arrived.
        if (calls.size() == entries.size()) {
            check(calls[1].argument == static_cast<UINT32>(reinterpret_cast<UINT_PTR>(module)), "install handle");
            check(calls[4].argument == 0xDEADBEEF, "generate phase");
        }
    }
}

// Calls the readout and needle callbacks directly. The depths 2 and 3 and the casts rely on the
// order of the elements in the module's chain.
void check_velmora(GAUGESLINKAGE* linkage) {
    ELEMENT_HEADER* root = *linkage->gauges[0]->elements;
    auto* readout = reinterpret_cast<ELEMENT_STRING*>(child(root, 2));
    auto* needle = reinterpret_cast<ELEMENT_NEEDLE*>(child(root, 3));
    char text[8];
    // The filler makes stray writes visible: "999" and its terminator take bytes 0 to 3, so byte 4
    // must still be '#'.
    std::memset(text, '#', sizeof text);
    readout->host_text = text;
    // The returned value keeps its fraction while the text drops it: 85.9 shows as 085, not 086.
    check(readout->callback.value(85.9) == 85.9, "velmora readout returns its value");
    check(std::strcmp(text, "085") == 0, "velmora readout shows 085");
    readout->callback.value(1234.0);
    check(std::strcmp(text, "999") == 0 && text[4] == '#', "velmora readout stays in its buffer");
    // The buffer is local, so the module must not keep a pointer to it after this function
    // returns.
    readout->host_text = nullptr;
    MODULE_VAR airspeed{};
    airspeed.id = 61;
    airspeed.value.n = 300.0;
    check(needle->callback.source(&airspeed) == 260.0, "velmora needle held at 260");
}

// Checks that the parameter text chooses the engine and that the suction decides the lamp. Gauges
// are taken by position, 0 and 9, so reordering the module's table breaks this check.
void check_engine(GAUGESLINKAGE* linkage) {
    GAUGEHDR* tit_egt = static_cast<GAUGEHDR*>(linkage->gauges[0]);
    char parameters[] = "3";
    tit_egt->parameters = parameters;
    // The parameter text takes effect in this callback, so it has to be set before the call and
    // the source ids read after it.
    tit_egt->callback(tit_egt, SERVICE_PRE_INSTALL, 0);
    tit_egt->parameters = nullptr;
    auto* tit = reinterpret_cast<ELEMENT_NEEDLE*>(child(*tit_egt->elements, 1));
    auto* egt = reinterpret_cast<ELEMENT_NEEDLE*>(child(*tit_egt->elements, 2));
    check(tit->source.id == 492 && egt->source.id == 491, "engine 3 selected by the parameter text");

    GAUGEHDR* suction = static_cast<GAUGEHDR*>(linkage->gauges[9]);
    auto* left_lamp = reinterpret_cast<ELEMENT_ICON*>(child(*suction->elements, 1));
    // The module can learn this figure only by asking lookup_var for id 353.
    suction_inches = 3.5;
    check(left_lamp->callback(left_lamp) == 1.0, "low suction lights the left source lamp");
    suction_inches = 5.0;
    left_lamp->source.value.i = 0;
    check(left_lamp->callback(left_lamp) == 0.0, "a working left source leaves its lamp off");
}

// Records a failure and returns null when no gauge has the name, so callers need only test for
// null and leave.
GAUGEHDR* gauge_named(GAUGESLINKAGE* linkage, const char* name) {
    for (int g = 0; linkage->gauges[g] != nullptr; ++g) {
        if (std::strcmp(linkage->gauges[g]->name, name) == 0) return static_cast<GAUGEHDR*>(linkage->gauges[g]);
    }
    check(false, std::string("a gauge named ") + name);
    return nullptr;
}

// The hour meter's drums, six in a chain after the needle, turn to the same bits as on
// the native build.
void check_hour_meter(GAUGEHDR* tachometer) {
    if (tachometer == nullptr) return;
    for (const HourMeterCase& c : HOUR_METER_CASES) {
        for (std::size_t drum = 0; drum < HOUR_METER_DRUM_COUNT; ++drum) {
            // Depth 1 is the needle, so drum 0 sits at depth 2 and the sixth at depth 7.
            auto* element = reinterpret_cast<ELEMENT_MOVING_IMAGE*>(child(*tachometer->elements, 2 + static_cast<int>(drum)));
            element->source_y.value.n = c.seconds;
            const FLOAT64 shown = element->callback_y(element);
            // Comparing bytes is stricter than ==, which would take -0.0 for 0.0.
            check(std::memcmp(&shown, &c.drums[drum], sizeof shown) == 0,
                  std::string("hour meter ") + c.label + ", drum " + std::to_string(drum) + " bit for bit");
        }
    }
}

// The placard's keys and the timer's text through the system's own C library.
void check_instruments(GAUGESLINKAGE* linkage) {
    GAUGEHDR* registration = gauge_named(linkage, "Registration");
    GAUGEHDR* timer = gauge_named(linkage, "Timer");
    // The lookup has already counted the failure. Leaving here also skips the hour meter below.
    if (registration == nullptr || timer == nullptr) return;
    char parameters[] = "tD_EFGH r0 g0 b255 fCourier New";
    registration->parameters = parameters;
    // The parameters are read in this callback; the element callback further down then shows their
    // result.
    registration->callback(registration, SERVICE_PRE_INSTALL, 0);
    auto* placard = reinterpret_cast<ELEMENT_STRING*>(child(*registration->elements, 1));
    char text[16];
    std::memset(text, '#', sizeof text);
    placard->host_text = text;
    placard->callback.element(placard);
    // The underscore in the parameter stands for a space, and the colour holds blue in its high
    // byte: r0 g0 b255 becomes 0xff0000.
    check(std::strcmp(text, "D EFGH") == 0 && placard->text_color == 0xff0000 &&
              std::strcmp(placard->font_name, "Courier New") == 0,
          "registration text, colour and font from the parameter text");
    // The text belongs to the host, so the module must split it up without writing into it.
    check(std::strcmp(parameters, "tD_EFGH r0 g0 b255 fCourier New") == 0, "the parameter text left as it was");
    placard->host_text = nullptr;
    registration->parameters = nullptr;

    auto* time_line = reinterpret_cast<ELEMENT_STRING*>(child(*timer->elements, 2));
    std::memset(text, '#', sizeof text);
    time_line->host_text = text;
    time_line->sources[0].value.n = 13;
    time_line->sources[1].value.n = 5;
    time_line->sources[2].value.n = 9;
    // The callback returns the sum of its three sources, 13 + 5 + 9 = 27, besides writing the
    // text.
    check(time_line->callback.element(time_line) == 27.0 && std::strcmp(text, " 1:05:09") == 0,
          "timer shows 13:05:09 in 12-hour form");
    // The eight characters and their terminator fill bytes 0 to 8, so byte 9 is the first that
    // must stay untouched.
    check(text[9] == '#', "timer text stays in its buffer");
    time_line->host_text = nullptr;

    check_hour_meter(gauge_named(linkage, "Tachometer"));
}

// The trim, lever and selector at readings beyond 32 bits, through the x86's own
// conversions, where an unguarded cut comes out as 0x80000000 whatever the sign.
void check_controls(GAUGESLINKAGE* linkage) {
    GAUGEHDR* trim = gauge_named(linkage, "Vertical_Trim");
    GAUGEHDR* thrust = gauge_named(linkage, "Thrust_Controls");
    GAUGEHDR* selector = gauge_named(linkage, "Fuel Selector");
    GAUGEHDR* rudder = gauge_named(linkage, "Rudder_Trim");
    if (trim == nullptr || thrust == nullptr || selector == nullptr || rudder == nullptr) return;
    // True when exactly one key was sent, with this event and value. It clears the list either
    // way, so one failure does not spoil the next check. Negative values travel as their 32-bit
    // pattern: -16383 arrives as 4294950913.
    const auto sent_once = [](UINT32 event, SINT32 value) {
        const bool ok = keys.size() == 1 && keys[0].event == event && keys[0].value == static_cast<UINT32>(value);
        keys.clear();
        return ok;
    };
    PIXPOINT point{10, 10};
    // Mouse areas are taken by their position in the gauge's table, like the elements.
    MOUSE_HANDLER trim_upper = trim->mouse[2].handler;
    MOUSE_HANDLER trim_lower = trim->mouse[3].handler;
    elevator_trim_rad = 1e300;
    trim_upper(&point, MOUSE_PRESS);
    check(sent_once(65706, 16383), "a huge nose-up trim steps from full nose up");
    elevator_trim_rad = -1e300;
    // A press flagged as a repeat must still send one step.
    trim_lower(&point, MOUSE_PRESS | MOUSE_REPEAT);
    check(sent_once(65706, -16383), "a huge nose-down trim steps from full nose down");
    // Every ordered comparison with NaN is false, so limiting by comparison alone may let it
    // through; the handler must send no key at all.
    elevator_trim_rad = std::numeric_limits<FLOAT64>::quiet_NaN();
    trim_lower(&point, MOUSE_PRESS);
    check(keys.empty(), "a trim that is no number sends nothing");
    // Drops anything sent in spite of the check above, which would otherwise make the throttle's
    // count wrong.
    keys.clear();
    elevator_trim_rad = 0.0;

    thrust->callback(thrust, SERVICE_PRE_UPDATE, 0);
    // Screen y grows downward, so the lowest integer is as far above as a point can be. Its
    // negation does not fit in 32 bits.
    PIXPOINT far_above{0, std::numeric_limits<SINT32>::min()};
    thrust->mouse[2].handler(&far_above, MOUSE_PRESS);
    check(sent_once(65697, std::numeric_limits<SINT32>::max()), "a throttle drag far above its slot sends the highest");

    auto* handle = reinterpret_cast<ELEMENT_ICON*>(child(*selector->elements, 1));
    handle->source.value.i = std::numeric_limits<SINT32>::min();
    check(handle->callback(handle) == 0.0, "the fuel selector at the lowest integer shows BOTH");
    handle->source.value.i = 0;

    auto* wheel = reinterpret_cast<ELEMENT_ICON*>(child(*rudder->elements, 1));
    wheel->source.value.n = std::numeric_limits<FLOAT64>::quiet_NaN();
    check(wheel->callback(wheel) == 0.0, "a rudder trim that is no number shows the wheel's frame 0");
    // The element belongs to the loaded module, so the reading is put back to an ordinary one.
    wheel->source.value.n = 0.0;
}

}  // namespace

// Takes each module through the host's sequence: load, find the two exported records, hand over
// the services, init, checks, deinit, unload. A module that fails to load or lacks a record is
// skipped, and the rest still run.
int main(int argc, char** argv) {
    PANELS panels = recording_panels();
    for (int i = 1; i < argc; ++i) {
        const char* file = argv[i];
        HMODULE module = LoadLibraryA(file);
        check(module != nullptr, std::string(file) + " loads");
        if (module == nullptr) continue;
        auto* import_table = reinterpret_cast<GAUGESIMPORT*>(GetProcAddress(module, "ImportTable"));
        auto* linkage = reinterpret_cast<GAUGESLINKAGE*>(GetProcAddress(module, "Linkage"));
        check(import_table != nullptr && linkage != nullptr, std::string(file) + " exports its records");
        if (import_table == nullptr || linkage == nullptr) continue;
        check(import_table->panels.id == IMPORT_PANELS_ID && import_table->end.id == 0, "ImportTable entries");
        check(linkage->module_id == LINKAGE_MODULE_ID, "Linkage module id");
        // Has to be in place before init and the gauge routines, which reach the services through
        // it. The table lives in main and so outlasts every module.
        import_table->panels.pointer = &panels;
        linkage->init();
        check_routines(file, linkage, module);
        // The first gauge's name tells which module this is; one with another name gets only the
        // common checks.
        const std::string name = linkage->gauges[0]->name;
        if (name == "velmora") check_velmora(linkage);
        if (name == "TIT_EGT_Indicator_F") check_engine(linkage);
        if (name == "Radio_Alt") check_instruments(linkage);
        if (name == "Radio_Alt") check_controls(linkage);
        // The module's code and records go away with FreeLibrary, so deinit and all use of linkage
        // come before it.
        linkage->deinit();
        FreeLibrary(module);
    }
    std::printf("%s\n", failures == 0 ? "all checks passed" : "checks failed");
    return failures == 0 ? 0 : 1;
}
