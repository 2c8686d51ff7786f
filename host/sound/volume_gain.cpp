/*
 * Converts a logarithmic volume into a linear amplitude factor, keeping no state.
 */
#include "host/sound/volume_gain.h"

#include <cmath>

#include "platform/platform.h"

namespace panelhost {

double gain_of_volume(std::int32_t volume_millibels) {
    if (volume_millibels <= PLATFORM_SOUND_VOLUME_MIN_MILLIBELS) return 0.0;
    // A factor of ten in amplitude is 20 dB, or 2000 hundredths; positive volumes are not capped.
    return std::pow(10.0, volume_millibels / 2000.0);
}

}  // namespace panelhost
