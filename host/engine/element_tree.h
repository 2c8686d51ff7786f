// A gauge's records as the host walks them: the element tree flattened in tree order
// with its row labels, and every record's place in the module's memory.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "frame/gauge_records.h"

namespace panelhost {

struct TreeElement {
    ELEMENT_HEADER* record;
    std::string row;           // "1", "1.1", "1.1.2": depth-first, parent before children
    std::ptrdiff_t parent;     // index into the flat list, -1 for the root
    std::size_t depth;         // 0 for the root
    ELEMENT_KIND kind;         // as loaded: the record's size and the host's reading of it depend on it
};

struct MemoryRange {
    void* address;
    std::size_t bytes;
};

// The bounds past which a list counts as unterminated.
inline constexpr std::size_t MAX_GAUGES = 256;
inline constexpr std::size_t MAX_ELEMENTS = 4096;
inline constexpr std::size_t MAX_TREE_DEPTH = 64;
inline constexpr std::size_t MAX_LIST_ENTRIES = 1024;  // next-lists, failures, highlights, mouse areas
inline constexpr std::size_t MAX_TABLE_ROWS = 1024;
inline constexpr std::size_t MAX_STRING_CHARS = 4096;

// Each throws std::invalid_argument naming the row and what is wrong: an unknown kind,
// a list with no terminator within its bound, an element reached twice.
std::vector<TreeElement> flatten_element_tree(ELEMENT_HEADER* root);
// The element's lists and sizes within the bounds, and its kind the one it was loaded
// with: what a gauge callback may have rewritten since.
void check_element(const TreeElement& element);
std::span<FAILURE_RECORD> failure_rows(const ELEMENT_HEADER& element);
std::span<STRING_HIGHLIGHT> highlight_rows(const ELEMENT_STRING& string);
// The whole list, end-of-list record included; empty when the gauge has none.
std::span<MOUSERECT> mouse_records(const GAUGEHDR_610& header);

std::size_t element_record_bytes(ELEMENT_KIND kind);
std::size_t header_record_bytes(const GAUGEHDR_610& header);

// Every byte of the gauge's records that its code or the host may change: the header,
// the elements, their next-lists, calibration tables, failure lists and highlight lists,
// and the mouse list. Overlapping ranges are merged.
std::vector<MemoryRange> gauge_record_ranges(GAUGEHDR_610& header, const std::vector<TreeElement>& elements);

}  // namespace panelhost
