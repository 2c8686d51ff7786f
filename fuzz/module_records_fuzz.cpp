// The loader's checks of what a module presents, over records and a resource directory
// built from any bytes: a gauge header and an element tree whose records hold whatever
// the bytes say (versions, kinds, counts, sizes), lists with or without their
// terminators, a callback's rewrites checked again as after every call, and resource
// entries read as the platform lists them. Every pointer the checks follow points at
// memory built here, as a loaded module's point into the module; a list without its
// terminator has room for all that a check reads before giving up on it.
#include <algorithm>
#include <cstring>
#include <deque>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "host/engine/element_tree.h"
#include "host/engine/module_checks.h"
#include "host/engine/module_error.h"
#include "host/engine/mouse_areas.h"
#include "host/engine/resource_directory_check.h"
#include "platform/portable/host_setup.h"

namespace {

using namespace panelhost;

union ElementRecord {
    ELEMENT_HEADER header;
    ELEMENT_STATIC_IMAGE static_image;
    ELEMENT_NEEDLE needle;
    ELEMENT_STRING string;
    ELEMENT_SLIDER slider;
    ELEMENT_ICON icon;
    ELEMENT_MOVING_IMAGE moving_image;
    ELEMENT_SPRITE sprite;
};

constexpr std::size_t MOST_ELEMENTS = 12;
constexpr std::size_t MOST_LISTED = 8;

class Builder {
public:
    explicit Builder(FuzzedDataProvider& in) : in_(in) {}

    // Mostly a number the host reads as something, now and then any bits.
    template <typename T>
    T either(std::initializer_list<T> meaningful) {
        if (in_.ConsumeBool()) return in_.ConsumeIntegral<T>();
        return *(meaningful.begin() + in_.ConsumeIntegralInRange<std::size_t>(0, meaningful.size() - 1));
    }

    template <typename T>
    void raw(T& record) {
        const std::vector<unsigned char> bytes = in_.ConsumeBytes<unsigned char>(sizeof record);
        if (!bytes.empty()) std::memcpy(&record, bytes.data(), bytes.size());
    }

    // Null, or a list of a few entries that ends with `end` or, without it, runs on as
    // far as any check reads.
    template <typename T, typename Entry>
    T* list(T end, Entry entry) {
        if (!in_.ConsumeBool()) return nullptr;
        auto& room = store<T>().emplace_back();
        for (std::size_t i = in_.ConsumeIntegralInRange<std::size_t>(0, MOST_LISTED); i > 0; --i) room.push_back(entry());
        if (in_.ConsumeBool()) {
            room.push_back(end);
        } else {
            const T filler = entry();
            room.resize(MAX_LIST_ENTRIES + 1, filler);
        }
        return room.data();
    }

    ELEMENT_HEADER* element(std::size_t index) { return &elements_[index]->header; }
    std::size_t element_count() const { return elements_.size(); }

    void make_elements(GAUGEHDR& gauge) {
        const std::size_t count = in_.ConsumeIntegralInRange<std::size_t>(1, MOST_ELEMENTS);
        for (std::size_t i = 0; i < count; ++i) elements_.push_back(std::make_unique<ElementRecord>());
        for (auto& record : elements_) fill_element(*record, gauge);
    }

    NONLINEARITY* table(UINT32 rows) {
        if (rows > MAX_TABLE_ROWS || !in_.ConsumeBool()) return nullptr;
        auto& table = store<NONLINEARITY>().emplace_back(rows);
        for (NONLINEARITY& row : table) raw(row);
        return table.data();
    }

    FAILURE_RECORD* failures() {
        return list(FAILURE_RECORD{}, [this] { return FAILURE_RECORD{either<SINT32>({1, 2, -1}), in_.ConsumeIntegral<SINT32>(), 0}; });
    }

    STRING_HIGHLIGHT* highlights() {
        return list(STRING_HIGHLIGHT{}, [this] {
            return STRING_HIGHLIGHT{either<SINT32>({1, 2}), either<SINT32>({0, 1, -1}), either<SINT32>({0, 5, INT32_MAX})};
        });
    }

    MOUSERECT* mouse() {
        return list(MOUSERECT{.type = MOUSE_END_OF_LIST, .box = {}}, [this] {
            MOUSERECT record{};
            raw(record);
            record.type = static_cast<MOUSE_RECORD_TYPE>(either<SINT32>({MOUSE_PARENT, MOUSE_CHILD, MOUSE_END_OF_PARENT}));
            return record;
        });
    }

    // What a gauge callback may rewrite between calls.
    void rewrite(ELEMENT_HEADER& element) {
        auto& any = reinterpret_cast<ElementRecord&>(element);
        switch (in_.ConsumeIntegralInRange(0, 4)) {
            case 0: element.kind = static_cast<ELEMENT_KIND>(either<SINT32>({0, 1, 2, 3, 4, 5, 6})); break;
            case 1: element.failures = failures(); break;
            case 2: any.string.chars = either<UINT32>({0, 7, 0xFFFFFFFFu, 1u << 30}); break;
            case 3: any.string.highlights = highlights(); break;
            default:
                any.needle.table_rows = either<UINT32>({0, 2, 1025});
                any.needle.table = table(any.needle.table_rows);
                break;
        }
    }

