// A sound started, as the host logs it.
#pragma once

#include <cstdint>

namespace panelhost {

struct SoundStart {
    double time_s;              // on the simulated clock
    std::uint32_t resource_id;  // of the WAVE resource the buffer holds, 0 when none matches

    bool operator==(const SoundStart&) const = default;
};

}  // namespace panelhost
