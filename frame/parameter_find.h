// The one search over a gauge's parameter text for one-character option keys.
#pragma once

// Returns where `key` first occurs in `text`, pointing into `text` itself, or null when
// the text is missing, the key does not occur, or a comment character ('/', '#' or
// '\'') comes before that first occurrence.
const char* parameter_find(const char* text, const char* key);
