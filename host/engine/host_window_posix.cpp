#include "host/engine/host_window.h"

#include "platform/portable/host_setup.h"

namespace panelhost {

// The window is this object: a module only compares it with null and passes it back.
HostWindow::HostWindow() : window_class_(this_program_window_class()), window_(this) {
    platform_register_window(window_class_.c_str(), window_);
}

HostWindow::~HostWindow() { platform_register_window(window_class_.c_str(), nullptr); }

}  // namespace panelhost
