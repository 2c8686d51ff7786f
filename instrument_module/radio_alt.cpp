// The radio altimeter's records, its callouts and its switch; contract in radio_alt.h.
#include "instrument_module/radio_alt.h"

#include <cstdint>
#include <iterator>

#include "frame/parameter_find.h"

constinit RadioAltRecords radio_alt = radio_alt_records(radio_alt);
constinit RadioAltSwitchRecords radio_alt_switch = radio_alt_switch_records(radio_alt_switch);

// Height, sound slot, WAVE id, volume.
RadioAltCallout radio_alt_callouts[RADIO_ALT_CALLOUT_COUNT] = {
    {metres_from_feet(2500), nullptr, WAVE_CALLOUT_2500_FT, CALLOUT_VOLUME_MILLIBELS},
    {metres_from_feet(1000), nullptr, WAVE_CALLOUT_1000_FT, CALLOUT_VOLUME_MILLIBELS},
    {metres_from_feet( 500), nullptr, WAVE_CALLOUT_500_FT,  CALLOUT_VOLUME_MILLIBELS},
    {metres_from_feet( 400), nullptr, WAVE_CALLOUT_400_FT,  CALLOUT_VOLUME_MILLIBELS},
    {metres_from_feet( 300), nullptr, WAVE_CALLOUT_300_FT,  CALLOUT_VOLUME_MILLIBELS},
    {metres_from_feet( 200), nullptr, WAVE_CALLOUT_200_FT,  CALLOUT_VOLUME_MILLIBELS},
    {metres_from_feet( 100), nullptr, WAVE_CALLOUT_100_FT,  CALLOUT_VOLUME_MILLIBELS},
    {metres_from_feet(  50), nullptr, WAVE_CALLOUT_50_FT,   CALLOUT_VOLUME_MILLIBELS},
    {metres_from_feet(  40), nullptr, WAVE_CALLOUT_40_FT,   CALLOUT_VOLUME_MILLIBELS},
    {metres_from_feet(  30), nullptr, WAVE_CALLOUT_30_FT,   CALLOUT_VOLUME_MILLIBELS},
    {metres_from_feet(  20), nullptr, WAVE_CALLOUT_20_FT,   CALLOUT_VOLUME_MILLIBELS},
    {metres_from_feet(  10), nullptr, WAVE_CALLOUT_10_FT,   CALLOUT_VOLUME_MILLIBELS},
};
static_assert(std::size(radio_alt_callouts) == 12, "one entry a height from 2500 to 10 ft");

RadioAltCallout radio_alt_dh_callout = {0.0, nullptr, WAVE_CALLOUT_MINIMUMS, CALLOUT_VOLUME_MILLIBELS};

SINT32 radio_alt_switch_on = 1;
SINT32 radio_alt_callouts_wanted = 0;
FLOAT64 radio_alt_previous_height = 0.0;
FLOAT64 radio_alt_vertical_speed = 0.0;

