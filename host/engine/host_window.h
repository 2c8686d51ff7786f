// The host's main window as modules look it up: by a window class that depends on the
// host program's file name, by the rule the instrument module looks it up with.
#pragma once

#include <string>

namespace panelhost {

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
