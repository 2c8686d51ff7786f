// The records that a gauge module and its host exchange: every layout in one place.
//
// Field order follows the panel interface: the fields a module fills come in the order
// the interface lists them; between them sit the fields the host owns and fills at run
// time (named host_*). To match another host's layout, change this file and nothing else.
#pragma once

#include <cstddef>
#include <cstdint>

// The host's calling convention for every entry point and callback.
#if defined(_WIN32) && defined(__i386__)
#define FRAME_CALL __stdcall
#else
#define FRAME_CALL
#endif

using UINT32 = std::uint32_t;
using SINT32 = std::int32_t;
using FLAGS32 = std::uint32_t;
using FLOAT32 = float;
using FLOAT64 = double;
using BOOL = int;
// 0x00BBGGRR; on Windows the same type as the system's own, so that both can meet in
// one source.
#if defined(_WIN32)
using COLORREF = unsigned long;
#else
using COLORREF = std::uint32_t;
#endif
// What the host passes where Windows passes the module instance: the handle through
// which the module's resources are found (see platform/platform.h).
using MODULE_HANDLE = void*;

struct ELEMENT_HEADER;
struct GAUGEHDR;
struct GAUGEHDR_610;

struct PIXPOINT {
    SINT32 x;
    SINT32 y;
};

struct PIXBOX {
    SINT32 x;
    SINT32 y;
    SINT32 width;
    SINT32 height;
};

// A token variable: the module names the token in `id`; the host fills the rest.
// Integer tokens hold their value in the first 32 bits of `value`.
union VAR_VALUE {
    FLOAT64 n;
    SINT32 i;
    UINT32 u;
    void* p;
};

struct MODULE_VAR {
    SINT32 id;
    void* host_var;        // host: where the token lives
    SINT32 host_var_type;  // host: FLOAT64 or 32-bit integer
    VAR_VALUE value;
    VAR_VALUE previous_value;  // host
};

// One calibration row: at `value` the needle points from its position towards `point`.
struct NONLINEARITY {
    PIXPOINT point;
    FLOAT64 value;
    FLOAT64 host_degrees;  // host: the row's angle, worked out at install
};

struct FAILURE_RECORD {
    SINT32 key;  // 0 ends the list
    SINT32 action;
    SINT32 reserved;
};

// Highlight rows of a string: selection number, first and last character (inclusive);
// a row with selection 0 ends the list.
struct STRING_HIGHLIGHT {
    SINT32 selection;
    SINT32 first;
    SINT32 last;
};

enum ELEMENT_KIND : SINT32 {
    ELEMENT_KIND_STATIC_IMAGE = 0,
    ELEMENT_KIND_NEEDLE = 1,
    ELEMENT_KIND_STRING = 2,
    ELEMENT_KIND_SLIDER = 3,
    ELEMENT_KIND_ICON = 4,
    ELEMENT_KIND_MOVING_IMAGE = 5,
    ELEMENT_KIND_SPRITE = 6,
};

inline constexpr UINT32 NO_BITMAP = 0xFFFFFFFFu;         // strings draw no bitmap
inline constexpr FLAGS32 IMAGE_HIDDEN = 0x40000000u;     // set by callbacks, never in data

struct ELEMENT_HEADER {
    ELEMENT_KIND kind;
    UINT32 bitmap;
    PIXPOINT position;
    PIXPOINT host_previous_position;
    PIXPOINT reference;
    GAUGEHDR_610* gauge_header;  // the common part of the header, whatever its version
    ELEMENT_HEADER* host_parent;
    ELEMENT_HEADER** next;  // null-terminated children, or null
    FAILURE_RECORD* failures;
    FLAGS32 image_flags;
    FLAGS32 special_flags;
    void* host_image;
};

// Callback forms. A version-700 element callback receives its own element; the
// version-610 needle callback receives the needle's source token record and the
// version-610 string callback the value of the string's first token.
struct ELEMENT_NEEDLE;
struct ELEMENT_STRING;
struct ELEMENT_SLIDER;
struct ELEMENT_ICON;
struct ELEMENT_MOVING_IMAGE;
struct ELEMENT_SPRITE;

