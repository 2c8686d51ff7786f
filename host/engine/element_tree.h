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

// What check_element read of an element's record and found sound: its kind, where its
// lists lie and the index of each one's terminator, its sizes.
struct CheckedFields {
    ELEMENT_KIND kind{};
    const FAILURE_RECORD* failures = nullptr;
    std::size_t failures_end = 0;
    const STRING_HIGHLIGHT* highlights = nullptr;  // strings
    std::size_t highlights_end = 0;
    UINT32 chars = 0;
    const NONLINEARITY* table = nullptr;           // needles
    UINT32 table_rows = 0;
};

// Each throws std::invalid_argument naming the row and what is wrong: an unknown kind,
// a list with no terminator within its bound, an element reached twice.
std::vector<TreeElement> flatten_element_tree(ELEMENT_HEADER* root);
// The element's lists and sizes within the bounds, and its kind the one it was loaded
// with: what a gauge callback may have rewritten since. Returns what it read.
CheckedFields check_element(const TreeElement& element);

// Whether the record still holds what a passed check read, each list ending where it
// ended (entries before a terminator may have become terminators: the list is then
// shorter, and as sound). check_element would then pass again, so a host that checks
// after every call needs to run it only where this fails.
inline bool holds_as_checked(const ELEMENT_HEADER& record, const CheckedFields& checked) {
    if (record.kind != checked.kind || record.failures != checked.failures) return false;
    if (checked.failures != nullptr && checked.failures[checked.failures_end].key != 0) return false;
    if (checked.kind == ELEMENT_KIND_STRING) {
        const auto& string = reinterpret_cast<const ELEMENT_STRING&>(record);
        return string.chars == checked.chars && string.highlights == checked.highlights &&
               (checked.highlights == nullptr || checked.highlights[checked.highlights_end].selection == 0);
    }
    if (checked.kind == ELEMENT_KIND_NEEDLE) {
        const auto& needle = reinterpret_cast<const ELEMENT_NEEDLE&>(record);
        return needle.table_rows == checked.table_rows && needle.table == checked.table;
    }
    return true;
}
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
