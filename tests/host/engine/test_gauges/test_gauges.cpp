// Gauges that exercise the host, one behaviour each:
//   "Sharing"  - a gauge callback that rewrites token numbers from the parameter text at
//                service 2, and a string callback that writes through the module's own
//                static record, as real gauges do; reports its service calls as events
//   "Elements" - moving images forward and reversed, an icon, a slider with a callback,
//                a sprite, a needle with one failure row per action, a string that hides
//   "Mouse"    - nested mouse groups with handler, key-event, repeat and drag areas
//   "Sound"    - plays WAVE resource 60 once at each update while token 120 is above 0
#include <cstdio>
#include <cstring>

#include "frame/gauge_declare.h"
#include "frame/parameter_find.h"
#include "platform/platform.h"

namespace {

// Key events the test gauges send, so that the tests can see what the host passed.
constexpr UINT32 EVENT_INSTALL_EXTRA = 0x11000;  // value: the extra argument of service 2
constexpr UINT32 EVENT_PRE_KILL = 0x11001;
constexpr UINT32 EVENT_PARAMETERS = 0x11004;     // value: 0 none, 1 the module's own text, 2 another
constexpr UINT32 EVENT_POINT = 0x11002;          // value: x * 1000 + y
constexpr UINT32 EVENT_FLAGS = 0x11003;          // value: the mouse flags
// This event and the next are never sent by code here: they sit as data in the mouse list,
// attached to its two event areas.
constexpr UINT32 EVENT_REPEAT_AREA = 0x11100;
constexpr UINT32 EVENT_WHOLE_GAUGE = 0x11200;

// The needle and the label of "Sharing" both start on this token, and the gauge callback may move
// the two together to the next one.
constexpr SINT32 TOKEN_SHARED = 100;
constexpr SINT32 TOKEN_SHARED_ALTERNATIVE = 101;
// Both moving images read this one token, so a single value drives the pair.
constexpr SINT32 TOKEN_STRIP = 110;
constexpr SINT32 TOKEN_LAMP = 111;
constexpr SINT32 TOKEN_SLIDER = 112;
constexpr SINT32 TOKEN_SPRITE = 113;
constexpr SINT32 TOKEN_FAILING = 114;
constexpr SINT32 TOKEN_HIDE = 115;
constexpr SINT32 TOKEN_PLAY = 120;

constexpr std::uint32_t WAVE_TICK = 60;

void FRAME_CALL sharing_gauge_callback(GAUGEHDR* header, SINT32 service_id, UINT32 extra);
FLOAT64 FRAME_CALL sharing_label_text(ELEMENT_STRING* label);
FLOAT64 FRAME_CALL slider_doubled(ELEMENT_SLIDER* slider);
FLOAT64 FRAME_CALL hiding_label_text(ELEMENT_STRING* label);
BOOL FRAME_CALL report_point(PIXPOINT* point, FLAGS32 flags);
void FRAME_CALL sound_gauge_callback(GAUGEHDR* header, SINT32 service_id, UINT32 extra);

// What counts is this array's address: the gauge callback compares pointers with it to tell the
// module's own default text from one supplied by someone else.
char sharing_empty_parameters[1] = {};

// The records point at one another (header to root, face to face_next, lists to elements), so they
// live in one static object whose address does not change.
struct SharingRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE face;
    frame::ElementList<2> face_next;
    ELEMENT_NEEDLE needle;
    ELEMENT_STRING label;
};

// Uses self only for the addresses of its members, never for their values, because self is the
// very object being initialised and holds nothing yet.
constexpr SharingRecords sharing_records(SharingRecords& self) {
    return {
        .header = frame::gauge_header_700({.name = "Sharing", .root = self.root.entries,
                                           .callback = sharing_gauge_callback,
                                           .parameters = sharing_empty_parameters}),
        .root = frame::list(self.face),
        .face = frame::static_image(self.header, {.bitmap = 1, .image_flags = 0x3, .next = self.face_next.entries}),
        .face_next = frame::list(self.needle, self.label),
        .needle = frame::needle(self.header, {.bitmap = 4, .position = {20, 10}, .reference = {0, 0},
                                              .token = TOKEN_SHARED, .image_flags = 0x3}),
        .label = frame::string(self.header, {.position = {0, 0}, .tokens = {TOKEN_SHARED, 0, 0},
                                             .callback = sharing_label_text, .size = {40, 10},
                                             .text_color = 0xffffff, .background_color = 0, .font = "Arial",
                                             .chars = 4, .image_flags = 0x3}),
    };
}

// constinit makes the build fail if these records cannot be computed at compile time, so no
// start-up code is needed to link them. The object is not const, since the callbacks below write
// into it.
constinit SharingRecords sharing = sharing_records(sharing);

