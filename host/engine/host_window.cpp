#include "host/engine/host_window.h"

#include <array>

#include "instrument_module/sound/host_program_kind.h"
#include "platform/platform.h"
#include "platform/portable/host_setup.h"

namespace panelhost {

namespace {

std::string this_program_window_class() {
    std::array<char, 260> name{};
    platform_host_program_name(name.data(), name.size());
    return host_window_class(host_program_kind_of(name.data()));
}

}  // namespace

// The window is this object: a module only compares it with null and passes it back.
HostWindow::HostWindow() : window_class_(this_program_window_class()) {
    platform_register_window(window_class_.c_str(), this);
}

HostWindow::~HostWindow() { platform_register_window(window_class_.c_str(), nullptr); }

}  // namespace panelhost
