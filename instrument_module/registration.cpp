// The registration placard's records and texts; contract in registration.h.
#include "instrument_module/registration.h"

#include <cstring>

#include "frame/parameter_find.h"
#include "instrument_module/element_text.h"

constinit RegistrationRecords registration = registration_records(registration);

namespace {

constexpr UINT32 COLOUR_PART_MAX = 255;

// The key search within [text, end): a key at or after `end` is not there. The search
// then finds what it would find in the text cut at `end`, without writing to the text.
const char* parameter_find_before(const char* text, const char* key, const char* end) {
    const char* found = parameter_find(text, key);
    return found != nullptr && end != nullptr && found >= end ? nullptr : found;
}

// One part of the text colour: the number after `key`, 0 to 255 (out of range, negative
// numbers included, reads as 255), or `current` when the key is not there.
UINT32 colour_part(const char* keys, const char* keys_end, const char* key, UINT32 current) {
    const char* found = parameter_find_before(keys, key, keys_end);
    if (found == nullptr) return current;
    const auto part = static_cast<UINT32>(parameter_number(found + 1));
    return part > COLOUR_PART_MAX ? COLOUR_PART_MAX : part;
}

ELEMENT_STRING* placard_of(GAUGEHDR* header) {
    ELEMENT_HEADER* background = *header->elements;
    if (background == nullptr || background->next == nullptr || background->next[0] == nullptr) return nullptr;
    ELEMENT_HEADER* placard = background->next[0];
    return placard->kind == ELEMENT_KIND_STRING ? reinterpret_cast<ELEMENT_STRING*>(placard) : nullptr;
}

const char* parameters_of(const ELEMENT_STRING* placard) {
    const GAUGEHDR_610* header = placard->header.gauge_header;
    if (header == nullptr || header->version != GAUGE_HEADER_VERSION_700) return nullptr;
    return static_cast<const GAUGEHDR*>(header)->parameters;
}

}  // namespace

void FRAME_CALL registration_gauge_callback(GAUGEHDR* header, SINT32 service_id, UINT32) {
    if (service_id == SERVICE_PRE_INSTALL) registration_apply_parameters(header);
}

// The keys come after the first space; "f" takes the rest of the text as the font
// name, so the colour keys count only before it. The host's text is left as it is.
void registration_apply_parameters(GAUGEHDR* header) {
    if (header == nullptr || header->parameters == nullptr || header->parameters[0] == '\0') return;
    ELEMENT_STRING* placard = placard_of(header);
    if (placard == nullptr) return;
    const char* space = parameter_find(header->parameters, " ");
    if (space == nullptr) return;
    const char* keys = space + 1;

    const char* font = parameter_find(keys, "f");
    if (font != nullptr) {
        const char* name = font + 1;
        // A name too long for the field would be cut to a face nobody asked for; the
        // placard keeps the one it has.
        if (std::strlen(name) < sizeof placard->font_name) std::strcpy(placard->font_name, name);
    }
    const COLORREF colour = placard->text_color;
    const UINT32 red = colour_part(keys, font, "r", colour & 0xff);
    const UINT32 green = colour_part(keys, font, "g", (colour >> 8) & 0xff);
    const UINT32 blue = colour_part(keys, font, "b", (colour >> 16) & 0xff);
    placard->text_color = red + green * 256 + blue * 65536;
}

FLOAT64 FRAME_CALL registration_text(ELEMENT_STRING* placard) {
    const char* parameters = parameters_of(placard);
    const char* key = parameter_find(parameters, "t");
    write_text(placard, key != nullptr && key == parameters ? key + 1 : REGISTRATION_DEFAULT_TEXT);
    if (placard->host_text != nullptr) {
        char* space = const_cast<char*>(parameter_find(placard->host_text, " "));
        if (space != nullptr) *space = '\0';
        for (char* blank = const_cast<char*>(parameter_find(placard->host_text, "_")); blank != nullptr;
             blank = const_cast<char*>(parameter_find(placard->host_text, "_"))) {
            *blank = ' ';
        }
    }
    return placard->sources[0].value.n;
}
