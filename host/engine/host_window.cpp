/*
 * Finds the window class in two steps: the program's file name gives its kind, and the kind gives
 * the class.
 */
#include "host/engine/host_window.h"

#include <array>

#include "instrument_module/sound/host_program_kind.h"
#include "platform/platform.h"

namespace panelhost {

std::string this_program_window_class() {
    std::array<char, 260> name{};
    platform_host_program_name(name.data(), name.size());
    return host_window_class(host_program_kind_of(name.data()));
}

}  // namespace panelhost
