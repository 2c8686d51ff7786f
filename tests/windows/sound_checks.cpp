// What only the real platform answers, in a Windows process: the instrument module's
// sound output on the system's WINMM memory files and DirectSound buffers, playing in
// real time, and a host that has no main window of the class the module searches.
#include <windows.h>

#include <mmsystem.h>
#include <dsound.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "host/engine/engine.h"
#include "host/engine/host_window.h"
#include "instrument_module/sound/sound_output.h"

namespace {

int failures = 0;

void check(bool ok, const std::string& what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what.c_str());
    if (!ok) ++failures;
}

const std::filesystem::path INSTRUMENTS{INSTRUMENT_MODULE};
const std::filesystem::path RESOURCE_SCRIPT{INSTRUMENT_RESOURCE_SCRIPT};
constexpr std::uint32_t WAVE_2500_FT = 60;

struct WaveFile {
    std::uint32_t id;
    std::string file;
};

// The WAVE lines of the module's resource script.
std::vector<WaveFile> script_waves() {
    std::ifstream script(RESOURCE_SCRIPT);
    const std::regex wave_line(R"(^\s*(\d+)\s+WAVE\s+"([^"]+)\")");
    std::vector<WaveFile> waves;
    std::smatch m;
    for (std::string line; std::getline(script, line);) {
        if (std::regex_search(line, m, wave_line)) waves.push_back({static_cast<std::uint32_t>(std::stoul(m[1])), m[2]});
    }
    return waves;
}

std::uint32_t little_32(const std::vector<unsigned char>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

struct WaveFacts {
    std::uint32_t data_bytes = 0;
    std::uint32_t bytes_per_second = 0;
};

// Read from the sound file itself, chunk by chunk, apart from any code under test.
WaveFacts wave_facts(const std::string& file) {
    std::ifstream in(RESOURCE_SCRIPT.parent_path() / file, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    WaveFacts facts;
    for (std::size_t at = 12; at + 8 <= bytes.size(); at += 8 + ((little_32(bytes, at + 4) + 1) & ~1u)) {
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0) facts.bytes_per_second = little_32(bytes, at + 16);
        if (std::memcmp(&bytes[at], "data", 4) == 0) facts.data_bytes = little_32(bytes, at + 4);
    }
    return facts;
}

// The module loaded for its resources, the host's main window made as panelhost makes
// it (by the class the module's rule gives for this program's name) and the module's
// sound output created on it, for as long as a case runs.
class SystemSoundOutput {
public:
    SystemSoundOutput() : module_(LoadLibraryW(INSTRUMENTS.c_str())) {
        sound_ok = 1;
        sound_device = nullptr;
        check(module_ != nullptr, "the instrument module loads");
        check(find_host_window() != nullptr, "the module finds the host's window");
        check(sound_create(find_host_window(), &sound_device) == 1, "the sound output joins the window");
    }
    ~SystemSoundOutput() {
        sound_release(&slot);
        sound_release(&sound_device);
        if (module_ != nullptr) FreeLibrary(module_);
    }
    SystemSoundOutput(const SystemSoundOutput&) = delete;
    SystemSoundOutput& operator=(const SystemSoundOutput&) = delete;

    HMODULE module() const { return module_; }
    SoundSlot slot = nullptr;

private:
    panelhost::HostWindow window_;
    HMODULE module_;
};

void each_wave_loads_to_its_data_length() {
    const std::vector<WaveFile> waves = script_waves();
    check(waves.size() == 13, "the resource script lists 13 sounds");
    for (const WaveFile& wave : waves) {
        SystemSoundOutput output;
        const std::int32_t length = sound_load_wave(&sound_device, &output.slot, wave.id, output.module());
        const std::uint32_t expected = wave_facts(wave.file).data_bytes;
        check(length == static_cast<std::int32_t>(expected) && sound_ok == 1,
              "wave_" + std::to_string(wave.id) + ": loads through mmioOpenA, mmioDescend and mmioRead to its " +
                  std::to_string(expected) + " data bytes (got " + std::to_string(length) + ")");
    }
}

void a_buffer_plays_for_its_length_then_stops() {
    SystemSoundOutput output;
    const WaveFacts facts = wave_facts("callout_2500.wav");
    check(sound_load_wave(&sound_device, &output.slot, WAVE_2500_FT, output.module()) > 0, "the 2500 ft callout loads");
    check(sound_is_playing(&output.slot) == 0, "loaded, it does not play yet");
    check(sound_play(&output.slot, 0) == 1 && sound_is_playing(&output.slot) == 1, "it plays once started");
    const DWORD length_ms = static_cast<DWORD>(1000.0 * facts.data_bytes / facts.bytes_per_second);
    const ULONGLONG started_ms = GetTickCount64();
    while (sound_is_playing(&output.slot) == 1 && GetTickCount64() - started_ms < 10 * length_ms) Sleep(5);
    const ULONGLONG played_ms = GetTickCount64() - started_ms;
    // ALSA's null device takes samples faster than real time, so a sound ends early
    // under wine; never later than its length, give or take a mixing period.
    std::printf("note: %lu ms of sound played for %llu ms\n", length_ms, played_ms);
    check(played_ms > 0 && played_ms <= length_ms + 100,
          "it has stopped by the end of its " + std::to_string(length_ms) + " ms");
    check(sound_ok == 1, "the sound is still on");
}

// The needle angle of a radio altimeter element after an update.
double angle_deg(const panelhost::Engine& engine, const std::string& row) {
    for (const panelhost::ElementDisplay& element : engine.placement("ra").elements()) {
        if (element.row == row) return std::get<panelhost::NeedleShows>(element.shows).angle_deg;
    }
    check(false, "an element " + row);
    return 0.0;
}

// The engine's own window gone before the module loads: the module finds none, passes
// none to the cooperative level, and sound is on only when the system accepts that.
// The gauges go on either way.
void without_the_host_window() {
    panelhost::Engine engine;
    DestroyWindow(FindWindowA(panelhost::this_program_window_class().c_str(), nullptr));
    check(find_host_window() == nullptr, "no window of the class the module searches");

    IDirectSound* probe = nullptr;
    check(DirectSoundCreate(nullptr, &probe, nullptr) == DS_OK, "the system's sound output opens");
    const bool level_without_window = probe != nullptr && probe->SetCooperativeLevel(nullptr, DSSCL_NORMAL) == DS_OK;
    if (probe != nullptr) probe->Release();
    std::printf("note: this system %s a cooperative level without a window\n",
                level_without_window ? "accepts" : "refuses");

    engine.load(INSTRUMENTS);
    engine.place({.id = "ra", .gauge = "Radio_Alt", .parameters = "s1"});
    engine.tokens().set(755, 28);
    engine.tokens().set(615, 0);
    engine.tokens().set(65, -15.24 * 256.0);
    engine.tokens().set(614, 800.0);
    engine.update(18);
    const double high_deg = angle_deg(engine, "1.1");
    engine.tokens().set(614, 700.0);  // through 2500 ft
    engine.update();
    check(angle_deg(engine, "1.1") != high_deg, "without the window the needle follows the height");
    check(engine.take_sound_starts().empty() == !level_without_window,
          level_without_window ? "the callout starts, as the system let the sound on"
                               : "no callout starts: the sound is off");
}

}  // namespace

int main() {
    each_wave_loads_to_its_data_length();
    a_buffer_plays_for_its_length_then_stops();
    without_the_host_window();
    std::printf(failures == 0 ? "all checks passed\n" : "%d checks failed\n", failures);
    return failures == 0 ? 0 : 1;
}
