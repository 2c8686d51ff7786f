// One gauge, "Rewriter", whose callback rewrites its own records, or writes past the
// host's buffers, as a faulty gauge might: its parameter text names the fault and the
// service it happens at, "2:kind" or "6:chars_wrap" ("e" stands for service 14). With
// no text, or a fault it does not know, it does nothing. A sound buffer it made is
// released at service 12.
#include <cstdint>
#include <cstring>
#include <string>

#include "frame/gauge_declare.h"
#include "platform/platform.h"

namespace {

void FRAME_CALL rewriter_callback(GAUGEHDR* header, SINT32 service_id, UINT32 extra);
FLOAT64 FRAME_CALL label_text(ELEMENT_STRING* label);

bool overrun_at_next_label = false;

// Lists the records start with, each ending at its second entry; the faults "in place"
// take their terminators away, where they are.
FAILURE_RECORD needle_failures[1100] = {{.key = 7, .action = 0, .reserved = 0}};
STRING_HIGHLIGHT label_highlights[1100] = {{.selection = 1, .first = 0, .last = 1}};

struct RewriterRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE face;
    frame::ElementList<2> face_next;
    ELEMENT_NEEDLE needle;  // 1.1
    NONLINEARITY table[2];
    ELEMENT_STRING label;   // 1.2
};

constexpr RewriterRecords rewriter_records(RewriterRecords& self) {
    return {
        .header = frame::gauge_header_700({.name = "Rewriter", .root = self.root.entries, .callback = rewriter_callback}),
        .root = frame::list(self.face),
        .face = frame::static_image(self.header, {.bitmap = 1, .image_flags = 0x3, .next = self.face_next.entries}),
        .face_next = frame::list(self.needle, self.label),
        .needle = frame::needle(self.header, {.bitmap = 4, .position = {20, 10}, .reference = {0, 0}, .token = 100,
                                              .table = self.table, .failures = needle_failures, .image_flags = 0x3}),
        .table = {frame::row(20, 0, 0), frame::row(30, 10, 100)},
        .label = frame::string(self.header, {.position = {0, 0}, .tokens = {100, 0, 0}, .callback = label_text, .size = {40, 10},
                                             .text_color = 0xffffff, .background_color = 0, .font = "Arial", .chars = 4, .highlights = label_highlights,
                                             .image_flags = 0x3}),
    };
}

constinit RewriterRecords rewriter = rewriter_records(rewriter);

FAILURE_RECORD unterminated_failures[1100];

// One byte past what the host gave.
void overrun(char* buffer, std::size_t bytes) { std::memset(buffer, 'x', bytes + 1); }

constexpr std::uint32_t SOUND_BYTES = 64;
PlatformSoundOutput* sound_output = nullptr;
PlatformSoundBuffer* sound_buffer = nullptr;

// A buffer of the host's sound device, locked whole and written one byte past, then
// unlocked, left locked or released as `then` says.
void overrun_sound(const char* then) {
    static constexpr PlatformWaveFormat format = {PLATFORM_WAVE_FORMAT_PCM, 1, 11025, 11025, 1, 8, 0};
    const PlatformSoundBufferDescription description = {PLATFORM_SOUND_BUFFER_DESCRIPTION_SIZE, 0, SOUND_BYTES, 0, &format, {}};
    if (platform_sound_create(&sound_output) != 0 ||
        platform_sound_create_buffer(sound_output, &description, &sound_buffer) != 0) {
        return;
    }
    void* part = nullptr;
    std::uint32_t part_bytes = 0;
    if (platform_sound_buffer_lock(sound_buffer, 0, SOUND_BYTES, &part, &part_bytes, nullptr, nullptr) != 0) return;
    overrun(static_cast<char*>(part), part_bytes);
    if (std::strcmp(then, "unlocked") == 0) platform_sound_buffer_unlock(sound_buffer, part, part_bytes, nullptr, 0);
    if (std::strcmp(then, "released") == 0) {
        platform_sound_buffer_release(sound_buffer);
        sound_buffer = nullptr;
    }
}

void release_sound() {
    if (sound_buffer != nullptr) platform_sound_buffer_release(sound_buffer);
    if (sound_output != nullptr) platform_sound_release_output(sound_output);
    sound_buffer = nullptr;
    sound_output = nullptr;
}

void rewrite(const char* what, GAUGEHDR& header) {
    if (std::strncmp(what, "sound_", 6) == 0) overrun_sound(what + 6);
    if (std::strcmp(what, "overrun") == 0) overrun(rewriter.label.host_text, rewriter.label.chars + 1);
    if (std::strcmp(what, "parameters") == 0) overrun(header.parameters, std::strlen(header.parameters) + 1);
    if (std::strcmp(what, "callback_overrun") == 0) overrun_at_next_label = true;
    if (std::strcmp(what, "rows") == 0) rewriter.needle.table_rows = 2000;
    if (std::strcmp(what, "null_table") == 0) rewriter.needle.table = nullptr;
    if (std::strcmp(what, "kind") == 0) rewriter.face.header.kind = ELEMENT_KIND_SPRITE;
    if (std::strcmp(what, "chars_wrap") == 0) rewriter.label.chars = 0xFFFFFFFF;
    if (std::strcmp(what, "chars_huge") == 0) rewriter.label.chars = 1u << 30;
    if (std::strcmp(what, "chars_max") == 0) rewriter.label.chars = INT32_MAX;
    if (std::strcmp(what, "failures") == 0) {
        for (FAILURE_RECORD& failure : unterminated_failures) failure = {.key = 7, .action = 0, .reserved = 0};
        rewriter.needle.header.failures = unterminated_failures;
    }
    if (std::strcmp(what, "failures_in_place") == 0) {
        for (FAILURE_RECORD& failure : needle_failures) failure.key = 7;
    }
    if (std::strcmp(what, "highlights_in_place") == 0) {
        for (STRING_HIGHLIGHT& highlight : label_highlights) highlight.selection = 1;
    }
}

void FRAME_CALL rewriter_callback(GAUGEHDR* header, SINT32 service_id, UINT32) {
    if (service_id == SERVICE_PRE_KILL) release_sound();
    const char* text = header->parameters;
    if (text == nullptr || text[0] == '\0' || text[1] != ':') return;
    if ((text[0] == 'e' ? SERVICE_CONNECT_TO_WINDOW : text[0] - '0') != service_id) return;
    // A copy: one of the faults writes over the parameter text itself.
    const std::string fault = text + 2;
    rewrite(fault.c_str(), *header);
}

FLOAT64 FRAME_CALL label_text(ELEMENT_STRING* label) {
    if (overrun_at_next_label) overrun(label->host_text, label->chars + 1);
    overrun_at_next_label = false;
    return 0;
}

}  // namespace

extern "C" {
FRAME_EXPORT constinit GAUGESLINKAGE_OF<1> Linkage = frame::linkage(rewriter.header);
}
