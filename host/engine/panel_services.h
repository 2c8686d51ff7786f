// The service table the host writes into every module's ImportTable entry 1.
//
// Its entries are plain functions with no context argument, so they cannot know which
// engine a call belongs to. The engine names the receiver with a ServiceRoute around
// every call into module code; a service called while no route is open (no engine is
// calling the module) reads every token as 0 and drops key events.
//
// The element-list entries (24 to 31) accept their call and do nothing: this host
// drives element trees itself and never calls a module's gauge routines, so they run
// only if module code calls a routine on its own.
#pragma once

#include "frame/gauge_records.h"

namespace panelhost {

class ServiceReceiver {
public:
    virtual void lookup_var(MODULE_VAR& var) = 0;
    virtual void trigger_key_event(UINT32 event, UINT32 value) = 0;

protected:
    ~ServiceReceiver() = default;
};

// Entries 24 to 31, 36 and 40 set, every other entry null.
PANELS& panel_services();

// Routes the services to `receiver` while it lives; nests, restoring the route before.
class ServiceRoute {
public:
    explicit ServiceRoute(ServiceReceiver& receiver);
    ~ServiceRoute();
    ServiceRoute(const ServiceRoute&) = delete;
    ServiceRoute& operator=(const ServiceRoute&) = delete;

private:
    ServiceReceiver* previous_;
};

}  // namespace panelhost
