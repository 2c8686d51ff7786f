// The host's main window as modules look it up: by a window class that depends on the
// host program's file name.
#pragma once

#include <string>
#include <string_view>

namespace panelhost {

// 1 to 4 from the file name without directory and extension. Exact byte comparisons;
// a position past the end of the name matches nothing.
int host_program_kind(std::string_view program_name);
// "MSCFSMAIN" for kinds 2 and 4, "FS98MAIN" for 1 and 3.
const char* host_window_class(int program_kind);

// Registers a main window for this program under its class with the platform library
// for as long as it lives.
class HostWindow {
public:
    HostWindow();
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    const std::string& window_class() const { return window_class_; }

private:
    std::string window_class_;
};

}  // namespace panelhost
