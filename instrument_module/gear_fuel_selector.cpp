// The gear panel's and the fuel selector's records, lamps, handle and selector frame;
// contract in gear_fuel_selector.h.
#include "instrument_module/gear_fuel_selector.h"

constinit LandingGearRecords landing_gear = landing_gear_records(landing_gear);
constinit FuelSelectorRecords fuel_selector = fuel_selector_records(fuel_selector);

SINT32 gear_unsafe_test_count = 0;
SINT32 gear_locked_test_count = 0;

namespace {

constexpr FLOAT64 LAMP_LIT = 0.0;
constexpr FLOAT64 LAMP_DARK = -1.0;

struct GearLegs {
    FLOAT64 nose;
    FLOAT64 left;
    FLOAT64 right;
};

GearLegs look_up_legs() {
    return {frame_lookup_var(TOKEN_GEAR_NOSE).value.n, frame_lookup_var(TOKEN_GEAR_LEFT).value.n,
            frame_lookup_var(TOKEN_GEAR_RIGHT).value.n};
}

bool in_transit(FLOAT64 leg) { return leg > 0.0 && leg < GEAR_DOWN; }
bool down(FLOAT64 leg) { return leg >= GEAR_DOWN; }

// A test under way lights the lamp and counts one of its updates off.
bool testing(SINT32& count) {
    if (count <= 1) return false;
    --count;
    return true;
}

}  // namespace

FLOAT64 FRAME_CALL gear_unsafe_lamp_value(ELEMENT_ICON*) {
    if (testing(gear_unsafe_test_count)) return LAMP_LIT;
    const GearLegs legs = look_up_legs();
    return in_transit(legs.nose) || in_transit(legs.left) || in_transit(legs.right) ? LAMP_LIT : LAMP_DARK;
}

FLOAT64 FRAME_CALL gear_locked_lamp_value(ELEMENT_ICON*) {
    if (testing(gear_locked_test_count)) return LAMP_LIT;
    const GearLegs legs = look_up_legs();
    return down(legs.nose) && down(legs.left) && down(legs.right) ? LAMP_LIT : LAMP_DARK;
}

FLOAT64 FRAME_CALL gear_handle_frame(ELEMENT_ICON* handle) { return handle->source.value.n < GEAR_DOWN ? 0.0 : 1.0; }

BOOL FRAME_CALL gear_unsafe_test_mouse(PIXPOINT*, FLAGS32) {
    gear_unsafe_test_count = GEAR_LAMP_TEST_COUNT;
    return 0;
}

BOOL FRAME_CALL gear_locked_test_mouse(PIXPOINT*, FLAGS32) {
    gear_locked_test_count = GEAR_LAMP_TEST_COUNT;
    return 0;
}

// Positions 1 (and anything below), 2 and 3 show frames 0, 1 and 2. The frame is n - 1
// only where that is above 0, which is asked before subtracting, so that the lowest
// integer cannot wrap round to the highest frame.
FLOAT64 FRAME_CALL fuel_selector_frame(ELEMENT_ICON* selector) {
    const SINT32 position = selector->source.value.i;
    return position > 1 ? static_cast<FLOAT64>(position - 1) : 0.0;
}
