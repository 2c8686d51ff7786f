// A string element's text laid out piece by piece straight into the host's buffer:
// literal characters and numbers in fixed widths, as the C library's "%0W.Df" and
// "%0Wd" lay them out, without its formatted printing, which costs a thousand
// instructions a number at every update. Nothing is written past the room, and a text
// that does not fit it, or a number that is not finite, shows as a row of dashes across
// the room, as a digital display shows a reading out of its range.
#pragma once

#include "frame/gauge_records.h"

namespace frame {

struct TextLine {
    char* text;    // room for `room` characters and the terminator; null writes nothing
    UINT32 room;
    UINT32 length;
    bool fits;
};

// How a number is laid out: at least `width` characters, filled on the left with
// spaces, or with zeros after the sign; `decimals` (0 to 2) after the point. The exact
// binary value is rounded to the nearest, ties to the even figure; a negative value
// keeps its sign even where it rounds to zero ("-0.00"). A number of more than 17 whole
// figures fits no display here and never fits a line.
struct Figures {
    UINT32 width;
    UINT32 decimals;
    bool zero_filled;
};

constexpr UINT32 MOST_DECIMALS = 2;

// A line over a string element's buffer: its characters are the room.
TextLine text_line(ELEMENT_STRING& string);

void append(TextLine& line, const char* characters);
void append(TextLine& line, FLOAT64 number, Figures figures);
void append(TextLine& line, SINT32 number, Figures figures);

// Writes the terminator, or the dashes if what was appended did not fit.
void finish(TextLine& line);

}  // namespace frame
