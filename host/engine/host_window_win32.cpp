/*
 * Registers this program's window class and creates one window of it, which a module can then find
 * by class although it is not shown. Either step throws when it fails.
 */
#include <windows.h>

#include <stdexcept>

#include "host/engine/host_window.h"

namespace panelhost {

namespace {

HWND create_main_window(const std::string& window_class) {
    WNDCLASSA description{};
    description.lpfnWndProc = DefWindowProcA;
    description.hInstance = GetModuleHandleA(nullptr);
    description.lpszClassName = window_class.c_str();
    // A class that exists already is used as it is, so a second HostWindow in the same process can
    // be made.
    if (RegisterClassA(&description) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        throw std::runtime_error("cannot register the window class " + window_class);
    }
    // Never shown: modules only find it and hand it to the sound output.
    HWND window = CreateWindowExA(0, window_class.c_str(), "panelhost", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr,
                                  nullptr, description.hInstance, nullptr);
    if (window == nullptr) throw std::runtime_error("cannot create the main window of class " + window_class);
    return window;
}

}  // namespace

HostWindow::HostWindow() : window_class_(this_program_window_class()), window_(create_main_window(window_class_)) {}

HostWindow::~HostWindow() {
    // The window goes first, since Windows does not unregister a class that still has windows.
    DestroyWindow(static_cast<HWND>(window_));
    UnregisterClassA(window_class_.c_str(), GetModuleHandleA(nullptr));
}

}  // namespace panelhost
