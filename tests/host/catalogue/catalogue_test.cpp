/*
 * Checks the token catalogue against the modules' declarations, against the records in the built
 * module files, and against the store that reads token values. The catalogue's own lists are
 * walked in full, so a new entry is covered without a new case. For the records, each module is
 * loaded and dumped to JSON, a recursive walk gathers the token and event numbers, and each number
 * is then looked up. The remaining tests cover the lookup by name and by number, which must undo
 * each other, and the hints for misspelt names.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "host/catalogue/token_catalogue.h"
#include "host/cli/module_json.h"
#include "host/engine/gauge_module.h"
#include "host/engine/token_store.h"

namespace panelhost::catalogue {
namespace {

using cli::Json;

TEST(TokenCatalogue, EachNumberHasOneNameUnitAndFormWhicheverModuleDeclaresIt) {
    std::map<SINT32, frame::TokenDeclaration> by_number;
    std::map<std::string, SINT32> by_name;
    for (const ModuleDeclarations& module : module_declarations()) {
        for (const frame::TokenDeclaration& token : module.tokens) {
            SCOPED_TRACE(std::string(module.module) + " token " + std::to_string(token.id));
            EXPECT_NE(std::string(token.unit), "");
            // emplace() leaves an existing entry alone, so `known` is the first declaration of the
            // number and later ones are compared with it. The std::string on the left makes the
            // comparisons go by text.
            const auto [known, added] = by_number.emplace(token.id, token);
            if (!added) {
                EXPECT_EQ(std::string(known->second.name), token.name);
                EXPECT_EQ(std::string(known->second.unit), token.unit);
                EXPECT_EQ(known->second.form, token.form);
            }
            // The opposite direction: one name for two numbers. On a name's first appearance the
            // check compares the number with itself and passes.
            const auto [named, fresh] = by_name.emplace(token.name, token.id);
            EXPECT_EQ(named->second, token.id) << "two tokens named " << token.name;
        }
    }
    std::set<std::string> event_names;
    for (const EventEntry& event : events()) {
        EXPECT_TRUE(event_names.insert(std::string(event.name)).second) << "two events named " << event.name;
    }
    // A token declared by several modules counts once here, so the catalogue must have merged its
    // declarations into one entry.
    EXPECT_EQ(tokens().size(), by_number.size());
}

// Every token the records of the three modules bind and every key event their mouse
// areas send, as dump reads them.
void collect(const Json& value, std::set<SINT32>& tokens, std::set<UINT32>& events) {
    if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            if (key == "token") tokens.insert(item.get<SINT32>());
            if (key == "tokens") {
                for (const Json& token : item) tokens.insert(token.get<SINT32>());
            }
            if (key == "event") events.insert(item.get<UINT32>());
            // The walk goes on below every key, including those just read, so nested records are
            // reached at any depth. Plain numbers and strings end it.
            collect(item, tokens, events);
        }
    } else if (value.is_array()) {
        for (const Json& item : value) collect(item, tokens, events);
    }
}

TEST(TokenCatalogue, NamesEveryTokenTheModulesRecordsReadAndEveryEventTheySend) {
    for (const char* file : {ENGINE_MODULE, INSTRUMENT_MODULE, VELMORA_MODULE}) {
        const GaugeModule module(file);
        std::set<SINT32> read;
        std::set<UINT32> sent;
        const Json dumped = cli::module_json(module);
        // Only elements and mouse areas are walked; a number elsewhere in the dump does not count
        // as read or sent.
        for (const Json& gauge : dumped["gauges"]) {
            collect(gauge["elements"], read, sent);
            collect(gauge["mouse"], read, sent);
        }
        // Zero stands for no token or event in the records, and the catalogue has no token 0 to
        // find.
        read.erase(0);
        sent.erase(0);
        // velmora's readout names token 1 as its third source, stored so and never used.
        if (module.name() == "velmora") read.erase(1);
        // Without this check, a renamed key in the dump would leave the set empty and the loop
        // below would pass without testing anything.
        EXPECT_FALSE(read.empty()) << file;
        for (const SINT32 id : read) {
            const std::optional<TokenMatch> match = find_token(id);
            ASSERT_TRUE(match.has_value()) << module.name() << " reads token " << id;
            EXPECT_EQ(match->engine, 1) << "the records hold engine 1's numbers";
            // Being in the catalogue is not enough: the module that reads the token must be among
            // those listed as declaring it.
            EXPECT_NE(std::ranges::find(match->entry->modules, module.name()), match->entry->modules.end())
                << module.name() << " reads " << match->name() << " but does not declare it";
        }
        for (const UINT32 id : sent) {
            const EventEntry* event = find_event(id);
            ASSERT_NE(event, nullptr) << module.name() << " sends key event " << id;
            EXPECT_NE(std::ranges::find(event->modules, module.name()), event->modules.end()) << event->name;
        }
    }
}

struct NumberCase {
    const char* name;
    SINT32 id;
    int engine;
};

// An engine's number is engine 1's plus a fixed step for each further engine. The step depends on
// the block: manifold_pressure goes from 391 to 430, a step of 39, while throttle_lever starts at
// 128 with a step of 35, so engine 3 has 198.
const NumberCase number_cases[] = {
    {"indicated_airspeed", 61, 1},
    {"gyro_failed", 279, 1},
    {"manifold_pressure", 391, 1},
    {"manifold_pressure_engine2", 430, 2},
    {"exhaust_gas_temperature_engine3", 491, 3},
    {"fuel_flow_engine4", 538, 4},
    {"engine_rpm_engine2", 429, 2},
    {"throttle_lever_engine3", 128 + 2 * 35, 3},
};

TEST(TokenCatalogue, NamesAndNumbersFindEachOther) {
    for (const NumberCase& c : number_cases) {
        const std::optional<TokenMatch> by_name = token_named(c.name);
        ASSERT_TRUE(by_name.has_value()) << c.name;
        EXPECT_EQ(by_name->id(), c.id) << c.name;
        EXPECT_EQ(by_name->engine, c.engine) << c.name;
        const std::optional<TokenMatch> by_number = find_token(c.id);
        ASSERT_TRUE(by_number.has_value()) << c.name;
        EXPECT_EQ(by_number->name(), c.name);
    }
}

TEST(TokenCatalogue, EveryNameLeadsBackToItself) {
    for (const std::string& name : all_token_names()) {
        const std::optional<TokenMatch> match = token_named(name);
        ASSERT_TRUE(match.has_value()) << name;
        EXPECT_EQ(find_token(match->id())->name(), name);
    }
    for (const std::string& name : all_event_names()) EXPECT_EQ(event_named(name)->name, name);
}

const char* const no_token_names[] = {
    "suction_engine2",            // in no engine block: one token for every engine
    "manifold_pressure_engine1",  // engine 1 goes by the plain name
    "manifold_pressure_engine5", "manifold_pressure_engine", "Manifold_Pressure", "manifold_pressure ", "",
};

TEST(TokenCatalogue, NoTokenGoesByOtherNames) {
    for (const char* name : no_token_names) EXPECT_FALSE(token_named(name).has_value()) << "'" << name << "'";
    // 392 directly follows a known number. 428 + 39 * 3 + 1 is 546, one past the place that 428
    // takes for engine 4.
    for (const SINT32 id : {0, 1, 392, 428 + 39 * 3 + 1, -391}) EXPECT_FALSE(find_token(id).has_value()) << id;
}

TEST(TokenCatalogue, UnknownNamesSuggestTheNearestKnown) {
    EXPECT_EQ(unknown_token_message("manifold_presure_engine2"),
              "unknown token name 'manifold_presure_engine2' (did you mean 'manifold_pressure_engine2'?); "
              "'panelhost tokens' lists them");
    EXPECT_EQ(unknown_event_message("gear_dwn"),
              "unknown key event name 'gear_dwn' (did you mean 'gear_down'?); "
              "'panelhost tokens' lists them");
}

// Both directions are checked on a store to which the test has declared nothing: integer tokens
// must be known as such, and all others must not.
TEST(TokenCatalogue, TheTokenStoreReadsIntegerTokensInTheirForm) {
    const TokenStore store;
    for (const TokenEntry& token : tokens()) {
        const bool integer = token.form == TokenForm::integer32;
        EXPECT_EQ(store.is_integer(token.id), integer) << token.name;
    }
}

}  // namespace
}  // namespace panelhost::catalogue
