// The host's main window as the instrument module searches for it, under this program's
// own file name: copied under a name of each kind, the program makes the window as
// panelhost.exe makes it and holds the module's search to finding exactly that window.
//
//   <name>.exe KIND     (KIND: the program kind the name is of, 1 to 4)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/engine/host_window.h"
#include "instrument_module/sound/sound_output.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s KIND\n", argv[0]);
        return 2;
    }
    const int expected_kind = std::atoi(argv[1]);
    const panelhost::HostWindow window;
    const auto found = static_cast<HWND>(find_host_window());
    char found_class[64] = {};
    DWORD owner = 0;
    if (found != nullptr) {
        GetClassNameA(found, found_class, sizeof found_class);
        GetWindowThreadProcessId(found, &owner);
    }
    const bool ok = host_program_kind() == expected_kind && found != nullptr && owner == GetCurrentProcessId() &&
                    window.window_class() == found_class;
    std::printf("%s: kind %d (expected %d), the host's window of class %s, the search found %s of this process\n",
                ok ? "ok" : "FAILED", host_program_kind(), expected_kind, window.window_class().c_str(),
                found == nullptr ? "none" : (owner == GetCurrentProcessId() ? found_class : "a window not"));
    return ok ? 0 : 1;
}
