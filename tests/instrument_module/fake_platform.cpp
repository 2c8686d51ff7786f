/*
 * Stands in for the platform's resource, window, sound and memory-file calls, so that module code
 * can be run with a chosen call failing. The state sits in one global object that tests set up
 * beforehand and inspect afterwards: the calls in order, the live buffers, and counts of what is
 * still held. Most calls first pass through one helper that records them and decides whether they
 * fail. The memory-file calls then go on to the real reader, so RIFF parsing itself is not
 * imitated. State carries over between tests until it is reset.
 */
#include "tests/instrument_module/fake_platform.h"

#include <cstring>

#include "platform/platform.h"

// The portable platform's memory-file reader, built under these names for the tests.
PlatformMemoryFile* real_platform_memory_file_open(const void* bytes, std::uint32_t size);
std::int32_t real_platform_memory_file_descend(PlatformMemoryFile* file, PlatformRiffChunk* chunk,
                                               const PlatformRiffChunk* parent, std::uint32_t flags);
std::int32_t real_platform_memory_file_read(PlatformMemoryFile* file, void* into, std::int32_t bytes);
std::int32_t real_platform_memory_file_ascend(PlatformMemoryFile* file, const PlatformRiffChunk* chunk,
                                              std::uint32_t flags);
std::int32_t real_platform_memory_file_close(PlatformMemoryFile* file, std::uint32_t flags);

FakePlatform fake_platform;

namespace {

constexpr std::int32_t FAILED = static_cast<std::int32_t>(0x80004005);

// Has no content; it gives each created output a heap object of its own for the release call to
// delete.
struct FakeOutput {};

// Records the call and says whether the test wants it to fail.
bool fails(PlatformCall call) {
    // The call is recorded before the decision, so one that is made to fail still appears in the
    // list. The choice is by kind of call, so every call of the failing kind fails, not just the
    // first.
    fake_platform.calls.push_back(platform_call_name(call));
    return fake_platform.failing == call;
}

// Lowest byte first, as RIFF stores numbers: 11025 is 0x2B11 and goes in as 11 2B 00 00.
void put_32(std::vector<unsigned char>& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void put_16(std::vector<unsigned char>& bytes, std::uint16_t value) {
    bytes.push_back(static_cast<unsigned char>(value));
    bytes.push_back(static_cast<unsigned char>(value >> 8));
}

// The array of five is four letters and the string's terminator, which is not written.
void put_code(std::vector<unsigned char>& bytes, const char (&code)[5]) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(code[i]));
}

}  // namespace

const char* platform_call_name(PlatformCall call) {
    switch (call) {
    case PlatformCall::find_resource: return "find_resource";
    case PlatformCall::memory_file_open: return "memory_file_open";
    case PlatformCall::descend_riff: return "descend_riff";
    case PlatformCall::descend_format: return "descend_format";
    case PlatformCall::read_format: return "read_format";
    case PlatformCall::ascend_format: return "ascend_format";
    case PlatformCall::descend_data: return "descend_data";
    case PlatformCall::block_allocate: return "block_allocate";
    case PlatformCall::read_data: return "read_data";
    case PlatformCall::sound_create: return "sound_create";
    case PlatformCall::set_cooperative_level: return "set_cooperative_level";
    case PlatformCall::create_buffer: return "create_buffer";
    case PlatformCall::lock: return "lock";
    case PlatformCall::unlock: return "unlock";
    case PlatformCall::set_position: return "set_position";
    case PlatformCall::set_volume: return "set_volume";
    case PlatformCall::play: return "play";
    case PlatformCall::status: return "status";
    }
    // Reached only with a value that none of the cases names.
    return "?";
}

void FakePlatform::reset() {
    // The set holds plain pointers that it owns, so the buffers have to be deleted before the
    // assignment replaces the set and loses them.
    for (FakeBuffer* buffer : buffers) delete buffer;
    *this = FakePlatform{};
}

FakePlatform::~FakePlatform() {
    for (FakeBuffer* buffer : buffers) delete buffer;
}

FakeBuffer* fake_buffer(void* buffer) {
    auto* fake = static_cast<FakeBuffer*>(buffer);
    // The set is searched by address before anything is read through the pointer, so null or a
    // released buffer gives null. The position, volume, play and status calls use the result
    // directly and need a live buffer.
    return fake_platform.buffers.contains(fake) ? fake : nullptr;
}

