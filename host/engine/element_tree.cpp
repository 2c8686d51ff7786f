/*
 * Turns a gauge's pointer-linked records into bounded lists the host can walk, and refuses trees
 * it cannot. flatten_element_tree visits the tree, labels each element with its row and then runs
 * check_element over the result; gauge_record_ranges takes that flat list and returns the memory
 * the records occupy. Lists carry no length, so readers scan for a terminator up to a bound and
 * throw std::invalid_argument when none turns up. The flat list and the spans point into the
 * gauge's own records, so they must not outlive them.
 */
#include "host/engine/element_tree.h"

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>

namespace panelhost {

namespace {

[[noreturn]] void fail(const std::string& row, const std::string& what) {
    throw std::invalid_argument("element " + row + ": " + what);
}

// Entries before the terminator that `is_end` recognises, or none within the bound.
template <typename T, typename IsEnd>
std::optional<std::size_t> count_until(const T* first, std::size_t bound, IsEnd is_end) {
    // The bound covers the terminator too: with 1024, the longest accepted list has 1023 entries
    // and its terminator at index 1023.
    for (std::size_t i = 0; i < bound; ++i) {
        if (is_end(first[i])) return i;
    }
    return std::nullopt;
}

// A null next pointer and a list that starts with its terminator both give 0, so either form marks
// a leaf.
std::size_t next_count(const ELEMENT_HEADER& element, const std::string& row) {
    if (element.next == nullptr) return 0;
    const auto count = count_until(element.next, MAX_LIST_ENTRIES, [](const ELEMENT_HEADER* e) { return e == nullptr; });
    if (!count) fail(row, "next-list has no terminator");
    return *count;
}

// Null or empty ranges are dropped here, so a caller can pass a list the gauge does not have.
void add_range(std::vector<MemoryRange>& ranges, const void* address, std::size_t bytes) {
    if (address != nullptr && bytes != 0) ranges.push_back({const_cast<void*>(address), bytes});
}

// Sorting by address lets one pass compare each range with the last one kept. {100, 20}, {110, 30}
// and {140, 8} become {100, 48}: ranges that only touch are joined as well.
std::vector<MemoryRange> merged(std::vector<MemoryRange> ranges) {
    const auto begin = [](const MemoryRange& r) { return reinterpret_cast<std::uintptr_t>(r.address); };
    std::sort(ranges.begin(), ranges.end(), [&](const MemoryRange& a, const MemoryRange& b) { return begin(a) < begin(b); });
    std::vector<MemoryRange> out;
    for (const MemoryRange& r : ranges) {
        if (!out.empty() && begin(r) <= begin(out.back()) + out.back().bytes) {
            // The larger end wins because a range may lie wholly inside the one before: {100, 50}
            // followed by {110, 10} still ends at 150.
            const std::uintptr_t end = std::max(begin(out.back()) + out.back().bytes, begin(r) + r.bytes);
            out.back().bytes = end - begin(out.back());
        } else {
            out.push_back(r);
        }
    }
    return out;
}

}  // namespace

// The 0 for an unlisted kind is what flatten_element_tree tests to refuse it, so a new kind needs
// its case here before any tree may use it.
std::size_t element_record_bytes(ELEMENT_KIND kind) {
    switch (kind) {
        case ELEMENT_KIND_STATIC_IMAGE: return sizeof(ELEMENT_STATIC_IMAGE);
        case ELEMENT_KIND_NEEDLE: return sizeof(ELEMENT_NEEDLE);
        case ELEMENT_KIND_STRING: return sizeof(ELEMENT_STRING);
        case ELEMENT_KIND_SLIDER: return sizeof(ELEMENT_SLIDER);
        case ELEMENT_KIND_ICON: return sizeof(ELEMENT_ICON);
        case ELEMENT_KIND_MOVING_IMAGE: return sizeof(ELEMENT_MOVING_IMAGE);
        case ELEMENT_KIND_SPRITE: return sizeof(ELEMENT_SPRITE);
    }
    return 0;
}

std::size_t header_record_bytes(const GAUGEHDR_610& header) {
    return header.version == GAUGE_HEADER_VERSION_700 ? sizeof(GAUGEHDR) : sizeof(GAUGEHDR_610);
}

std::vector<TreeElement> flatten_element_tree(ELEMENT_HEADER* root) {
    std::vector<TreeElement> flat;
    if (root == nullptr) return flat;
    std::set<const ELEMENT_HEADER*> seen;
    // Depth-first by hand, so that a deep tree cannot exhaust the stack.
    struct Pending {
        ELEMENT_HEADER* record;
        std::string row;
        std::ptrdiff_t parent;
        std::size_t depth;
    };
    std::vector<Pending> pending{{root, "1", -1, 0}};
    while (!pending.empty()) {
        Pending p = std::move(pending.back());
        pending.pop_back();
        // Tested before the element is added, so the flat list never grows past MAX_ELEMENTS. The
        // depth test below accepts depths 0 to 63.
        if (flat.size() >= MAX_ELEMENTS) fail(p.row, "more than " + std::to_string(MAX_ELEMENTS) + " elements");
        if (p.depth >= MAX_TREE_DEPTH) fail(p.row, "nested deeper than " + std::to_string(MAX_TREE_DEPTH));
        // Catches a cycle as well as a child shared by two parents, which would otherwise get two
        // rows.
        if (!seen.insert(p.record).second) fail(p.row, "reached twice in the tree");
        if (element_record_bytes(p.record->kind) == 0) fail(p.row, "unknown kind " + std::to_string(p.record->kind));
        // The position this element takes when it is appended below; its children store it as
        // their parent, so nothing else may be appended in between.
        const auto index = static_cast<std::ptrdiff_t>(flat.size());
        const std::size_t children = next_count(*p.record, p.row);
        // Pushed last child first, because the stack pops the newest entry: 1.2 goes in before
        // 1.1, so 1.1 and all its descendants come out before 1.2.
        for (std::size_t i = children; i-- > 0;) {
            pending.push_back({p.record->next[i], p.row + "." + std::to_string(i + 1), index, p.depth + 1});
        }
        // The row is moved from only here, after the loop above has built the children's labels
        // from it.
        flat.push_back({p.record, std::move(p.row), p.parent, p.depth, p.record->kind});
    }
    for (const TreeElement& e : flat) check_element(e);
    return flat;
}

CheckedFields check_element(const TreeElement& e) {
    // Comes first because the casts below choose the record type by kind; with a changed kind they
    // would read the wrong layout.
    if (e.record->kind != e.kind) {
        fail(e.row, "kind changed from " + std::to_string(e.kind) + " to " + std::to_string(e.record->kind));
    }
    CheckedFields checked{.kind = e.kind, .failures = e.record->failures};
    // The list readers do not know the row, so their message is caught and thrown again with it,
    // as in "element 1.2: failure list has no terminator".
    try {
        // The number of entries before the terminator is also the terminator's index, which
        // holds_as_checked looks at later.
        checked.failures_end = failure_rows(*e.record).size();
        if (e.kind == ELEMENT_KIND_STRING) {
            const auto& string = *reinterpret_cast<const ELEMENT_STRING*>(e.record);
            checked.highlights = string.highlights;
            checked.highlights_end = highlight_rows(string).size();
        }
    } catch (const std::invalid_argument& error) {
        fail(e.row, error.what());
    }
    if (e.kind == ELEMENT_KIND_STRING) {
        const auto& string = *reinterpret_cast<const ELEMENT_STRING*>(e.record);
        if (string.chars > MAX_STRING_CHARS) {
            fail(e.row, "a string of " + std::to_string(string.chars) + " characters, more than " +
                            std::to_string(MAX_STRING_CHARS));
        }
        checked.chars = string.chars;
    }
    if (e.kind == ELEMENT_KIND_NEEDLE) {
        const auto& needle = *reinterpret_cast<const ELEMENT_NEEDLE*>(e.record);
        if (needle.table_rows > MAX_TABLE_ROWS) fail(e.row, "a calibration table of " + std::to_string(needle.table_rows) + " rows");
        // A null table is accepted as long as the row count is 0.
        if (needle.table_rows > 0 && needle.table == nullptr) fail(e.row, "calibration rows but no table");
        checked.table = needle.table;
        checked.table_rows = needle.table_rows;
    }
    return checked;
}

// Key 0 ends the list and is left out of the span. A null list and one that holds only its
// terminator both come back empty.
std::span<FAILURE_RECORD> failure_rows(const ELEMENT_HEADER& element) {
    if (element.failures == nullptr) return {};
    const auto count = count_until(element.failures, MAX_LIST_ENTRIES, [](const FAILURE_RECORD& f) { return f.key == 0; });
    if (!count) throw std::invalid_argument("failure list has no terminator");
    return {element.failures, *count};
}

std::span<STRING_HIGHLIGHT> highlight_rows(const ELEMENT_STRING& string) {
    if (string.highlights == nullptr) return {};
    const auto count = count_until(string.highlights, MAX_LIST_ENTRIES, [](const STRING_HIGHLIGHT& h) { return h.selection == 0; });
    if (!count) throw std::invalid_argument("highlight list has no terminator");
    return {string.highlights, *count};
}

std::span<MOUSERECT> mouse_records(const GAUGEHDR_610& header) {
    if (header.mouse == nullptr) return {};
    const auto count = count_until(header.mouse, MAX_LIST_ENTRIES, [](const MOUSERECT& m) { return m.type == MOUSE_END_OF_LIST; });
    if (!count) throw std::invalid_argument("mouse list has no end-of-list record");
    // Unlike the two readers above, this one counts the terminator in, so gauge_record_ranges can
    // use the span's size as it is.
    return {header.mouse, *count + 1};
}

// Counts the lists again instead of relying on earlier counts, so it throws if a list has lost its
// terminator since the tree was flattened.
std::vector<MemoryRange> gauge_record_ranges(GAUGEHDR_610& header, const std::vector<TreeElement>& elements) {
    std::vector<MemoryRange> ranges;
    add_range(ranges, &header, header_record_bytes(header));
    add_range(ranges, header.elements, sizeof(ELEMENT_HEADER*));
    for (const TreeElement& e : elements) {
        ELEMENT_HEADER& element = *e.record;
        add_range(ranges, &element, element_record_bytes(element.kind));
        // The extra entry is the terminator, which can be overwritten like the rest: three
        // children take four pointers.
        if (element.next != nullptr) add_range(ranges, element.next, (next_count(element, e.row) + 1) * sizeof(ELEMENT_HEADER*));
        if (element.failures != nullptr) add_range(ranges, element.failures, (failure_rows(element).size() + 1) * sizeof(FAILURE_RECORD));
        if (element.kind == ELEMENT_KIND_NEEDLE) {
            const auto& needle = reinterpret_cast<const ELEMENT_NEEDLE&>(element);
            // The table has no terminator; table_rows alone gives its length.
            add_range(ranges, needle.table, needle.table_rows * sizeof(NONLINEARITY));
        }
        if (element.kind == ELEMENT_KIND_STRING) {
            const auto& string = reinterpret_cast<const ELEMENT_STRING&>(element);
            if (string.highlights != nullptr) add_range(ranges, string.highlights, (highlight_rows(string).size() + 1) * sizeof(STRING_HIGHLIGHT));
        }
    }
    const auto mouse = mouse_records(header);
    add_range(ranges, mouse.data(), mouse.size_bytes());
    return merged(std::move(ranges));
}

}  // namespace panelhost
