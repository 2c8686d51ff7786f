// Every record of a module's gauges as panelhost dump reads them from the built module,
// held row by row against tables laid out as the gauges are declared: a single mistyped
// flag, failure or help id changes how the host draws or explains a gauge without any
// behaviour test noticing. Calibration rows are held elsewhere and left out here.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <span>

#include "tests/module_eval/module_eval.h"

namespace module_eval {

struct Point {
    int x;
    int y;
};
struct Box {
    int x;
    int y;
    int w;
    int h;
};

inline constexpr int no_bitmap = -1;
// A point the tables leave blank; the dump writes it as (0, 0).
inline constexpr Point blank{0, 0};

struct ElementRow {
    const char* row;
    const char* kind;  // static, needle, string, slider, icon, moving, sprite
    int bitmap;
    Point position;
    Point reference;
    const char* tokens;    // as listed, "" where the table has none or gives them per axis
    const char* failures;  // "key:action, ..." or "none"
    unsigned image_flags;
    const char* callback;  // a callback's name, "none", or "" for static images
    int max_degrees_per_tick;
    unsigned special_flags;
    const Json* extra = nullptr;  // the icon's or string's own parameters; a moving element's axes
};

enum MouseType { end_of_list = 0, parent = 1, child = 2, end_of_parent = 3 };

struct MouseRow {
    MouseType type;
    Box box;
    int cursor;
    unsigned help;
    unsigned flags;
    int event;
    const char* handler;  // a handler's name or "none"
};

struct Difference {
    const char* row;
    int bitmap;
};

struct GaugeCase {
    int index;
    const char* name;
    int version;
    int size_x_mm;
    const char* callback;  // the gauge callback's name or "none"
    std::span<const ElementRow> elements;
    std::optional<Difference> difference;  // the one bitmap a gauge changes in the rows it shares
    std::span<const MouseRow> mouse;
};

// Every gauge of the dump, in table order, as the cases give them.
void expect_records(const Json& module, std::span<const GaugeCase> gauges);

}  // namespace module_eval
