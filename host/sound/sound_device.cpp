#include "host/sound/sound_device.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "host/sound/volume_gain.h"

namespace panelhost {

SoundDevice::SoundDevice(std::uint32_t output_rate_hz)
    : output_rate_hz_(output_rate_hz), replaced_(platform_install_sound_device(this)) {
    assert(output_rate_hz > 0);
}

// A device made while another lives stands in for it until it ends.
SoundDevice::~SoundDevice() { platform_install_sound_device(replaced_); }

void SoundDevice::add_module_sounds(void* module) { resources_.add_module(module); }

void SoundDevice::advance_to(double time_s) {
    assert(time_s >= now_s_);
    mix_until(time_s);
    stop_finished(time_s);
    now_s_ = time_s;
}

std::vector<SoundStart> SoundDevice::take_starts() { return std::exchange(starts_, {}); }

std::vector<std::int16_t> SoundDevice::output_samples(std::size_t first) const {
    first = std::max(first, discarded_);
    const std::size_t count = output_sample_count();
    if (first >= count) return {};
    std::vector<std::int16_t> samples(count - first);
    const std::size_t in_mixed = first - discarded_;
    if (in_mixed < mixed_.size()) {
        std::copy(mixed_.begin() + static_cast<std::ptrdiff_t>(in_mixed), mixed_.end(), samples.begin());
    }
    return samples;
}

void SoundDevice::discard_output_before(std::size_t first) {
    first = std::min(first, output_sample_count());
    if (first <= discarded_) return;
    const std::size_t from_mixed = std::min(first - discarded_, mixed_.size());
    mixed_.erase(mixed_.begin(), mixed_.begin() + static_cast<std::ptrdiff_t>(from_mixed));
    discarded_ += from_mixed;
    const std::size_t from_silence = first - discarded_;  // only once nothing mixed is left
    silence_after_mixed_ -= from_silence;
    discarded_ += from_silence;
}

void SoundDevice::stream_output_to(WavFileWriter& file) {
    const auto written = static_cast<std::size_t>(file.sample_count());
    file.append(output_samples(written));
    discard_output_before(output_sample_count());
}

PlatformSoundDevice::BufferId SoundDevice::create_buffer(const PlatformWaveFormat& format, std::uint32_t size_bytes) {
    const BufferId id = next_id_++;
    Buffer& created = buffers_[id];
    created.rate_hz = format.samples_per_second;
    created.channels = format.channels;
    created.bits_per_sample = format.bits_per_sample;
    created.bytes = GuardedBuffer(size_bytes, {}, static_cast<char>(format.bits_per_sample == 8 ? 128 : 0));  // silence
    return id;
}

std::span<unsigned char> SoundDevice::buffer_bytes(BufferId id) {
    Buffer* found = buffer(id);
    if (found == nullptr) return {};
    if (std::ranges::find(lent_, id) == lent_.end()) lent_.push_back(id);
    return found->bytes.bytes();
}

void SoundDevice::buffer_written(BufferId id) {
    Buffer* written = buffer(id);
    if (written == nullptr) return;
    note_written_past(*written);
    std::erase(lent_, id);
    written->resource_id = resources_.resource_id_of(written->bytes.bytes());
}

void SoundDevice::check_lent() {
    for (const BufferId id : lent_) note_written_past(*buffer(id));
}

void SoundDevice::note_written_past(const Buffer& checked) {
    if (!written_past_ && !checked.bytes.guard_holds()) written_past_ = checked.bytes.size();
}

void SoundDevice::set_position(BufferId id, std::uint32_t position_bytes) {
    Buffer* moved = buffer(id);
    if (moved == nullptr) return;
    moved->anchor_frame = position_bytes / moved->pcm().block_align();
    moved->anchor_s = now_s_;
}

void SoundDevice::set_volume(BufferId id, std::int32_t volume_millibels) {
    if (Buffer* changed = buffer(id)) changed->gain = gain_of_volume(volume_millibels);
}

void SoundDevice::play(BufferId id, bool looping) {
    Buffer* started = buffer(id);
    if (started == nullptr) return;
    started->looping = looping;
    if (started->playing) return;
    started->playing = true;
    ++playing_count_;
    started->anchor_s = now_s_;
    starts_.push_back({now_s_, started->resource_id});
}

bool SoundDevice::is_playing(BufferId id) const {
    const Buffer* found = buffer(id);
    return found != nullptr && found->playing;
}

void SoundDevice::release_buffer(BufferId id) {
    if (const Buffer* released = buffer(id)) {
        note_written_past(*released);
        if (released->playing) --playing_count_;
    }
    std::erase(lent_, id);
    buffers_.erase(id);
}

SoundDevice::Buffer* SoundDevice::buffer(BufferId id) {
    const auto found = buffers_.find(id);
    return found == buffers_.end() ? nullptr : &found->second;
}

const SoundDevice::Buffer* SoundDevice::buffer(BufferId id) const {
    const auto found = buffers_.find(id);
    return found == buffers_.end() ? nullptr : &found->second;
}

void SoundDevice::mix_until(double end_s) {
    const std::size_t begin = output_sample_count();
    const auto end = static_cast<std::size_t>(std::llround(end_s * output_rate_hz_));
    if (end <= begin) return;
    mixing_.clear();
    if (playing_count_ > 0) {
        for (const auto& [id, candidate] : buffers_) {
            if (candidate.playing && candidate.gain > 0.0) mixing_.push_back(&candidate);
        }
    }
    if (mixing_.empty()) {
        silence_after_mixed_ += end - begin;
        return;
    }
    mixed_.resize(end - discarded_);  // zeros for the silence counted so far and for this step, mixed below
    silence_after_mixed_ = 0;
    for (std::size_t sample = begin; sample < end; ++sample) {
        const double sample_s = static_cast<double>(sample) / output_rate_hz_;
        double sum = 0.0;
        for (const Buffer* source : mixing_) {
            const double frames = source->pcm().frame_count();
            double frame = source->anchor_frame + std::max(0.0, sample_s - source->anchor_s) * source->rate_hz;
            if (source->looping) {
                frame = std::fmod(frame, frames);
            } else if (frame >= frames) {
                continue;
            }
            sum += source->gain * pcm_value_between_frames(source->pcm(), frame, source->looping);
        }
        mixed_[sample - discarded_] = static_cast<std::int16_t>(std::lround(std::clamp(sum, -1.0, 1.0) * 32767.0));
    }
}

void SoundDevice::stop_finished(double at_s) {
    if (playing_count_ == 0) return;
    for (auto& [id, candidate] : buffers_) {
        if (!candidate.playing || candidate.looping) continue;
        const double remaining_s =
            static_cast<double>(candidate.pcm().frame_count() - candidate.anchor_frame) / candidate.rate_hz;
        if (at_s >= candidate.anchor_s + remaining_s) {
            // Played to its end: the next play starts from the beginning.
            candidate.playing = false;
            --playing_count_;
            candidate.anchor_frame = 0;
        }
    }
}

}  // namespace panelhost
