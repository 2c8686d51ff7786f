// The system's own sound output as the host sees it on Windows: modules play through the
// real sound API, and the host watches the buffers they make.
//
// The host's clock is still the simulated one. A start is logged when a buffer the host
// asks reports playing that did not at the last look; a buffer that has played its
// length on the simulated clock is stopped and rewound, as a sound ends on the host's
// own device, so that a module asking whether it plays gets the same answer on both
// systems however much faster than real time the clock runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "host/sound/sound_start.h"
#include "host/sound/wave_resources.h"

struct IDirectSound;
struct IDirectSoundBuffer;

namespace panelhost {

class SystemSound {
public:
    // Watches the modules whose sounds it is given for as long as it lives; one at a time.
    SystemSound();
    ~SystemSound();
    SystemSound(const SystemSound&) = delete;
    SystemSound& operator=(const SystemSound&) = delete;

    // The module's WAVE resources, by which starts are logged; from now on the sound
    // outputs the module creates are watched.
    void add_module_sounds(void* module);

    // Looks at every buffer at the current time, then moves the clock on to `time_s`.
    void advance_to(double time_s);
    double now_s() const { return now_s_; }

    // The starts since the last call, in order of the buffers' creation.
    std::vector<SoundStart> take_starts();

    // The buffers are the system's own memory, not blocks of the host's with guard bytes
    // after them: there is nothing of the host's to write past.
    std::optional<std::size_t> written_past() const { return std::nullopt; }

    // Called by the watched outputs for each buffer they make.
    void watch(IDirectSound* output, IDirectSoundBuffer* buffer);

private:
    struct Watched {
        IDirectSound* output;
        IDirectSoundBuffer* buffer;
        bool playing = false;
        double ends_s = 0.0;
    };

    static void release(const Watched& watched);
    void look();
    void start(Watched& watched);

    double now_s_ = 0.0;
    WaveResourceIndex resources_;
    std::vector<Watched> buffers_;
    std::vector<SoundStart> starts_;
};

}  // namespace panelhost
