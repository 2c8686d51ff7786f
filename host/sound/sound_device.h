// The host's sound device: what the sound output of the platform library plays into.
//
// Time is the host's simulated clock and nothing else: sounds play while the host
// advances the device, so a run gives the same starts and the same samples every time.
// Each advance mixes what played during it into the run's output: every playing buffer
// resampled to the output rate, scaled by its gain, summed and clipped to 16 bits.
// While nothing plays the output only grows by a count of silent samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "host/engine/guarded_buffer.h"
#include "host/sound/pcm_samples.h"
#include "host/sound/sound_start.h"
#include "host/sound/wav_file.h"
#include "host/sound/wave_resources.h"
#include "platform/portable/sound_host.h"

namespace panelhost {

class SoundDevice final : public PlatformSoundDevice {
public:
    static constexpr std::uint32_t DEFAULT_OUTPUT_RATE_HZ = 22050;

    // Installs itself in the platform library for as long as it lives; one at a time.
    explicit SoundDevice(std::uint32_t output_rate_hz = DEFAULT_OUTPUT_RATE_HZ);
    ~SoundDevice() override;
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    // The WAVE resources of a module registered with the platform library, by which
    // starts are logged.
    void add_module_sounds(void* module);

    // Moves the clock on to `time_s`, no earlier than now_s(). The output then holds
    // every sample up to the one nearest `time_s`, so that its length follows the clock
    // itself, not a sum of steps.
    void advance_to(double time_s);
    double now_s() const { return now_s_; }

    // The starts since the last call, in order.
    std::vector<SoundStart> take_starts();

    // The run's output so far: one sample per 1/output_rate_hz() s from time 0.
    std::vector<std::int16_t> output_samples() const { return output_samples(0); }
    // The output from sample `first` on, none before the discarded ones; none when
    // `first` has not been reached.
    std::vector<std::int16_t> output_samples(std::size_t first) const;
    // Counts every sample since time 0, the discarded ones too.
    std::size_t output_sample_count() const { return discarded_ + mixed_.size() + silence_after_mixed_; }
    // Forgets the output before sample `first`, for a host that hands it on as it goes
    // and would otherwise keep all of a long session's sound.
    void discard_output_before(std::size_t first);
    std::uint32_t output_rate_hz() const { return output_rate_hz_; }
    // The samples it holds in memory: the mixed output not yet discarded.
    std::size_t held_sample_count() const { return mixed_.size(); }
    // Appends the output since the last call to `file` and forgets it, so that a run
    // of any length holds no more than one step's sound. Throws as the file does.
    void stream_output_to(WavFileWriter& file);

    // The size of the first buffer found written past its end, by a module writing more
    // than it locked, or through bytes it kept after unlocking them; none while every
    // guard holds. Looked for at every unlock and release, and here in the buffers whose
    // bytes are lent out (locked and not yet unlocked): the engine asks after every call
    // into a gauge, so this stays cheap while no lock is held.
    const std::optional<std::size_t>& written_past() {
        if (!lent_.empty()) check_lent();
        return written_past_;
    }

    BufferId create_buffer(const PlatformWaveFormat& format, std::uint32_t size_bytes) override;
    // Of an unknown or released buffer: no bytes, not playing, and the other calls change nothing.
    std::span<unsigned char> buffer_bytes(BufferId buffer) override;
    void buffer_written(BufferId buffer) override;
    void set_position(BufferId buffer, std::uint32_t position_bytes) override;
    void set_volume(BufferId buffer, std::int32_t volume_millibels) override;
    void play(BufferId buffer, bool looping) override;
    bool is_playing(BufferId buffer) const override;
    void release_buffer(BufferId buffer) override;

private:
    struct Buffer {
        std::uint32_t rate_hz;
        std::uint16_t channels;
        std::uint16_t bits_per_sample;
        GuardedBuffer bytes;
        std::uint32_t resource_id = 0;
        double gain = 1.0;
        bool playing = false;
        bool looping = false;
        // It plays on from `anchor_frame` at `anchor_s`; stopped, it starts from there.
        std::uint32_t anchor_frame = 0;
        double anchor_s = 0.0;

        PcmView pcm() const { return {bytes.bytes(), channels, bits_per_sample}; }
    };

    void note_written_past(const Buffer& checked);
    void check_lent();

    // None for an id the device never made or has released: every call on one does
    // nothing, so that a stray id cannot reach another buffer or freed memory.
    Buffer* buffer(BufferId id);
    const Buffer* buffer(BufferId id) const;
    void mix_until(double end_s);
    void stop_finished(double at_s);

    std::uint32_t output_rate_hz_;
    PlatformSoundDevice* replaced_;  // the device installed before this one
    double now_s_ = 0.0;
    BufferId next_id_ = 1;
    std::map<BufferId, Buffer> buffers_;
    // Of buffers_, those playing: an update while none plays walks none of them.
    std::size_t playing_count_ = 0;
    std::vector<BufferId> lent_;  // whose bytes a lock has handed out and no unlock given back
    WaveResourceIndex resources_;
    std::vector<SoundStart> starts_;
    // The output: what was mixed up to the last sound, then silence, kept as a count;
    // before both what was discarded, kept as a count.
    std::vector<std::int16_t> mixed_;  // from sample discarded_ on
    std::size_t silence_after_mixed_ = 0;
    std::size_t discarded_ = 0;
    std::vector<const Buffer*> mixing_;  // the buffers one mix reads, kept for its capacity
    std::optional<std::size_t> written_past_;
};

}  // namespace panelhost