using NEEDLE_CALLBACK = FLOAT64(FRAME_CALL*)(ELEMENT_NEEDLE*);
using STRING_CALLBACK = FLOAT64(FRAME_CALL*)(ELEMENT_STRING*);
using SLIDER_CALLBACK = FLOAT64(FRAME_CALL*)(ELEMENT_SLIDER*);
using ICON_CALLBACK = FLOAT64(FRAME_CALL*)(ELEMENT_ICON*);
using MOVING_IMAGE_CALLBACK = FLOAT64(FRAME_CALL*)(ELEMENT_MOVING_IMAGE*);
using SPRITE_CALLBACK = FLOAT64(FRAME_CALL*)(ELEMENT_SPRITE*);
using VAR_CALLBACK_610 = FLOAT64(FRAME_CALL*)(MODULE_VAR*);
using VALUE_CALLBACK_610 = FLOAT64(FRAME_CALL*)(FLOAT64);

union NEEDLE_CALLBACKS {
    NEEDLE_CALLBACK element;   // version 700
    VAR_CALLBACK_610 source;   // version 610
};

union STRING_CALLBACKS {
    STRING_CALLBACK element;   // version 700
    VALUE_CALLBACK_610 value;  // version 610
};

struct ELEMENT_STATIC_IMAGE {
    ELEMENT_HEADER header;
    void* host_surface;
};

struct ELEMENT_NEEDLE {
    ELEMENT_HEADER header;
    MODULE_VAR source;
    NEEDLE_CALLBACKS callback;
    NONLINEARITY* table;
    UINT32 table_rows;
    SINT32 max_degrees_per_tick;  // 0: no limit
    FLOAT64 host_goal_degrees;
    FLOAT64 host_degrees;
    FLOAT64 host_previous_degrees;
};

struct ELEMENT_STRING {
    ELEMENT_HEADER header;
    MODULE_VAR sources[3];
    FLOAT64 host_previous_values[3];
    STRING_CALLBACKS callback;
    PIXPOINT size;
    COLORREF text_color;
    COLORREF background_color;
    COLORREF highlight_color;
    char font_name[32];
    SINT32 font_weight;
    UINT32 charset;
    FLAGS32 format_flags;
    UINT32 chars;
    STRING_HIGHLIGHT* highlights;
    char* host_text;  // room for `chars` characters and the terminator
    SINT32 host_selection;
};

struct ELEMENT_SLIDER {
    ELEMENT_HEADER header;
    MODULE_VAR source_x;
    FLOAT64 scale_x;
    SLIDER_CALLBACK callback_x;
    MODULE_VAR source_y;
    FLOAT64 scale_y;
    SLIDER_CALLBACK callback_y;
    PIXPOINT host_previous_offset;
};

struct ELEMENT_ICON {
    ELEMENT_HEADER header;
    MODULE_VAR source;
    ICON_CALLBACK callback;
    SINT32 switch_type;
    FLOAT64 scale;
    SINT32 offset;
    SINT32 frames;
    SINT32 host_frame;
    SINT32 host_previous_frame;
};

struct ELEMENT_MOVING_IMAGE {
    ELEMENT_HEADER header;
    MODULE_VAR source_x;
    FLOAT64 min_x;
    FLOAT64 max_x;
    MOVING_IMAGE_CALLBACK callback_x;
    MODULE_VAR source_y;
    FLOAT64 min_y;
    FLOAT64 max_y;
    MOVING_IMAGE_CALLBACK callback_y;
    PIXPOINT host_previous_offset;
    void* host_mask;
};

