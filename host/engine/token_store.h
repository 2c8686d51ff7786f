// The host's token variables. Every token holds a FLOAT64 unless it is declared a
// 32-bit integer; a token never set reads 0.
#pragma once

#include <array>
#include <set>
#include <unordered_map>

#include "frame/gauge_records.h"

namespace panelhost {

// How a bound MODULE_VAR's host_var_type names the token's form.
inline constexpr SINT32 TOKEN_TYPE_FLOAT64 = 1;
inline constexpr SINT32 TOKEN_TYPE_INTEGER32 = 2;

// One token's variable. A token keeps its place for as long as the store lives, so
// that a binding can read it without looking it up again.
struct Token {
    FLOAT64 value = 0.0;  // an integer token's is already cut to its integer
    bool integer = false;

    // Fills the record's value field, as lookup_var does: an integer token writes its
    // integer into the first 32 bits and zeroes the rest. Returns what read() then gives,
    // for a reader the record is not yet handed to.
    FLOAT64 fill(MODULE_VAR& var) const {
        VAR_VALUE filled{};
        if (integer) {
            filled.i = static_cast<SINT32>(value);
            var.value = filled;
            return filled.i;
        }
        filled.n = value;
        var.value = filled;
        return value;
    }
    // The value a record filled from this token carries, read in the token's own form.
    FLOAT64 read(const MODULE_VAR& var) const { return integer ? static_cast<FLOAT64>(var.value.i) : var.value.n; }
};

class TokenStore {
public:
    // Starts with the tokens the modules read in their integer form declared integer.
    TokenStore();

    void declare_integer(SINT32 id);
    bool is_integer(SINT32 id) const;

    // An integer token keeps the value cut toward zero and held within 32 bits.
    void set(SINT32 id, FLOAT64 value);
    FLOAT64 value(SINT32 id) const;

    // Fills the record's value field from its token, as lookup_var does.
    void fill(MODULE_VAR& var) const {
        if (read_log_ != nullptr) read_log_->insert(var.id);
        const Token* token = known(var.id);
        (token == nullptr ? Token{} : *token).fill(var);
    }
    // The token, made known if it was not, for a record to read it without a look-up; it
    // stays where it is.
    const Token& token(SINT32 id);
    // Fills the value and ties the record to the token (host_var, host_var_type).
    // Returns the token, which stays where it is.
    const Token& bind(MODULE_VAR& var);

    // The value a filled record carries, read in the token's own form.
    FLOAT64 read(const MODULE_VAR& var) const { return is_integer(var.id) ? var.value.i : var.value.n; }

    // While `log` is set, the number of every record filled, bound or handed its token
    // is added to it: which tokens a gauge reads, through its elements and through
    // lookup_var.
    void log_reads(std::set<SINT32>* log) { read_log_ = log; }

private:
    // The token, made known if it was not.
    Token& made(SINT32 id);
    // The token, or null when it was never made known.
    const Token* known(SINT32 id) const {
        if (static_cast<UINT32>(id) < DIRECT_NUMBERS) return by_number_[static_cast<UINT32>(id)];
        const auto found = tokens_.find(id);
        return found == tokens_.end() ? nullptr : &found->second;
    }

    std::set<SINT32>* read_log_ = nullptr;
    // Gauges' code looks tokens up by number at every update; a hash finds one in a few
    // steps where a tree walks a dozen, and its nodes stay where they are.
    std::unordered_map<SINT32, Token> tokens_;
    // The tokens numbered from 0 to below DIRECT_NUMBERS, as the modules' mostly are, found
    // by their number at once; null for one not made known.
    static constexpr std::size_t DIRECT_NUMBERS = 1024;
    std::array<Token*, DIRECT_NUMBERS> by_number_{};
};

}  // namespace panelhost
