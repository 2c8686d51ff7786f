// The one search over a gauge's parameter text for one-character option keys.
#pragma once

// Returns where `key` first occurs in `text`, pointing into `text` itself, or null when
// the text is missing, the key does not occur, or a comment character ('/', '#' or
// '\'') comes before that first occurrence.
const char* parameter_find(const char* text, const char* key);

// The decimal number at the start of `text`, read as the C library's atoi reads it
// (leading white space, an optional sign, digits up to the first other character; 0
// without digits), except that a number beyond the 32-bit range stops at its limit
// instead of taking whatever the library makes of it, so both builds agree.
int parameter_number(const char* text);
