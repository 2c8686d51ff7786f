// What a module says about the tokens it reads and the key events it sends: a name and
// unit for each number, so that a host can show them and accept them by name. Modules
// keep these as constexpr tables beside their token numbers; no gauge record uses them.
#pragma once

#include "frame/gauge_records.h"

namespace frame {

enum class TokenForm {
    float64,
    integer32,  // read as the 32-bit integer in the first bits of the value field
};

struct TokenDeclaration {
    SINT32 id;
    const char* name;  // lower_snake_case, unique across the modules
    const char* unit;  // what one of the token's units is, or what its values mean
    TokenForm form = TokenForm::float64;
};

struct EventDeclaration {
    UINT32 id;
    const char* name;
    const char* value;  // what the value sent with the event means, "" for none
};

}  // namespace frame