std::vector<unsigned char> wave_image(const std::vector<unsigned char>& samples,
                                      std::optional<std::uint32_t> claimed_data_bytes) {
    std::vector<unsigned char> image;
    put_code(image, "RIFF");
    // Counts what follows the size field: 4 for "WAVE", 24 for the format chunk with its header, 8
    // for the data header, then the samples. For 100 samples that is 136, in an image of 144
    // bytes.
    put_32(image, static_cast<std::uint32_t>(4 + 24 + 8 + samples.size()));
    put_code(image, "WAVE");
    put_code(image, "fmt ");
    put_32(image, 16);
    put_16(image, 1);      // PCM
    put_16(image, 1);      // mono
    put_32(image, 11025);  // samples a second
    put_32(image, 11025);  // bytes a second
    put_16(image, 1);      // block align
    put_16(image, 8);      // bits a sample
    put_code(image, "data");
    // A claimed size changes this field alone. The RIFF size and the samples stay true, which
    // gives a file whose data chunk promises more or less than it holds.
    put_32(image, claimed_data_bytes.value_or(static_cast<std::uint32_t>(samples.size())));
    for (unsigned char sample : samples) image.push_back(sample);
    return image;
}

// ---------------------------------------------------------------------------------------
// The seam

bool platform_find_resource(void* module, const char* type, std::uint32_t id, PlatformResource* found) {
    if (fails(PlatformCall::find_resource)) return false;
    const auto wave = fake_platform.waves.find(id);
    if (module != FAKE_MODULE || std::strcmp(type, "WAVE") != 0 || wave == fake_platform.waves.end()) return false;
    *found = {wave->second.data(), static_cast<std::uint32_t>(wave->second.size()), &wave->second};
    // The bytes handed out belong to the stored wave, so that entry must stay unchanged while the
    // resource is in use.
    ++fake_platform.resources_held;
    return true;
}

void platform_free_resource(PlatformResource* resource) {
    // Only a resource that was found has a loaded pointer. Clearing the struct afterwards means
    // that freeing it again does not lower the count twice.
    if (resource->loaded != nullptr) --fake_platform.resources_held;
    *resource = {};
}

std::size_t platform_host_program_name(char* name, std::size_t room) {
    // One place is kept for the terminator, so room must be at least 1. A five-letter name with
    // room for 4 is cut to three letters, and 3 is returned.
    const std::size_t length = std::min(fake_platform.program_name.size(), room - 1);
    std::memcpy(name, fake_platform.program_name.data(), length);
    name[length] = '\0';
    return length;
}

void* platform_find_window(const char* window_class) {
    fake_platform.window_searches.push_back(window_class);
    // Any non-null address will do for a window here, because the cooperative level call only
    // compares it with null.
    return fake_platform.window_classes.contains(window_class) ? &fake_platform : nullptr;
}

std::int32_t platform_sound_create(PlatformSoundOutput** output) {
    if (fails(PlatformCall::sound_create)) return FAILED;
    *output = reinterpret_cast<PlatformSoundOutput*>(new FakeOutput);
    ++fake_platform.outputs_held;
    return 0;
}

std::int32_t platform_sound_set_cooperative_level(PlatformSoundOutput*, void* window, std::uint32_t level) {
    // The helper is asked first, so the call is recorded even when the window or level is then
    // refused.
    if (fails(PlatformCall::set_cooperative_level) || window == nullptr || level != PLATFORM_SOUND_LEVEL_NORMAL) {
        return FAILED;
    }
    return 0;
}

std::int32_t platform_sound_create_buffer(PlatformSoundOutput*, const PlatformSoundBufferDescription* description,
                                          PlatformSoundBuffer** buffer) {
    if (fails(PlatformCall::create_buffer)) return FAILED;
    auto* created = new FakeBuffer;
    // Gives the buffer its full size, zero-filled. Lock later compares the requested length with
    // it.
    created->bytes.resize(description->buffer_bytes);
    fake_platform.buffers.insert(created);
    *buffer = reinterpret_cast<PlatformSoundBuffer*>(created);
    return 0;
}

void platform_sound_release_output(PlatformSoundOutput* output) {
    // Releases cannot be made to fail, so they skip the helper and add their names to the list
    // themselves.
    fake_platform.calls.push_back("release_output");
    delete reinterpret_cast<FakeOutput*>(output);
    --fake_platform.outputs_held;
}

std::int32_t platform_sound_buffer_lock(PlatformSoundBuffer* buffer, std::uint32_t offset, std::uint32_t bytes,
                                        void** part_1, std::uint32_t* part_1_bytes, void** part_2,
                                        std::uint32_t* part_2_bytes) {
    if (fails(PlatformCall::lock)) return FAILED;
    FakeBuffer* fake = fake_buffer(buffer);
    // Only a lock of the whole buffer from its start is accepted, so there is never a second part
    // to hand out.
    if (fake == nullptr || offset != 0 || bytes != fake->bytes.size()) return FAILED;
    *part_1 = fake->bytes.data();
    *part_1_bytes = bytes;
    *part_2 = nullptr;
    *part_2_bytes = 0;
    return 0;
}

