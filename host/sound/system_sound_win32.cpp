#include <windows.h>

#include <mmsystem.h>
#include <dsound.h>

#include <algorithm>
#include <cassert>
#include <cstring>
#include <span>
#include <utility>

#include "host/sound/system_sound.h"

namespace panelhost {

namespace {

SystemSound* current_watch = nullptr;

// The system's sound output as the module asked for it, passing on every call; the
// buffers it makes are shown to the watch before the module gets them.
class WatchedOutput final : public IDirectSound {
public:
    explicit WatchedOutput(IDirectSound* system) : system_(system) {}

    // Another interface of the output is the system's own, unwatched: the sound output
    // asks for none.
    STDMETHOD(QueryInterface)(REFIID interface_id, void** object) override {
        return system_->QueryInterface(interface_id, object);
    }
    STDMETHOD_(ULONG, AddRef)() override { return ++references_; }
    STDMETHOD_(ULONG, Release)() override {
        const ULONG left = --references_;
        if (left == 0) {
            system_->Release();
            delete this;
        }
        return left;
    }
    STDMETHOD(CreateSoundBuffer)(LPCDSBUFFERDESC description, LPLPDIRECTSOUNDBUFFER buffer, IUnknown* outer) override {
        const HRESULT result = system_->CreateSoundBuffer(description, buffer, outer);
        if (SUCCEEDED(result) && current_watch != nullptr) current_watch->watch(system_, *buffer);
        return result;
    }
    STDMETHOD(GetCaps)(LPDSCAPS caps) override { return system_->GetCaps(caps); }
    STDMETHOD(DuplicateSoundBuffer)(LPDIRECTSOUNDBUFFER original, LPLPDIRECTSOUNDBUFFER duplicate) override {
        const HRESULT result = system_->DuplicateSoundBuffer(original, duplicate);
        if (SUCCEEDED(result) && current_watch != nullptr) current_watch->watch(system_, *duplicate);
        return result;
    }
    STDMETHOD(SetCooperativeLevel)(HWND window, DWORD level) override {
        return system_->SetCooperativeLevel(window, level);
    }
    STDMETHOD(Compact)() override { return system_->Compact(); }
    STDMETHOD(GetSpeakerConfig)(LPDWORD config) override { return system_->GetSpeakerConfig(config); }
    STDMETHOD(SetSpeakerConfig)(DWORD config) override { return system_->SetSpeakerConfig(config); }
    STDMETHOD(Initialize)(LPCGUID device) override { return system_->Initialize(device); }

private:
    IDirectSound* system_;
    ULONG references_ = 1;
};

HRESULT WINAPI watched_sound_create(LPCGUID device, LPDIRECTSOUND* output, LPUNKNOWN outer) {
    IDirectSound* system = nullptr;
    const HRESULT result = DirectSoundCreate(device, &system, outer);
    *output = SUCCEEDED(result) ? new WatchedOutput(system) : nullptr;
    return result;
}

// Points the module's import of `original` at `replacement`: the address the system's
// loader wrote into the module's import table is the one the module calls through.
void redirect_import(HMODULE module, const void* original, const void* replacement) {
    const auto base = reinterpret_cast<const unsigned char*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.Size == 0) return;
    for (auto* library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         library->Name != 0; ++library) {
        for (auto* entry = reinterpret_cast<IMAGE_THUNK_DATA*>(const_cast<unsigned char*>(base) + library->FirstThunk);
             entry->u1.Function != 0; ++entry) {
            if (entry->u1.Function != reinterpret_cast<ULONG_PTR>(original)) continue;
            DWORD protection = 0;
            VirtualProtect(&entry->u1.Function, sizeof entry->u1.Function, PAGE_READWRITE, &protection);
            entry->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
            VirtualProtect(&entry->u1.Function, sizeof entry->u1.Function, protection, &protection);
        }
    }
}

// What a buffer holds from its start, as the module wrote it.
std::vector<unsigned char> buffer_bytes(IDirectSoundBuffer* buffer) {
    DSBCAPS caps{};
    caps.dwSize = sizeof caps;
    if (FAILED(buffer->GetCaps(&caps))) return {};
    void* part = nullptr;
    DWORD part_bytes = 0;
    if (FAILED(buffer->Lock(0, caps.dwBufferBytes, &part, &part_bytes, nullptr, nullptr, 0))) return {};
    const auto* bytes = static_cast<const unsigned char*>(part);
    std::vector<unsigned char> copy(bytes, bytes + part_bytes);
    buffer->Unlock(part, part_bytes, nullptr, 0);
    return copy;
}

double buffer_length_s(IDirectSoundBuffer* buffer) {
    DSBCAPS caps{};
    caps.dwSize = sizeof caps;
    WAVEFORMATEX format{};
    if (FAILED(buffer->GetCaps(&caps)) || FAILED(buffer->GetFormat(&format, sizeof format, nullptr)) ||
        format.nBlockAlign == 0 || format.nSamplesPerSec == 0) {
        return 0.0;
    }
    return static_cast<double>(caps.dwBufferBytes / format.nBlockAlign) / format.nSamplesPerSec;
}

bool is_playing(IDirectSoundBuffer* buffer) {
    DWORD status = 0;
    return SUCCEEDED(buffer->GetStatus(&status)) && (status & DSBSTATUS_PLAYING) != 0;
}

bool only_watched(IDirectSoundBuffer* buffer) {
    buffer->AddRef();
    return buffer->Release() == 1;
}

}  // namespace

