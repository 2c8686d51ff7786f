// Declaring a gauge as data.
//
// A gauge is one struct of records (header, elements in tree order, next-lists,
// calibration tables, failure lists, mouse list), built at compile time by a constexpr
// function that receives the object it builds, so that the records can point at one
// another:
//
//     struct DialRecords {
//         GAUGEHDR header;
//         frame::ElementList<1> root;
//         ELEMENT_STATIC_IMAGE face;               // row 1
//         frame::ElementList<1> face_next;
//         ELEMENT_NEEDLE needle;                   // row 1.1
//         NONLINEARITY needle_table[2];
//         frame::MouseList<3> mouse;
//     };
//     constexpr DialRecords dial_records(DialRecords& self) {
//         return {
//             .header = frame::gauge_header_700({.name = "Dial", .root = self.root, .mouse = self.mouse}),
//             .root = frame::list(self.face),
//             .face = frame::static_image(self.header, {.bitmap = 10, .image_flags = 0x4003, .next = self.face_next}),
//             ...
//         };
//     }
//     constinit DialRecords dial = dial_records(dial);
//
// Every builder leaves the host's fields at zero. Nothing here allocates.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>

#include "frame/frame.h"

namespace frame {

// ---------------------------------------------------------------------------------------
// Lists

template <std::size_t Count>
struct ElementList {
    ELEMENT_HEADER* entries[Count + 1];  // ends with null
    constexpr operator ELEMENT_HEADER**() { return entries; }
};

template <typename... Elements>
constexpr ElementList<sizeof...(Elements)> list(Elements&... elements) {
    return {{&elements.header..., nullptr}};
}

struct Failure {
    SINT32 key;
    SINT32 action;
};

template <std::size_t Count>
struct FailureList {
    FAILURE_RECORD rows[Count + 1];  // ends with key 0
    constexpr operator FAILURE_RECORD*() { return rows; }
};

// Failure rows as the tables write them, key:action: failures({{2, 0}, {20, 2}}).
template <std::size_t Count>
constexpr FailureList<Count> failures(const Failure (&rows)[Count]) {
    FailureList<Count> list{};
    for (std::size_t i = 0; i < Count; ++i) list.rows[i] = {rows[i].key, rows[i].action, 0};
    return list;
}

template <std::size_t Count>
struct HighlightList {
    STRING_HIGHLIGHT rows[Count + 1];  // ends with selection 0
    constexpr operator STRING_HIGHLIGHT*() { return rows; }
};

template <std::size_t Count>
constexpr HighlightList<Count> highlights(const STRING_HIGHLIGHT (&rows)[Count]) {
    HighlightList<Count> list{};
    for (std::size_t i = 0; i < Count; ++i) list.rows[i] = rows[i];
    return list;
}

// A calibration row: at `value` the needle points towards (x, y).
constexpr NONLINEARITY row(SINT32 x, SINT32 y, FLOAT64 value) { return {.point = {x, y}, .value = value, .host_degrees = 0.0}; }

// ---------------------------------------------------------------------------------------
// Elements

constexpr MODULE_VAR token(SINT32 id) {
    MODULE_VAR var{};
    var.id = id;
    return var;
}

struct Common {
    ELEMENT_KIND kind;
    UINT32 bitmap;
    PIXPOINT position;
    PIXPOINT reference;
    FAILURE_RECORD* failures;
    FLAGS32 image_flags;
    FLAGS32 special_flags;
    ELEMENT_HEADER** next;
};

constexpr ELEMENT_HEADER element_header(GAUGEHDR_610& gauge, const Common& c) {
    ELEMENT_HEADER header{};
    header.kind = c.kind;
    header.bitmap = c.bitmap;
    header.position = c.position;
    header.reference = c.reference;
    header.gauge_header = &gauge;
    header.next = c.next;
    header.failures = c.failures;
    header.image_flags = c.image_flags;
    header.special_flags = c.special_flags;
    return header;
}

struct StaticImage {
    UINT32 bitmap;
    PIXPOINT position = {0, 0};
    FAILURE_RECORD* failures = nullptr;
    FLAGS32 image_flags;
    ELEMENT_HEADER** next = nullptr;
};

constexpr ELEMENT_STATIC_IMAGE static_image(GAUGEHDR_610& gauge, const StaticImage& s) {
    ELEMENT_STATIC_IMAGE e{};
    e.header = element_header(gauge, {ELEMENT_KIND_STATIC_IMAGE, s.bitmap, s.position, {0, 0}, s.failures,
                                      s.image_flags, 0, s.next});
    return e;
}

struct Needle {
    UINT32 bitmap;
    PIXPOINT position;
    PIXPOINT reference;
    SINT32 token = 0;
    NEEDLE_CALLBACK callback = nullptr;
    VAR_CALLBACK_610 callback_610 = nullptr;  // version-610 gauges only
    std::span<NONLINEARITY> table = {};
    SINT32 max_degrees_per_tick = 0;
    FAILURE_RECORD* failures = nullptr;
    FLAGS32 image_flags;
    FLAGS32 special_flags = 0;
    ELEMENT_HEADER** next = nullptr;
};

constexpr ELEMENT_NEEDLE needle(GAUGEHDR_610& gauge, const Needle& s) {
    ELEMENT_NEEDLE e{};
    e.header = element_header(gauge, {ELEMENT_KIND_NEEDLE, s.bitmap, s.position, s.reference, s.failures,
                                      s.image_flags, s.special_flags, s.next});
    e.source = token(s.token);
    if (s.callback_610 != nullptr) {
        e.callback.source = s.callback_610;
    } else {
        e.callback.element = s.callback;
    }
    e.table = s.table.empty() ? nullptr : s.table.data();
    e.table_rows = static_cast<UINT32>(s.table.size());
    e.max_degrees_per_tick = s.max_degrees_per_tick;
    return e;
}

// Every string of these modules is laid out on one line, centred both ways.
inline constexpr FLAGS32 TEXT_ONE_LINE_CENTRED = 0x25;

struct String {
    PIXPOINT position;
    SINT32 tokens[3] = {0, 0, 0};
    STRING_CALLBACK callback = nullptr;
    VALUE_CALLBACK_610 callback_610 = nullptr;  // version-610 gauges only
    PIXPOINT size;
    COLORREF text_color;
    COLORREF background_color;
    COLORREF highlight_color = 0;
    const char* font;
    SINT32 font_weight = 400;
    UINT32 charset = 1;
    FLAGS32 format_flags = TEXT_ONE_LINE_CENTRED;
    UINT32 chars;
    STRING_HIGHLIGHT* highlights = nullptr;
    FAILURE_RECORD* failures = nullptr;
    FLAGS32 image_flags;
    ELEMENT_HEADER** next = nullptr;
};

constexpr ELEMENT_STRING string(GAUGEHDR_610& gauge, const String& s) {
    ELEMENT_STRING e{};
    e.header = element_header(gauge, {ELEMENT_KIND_STRING, NO_BITMAP, s.position, {0, 0}, s.failures,
                                      s.image_flags, 0, s.next});
    for (int i = 0; i < 3; ++i) e.sources[i] = token(s.tokens[i]);
    if (s.callback_610 != nullptr) {
        e.callback.value = s.callback_610;
    } else {
        e.callback.element = s.callback;
    }
    e.size = s.size;
    e.text_color = s.text_color;
    e.background_color = s.background_color;
    e.highlight_color = s.highlight_color;
    for (std::size_t i = 0; s.font[i] != '\0' && i + 1 < sizeof e.font_name; ++i) e.font_name[i] = s.font[i];
    e.font_weight = s.font_weight;
    e.charset = s.charset;
    e.format_flags = s.format_flags;
    e.chars = s.chars;
    e.highlights = s.highlights;
    return e;
}

template <typename Callback>
struct ScaledAxis {
    SINT32 token = 0;
    FLOAT64 scale = 1.0;
    Callback callback = nullptr;
};

struct Slider {
    UINT32 bitmap;
    PIXPOINT position;
    ScaledAxis<SLIDER_CALLBACK> x = {};
    ScaledAxis<SLIDER_CALLBACK> y = {};
    FAILURE_RECORD* failures = nullptr;
    FLAGS32 image_flags;
    ELEMENT_HEADER** next = nullptr;
};

constexpr ELEMENT_SLIDER slider(GAUGEHDR_610& gauge, const Slider& s) {
    ELEMENT_SLIDER e{};
    e.header = element_header(gauge, {ELEMENT_KIND_SLIDER, s.bitmap, s.position, {0, 0}, s.failures,
                                      s.image_flags, 0, s.next});
    e.source_x = token(s.x.token);
    e.scale_x = s.x.scale;
    e.callback_x = s.x.callback;
    e.source_y = token(s.y.token);
    e.scale_y = s.y.scale;
    e.callback_y = s.y.callback;
    return e;
}

// Every icon of these modules has switch type 0, scale 1 and offset 0: the value is the
// frame index, and -1 hides the icon.
struct Icon {
    UINT32 bitmap;  // frame 0; frame i is bitmap + i
    PIXPOINT position;
    SINT32 token = 0;
    ICON_CALLBACK callback = nullptr;
    SINT32 frames;
    SINT32 switch_type = 0;
    FLOAT64 scale = 1.0;
    SINT32 offset = 0;
    FAILURE_RECORD* failures = nullptr;
    FLAGS32 image_flags;
    ELEMENT_HEADER** next = nullptr;
};

constexpr ELEMENT_ICON icon(GAUGEHDR_610& gauge, const Icon& s) {
    ELEMENT_ICON e{};
    e.header = element_header(gauge, {ELEMENT_KIND_ICON, s.bitmap, s.position, {0, 0}, s.failures,
                                      s.image_flags, 0, s.next});
    e.source = token(s.token);
    e.callback = s.callback;
    e.switch_type = s.switch_type;
    e.scale = s.scale;
    e.offset = s.offset;
    e.frames = s.frames;
    return e;
}

struct RangeAxis {
    SINT32 token = 0;
    FLOAT64 min = 0.0;
    FLOAT64 max = 0.0;
    MOVING_IMAGE_CALLBACK callback = nullptr;
};

struct MovingImage {
    UINT32 bitmap;  // the image; bitmap + 1 is its mask
    PIXPOINT position;
    RangeAxis x = {};
    RangeAxis y = {};
    FAILURE_RECORD* failures = nullptr;
    FLAGS32 image_flags;
    ELEMENT_HEADER** next = nullptr;
};

constexpr ELEMENT_MOVING_IMAGE moving_image(GAUGEHDR_610& gauge, const MovingImage& s) {
    ELEMENT_MOVING_IMAGE e{};
    e.header = element_header(gauge, {ELEMENT_KIND_MOVING_IMAGE, s.bitmap, s.position, {0, 0}, s.failures,
                                      s.image_flags, 0, s.next});
    e.source_x = token(s.x.token);
    e.min_x = s.x.min;
    e.max_x = s.x.max;
    e.callback_x = s.x.callback;
    e.source_y = token(s.y.token);
    e.min_y = s.y.min;
    e.max_y = s.y.max;
    e.callback_y = s.y.callback;
    return e;
}

struct Sprite {
    UINT32 bitmap;  // the texture; bitmap + 1 is its mask
    PIXPOINT position;
    PIXPOINT reference;
    ScaledAxis<SPRITE_CALLBACK> x = {};
    ScaledAxis<SPRITE_CALLBACK> y = {};
    ScaledAxis<SPRITE_CALLBACK> rotation = {};
    FLOAT32 texture_scale_x = 1.0f;
    FLOAT32 texture_scale_y = 1.0f;
    FAILURE_RECORD* failures = nullptr;
    FLAGS32 image_flags;
    ELEMENT_HEADER** next = nullptr;
};

constexpr ELEMENT_SPRITE sprite(GAUGEHDR_610& gauge, const Sprite& s) {
    ELEMENT_SPRITE e{};
    e.header = element_header(gauge, {ELEMENT_KIND_SPRITE, s.bitmap, s.position, s.reference, s.failures,
                                      s.image_flags, 0, s.next});
    e.source_x = token(s.x.token);
    e.scale_x = s.x.scale;
    e.callback_x = s.x.callback;
    e.source_y = token(s.y.token);
    e.scale_y = s.y.scale;
    e.callback_y = s.y.callback;
    e.source_rotation = token(s.rotation.token);
    e.scale_rotation = s.rotation.scale;
    e.callback_rotation = s.rotation.callback;
    e.texture_scale_x = s.texture_scale_x;
    e.texture_scale_y = s.texture_scale_y;
    return e;
}

// ---------------------------------------------------------------------------------------
// Mouse areas

inline constexpr SINT32 NO_CURSOR = -1;

template <std::size_t Count>
struct MouseList {
    MOUSERECT records[Count];
    constexpr operator MOUSERECT*() { return records; }
};

template <std::size_t Count>
constexpr MouseList<Count> mouse_list(const MOUSERECT (&records)[Count]) {
    MouseList<Count> list{};
    for (std::size_t i = 0; i < Count; ++i) list.records[i] = records[i];
    return list;
}

// Opens a group; (0, 0, 0, 0) stands for the whole gauge.
constexpr MOUSERECT mouse_parent(PIXBOX box, UINT32 help_id) {
    return {.type = MOUSE_PARENT, .box = box, .cursor = NO_CURSOR, .help_id = help_id,
            .flags = 0, .event = 0, .handler = nullptr, .host_data = nullptr};
}

// An area that makes the host send `event` itself.
constexpr MOUSERECT mouse_event(PIXBOX box, SINT32 cursor, FLAGS32 flags, UINT32 event) {
    return {.type = MOUSE_CHILD, .box = box, .cursor = cursor, .help_id = 0,
            .flags = flags, .event = event, .handler = nullptr, .host_data = nullptr};
}

// An area that makes the host call `handler`.
constexpr MOUSERECT mouse_handler(PIXBOX box, SINT32 cursor, FLAGS32 flags, MOUSE_HANDLER handler) {
    return {.type = MOUSE_CHILD, .box = box, .cursor = cursor, .help_id = 0,
            .flags = flags, .event = 0, .handler = handler, .host_data = nullptr};
}

constexpr MOUSERECT mouse_end_parent() {
    return {.type = MOUSE_END_OF_PARENT, .box = {0, 0, 0, 0}, .cursor = NO_CURSOR, .help_id = 0,
            .flags = 0, .event = 0, .handler = nullptr, .host_data = nullptr};
}

constexpr MOUSERECT mouse_end() {
    return {.type = MOUSE_END_OF_LIST, .box = {0, 0, 0, 0}, .cursor = NO_CURSOR, .help_id = 0,
            .flags = 0, .event = 0, .handler = nullptr, .host_data = nullptr};
}

// The mouse list of a gauge that is only read: one area over the whole gauge, for its
// help text.
constexpr MouseList<3> help_only_mouse(UINT32 help_id) {
    return mouse_list({mouse_parent({0, 0, 0, 0}, help_id), mouse_end_parent(), mouse_end()});
}

// ---------------------------------------------------------------------------------------
// Headers and the module's linkage

struct Gauge {
    const char* name;
    ELEMENT_HEADER** root;  // the one-entry list holding the root element
    UINT32 size_x_mm = 100;
    MOUSERECT* mouse = nullptr;
    GAUGE_CALLBACK callback = nullptr;
    char* parameters = nullptr;  // version 700 only
};

constexpr GAUGEHDR_610 gauge_header_610(const Gauge& g) {
    GAUGEHDR_610 h{};
    h.version = GAUGE_HEADER_VERSION_610;
    h.name = g.name;
    h.elements = g.root;
    h.query = frame_query;
    h.install = frame_install;
    h.initialize = frame_initialize;
    h.update = frame_update;
    h.generate = frame_generate;
    h.draw = frame_draw;
    h.kill = frame_kill;
    h.size_x_mm = g.size_x_mm;
    h.mouse = g.mouse;
    h.callback = g.callback;
    return h;
}

constexpr GAUGEHDR gauge_header_700(const Gauge& g) {
    GAUGEHDR h{};
    static_cast<GAUGEHDR_610&>(h) = gauge_header_610(g);
    h.version = GAUGE_HEADER_VERSION_700;
    h.parameters = g.parameters;
    return h;
}

template <typename... Headers>
constexpr GAUGESLINKAGE_OF<sizeof...(Headers)> linkage(Headers&... gauges) {
    return {
        .module_id = LINKAGE_MODULE_ID,
        .init = frame_module_init,
        .deinit = frame_module_deinit,
        .flags = 0,
        .priority = 0,
        .version = 0,
        .gauges = {static_cast<GAUGEHDR_610*>(&gauges)..., nullptr},
    };
}

}  // namespace frame
