#include "frame/parameter_find.h"

#include <cstring>
#include <initializer_list>

const char* parameter_find(const char* text, const char* key) {
    if (text == nullptr) return nullptr;
    const char* found = std::strstr(text, key);
    if (found == nullptr) return nullptr;
    // Everything from the first comment character on is comment, so a later occurrence
    // can never count either.
    for (char comment : {'/', '#', '\''}) {
        const char* start = std::strchr(text, comment);
        if (start != nullptr && start < found) return nullptr;
    }
    return found;
}