struct ELEMENT_SPRITE {
    ELEMENT_HEADER header;
    MODULE_VAR source_x;
    FLOAT64 scale_x;
    SPRITE_CALLBACK callback_x;
    MODULE_VAR source_y;
    FLOAT64 scale_y;
    SPRITE_CALLBACK callback_y;
    MODULE_VAR source_rotation;
    FLOAT64 scale_rotation;
    SPRITE_CALLBACK callback_rotation;
    FLOAT32 texture_scale_x;
    FLOAT32 texture_scale_y;
    FLOAT64 host_previous_rotation;
    void* host_mask;
};

// Mouse areas: a flat list of groups and their children.
enum MOUSE_RECORD_TYPE : SINT32 {
    MOUSE_END_OF_LIST = 0,
    MOUSE_PARENT = 1,
    MOUSE_CHILD = 2,
    MOUSE_END_OF_PARENT = 3,
};

inline constexpr FLAGS32 MOUSE_PRESS = 0x20000000u;
inline constexpr FLAGS32 MOUSE_REPEAT = 0x00200000u;
inline constexpr FLAGS32 MOUSE_DRAG = 0x00800000u;

using MOUSE_HANDLER = BOOL(FRAME_CALL*)(PIXPOINT* point, FLAGS32 flags);

struct MOUSERECT {
    MOUSE_RECORD_TYPE type;
    PIXBOX box;  // relative to the enclosing parent's box
    SINT32 cursor;
    UINT32 help_id;
    FLAGS32 flags;
    UINT32 event;
    MOUSE_HANDLER handler;
    void* host_data;
};

// The gauge routines every header names, and the gauge callback.
using QUERY_ROUTINE = void(FRAME_CALL*)();
using INSTALL_ROUTINE = void(FRAME_CALL*)(MODULE_HANDLE resources);
using INITIALIZE_ROUTINE = void(FRAME_CALL*)();
using UPDATE_ROUTINE = void(FRAME_CALL*)();
using GENERATE_ROUTINE = void(FRAME_CALL*)(UINT32 phase);
using DRAW_ROUTINE = void(FRAME_CALL*)();
using KILL_ROUTINE = void(FRAME_CALL*)();
using GAUGE_CALLBACK = void(FRAME_CALL*)(GAUGEHDR* header, SINT32 service_id, UINT32 extra);

// Service ids the modules act on.
inline constexpr SINT32 SERVICE_PRE_INSTALL = 2;
inline constexpr SINT32 SERVICE_PRE_UPDATE = 6;
inline constexpr SINT32 SERVICE_PRE_KILL = 12;
inline constexpr SINT32 SERVICE_CONNECT_TO_WINDOW = 14;

inline constexpr UINT32 GAUGE_HEADER_VERSION_610 = 610;
inline constexpr UINT32 GAUGE_HEADER_VERSION_700 = 700;

// Version 610 ends after the gauge callback; version 700 carries three more fields
// the module sets and the host's own after them.
struct GAUGEHDR_610 {
    UINT32 version;
    const char* name;
    ELEMENT_HEADER** elements;  // refers to one element pointer: the root element
    QUERY_ROUTINE query;
    INSTALL_ROUTINE install;
    INITIALIZE_ROUTINE initialize;
    UPDATE_ROUTINE update;
    GENERATE_ROUTINE generate;
    DRAW_ROUTINE draw;
    KILL_ROUTINE kill;
    void* host_reserved1;
    UINT32 size_x_mm;
    UINT32 size_y_mm;
    FLOAT32 x_adjust;
    FLOAT32 y_adjust;
    void* host_reserved2;
    void* host_reserved3;
    PIXPOINT host_position;
    void* host_reserved4;
    MOUSERECT* mouse;
    GAUGE_CALLBACK callback;
};

struct GAUGEHDR : GAUGEHDR_610 {
    UINT32 user_data;
    char* parameters;  // the panel configuration's text for this placement
    const char* usage;
    SINT32 host_reserved5;
    void* host_reserved6;
};

