// Engine selection: a gauge declared for engine 1 shows engine 1, 2, 3 or 4.
//
// At service id 2 the gauge callback reads the engine from the keys "1" to "4" of the
// header's parameter text and moves, in place, every token number of the gauge's
// elements and every key-event number of its child mouse records that lies in an
// engine-1 block of the host's numbering to the same place in that engine's block.
// Numbers outside every block, and every number for engine 1, stay as stored.
#pragma once

#include "frame/gauge_records.h"

void FRAME_CALL engine_remap_gauge_callback(GAUGEHDR* header, SINT32 service_id, UINT32 extra);

// Child records from `first` up to the end-of-list record.
void engine_remap_mouse_areas(MOUSERECT* first, const GAUGEHDR* header);

// Every element of the null-terminated `list` and, through next-lists, below it.
void engine_remap_elements(ELEMENT_HEADER** list, const GAUGEHDR* header);

// The source tokens of one element, by its kind.
void engine_remap_element_tokens(ELEMENT_HEADER* element, const GAUGEHDR* header);

SINT32 engine_remap_token(SINT32 token, const GAUGEHDR* header);
// The size of the engine-1 token block holding `token`; 0 outside every block.
SINT32 engine_token_stride(SINT32 token);

UINT32 engine_remap_event(UINT32 event, const GAUGEHDR* header);
// The size of the engine-1 key-event block holding `event`; 0 outside every block.
UINT32 engine_event_stride(UINT32 event);
