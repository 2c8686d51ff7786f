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

int parameter_number(const char* text) {
    const char* at = text;
    while (*at == ' ' || (*at >= '\t' && *at <= '\r')) ++at;
    const bool negative = *at == '-';
    if (*at == '-' || *at == '+') ++at;
    constexpr long long LIMIT = 2147483648LL;  // the magnitude of the most negative int
    long long magnitude = 0;
    for (; *at >= '0' && *at <= '9'; ++at) {
        magnitude = magnitude * 10 + (*at - '0');
        if (magnitude > LIMIT) magnitude = LIMIT;
    }
    if (negative) return static_cast<int>(-magnitude);
    return static_cast<int>(magnitude < LIMIT ? magnitude : LIMIT - 1);
}
