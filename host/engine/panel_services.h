// The service table the host writes into every module's ImportTable entry 1.
//
// Its entries are plain functions with no context argument, so they cannot know which
// engine a call belongs to. The engine names its token store and a receiver of key events
// with a ServiceRoute around every call into module code; a service called while no route
// is open (no engine is calling the module) reads every token as 0 and drops key events.
//
// The element-list entries (24 to 31) accept their call and do nothing: this host
// drives element trees itself and never calls a module's gauge routines, so they run
// only if module code calls a routine on its own.
#pragma once

#include "frame/gauge_records.h"

namespace panelhost {

class TokenStore;

class ServiceReceiver {
public:
    virtual void trigger_key_event(UINT32 event, UINT32 value) = 0;

protected:
    ~ServiceReceiver() = default;
};

// Entries 24 to 31, 36 and 40 set, every other entry null.
PANELS& panel_services();

// Routes token look-ups to `tokens` and key events to `receiver` while it lives; nests,
// restoring the route before. Gauges look tokens up at every update, so a look-up goes
// to the store straight.
class ServiceRoute {
public:
    ServiceRoute(const TokenStore& tokens, ServiceReceiver& receiver);
    ~ServiceRoute();
    ServiceRoute(const ServiceRoute&) = delete;
    ServiceRoute& operator=(const ServiceRoute&) = delete;

private:
    const TokenStore* previous_tokens_;
    ServiceReceiver* previous_receiver_;
};

}  // namespace panelhost