std::int32_t platform_sound_buffer_unlock(PlatformSoundBuffer*, void*, std::uint32_t, void*, std::uint32_t) {
    return fails(PlatformCall::unlock) ? FAILED : 0;
}

std::int32_t platform_sound_buffer_set_position(PlatformSoundBuffer* buffer, std::uint32_t position_bytes) {
    if (fails(PlatformCall::set_position)) return FAILED;
    fake_buffer(buffer)->position = position_bytes;
    return 0;
}

std::int32_t platform_sound_buffer_set_volume(PlatformSoundBuffer* buffer, std::int32_t volume_millibels) {
    if (fails(PlatformCall::set_volume)) return FAILED;
    fake_buffer(buffer)->volume_millibels = volume_millibels;
    return 0;
}

std::int32_t platform_sound_buffer_play(PlatformSoundBuffer* buffer, std::uint32_t) {
    if (fails(PlatformCall::play)) return FAILED;
    // Nothing in these calls sets this back, so the status stays at playing until a test changes
    // the flag.
    fake_buffer(buffer)->playing = true;
    return 0;
}

std::int32_t platform_sound_buffer_status(PlatformSoundBuffer* buffer, std::uint32_t* status) {
    if (fails(PlatformCall::status)) return FAILED;
    *status = fake_buffer(buffer)->playing ? PLATFORM_SOUND_STATUS_PLAYING : 0;
    return 0;
}

void platform_sound_buffer_release(PlatformSoundBuffer* buffer) {
    fake_platform.calls.push_back("release_buffer");
    FakeBuffer* fake = fake_buffer(buffer);
    // Taken out of the set before it is deleted, so neither a reset nor the destructor deletes it
    // again. For an unknown buffer both steps act on null and do nothing, though the call is still
    // recorded.
    fake_platform.buffers.erase(fake);
    delete fake;
}

void* platform_sound_block_allocate(std::uint32_t bytes) {
    // The size is noted before the call can fail, so a test can see what was asked for even when
    // no block is given.
    fake_platform.block_requests.push_back(bytes);
    if (fails(PlatformCall::block_allocate)) return nullptr;
    ++fake_platform.blocks_held;
    return new unsigned char[bytes];
}

void platform_sound_block_free(void* block) {
    if (block == nullptr) return;
    --fake_platform.blocks_held;
    delete[] static_cast<unsigned char*>(block);
}

PlatformMemoryFile* platform_memory_file_open(const void* bytes, std::uint32_t size) {
    if (fails(PlatformCall::memory_file_open)) return nullptr;
    PlatformMemoryFile* file = real_platform_memory_file_open(bytes, size);
    // Only a file that really opened is counted, which keeps the count in step with the closes.
    if (file != nullptr) ++fake_platform.files_open;
    return file;
}

std::int32_t platform_memory_file_descend(PlatformMemoryFile* file, PlatformRiffChunk* chunk,
                                          const PlatformRiffChunk* parent, std::uint32_t flags) {
    // One platform call serves three loading steps, told apart by their arguments. The RIFF flag
    // is tested first because that search is named by its flag, not by a chunk id; anything that
    // is not "fmt " then counts as the data step.
    const PlatformCall call = (flags & PLATFORM_RIFF_FIND_RIFF) != 0    ? PlatformCall::descend_riff
                              : chunk->id == platform_fourcc("fmt ") ? PlatformCall::descend_format
                                                                      : PlatformCall::descend_data;
    if (fails(call)) return 256 + 9;
    return real_platform_memory_file_descend(file, chunk, parent, flags);
}

std::int32_t platform_memory_file_read(PlatformMemoryFile* file, void* into, std::int32_t bytes) {
    // The length alone tells the two reads apart. A data chunk exactly as long as the format
    // struct would count as a format read, so a test that fails one of them needs samples of
    // another length.
    if (fails(bytes == sizeof(PlatformWaveFormat) ? PlatformCall::read_format : PlatformCall::read_data)) return -1;
    return real_platform_memory_file_read(file, into, bytes);
}

std::int32_t platform_memory_file_ascend(PlatformMemoryFile* file, const PlatformRiffChunk* chunk,
                                         std::uint32_t flags) {
    if (fails(PlatformCall::ascend_format)) return 256 + 7;
    return real_platform_memory_file_ascend(file, chunk, flags);
}

std::int32_t platform_memory_file_close(PlatformMemoryFile* file, std::uint32_t flags) {
    --fake_platform.files_open;
    return real_platform_memory_file_close(file, flags);
}
