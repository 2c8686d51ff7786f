#include "host/engine/host_window.h"

#include <array>

#include "platform/platform.h"
#include "platform/portable/host_setup.h"

namespace panelhost {

int host_program_kind(std::string_view name) {
    const auto at = [&](std::size_t i, char c) { return i < name.size() && name[i] == c; };
    if (at(3, '2')) return 4;
    if (at(0, 'C')) return 2;
    if (at(2, '2')) return 3;
    return 1;
}

const char* host_window_class(int program_kind) {
    return program_kind == 2 || program_kind == 4 ? "MSCFSMAIN" : "FS98MAIN";
}

namespace {

std::string this_program_window_class() {
    std::array<char, 260> name{};
    platform_host_program_name(name.data(), name.size());
    return host_window_class(host_program_kind(name.data()));
}

}  // namespace

// The window is this object: a module only compares it with null and passes it back.
HostWindow::HostWindow() : window_class_(this_program_window_class()) {
    platform_register_window(window_class_.c_str(), this);
}

HostWindow::~HostWindow() { platform_register_window(window_class_.c_str(), nullptr); }

}  // namespace panelhost
