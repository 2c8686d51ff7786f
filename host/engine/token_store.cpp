#include "host/engine/token_store.h"

#include <cmath>
#include <limits>

#include "host/catalogue/token_catalogue.h"

namespace panelhost {

namespace {

SINT32 integer_of(FLOAT64 value) {
    if (std::isnan(value)) return 0;
    constexpr auto lowest = std::numeric_limits<SINT32>::min();
    constexpr auto highest = std::numeric_limits<SINT32>::max();
    if (value <= lowest) return lowest;
    if (value >= highest) return highest;
    return static_cast<SINT32>(value);
}

}  // namespace

TokenStore::TokenStore() {
    for (const catalogue::TokenEntry& token : catalogue::tokens()) {
        if (token.form != catalogue::TokenForm::integer32) continue;
        for (int engine = 1; engine <= 4; ++engine) declare_integer(token.id_for_engine(engine));
    }
}

void TokenStore::declare_integer(SINT32 id) {
    Token& t = made(id);
    t.integer = true;
    t.value = integer_of(t.value);
}

bool TokenStore::is_integer(SINT32 id) const {
    const Token* token = known(id);
    return token != nullptr && token->integer;
}

void TokenStore::set(SINT32 id, FLOAT64 value) {
    Token& t = made(id);
    t.value = t.integer ? integer_of(value) : value;
}

FLOAT64 TokenStore::value(SINT32 id) const {
    const Token* token = known(id);
    return token == nullptr ? 0.0 : token->value;
}

Token& TokenStore::made(SINT32 id) {
    Token& t = tokens_[id];
    if (static_cast<UINT32>(id) < DIRECT_NUMBERS) by_number_[static_cast<UINT32>(id)] = &t;
    return t;
}

const Token& TokenStore::token(SINT32 id) {
    if (read_log_ != nullptr) read_log_->insert(id);
    return made(id);
}

const Token& TokenStore::bind(MODULE_VAR& var) {
    if (read_log_ != nullptr) read_log_->insert(var.id);
    Token& t = made(var.id);
    var.host_var = &t.value;
    var.host_var_type = t.integer ? TOKEN_TYPE_INTEGER32 : TOKEN_TYPE_FLOAT64;
    t.fill(var);
    return t;
}

}  // namespace panelhost