    const char* text() { return texts_.emplace_back(in_.ConsumeRandomLengthString(80)).c_str(); }

private:
    template <typename T>
    std::vector<std::vector<T>>& store() {
        if constexpr (std::is_same_v<T, ELEMENT_HEADER*>) return next_lists_;
        else if constexpr (std::is_same_v<T, FAILURE_RECORD>) return failure_lists_;
        else if constexpr (std::is_same_v<T, STRING_HIGHLIGHT>) return highlight_lists_;
        else if constexpr (std::is_same_v<T, MOUSERECT>) return mouse_lists_;
        else return tables_;
    }

    void fill_element(ElementRecord& record, GAUGEHDR& gauge) {
        raw(record);
        ELEMENT_HEADER& header = record.header;
        header.kind = static_cast<ELEMENT_KIND>(either<SINT32>({0, 1, 2, 3, 4, 5, 6}));
        header.gauge_header = &gauge;
        header.host_parent = nullptr;
        header.host_image = nullptr;
        // Mostly an element not listed yet, so that trees grow; now and then any.
        header.next = list<ELEMENT_HEADER*>(nullptr, [this] {
            if (in_.ConsumeBool()) return element(in_.ConsumeIntegralInRange<std::size_t>(0, element_count() - 1));
            return element(std::min(++listed_, element_count() - 1));
        });
        header.failures = failures();
        if (header.kind == ELEMENT_KIND_NEEDLE) {
            record.needle.table_rows = either<UINT32>({0, 1, 3, MAX_TABLE_ROWS + 1});
            record.needle.table = table(record.needle.table_rows);
        }
        if (header.kind == ELEMENT_KIND_STRING) {
            record.string.chars = either<UINT32>({0, 7, MAX_STRING_CHARS + 1});
            record.string.highlights = highlights();
            record.string.host_text = nullptr;
        }
    }

    FuzzedDataProvider& in_;
    std::vector<std::unique_ptr<ElementRecord>> elements_;
    std::size_t listed_ = 0;  // the root and the elements after it that a next-list holds
    std::vector<std::vector<ELEMENT_HEADER*>> next_lists_;
    std::vector<std::vector<FAILURE_RECORD>> failure_lists_;
    std::vector<std::vector<STRING_HIGHLIGHT>> highlight_lists_;
    std::vector<std::vector<MOUSERECT>> mouse_lists_;
    std::vector<std::vector<NONLINEARITY>> tables_;
    std::deque<std::string> texts_;  // never moved, so their pointers hold
};

void check_gauge_records(FuzzedDataProvider& in) {
    Builder build(in);
    GAUGEHDR header{};
    build.raw(header);
    header.version = build.either<UINT32>({GAUGE_HEADER_VERSION_610, GAUGE_HEADER_VERSION_700});
    // Where the bytes run out, what a module would have.
    header.name = in.ConsumeBool() ? nullptr : build.text();
    build.make_elements(header);
    ELEMENT_HEADER* root = in.ConsumeBool() ? nullptr : build.element(0);
    header.elements = in.ConsumeBool() ? nullptr : &root;
    header.mouse = build.mouse();
    try {
        const ModuleGauge gauge = check_gauge(0, &header, "fuzz.so");
        for (std::size_t calls = in.ConsumeIntegralInRange(0, 3); calls > 0; --calls) {
            build.rewrite(*build.element(in.ConsumeIntegralInRange<std::size_t>(0, build.element_count() - 1)));
            for (const TreeElement& element : gauge.elements) check_element(element);
        }
        resolve_mouse_areas(mouse_records(header), {in.ConsumeIntegral<SINT32>(), in.ConsumeIntegral<SINT32>()});
    } catch (const ModuleError&) {
    } catch (const std::invalid_argument&) {
    }
}

void check_resources(FuzzedDataProvider& in) {
    Builder build(in);
    RESOURCE_DIRECTORY directory{build.either<std::uint32_t>({RESOURCE_DIRECTORY_MAGIC}),
                                 build.either<std::uint32_t>({0, 1, 2, 3}), nullptr};
    std::vector<RESOURCE_ENTRY> entries;
    std::vector<std::vector<unsigned char>> contents;
    if (directory.count <= 65536 && in.ConsumeBool()) {
        entries.resize(directory.count);
        for (RESOURCE_ENTRY& entry : entries) {
            entry.type = in.ConsumeBool() ? (in.ConsumeBool() ? "BITMAP" : "WAVE") : in.ConsumeBool() ? build.text() : nullptr;
            entry.id = build.either<std::uint32_t>({1, 2});
            if (in.ConsumeBool()) {
                auto& bytes = contents.emplace_back(in.ConsumeBytes<unsigned char>(in.ConsumeIntegralInRange(0, 4096)));
                entry.bytes = bytes.data();
                entry.size = static_cast<std::uint32_t>(bytes.size());
            } else {
                entry.size = build.either<std::uint32_t>({0});
            }
        }
        directory.entries = entries.data();
    }
    try {
        check_resource_directory(&directory, "fuzz.so");
        void* module = platform_register_module(&directory);
        try {
            module_bitmap_infos(module);
            module_wave_infos(module);
        } catch (const std::invalid_argument&) {
        }
        platform_unregister_module(module);
    } catch (const ModuleError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    if (in.ConsumeBool()) {
        check_gauge_records(in);
    } else {
        check_resources(in);
    }
    return 0;
}
