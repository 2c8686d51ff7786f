// Engine selection for "TIT_EGT_Indicator_F", "TIT_EGT_Indicator_C",
// "Temperatures_Indicator_F", "Manifold_Fuel_Flow_NS" and "Manifold_Fuel_Flow_WS".
//
// Reads: the gauge header's parameter text. Tokens read: none; the token numbers of the
// gauge's elements are rewritten. Key events sent: none; the key-event numbers of the
// gauge's child mouse records are rewritten. Module-wide state: none; only the records
// of the header passed in are touched.
#include "engine_module/remap.h"

#include <array>
#include <cstddef>
#include <iterator>

#include "engine_module/engine_tokens.h"
#include "frame/parameter_find.h"

namespace {

// What makes a second pass harmless: a number moved to engine 2, 3 or 4 lies in no
// block, so nothing moves it again, whatever text a later pass reads.
template <typename Number, std::size_t Count>
constexpr bool moved_numbers_lie_in_no_block(const EngineBlock<Number> (&blocks)[Count]) {
    for (const EngineBlock<Number>& block : blocks) {
        for (Number step = 1; step <= 3; ++step) {
            for (Number number = block.first; number <= block.last; ++number) {
                if (engine_block_stride(blocks, number + step * block.stride()) != 0) return false;
            }
        }
    }
    return true;
}
static_assert(moved_numbers_lie_in_no_block(ENGINE_TOKEN_BLOCKS));
static_assert(moved_numbers_lie_in_no_block(ENGINE_EVENT_BLOCKS));

// Engines 1 to 4 as steps 0 to 3. The keys are tested in this order and the first one
// found decides, wherever it stands: "12" is engine 1, "3 2" engine 2.
SINT32 engine_step(const GAUGEHDR* header) {
    if (header == nullptr || header->parameters == nullptr) return 0;
    constexpr const char* ENGINE_KEYS[] = {"1", "2", "3", "4"};
    for (SINT32 step = 0; step < static_cast<SINT32>(std::size(ENGINE_KEYS)); ++step) {
        if (parameter_find(header->parameters, ENGINE_KEYS[step]) != nullptr) return step;
    }
    return 0;
}

// The element walk keeps its own list of places still to visit instead of recursing.
// A place is a pointer into a next-list; a list's later entries are queued only when
// there are some, so a chain of any depth needs one slot, and a tree needs one per
// level that still has entries waiting. A tree needing more slots than this at once
// keeps its stored numbers in the parts that did not fit; this module's trees need one.
constexpr std::size_t WALK_CAPACITY = 256;
// A cyclic tree is walked round and round until this many elements have been visited.
// Each element is rewritten on its first visit and, as a moved number lies in no block,
// left as it is on every later one; so every element reached is moved exactly once.
constexpr std::size_t WALK_STEP_LIMIT = std::size_t{1} << 20;

}  // namespace

SINT32 engine_token_stride(SINT32 token) { return engine_block_stride(ENGINE_TOKEN_BLOCKS, token); }

UINT32 engine_event_stride(UINT32 event) { return engine_block_stride(ENGINE_EVENT_BLOCKS, event); }

SINT32 engine_remap_token(SINT32 token, const GAUGEHDR* header) {
    return token + engine_step(header) * engine_token_stride(token);
}

UINT32 engine_remap_event(UINT32 event, const GAUGEHDR* header) {
    return event + static_cast<UINT32>(engine_step(header)) * engine_event_stride(event);
}

void engine_remap_element_tokens(ELEMENT_HEADER* element, const GAUGEHDR* header) {
    auto remap = [header](MODULE_VAR& var) { var.id = engine_remap_token(var.id, header); };
    switch (element->kind) {
        case ELEMENT_KIND_NEEDLE:
            remap(reinterpret_cast<ELEMENT_NEEDLE*>(element)->source);
            break;
        case ELEMENT_KIND_STRING:
            for (MODULE_VAR& source : reinterpret_cast<ELEMENT_STRING*>(element)->sources) remap(source);
            break;
        case ELEMENT_KIND_SLIDER: {
            auto* slider = reinterpret_cast<ELEMENT_SLIDER*>(element);
            remap(slider->source_x);
            remap(slider->source_y);
            break;
        }
        case ELEMENT_KIND_ICON:
            remap(reinterpret_cast<ELEMENT_ICON*>(element)->source);
            break;
        case ELEMENT_KIND_MOVING_IMAGE: {
            auto* image = reinterpret_cast<ELEMENT_MOVING_IMAGE*>(element);
            remap(image->source_x);
            remap(image->source_y);
            break;
        }
        case ELEMENT_KIND_SPRITE: {
            auto* sprite = reinterpret_cast<ELEMENT_SPRITE*>(element);
            remap(sprite->source_x);
            remap(sprite->source_y);
            remap(sprite->source_rotation);
            break;
        }
        case ELEMENT_KIND_STATIC_IMAGE:
        default:
            break;
    }
}

void engine_remap_elements(ELEMENT_HEADER** list, const GAUGEHDR* header) {
    if (header == nullptr) return;
    std::array<ELEMENT_HEADER**, WALK_CAPACITY> waiting;
    std::size_t waiting_count = 0;
    auto wait_for = [&](ELEMENT_HEADER** place) {
        if (place != nullptr && *place != nullptr && waiting_count < waiting.size()) waiting[waiting_count++] = place;
    };
    wait_for(list);
    for (std::size_t step = 0; waiting_count > 0 && step < WALK_STEP_LIMIT; ++step) {
        ELEMENT_HEADER** place = waiting[--waiting_count];
        ELEMENT_HEADER* element = *place;
        wait_for(place + 1);
        wait_for(element->next);
        engine_remap_element_tokens(element, header);
    }
}

void engine_remap_mouse_areas(MOUSERECT* first, const GAUGEHDR* header) {
    if (header == nullptr || first == nullptr) return;
    // Each child's event moves by its own stored number alone, so first to last gives
    // what last to first gives.
    for (MOUSERECT* record = first; record->type != MOUSE_END_OF_LIST; ++record) {
        if (record->type == MOUSE_CHILD) record->event = engine_remap_event(record->event, header);
    }
}

void FRAME_CALL engine_remap_gauge_callback(GAUGEHDR* header, SINT32 service_id, UINT32 /*extra*/) {
    if (service_id != SERVICE_PRE_INSTALL || header == nullptr) return;
    engine_remap_mouse_areas(header->mouse, header);
    engine_remap_elements(header->elements, header);
}