// The host's service table. The modules call these nine entries, always through the
// pointer in ImportTable; every other slot is the host's and may be null.
using ELEMENT_LIST_SERVICE = void(FRAME_CALL*)(ELEMENT_HEADER* root);
using ELEMENT_LIST_INSTALL_SERVICE = void(FRAME_CALL*)(ELEMENT_HEADER* root, MODULE_HANDLE resources);
using ELEMENT_LIST_GENERATE_SERVICE = void(FRAME_CALL*)(ELEMENT_HEADER* root, UINT32 phase);
using TRIGGER_KEY_EVENT_SERVICE = void(FRAME_CALL*)(UINT32 event, UINT32 value);
using LOOKUP_VAR_SERVICE = void(FRAME_CALL*)(MODULE_VAR* var);

struct PANELS {
    void* host_entries_0_to_23[24];
    ELEMENT_LIST_SERVICE element_list_query;                // 24
    ELEMENT_LIST_INSTALL_SERVICE element_list_install;      // 25
    ELEMENT_LIST_SERVICE element_list_initialize;           // 26
    ELEMENT_LIST_SERVICE element_list_update;               // 27
    ELEMENT_LIST_GENERATE_SERVICE element_list_generate;    // 28
    ELEMENT_LIST_SERVICE element_list_plot;                 // 29
    ELEMENT_LIST_SERVICE element_list_erase;                // 30, never called
    ELEMENT_LIST_SERVICE element_list_kill;                 // 31
    void* host_entries_32_to_35[4];
    TRIGGER_KEY_EVENT_SERVICE trigger_key_event;            // 36
    void* host_entries_37_to_39[3];
    LOOKUP_VAR_SERVICE lookup_var;                          // 40
    void* host_entries_41_to_47[7];
};

inline constexpr std::size_t panels_entry(std::size_t byte_offset) { return byte_offset / sizeof(void*); }
static_assert(panels_entry(offsetof(PANELS, element_list_query)) == 24);
static_assert(panels_entry(offsetof(PANELS, element_list_kill)) == 31);
static_assert(panels_entry(offsetof(PANELS, trigger_key_event)) == 36);
static_assert(panels_entry(offsetof(PANELS, lookup_var)) == 40);

inline constexpr UINT32 IMPORT_PANELS_ID = 0x0F;

struct IMPORT_ENTRY {
    UINT32 id;
    void* pointer;
};

struct GAUGESIMPORT {
    IMPORT_ENTRY panels;  // id 0x0F; the host stores its PANELS table here
    IMPORT_ENTRY end;     // id 0
};

inline constexpr UINT32 LINKAGE_MODULE_ID = 0x13;

using MODULE_ROUTINE = void(FRAME_CALL*)();

struct GAUGESLINKAGE {
    UINT32 module_id;
    MODULE_ROUTINE init;
    MODULE_ROUTINE deinit;
    FLAGS32 flags;
    UINT32 priority;
    UINT32 version;
    GAUGEHDR_610* gauges[];  // the module's gauge table, ended by a null pointer
};

// A linkage record whose gauge table holds `Count` headers and the terminator.
template <std::size_t Count>
struct GAUGESLINKAGE_OF {
    UINT32 module_id;
    MODULE_ROUTINE init;
    MODULE_ROUTINE deinit;
    FLAGS32 flags;
    UINT32 priority;
    UINT32 version;
    GAUGEHDR_610* gauges[Count + 1];
};

static_assert(offsetof(GAUGESLINKAGE_OF<11>, gauges) == offsetof(GAUGESLINKAGE, gauges));
static_assert(offsetof(ELEMENT_STATIC_IMAGE, header) == 0 && offsetof(ELEMENT_NEEDLE, header) == 0 &&
              offsetof(ELEMENT_STRING, header) == 0 && offsetof(ELEMENT_SLIDER, header) == 0 &&
              offsetof(ELEMENT_ICON, header) == 0 && offsetof(ELEMENT_MOVING_IMAGE, header) == 0 &&
              offsetof(ELEMENT_SPRITE, header) == 0,
              "an element pointer is a pointer to its common header");
