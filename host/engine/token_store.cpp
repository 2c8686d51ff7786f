#include "host/engine/token_store.h"

#include <cmath>
#include <limits>

namespace panelhost {

namespace {

// Tokens the modules read as 32-bit integers.
constexpr SINT32 INTEGER_TOKENS[] = {279, 282, 285, 288, 307};

SINT32 integer_of(FLOAT64 value) {
    if (std::isnan(value)) return 0;
    constexpr auto lowest = std::numeric_limits<SINT32>::min();
    constexpr auto highest = std::numeric_limits<SINT32>::max();
    if (value <= lowest) return lowest;
    if (value >= highest) return highest;
    return static_cast<SINT32>(value);
}

const Token unknown_token{};

}  // namespace

TokenStore::TokenStore() {
    for (const SINT32 id : INTEGER_TOKENS) declare_integer(id);
}

void TokenStore::declare_integer(SINT32 id) {
    Token& t = tokens_[id];
    t.integer = true;
    t.value = integer_of(t.value);
}

bool TokenStore::is_integer(SINT32 id) const {
    const auto found = tokens_.find(id);
    return found != tokens_.end() && found->second.integer;
}

void TokenStore::set(SINT32 id, FLOAT64 value) {
    Token& t = tokens_[id];
    t.value = t.integer ? integer_of(value) : value;
}

FLOAT64 TokenStore::value(SINT32 id) const {
    const auto found = tokens_.find(id);
    return found == tokens_.end() ? 0.0 : found->second.value;
}

void TokenStore::fill(MODULE_VAR& var) const {
    const auto found = tokens_.find(var.id);
    (found == tokens_.end() ? unknown_token : found->second).fill(var);
}

const Token& TokenStore::bind(MODULE_VAR& var) {
    Token& t = tokens_[var.id];
    var.host_var = &t.value;
    var.host_var_type = t.integer ? TOKEN_TYPE_INTEGER32 : TOKEN_TYPE_FLOAT64;
    t.fill(var);
    return t;
}

std::vector<SINT32> TokenStore::ids() const {
    std::vector<SINT32> ids;
    ids.reserve(tokens_.size());
    for (const auto& entry : tokens_) ids.push_back(entry.first);
    return ids;
}

}  // namespace panelhost
