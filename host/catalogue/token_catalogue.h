// The token catalogue: every token the three modules read and every key event they
// send, with its name, unit and form, gathered from the modules' own token headers.
// Engine tokens that the engine gauges can be pointed elsewhere with also go by the
// numbers of engines 2 to 4: "manifold_pressure_engine2" is token 430.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/token_declarations.h"

namespace panelhost::catalogue {

using frame::TokenForm;

struct TokenEntry {
    SINT32 id;  // engine 1's number for a token of an engine block
    std::string_view name;
    std::string_view unit;
    TokenForm form;
    std::vector<std::string_view> modules;  // that read it, in module order
    SINT32 engine_stride;                   // 0: the token is the same for every engine

    // The token's number for engine 1 to 4; `id` for every engine with no stride.
    SINT32 id_for_engine(int engine) const { return id + (engine - 1) * engine_stride; }
};

struct EventEntry {
    UINT32 id;
    std::string_view name;
    std::string_view value;  // what the value sent with it means, "" for none
    std::vector<std::string_view> modules;
};

// What one module's token header declares.
struct ModuleDeclarations {
    std::string_view module;  // its file's name without the extension
    std::span<const frame::TokenDeclaration> tokens;
    std::span<const frame::EventDeclaration> events;
    std::span<const char* const> engine_selecting_gauges = {};  // that take their engine from the parameter text
};

// "Brisel_Engine", "Navrel_Instruments", "velmora", in this order.
std::span<const ModuleDeclarations> module_declarations();

// The gauges of the module (its name's case aside) that read the engine they show from
// their parameter text; none for a module the catalogue does not know.
std::span<const char* const> engine_selecting_gauges(std::string_view module);

// By number.
const std::vector<TokenEntry>& tokens();
const std::vector<EventEntry>& events();

// A token number as the catalogue knows it.
struct TokenMatch {
    const TokenEntry* entry;
    int engine;  // 1 to 4; 1 for tokens with no stride
    SINT32 id() const { return entry->id_for_engine(engine); }
    std::string name() const;  // "manifold_pressure", "manifold_pressure_engine2"
};

std::optional<TokenMatch> find_token(SINT32 id);
std::optional<TokenMatch> token_named(std::string_view name);
const EventEntry* find_event(UINT32 id);
const EventEntry* event_named(std::string_view name);

// Every name a token goes by, engines 2 to 4 included, and every event name: what the
// nearest names to a mistyped one are chosen from.
std::vector<std::string> all_token_names();
std::vector<std::string> all_event_names();

// "unknown token name 'x' (did you mean 'y'?); 'panelhost tokens' lists them".
std::string unknown_token_message(std::string_view name);
std::string unknown_event_message(std::string_view name);

}  // namespace panelhost::catalogue
