/*
 * Copies text into a string element's host buffer, cutting any excess.
 */
#include "instrument_module/element_text.h"

void write_text(ELEMENT_STRING* string, const char* text) {
    if (string->host_text == nullptr) return;
    UINT32 i = 0;
    for (; i < string->chars && text[i] != '\0'; ++i) string->host_text[i] = text[i];
    // With chars 8, this can write index 8.
    string->host_text[i] = '\0';
}
