// Writing a string element's text within the room the host gave it: the element's
// number of characters and a terminator.
#pragma once

#include "frame/gauge_records.h"

// Copies at most the element's number of characters of `text`.
void write_text(ELEMENT_STRING* string, const char* text);