void FRAME_CALL sharing_gauge_callback(GAUGEHDR* header, SINT32 service_id, UINT32 extra) {
    if (service_id == SERVICE_PRE_INSTALL) {
        // "2" in the parameter text moves both elements to the alternative token.
        if (parameter_find(header->parameters, "2") != nullptr) {
            // Needle and label must change together, or the drawn needle and the printed number
            // would follow different variables. The label's other two sources stay at token 0.
            sharing.needle.source.id = TOKEN_SHARED_ALTERNATIVE;
            sharing.label.sources[0].id = TOKEN_SHARED_ALTERNATIVE;
        }
        frame_panels()->trigger_key_event(EVENT_INSTALL_EXTRA, extra);
        const char* parameters = header->parameters;
        // Compares addresses, not text: a null pointer gives 0, the module's own array gives 1,
        // and any other pointer gives 2, even if the text there is empty too.
        frame_panels()->trigger_key_event(EVENT_PARAMETERS, parameters == nullptr                   ? 0
                                                            : parameters == sharing_empty_parameters ? 1
                                                                                                     : 2);
    }
    if (service_id == SERVICE_PRE_KILL) frame_panels()->trigger_key_event(EVENT_PRE_KILL, 0);
}

// Writes through the module's own record, not the element it is given.
FLOAT64 FRAME_CALL sharing_label_text(ELEMENT_STRING*) {
    // Value, buffer and length all come from the static record, so this works only if the host
    // keeps that very record up to date and reads its text from there, whatever element it passes.
    const FLOAT64 value = sharing.label.sources[0].value.n;
    // The size counts the terminator: with chars at 4, five bytes may be written, so 12345 shows
    // as "1234". The cast drops the fraction, so 7.9 shows as "7".
    std::snprintf(sharing.label.host_text, sharing.label.chars + 1, "%d", static_cast<int>(value));
    return value;
}

// The numbers beside the members are their places in face_next, which elements_records fills in
// the same order; the list's size of 7 has to match.
struct ElementsRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE face;
    frame::ElementList<7> face_next;
    ELEMENT_MOVING_IMAGE strip_forward;   // 1.1
    ELEMENT_MOVING_IMAGE strip_reversed;  // 1.2
    ELEMENT_ICON lamp;                    // 1.3
    ELEMENT_SLIDER slider;                // 1.4
    ELEMENT_SPRITE sprite;                // 1.5
    ELEMENT_NEEDLE failing;               // 1.6
    // Kept beside the needle because the needle's record holds only a pointer to it; four pairs,
    // keys 2 to 5 with actions 0 to 3.
    frame::FailureList<4> failing_failures;
    // The two points are given in the same coordinates as the needle's position of 20, 10: 20, 0
    // lies straight above it for the value 0, and 40, 10 lies to its right for the value 100.
    NONLINEARITY failing_table[2];
    ELEMENT_STRING hiding;                // 1.7
};

// The two strips share a bitmap and a token and differ in their limits: 0 to 100 for the first,
// 100 to 0 for the second, so one rising value moves them in opposite directions.
constexpr ElementsRecords elements_records(ElementsRecords& self) {
    return {
        .header = frame::gauge_header_700({.name = "Elements", .root = self.root.entries}),
        .root = frame::list(self.face),
        .face = frame::static_image(self.header, {.bitmap = 1, .image_flags = 0x3, .next = self.face_next.entries}),
        .face_next = frame::list(self.strip_forward, self.strip_reversed, self.lamp, self.slider, self.sprite,
                                 self.failing, self.hiding),
        .strip_forward = frame::moving_image(self.header, {.bitmap = 2, .position = {0, 0},
                                                           .x = {.token = TOKEN_STRIP, .min = 0, .max = 100},
                                                           .image_flags = 0x3}),
        .strip_reversed = frame::moving_image(self.header, {.bitmap = 2, .position = {0, 10},
                                                            .x = {.token = TOKEN_STRIP, .min = 100, .max = 0},
                                                            .image_flags = 0x3}),
        .lamp = frame::icon(self.header, {.bitmap = 4, .position = {30, 0}, .token = TOKEN_LAMP, .frames = 2,
                                          .image_flags = 0x3}),
        .slider = frame::slider(self.header, {.bitmap = 4, .position = {30, 10},
                                              .x = {.token = TOKEN_SLIDER, .scale = 0.5},
                                              .y = {.token = TOKEN_SLIDER, .scale = 1.0, .callback = slider_doubled},
                                              .image_flags = 0x3}),
        .sprite = frame::sprite(self.header, {.bitmap = 2, .position = {0, 0}, .reference = {15, 2},
                                              .rotation = {.token = TOKEN_SPRITE, .scale = -1.0},
                                              .texture_scale_x = 1.5f, .texture_scale_y = 0.5f,
                                              .image_flags = 0x3}),
        .failing = frame::needle(self.header, {.bitmap = 4, .position = {20, 10}, .reference = {0, 0},
                                               .token = TOKEN_FAILING, .table = self.failing_table,
                                               .failures = self.failing_failures, .image_flags = 0x3}),
        .failing_failures = frame::failures({{2, 0}, {3, 1}, {4, 2}, {5, 3}}),
        .failing_table = {frame::row(20, 0, 0), frame::row(40, 10, 100)},  // straight up, then 3 o'clock
        .hiding = frame::string(self.header, {.position = {0, 0}, .tokens = {TOKEN_HIDE, 0, 0},
                                              .callback = hiding_label_text, .size = {40, 10},
                                              .text_color = 0xffffff, .background_color = 0, .font = "Arial",
                                              .chars = 2, .image_flags = 0x3}),
    };
}

