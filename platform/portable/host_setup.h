// What the host configures in the portable platform library before it loads modules.
#pragma once

// Makes `window` the top-level window of `window_class`, as a window search finds it;
// a null window removes the class again.
void platform_register_window(const char* window_class, void* window);