SystemSound::SystemSound() {
    assert(current_watch == nullptr);
    current_watch = this;
}

SystemSound::~SystemSound() {
    current_watch = nullptr;
    for (const Watched& watched : buffers_) release(watched);
}

void SystemSound::add_module_sounds(void* module) {
    resources_.add_module(module);
    // Loaded with this program, which imports it too; a module that does not import it
    // has no entry to point elsewhere.
    const HMODULE system_sound = GetModuleHandleA("dsound.dll");
    if (system_sound == nullptr) return;
    redirect_import(static_cast<HMODULE>(module),
                    reinterpret_cast<const void*>(GetProcAddress(system_sound, "DirectSoundCreate")),
                    reinterpret_cast<const void*>(watched_sound_create));
}

// The output too, so that it lives while the buffer does: the system's output takes its
// buffers with it when the module lets go of it.
void SystemSound::watch(IDirectSound* output, IDirectSoundBuffer* buffer) {
    output->AddRef();
    buffer->AddRef();
    buffers_.push_back({output, buffer});
}

void SystemSound::release(const Watched& watched) {
    watched.buffer->Release();
    watched.output->Release();
}

void SystemSound::start(Watched& watched) {
    watched.playing = true;
    watched.ends_s = now_s_ + buffer_length_s(watched.buffer);
    starts_.push_back({now_s_, resources_.resource_id_of(buffer_bytes(watched.buffer))});
}

void SystemSound::look() {
    std::erase_if(buffers_, [](const Watched& watched) {
        // Released by the module: nothing can play it again.
        if (!only_watched(watched.buffer)) return false;
        release(watched);
        return true;
    });
    for (Watched& watched : buffers_) {
        const bool playing = is_playing(watched.buffer);
        if (playing && !watched.playing) start(watched);
        watched.playing = playing;
    }
}

void SystemSound::advance_to(double time_s) {
    assert(time_s >= now_s_);
    look();
    for (Watched& watched : buffers_) {
        DWORD status = 0;
        watched.buffer->GetStatus(&status);
        const bool looping = (status & DSBSTATUS_LOOPING) != 0;
        if (watched.playing && !looping && time_s >= watched.ends_s) {
            // Played to its end: the next play starts from the beginning.
            watched.buffer->Stop();
            watched.buffer->SetCurrentPosition(0);
            watched.playing = false;
        }
    }
    now_s_ = time_s;
}

std::vector<SoundStart> SystemSound::take_starts() {
    look();
    return std::exchange(starts_, {});
}

}  // namespace panelhost