constinit ElementsRecords elements = elements_records(elements);

// Attached to the y axis only, hence source_y; x names the same token but has no callback. With
// the token at 4 this returns 8.
FLOAT64 FRAME_CALL slider_doubled(ELEMENT_SLIDER* slider) { return 2.0 * slider->source_y.value.n; }

// Hides itself while its token is above 0; otherwise shows "ok". Its face is Courier New
// while the token is below 0, else Arial.
FLOAT64 FRAME_CALL hiding_label_text(ELEMENT_STRING* label) {
    const FLOAT64 value = label->sources[0].value.n;
    if (value > 0.0) {
        // Sets or clears this one bit and leaves the other image flags as they were loaded. A
        // value of exactly 0 takes the other branch and shows the text.
        label->header.image_flags |= IMAGE_HIDDEN;
    } else {
        label->header.image_flags &= ~IMAGE_HIDDEN;
    }
    // Written at every call, not only when the value goes negative, so that Arial comes back once
    // the token is at 0 or above.
    std::snprintf(label->font_name, sizeof label->font_name, "%s", value < 0.0 ? "Courier New" : "Arial");
    // With chars at 2 the limit is three bytes, exactly "ok" and its terminator. The text is
    // written even while the element is hidden.
    std::snprintf(label->host_text, label->chars + 1, "ok");
    return value;
}

struct MouseRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE face;
    frame::MouseList<9> mouse;
};

// Each mouse_parent needs its own mouse_end_parent, and mouse_end closes the whole list. Within
// each group the areas overlap and the smaller one comes first: the 4 by 4 handler before the 20
// by 10 repeat area, then the 10 by 20 handler before the area of 40 by 20.
constexpr MouseRecords mouse_records(MouseRecords& self) {
    return {
        .header = frame::gauge_header_700({.name = "Mouse", .root = self.root.entries, .mouse = self.mouse}),
        .root = frame::list(self.face),
        .face = frame::static_image(self.header, {.bitmap = 1, .image_flags = 0x3}),
        .mouse = frame::mouse_list({
            frame::mouse_parent({0, 0, 0, 0}, 0),
            frame::mouse_parent({10, 5, 20, 10}, 0x1234),
            frame::mouse_handler({0, 0, 4, 4}, 1, MOUSE_PRESS, report_point),
            frame::mouse_event({0, 0, 20, 10}, 2, MOUSE_PRESS | MOUSE_REPEAT, EVENT_REPEAT_AREA),
            frame::mouse_end_parent(),
            frame::mouse_handler({0, 0, 10, 20}, 5, MOUSE_PRESS | MOUSE_DRAG, report_point),
            frame::mouse_event({0, 0, 40, 20}, 1, MOUSE_PRESS, EVENT_WHOLE_GAUGE),
            frame::mouse_end_parent(),
            frame::mouse_end(),
        }),
    };
}

constinit MouseRecords mouse = mouse_records(mouse);

// Serves both handler areas. Each call sends two events, the point and then the flags, so a reader
// can pair them by order. The point 12, 7 goes out as 12007, which can be split again as long as y
// stays below 1000.
BOOL FRAME_CALL report_point(PIXPOINT* point, FLAGS32 flags) {
    frame_panels()->trigger_key_event(EVENT_POINT, static_cast<UINT32>(point->x * 1000 + point->y));
    frame_panels()->trigger_key_event(EVENT_FLAGS, flags);
    return 0;
}

struct SoundRecords {
    GAUGEHDR header;
    frame::ElementList<1> root;
    ELEMENT_STATIC_IMAGE face;
};

constexpr SoundRecords sound_records(SoundRecords& self) {
    return {
        .header = frame::gauge_header_700({.name = "Sound", .root = self.root.entries,
                                           .callback = sound_gauge_callback}),
        .root = frame::list(self.face),
        .face = frame::static_image(self.header, {.bitmap = 1, .image_flags = 0x3}),
    };
}

