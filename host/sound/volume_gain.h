// Sound volumes as the sound output gives them, in hundredths of a decibel.
#pragma once

#include <cstdint>

namespace panelhost {

// The amplitude factor of a volume: 10^(v / 2000), so -600 is about 0.501 and 0 is 1.
// The lowest volume is silence, 0, rather than the -100 dB the formula gives.
double gain_of_volume(std::int32_t volume_millibels);

}  // namespace panelhost
