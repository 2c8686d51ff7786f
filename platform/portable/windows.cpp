// The host's top-level windows, by class, for modules that look their host's window up.
#include <map>
#include <string>

#include "platform/platform.h"
#include "platform/portable/host_setup.h"

namespace {

// Built on first use, so it is ready even for a call made during static initialisation.
std::map<std::string, void*>& windows_by_class() {
    static std::map<std::string, void*> windows;
    return windows;
}

}  // namespace

// `window_class` must not be null, since it becomes a string key. The old window is read before
// the map changes, because erasing would invalidate `found`.
void* platform_register_window(const char* window_class, void* window) {
    auto& windows = windows_by_class();
    const auto found = windows.find(window_class);
    void* const replaced = found == windows.end() ? nullptr : found->second;
    if (window == nullptr) {
        if (found != windows.end()) windows.erase(found);
    } else {
        windows[window_class] = window;
    }
    return replaced;
}

// Searches by window, not by class, so it walks the whole map.
bool platform_window_registered(const void* window) {
    if (window == nullptr) return false;
    for (const auto& [window_class, registered] : windows_by_class()) {
        if (registered == window) return true;
    }
    return false;
}

void* platform_find_window(const char* window_class) {
    // A string key cannot be made from null.
    if (window_class == nullptr) return nullptr;
    const auto found = windows_by_class().find(window_class);
    return found == windows_by_class().end() ? nullptr : found->second;
}