constinit SoundRecords sound = sound_records(sound);

PlatformSoundOutput* sound_output = nullptr;
// Null means there is nothing to play: it stays so until sound_prepare has created the buffer, and
// becomes so again at SERVICE_PRE_KILL.
PlatformSoundBuffer* tick_buffer = nullptr;

// The tick's samples: the resource is a canonical 44-byte WAV header and its data.
void sound_prepare(void* module) {
    constexpr std::uint32_t HEADER_BYTES = 44;
    PlatformResource tick{};
    // A resource of 44 bytes or fewer has no samples, and turning it away here also keeps the
    // unsigned subtraction below from wrapping. A resource of 1044 bytes leaves 1000 to play.
    if (!platform_find_resource(module, "WAVE", WAVE_TICK, &tick) || tick.size <= HEADER_BYTES) return;
    void* window = platform_find_window("FS98MAIN");
    // The second window class is tried only when no window of the first exists.
    if (window == nullptr) window = platform_find_window("MSCFSMAIN");
    // From here on, a failed step just returns; whatever was already created stays in the two
    // globals, where SERVICE_PRE_KILL finds and releases it.
    if (platform_sound_create(&sound_output) != 0) return;
    if (platform_sound_set_cooperative_level(sound_output, window, PLATFORM_SOUND_LEVEL_NORMAL) != 0) return;
    // The format is fixed here and not read from the resource's header, so the resource has to
    // hold samples of this same format.
    const PlatformWaveFormat format{PLATFORM_WAVE_FORMAT_PCM, 1, 11025, 11025, 1, 8, 0};
    const std::uint32_t bytes = tick.size - HEADER_BYTES;
    const PlatformSoundBufferDescription description{PLATFORM_SOUND_BUFFER_DESCRIPTION_SIZE,
                                                     PLATFORM_SOUND_CONTROL_VOLUME, bytes, 0, &format, {}};
    if (platform_sound_create_buffer(sound_output, &description, &tick_buffer) != 0) return;
    void* part_1 = nullptr;
    void* part_2 = nullptr;
    std::uint32_t part_1_bytes = 0;
    std::uint32_t part_2_bytes = 0;
    if (platform_sound_buffer_lock(tick_buffer, 0, bytes, &part_1, &part_1_bytes, &part_2, &part_2_bytes) != 0) return;
    // Copies as many bytes as the lock reported for the first part; the lock starts at 0 and asks
    // for exactly the buffer's length.
    std::memcpy(part_1, tick.bytes + HEADER_BYTES, part_1_bytes);
    platform_sound_buffer_unlock(tick_buffer, part_1, part_1_bytes, part_2, part_2_bytes);
}

// The sound's life follows the services: prepared at install, started at updates, released at
// kill.
void FRAME_CALL sound_gauge_callback(GAUGEHDR*, SINT32 service_id, UINT32 extra) {
    // At this service the extra argument carries the module's handle as an integer, which the
    // resource search needs as a pointer.
    if (service_id == SERVICE_PRE_INSTALL) sound_prepare(reinterpret_cast<void*>(static_cast<std::uintptr_t>(extra)));
    // The buffer is tested first, so the token is not looked up when there is no sound to play.
    if (service_id == SERVICE_PRE_UPDATE && tick_buffer != nullptr && frame_lookup_var(TOKEN_PLAY).value.n > 0.0) {
        std::uint32_t status = 0;
        platform_sound_buffer_status(tick_buffer, &status);
        // A tick still sounding is left to finish instead of being started again; if the token
        // stays above 0, the first update after its end starts the next one.
        if ((status & PLATFORM_SOUND_STATUS_PLAYING) == 0) platform_sound_buffer_play(tick_buffer, 0);
    }
    if (service_id == SERVICE_PRE_KILL) {
        // The buffer goes before the output that created it. Each is tested by itself, because
        // preparation may have stopped between the two.
        if (tick_buffer != nullptr) platform_sound_buffer_release(tick_buffer);
        if (sound_output != nullptr) platform_sound_release_output(sound_output);
        // Clearing both pointers keeps a later update from playing, or a second kill from
        // releasing, what is already gone.
        tick_buffer = nullptr;
        sound_output = nullptr;
    }
}

}  // namespace

extern "C" {
// Stands outside the unnamed namespace and has C linkage so that the library exports it under its
// plain name. The size must equal the number of headers passed, here four.
FRAME_EXPORT constinit GAUGESLINKAGE_OF<4> Linkage =
    frame::linkage(sharing.header, elements.header, mouse.header, sound.header);
}
