// One target per input format, chosen at build time (FORMAT_PANEL_CONFIG,
// FORMAT_TOKEN_VALUES, FORMAT_TOKEN_TRACKS, FORMAT_SCENARIO): the reader over any text.
// A scenario's tracks file is looked for beside a path that does not exist, so a
// named one is never found.
#include "fuzz/fuzz_input.h"
#include "host/formats/format_error.h"
#include "host/formats/panel_config.h"
#include "host/formats/scenario.h"
#include "host/formats/token_tracks.h"
#include "host/formats/token_values.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace panelhost::formats;
    const std::string_view text = fuzz::text_of(data, size);
    try {
#if defined(FORMAT_PANEL_CONFIG)
        parse_panel_config(text, "panel.cfg");
#elif defined(FORMAT_TOKEN_VALUES)
        parse_token_object(text, "tokens.json");
#elif defined(FORMAT_TOKEN_TRACKS)
        const TokenTracks tracks = parse_token_tracks(text, "tracks.csv");
        for (const double time_s : {-1.0, 0.0, 0.5, 1e300}) tracks.values_at(time_s);
#elif defined(FORMAT_SCENARIO)
        const Scenario scenario = parse_scenario(text, "/nonexistent/fuzz/scenario.json");
        scenario.actions_due(0.0, scenario.duration_s);
#endif
    } catch (const FormatError&) {
    }
    return 0;
}
