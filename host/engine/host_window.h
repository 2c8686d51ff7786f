// The host's main window as modules look it up: by a window class that depends on the
// host program's file name, by the rule the instrument module looks it up with.
#pragma once

#include <string>

namespace panelhost {

// The class this program's main window registers under, from its file name.
std::string this_program_window_class();

// A main window for this program under its class, for as long as it lives: on Windows
// a real top-level window, on Linux one registered with the platform library.
class HostWindow {
public:
    HostWindow();
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    const std::string& window_class() const { return window_class_; }

private:
    std::string window_class_;
    void* window_;
    void* replaced_ = nullptr;  // the class's window before this one, where the platform keeps one a class
};

}  // namespace panelhost
