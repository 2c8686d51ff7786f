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
        for (int engine = 1; engine <= 4; ++engine) integer_tokens_.insert(token.id_for_engine(engine));
    }
}

void TokenStore::declare_integer(SINT32 id) {
    integer_tokens_.insert(id);
    if (const auto found = values_.find(id); found != values_.end()) found->second = integer_of(found->second);
}

bool TokenStore::is_integer(SINT32 id) const { return integer_tokens_.contains(id); }

void TokenStore::set(SINT32 id, FLOAT64 value) { values_[id] = is_integer(id) ? integer_of(value) : value; }

FLOAT64 TokenStore::value(SINT32 id) const {
    const auto found = values_.find(id);
    return found == values_.end() ? 0.0 : found->second;
}

void TokenStore::fill(MODULE_VAR& var) const {
    if (read_log_ != nullptr) read_log_->insert(var.id);
    var.value = VAR_VALUE{};
    if (is_integer(var.id)) {
        var.value.i = static_cast<SINT32>(value(var.id));
    } else {
        var.value.n = value(var.id);
    }
}

void TokenStore::bind(MODULE_VAR& var) {
    var.host_var = &values_[var.id];
    var.host_var_type = is_integer(var.id) ? TOKEN_TYPE_INTEGER32 : TOKEN_TYPE_FLOAT64;
    fill(var);
}

FLOAT64 TokenStore::read(const MODULE_VAR& var) const {
    return is_integer(var.id) ? static_cast<FLOAT64>(var.value.i) : var.value.n;
}

}  // namespace panelhost