namespace {

// Kept from update to update: the height's record holds the latest height.
MODULE_VAR radio_height_var = frame::token(TOKEN_RADIO_HEIGHT);
MODULE_VAR decision_height_var = frame::token(TOKEN_DECISION_HEIGHT);
MODULE_VAR vertical_speed_var = frame::token(TOKEN_VERTICAL_SPEED);

// Token 65 in 1/256 m/s to feet per minute, smoothed by a first-order lag that keeps
// nine tenths of the last reading at each update; the products are formed left to
// right as written, so both builds give the same bits.
constexpr FLOAT64 METRES_PER_SECOND_PER_UNIT = 0.00390625;  // 1/256
constexpr FLOAT64 SECONDS_PER_MINUTE = 60.0;
constexpr FLOAT64 FILTER_KEPT = 0.9;
constexpr FLOAT64 FILTER_TAKEN = 0.09999999999999998;  // 1 - 0.9 in double precision

constexpr FLOAT64 CALLOUTS_ALLOWED_FROM = 20.0;  // token 755

FLOAT64 filtered_vertical_speed(FLOAT64 units, FLOAT64 previous_fpm) {
    return units * METRES_PER_SECOND_PER_UNIT * FEET_PER_METRE * SECONDS_PER_MINUTE * FILTER_TAKEN +
           previous_fpm * FILTER_KEPT;
}

void look_up(MODULE_VAR& var) { frame_panels()->lookup_var(&var); }

// Released buffers first, then the output that made them.
void release_sounds() {
    for (RadioAltCallout& callout : radio_alt_callouts) sound_release(&callout.sound);
    sound_release(&radio_alt_dh_callout.sound);
    sound_release(&sound_device);
}

void set_up_sounds(GAUGEHDR* header, UINT32 resource_handle) {
    radio_alt_callouts_wanted = radio_alt_sound_requested(header);
    if (radio_alt_callouts_wanted == 0) return;
    // A second placement sets up the sounds anew; what the first made is let go of.
    release_sounds();
    module_resource_handle = reinterpret_cast<void*>(static_cast<std::uintptr_t>(resource_handle));
    host_main_window = find_host_window();
    if (sound_create(host_main_window, &sound_device) == 0) return;
    if (sound_load_with_volume(&radio_alt_dh_callout.sound, radio_alt_dh_callout.wave_id,
                               radio_alt_dh_callout.volume_millibels, module_resource_handle) == 0) {
        return;
    }
    for (RadioAltCallout& callout : radio_alt_callouts) {
        if (sound_load_with_volume(&callout.sound, callout.wave_id, callout.volume_millibels,
                                   module_resource_handle) == 0) {
            return;
        }
    }
}

void follow_descent() {
    radio_alt_previous_height = radio_height_var.value.n;
    look_up(radio_height_var);
    const FLOAT64 previous_m = radio_alt_previous_height;
    const FLOAT64 height_m = radio_height_var.value.n;
    look_up(decision_height_var);
    radio_alt_dh_callout.height_m = decision_height_var.value.n;
    look_up(vertical_speed_var);
    radio_alt_vertical_speed = filtered_vertical_speed(vertical_speed_var.value.n, radio_alt_vertical_speed);

    if (radio_alt_switch_on == 0 || radio_alt_callouts_wanted == 0) return;
    if (frame_lookup_var(TOKEN_CALLOUT_PERMISSION).value.n < CALLOUTS_ALLOWED_FROM) return;
    const FLOAT64 speed_fpm = radio_alt_vertical_speed;
    if (radio_alt_try_callout(&radio_alt_dh_callout, previous_m, height_m, speed_fpm) == 1) return;
    for (RadioAltCallout& callout : radio_alt_callouts) {
        if (radio_alt_try_callout(&callout, previous_m, height_m, speed_fpm) == 1) return;
    }
}

}  // namespace

SINT32 radio_alt_sound_requested(const GAUGEHDR* header) {
    if (header == nullptr || header->parameters == nullptr || header->parameters[0] == '\0') return 0;
    const char* key = parameter_find(header->parameters, "s");
    if (key == nullptr) return 0;
    return parameter_number(key + 1) == 1 ? 1 : 0;
}

// A height is called out once the aircraft, coming down from at or above it, reaches
// or passes it, descending at least as many feet a minute as the height is in metres.
SINT32 radio_alt_try_callout(RadioAltCallout* entry, FLOAT64 previous_m, FLOAT64 height_m, FLOAT64 vertical_speed_fpm) {
    const FLOAT64 at_m = entry->height_m;
    if (height_m > at_m) return 0;
    if (previous_m < at_m) return 0;
    if (vertical_speed_fpm > -at_m) return 0;
    if (sound_is_playing(&entry->sound) == 1) return 0;
    sound_play(&entry->sound, 0);
    return 1;
}

void FRAME_CALL radio_alt_gauge_callback(GAUGEHDR* header, SINT32 service_id, UINT32 extra) {
    switch (service_id) {
    case SERVICE_PRE_INSTALL:
        set_up_sounds(header, extra);
        break;
    case SERVICE_PRE_UPDATE:
        follow_descent();
        break;
    case SERVICE_PRE_KILL:
        release_sounds();
        break;
    case SERVICE_CONNECT_TO_WINDOW:
        look_up(radio_height_var);
        radio_alt_previous_height = radio_height_var.value.n;
        break;
    default:
        break;
    }
}

FLOAT64 FRAME_CALL radio_alt_height_needle_value(ELEMENT_NEEDLE* needle) {
    return radio_alt_switch_on != 0 ? needle->source.value.n : 0.0;
}

FLOAT64 FRAME_CALL radio_alt_dh_lamp_value(ELEMENT_ICON* lamp) {
    return radio_alt_switch_on != 0 ? lamp->source.value.n : -1.0;
}

FLOAT64 FRAME_CALL radio_alt_switch_icon_value(ELEMENT_ICON*) { return radio_alt_switch_on != 0 ? 1.0 : -1.0; }

BOOL FRAME_CALL radio_alt_switch_toggle_mouse(PIXPOINT*, FLAGS32) {
    radio_alt_switch_on = radio_alt_switch_on == 0 ? 1 : 0;
    return 0;
}
