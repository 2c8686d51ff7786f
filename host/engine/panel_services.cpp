/*
 * Services find their engine through two file-wide pointers: a ServiceRoute saves and replaces the
 * pair, the service functions read it at each call, and the route's end puts the saved pair back.
 */
#include "host/engine/panel_services.h"

#include "host/engine/token_store.h"

namespace panelhost {

namespace {

const TokenStore* current_tokens = nullptr;
ServiceReceiver* current_receiver = nullptr;

void FRAME_CALL accept_list(ELEMENT_HEADER*) {}
void FRAME_CALL accept_install(ELEMENT_HEADER*, MODULE_HANDLE) {}
void FRAME_CALL accept_generate(ELEMENT_HEADER*, UINT32) {}

void FRAME_CALL trigger_key_event(UINT32 event, UINT32 value) {
    if (current_receiver != nullptr) current_receiver->trigger_key_event(event, value);
}

void FRAME_CALL lookup_var(MODULE_VAR* var) {
    if (var == nullptr) return;
    if (current_tokens != nullptr) {
        current_tokens->fill(*var);
    } else {
        // Clears the whole value, so the module doesn't read a number left from an earlier
        // look-up.
        var->value = VAR_VALUE{};
    }
}

PANELS make_services() {
    PANELS services{};
    services.element_list_query = accept_list;
    services.element_list_install = accept_install;
    services.element_list_initialize = accept_list;
    services.element_list_update = accept_list;
    services.element_list_generate = accept_generate;
    services.element_list_plot = accept_list;
    services.element_list_erase = accept_list;
    services.element_list_kill = accept_list;
    services.trigger_key_event = trigger_key_event;
    services.lookup_var = lookup_var;
    return services;
}

}  // namespace

// Built on the first call and shared from then on: a change through the reference reaches every
// user of the table.
PANELS& panel_services() {
    static PANELS services = make_services();
    return services;
}

// Keeps addresses only, so both objects must outlive the route.
ServiceRoute::ServiceRoute(const TokenStore& tokens, ServiceReceiver& receiver)
    : previous_tokens_(current_tokens), previous_receiver_(current_receiver) {
    current_tokens = &tokens;
    current_receiver = &receiver;
}

// Routes must end in reverse order: with A then B open, ending A first would let B's end bring A's
// pointers back.
ServiceRoute::~ServiceRoute() {
    current_tokens = previous_tokens_;
    current_receiver = previous_receiver_;
}

}  // namespace panelhost
