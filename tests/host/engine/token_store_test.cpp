#include "host/engine/token_store.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>

namespace panelhost {
namespace {

MODULE_VAR filled(const TokenStore& tokens, SINT32 id) {
    MODULE_VAR var{};
    var.id = id;
    var.value.n = 123.0;  // stale: fill must replace every bit
    tokens.fill(var);
    return var;
}

TEST(TokenStore, ATokenNeverSetReadsZero) {
    const TokenStore tokens;
    EXPECT_EQ(filled(tokens, 61).value.n, 0.0);
    EXPECT_EQ(tokens.value(61), 0.0);
}

// Small numbers are found another way than large and negative ones; every number is
// served alike: unknown reads 0, a set value reads back, an integer declared is one,
// and a bound record is tied to the token that set and value see.
TEST(TokenStore, TokensOfAnyNumberAreFoundAlike) {
    for (const SINT32 id : {0, 1023, 1024, 66322, -1, -2147483647 - 1, 2147483647}) {
        TokenStore tokens;
        EXPECT_EQ(filled(tokens, id).value.n, 0.0) << id;
        EXPECT_FALSE(tokens.is_integer(id)) << id;
        tokens.set(id, 2.5);
        EXPECT_EQ(filled(tokens, id).value.n, 2.5) << id;
        EXPECT_EQ(tokens.value(id), 2.5) << id;
        MODULE_VAR var{};
        var.id = id;
        const Token& bound = tokens.bind(var);
        tokens.set(id, 4.0);
        EXPECT_EQ(*static_cast<const FLOAT64*>(var.host_var), 4.0) << id;
        EXPECT_EQ(&tokens.token(id), &bound) << id;
        tokens.declare_integer(id);
        EXPECT_TRUE(tokens.is_integer(id)) << id;
        EXPECT_EQ(filled(tokens, id).value.i, 4) << id;
    }
}

TEST(TokenStore, FloatTokensKeepTheirValue) {
    TokenStore tokens;
    tokens.set(61, -3.25);
    EXPECT_EQ(filled(tokens, 61).value.n, -3.25);
}

TEST(TokenStore, IntegerTokensFillTheFirst32BitsAndZeroTheRest) {
    TokenStore tokens;
    for (const SINT32 id : {279, 282, 285, 288, 307}) {
        ASSERT_TRUE(tokens.is_integer(id)) << id;
        tokens.set(id, -7.9);  // cut toward zero
        const MODULE_VAR var = filled(tokens, id);
        EXPECT_EQ(var.value.i, -7) << id;
        unsigned char upper[sizeof(VAR_VALUE) - sizeof(SINT32)];
        std::memcpy(upper, reinterpret_cast<const unsigned char*>(&var.value) + sizeof(SINT32), sizeof upper);
        for (unsigned char byte : upper) EXPECT_EQ(byte, 0) << id;
        EXPECT_EQ(tokens.read(var), -7.0) << id;
    }
}

TEST(TokenStore, DeclaringIntegerCutsAValueAlreadySet) {
    TokenStore tokens;
    tokens.set(900, 3e10);
    tokens.declare_integer(900);
    EXPECT_EQ(filled(tokens, 900).value.i, 2147483647);  // held within 32 bits
}

TEST(TokenStore, BindTiesTheRecordToItsToken) {
    TokenStore tokens;
    tokens.set(279, 5);
    MODULE_VAR var{};
    var.id = 279;
    tokens.bind(var);
    EXPECT_EQ(var.host_var_type, TOKEN_TYPE_INTEGER32);
    EXPECT_NE(var.host_var, nullptr);
    EXPECT_EQ(var.value.i, 5);
}

TEST(TokenStore, TheReadLogHoldsEveryTokenFilledBoundOrHandedOut) {
    TokenStore tokens;
    std::set<SINT32> log;
    tokens.log_reads(&log);
    MODULE_VAR var{};
    var.id = 61;
    tokens.fill(var);
    var.id = 62;
    tokens.bind(var);
    tokens.token(63);  // how a source moved to another token finds it
    tokens.set(900, 1);
    tokens.value(901);
    tokens.log_reads(nullptr);
    tokens.token(64);
    EXPECT_EQ(log, (std::set<SINT32>{61, 62, 63}));
}

// The update takes what fill gives as the value an element's record carries, without
// reading the record back: the two must agree to the bit, in either form, whatever the
// value (an integer token's cut toward zero and held within 32 bits).
TEST(TokenStore, WhatAFillGivesIsWhatTheRecordReadsAfterIt) {
    struct Case {
        const char* name;
        bool integer;
        FLOAT64 value;
    };
    for (const Case& c : {Case{"float fraction", false, -2.75}, Case{"float negative zero", false, -0.0},
                          Case{"float infinity", false, HUGE_VAL}, Case{"integer fraction", true, -2.75},
                          Case{"integer past 32 bits", true, 1e12}, Case{"integer below 32 bits", true, -1e12}}) {
        TokenStore tokens;
        if (c.integer) tokens.declare_integer(61);
        tokens.set(61, c.value);
        MODULE_VAR var{};
        var.id = 61;
        var.value.n = 123.0;
        const Token& token = tokens.bind(var);
        const FLOAT64 given = token.fill(var);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(given), std::bit_cast<std::uint64_t>(token.read(var))) << c.name;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(given), std::bit_cast<std::uint64_t>(tokens.read(var))) << c.name;
    }
}

TEST(TokenStore, ABoundTokenStaysWhereItIsAsOthersAreAdded) {
    TokenStore tokens;
    MODULE_VAR var{};
    var.id = 61;
    const Token& bound = tokens.bind(var);
    for (SINT32 id = 1000; id < 1100; ++id) tokens.set(id, id);
    tokens.set(61, 2.5);
    EXPECT_EQ(&tokens.token(61), &bound);
    EXPECT_EQ(var.host_var, &bound.value);
    bound.fill(var);
    EXPECT_EQ(bound.read(var), 2.5);
}

}  // namespace
}  // namespace panelhost
