// Where the modules' sounds play: the host's own device on Linux, the system's sound
// output, watched, on Windows.
#pragma once

#ifdef _WIN32
#include "host/sound/system_sound.h"
#else
#include "host/sound/sound_device.h"
#endif

namespace panelhost {

#ifdef _WIN32
using HostSound = SystemSound;
#else
using HostSound = SoundDevice;
#endif

}  // namespace panelhost
