#include "host/engine/host_window.h"

#include "platform/portable/host_setup.h"

namespace panelhost {

// The window is this object: a module only compares it with null and passes it back.
HostWindow::HostWindow()
    : window_class_(this_program_window_class()),
      window_(this),
      replaced_(platform_register_window(window_class_.c_str(), window_)) {}

// An engine made while another lives stands in for it until it ends.
HostWindow::~HostWindow() { platform_register_window(window_class_.c_str(), replaced_); }

}  // namespace panelhost
