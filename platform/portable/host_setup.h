// What the host configures in the portable platform library before it loads modules.
#pragma once

#include "platform/resource_directory.h"

// Makes `window` the top-level window of `window_class`, as a window search finds it;
// a null window removes the class again. Returns the window it replaces, or null.
void* platform_register_window(const char* window_class, void* window);
// Whether `window` is registered under some class, as a window check in the sound
// output asks.
bool platform_window_registered(const void* window);

// Gives a loaded module's resource directory its module handle: the value the host
// passes to the module wherever Windows passes the module instance. It fits in 32 bits.
// Registering the same directory again gives the same handle; null for a directory
// that is not one.
void* platform_register_module(const RESOURCE_DIRECTORY* resources);
void platform_unregister_module(void* module);
const RESOURCE_DIRECTORY* platform_module_resources(void* module);
