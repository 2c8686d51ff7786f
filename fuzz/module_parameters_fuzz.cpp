// The modules' readers of a placement's parameter text, over a host-owned text of any
// bytes and length ended by a NUL as the host ends it: the engine selection of the
// engine gauges, the radio altimeter's "s" and the registration placard. Each reads a
// fresh copy of its gauge's records, so that no input sees what an earlier one left.
#include <string>
#include <vector>

#include "engine_module/remap.h"
#include "engine_module/temperatures.h"
#include "fuzz/fuzz_input.h"
#include "instrument_module/radio_alt.h"
#include "instrument_module/registration.h"

// The frame's routines read a module's gauge table, which none of these readers needs.
extern "C" GAUGESLINKAGE Linkage{};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(fuzz::text_of(data, size));

    static TemperaturesRecords engine_gauge;
    engine_gauge = temperatures_records(engine_gauge);
    engine_gauge.header.parameters = text.data();
    engine_remap_gauge_callback(&engine_gauge.header, SERVICE_PRE_INSTALL, 0);

    GAUGEHDR radio_alt_header{};
    radio_alt_header.version = GAUGE_HEADER_VERSION_700;
    radio_alt_header.parameters = text.data();
    radio_alt_sound_requested(&radio_alt_header);

    static RegistrationRecords placard;
    placard = registration_records(placard);
    placard.header.parameters = text.data();
    std::vector<char> shown(placard.placard.chars + 1);  // as the host sizes a string's buffer
    placard.placard.host_text = shown.data();
    registration_gauge_callback(&placard.header, SERVICE_PRE_INSTALL, 0);
    registration_text(&placard.placard);
    return 0;
}
