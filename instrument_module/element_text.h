// Writing a string element's text within the room the host gave it: the element's
// number of characters and a terminator.
#pragma once

#include <cmath>
#include <cstdio>

#include "frame/gauge_records.h"

// A number that does not fit the display, or is no number at all, shows as a row of
// dashes across it, as a digital display shows a reading out of its range.
void write_out_of_range_text(ELEMENT_STRING* string);

// Copies at most the element's number of characters of `text`.
void write_text(ELEMENT_STRING* string, const char* text);

// Numbers through the C library's formatted printing, as `format` lays them out.
template <typename... Numbers>
void write_numbers(ELEMENT_STRING* string, const char* format, Numbers... numbers) {
    if (string->host_text == nullptr) return;
    char text[64];
    const int length = std::snprintf(text, sizeof text, format, numbers...);
    const bool fits = (std::isfinite(numbers) && ...) && length >= 0 && static_cast<UINT32>(length) <= string->chars &&
                      static_cast<std::size_t>(length) < sizeof text;
    if (fits) {
        write_text(string, text);
    } else {
        write_out_of_range_text(string);
    }
}
