/*
 * Merges the modules' constexpr declaration tables into one list of tokens and one of events, and
 * answers lookups by number and by name from them. The lists are built on first use, sorted by
 * number and not changed afterwards, so the pointers and views handed out stay good. A token with
 * an engine stride is stored once, under engine 1's number; the lookups work out engines 2 to 4
 * from the stride or from the name's suffix. The unknown-name messages draw their suggestions from
 * the same lists.
 */
#include "host/catalogue/token_catalogue.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "airspeed_module/velmora_tokens.h"
#include "engine_module/engine_tokens.h"
#include "host/catalogue/nearest_names.h"
#include "host/quoted.h"
#include "instrument_module/instrument_tokens.h"

namespace panelhost::catalogue {

namespace {

constexpr std::string_view ENGINE_SUFFIX = "_engine";

// The order here is the order of each entry's modules list, and decides which declaration names a
// number that two modules share.
const std::array<ModuleDeclarations, 3> MODULES{{
    {"Brisel_Engine", ENGINE_TOKENS, {}, ENGINE_SELECTING_GAUGES},
    {"Navrel_Instruments", INSTRUMENT_TOKENS, INSTRUMENT_EVENTS},
    {"velmora", VELMORA_TOKENS, {}},
}};

// Both lists are filled and sorted in the constructor. Entries hold views of the declaration
// tables' text, not copies.
struct Catalogue {
    std::vector<TokenEntry> tokens;
    std::vector<EventEntry> events;

    Catalogue() {
        for (const ModuleDeclarations& module : MODULES) {
            for (const frame::TokenDeclaration& token : module.tokens) {
                // The lambda runs only for a number not seen before; either way the module is then
                // added to the entry.
                entry_for(tokens, token.id, [&] {
                    return TokenEntry{.id = token.id,
                                      .name = token.name,
                                      .unit = token.unit,
                                      .form = token.form,
                                      .modules = {},
                                      .engine_stride = engine_block_stride(ENGINE_TOKEN_BLOCKS, token.id)};
                }).modules.push_back(module.module);
            }
            for (const frame::EventDeclaration& event : module.events) {
                entry_for(events, event.id, [&] {
                    return EventEntry{.id = event.id, .name = event.name, .value = event.value, .modules = {}};
                }).modules.push_back(module.module);
            }
        }
        // Sorting waits until all modules are merged, because entry_for returns references into
        // the vector and appends at its end. Numbers are unique by now, so the order is fully
        // determined.
        std::ranges::sort(tokens, {}, &TokenEntry::id);
        std::ranges::sort(events, {}, &EventEntry::id);
    }

    // A number that two modules declare is one entry; the first declaration names it.
    template <typename Entry, typename Make>
    static Entry& entry_for(std::vector<Entry>& entries, decltype(Entry::id) id, Make make) {
        const auto found = std::ranges::find(entries, id, &Entry::id);
        if (found != entries.end()) return *found;
        // The reference holds only until the next append, which may move the entries; callers use
        // it at once.
        return entries.emplace_back(make());
    }
};

const Catalogue& catalogue() {
    // A function-local static: built at the first call, and initialised once even if threads race
    // to it.
    static const Catalogue instance;
    return instance;
}

// Accepts the whole of digits as a number from 2 to 4, or nothing: "3" gives 3, while "", "3x",
// "1" and "5" give nullopt. Engine 1 has no suffixed name, which matches what TokenMatch::name
// writes.
std::optional<int> engine_of_suffix(std::string_view digits) {
    int engine = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), engine);
    if (error != std::errc{} || end != digits.data() + digits.size() || engine < 2 || engine > 4) return std::nullopt;
    return engine;
}

}  // namespace

std::span<const ModuleDeclarations> module_declarations() { return MODULES; }

std::span<const char* const> engine_selecting_gauges(std::string_view module) {
    const auto found = std::ranges::find_if(
        MODULES, [&](const ModuleDeclarations& declared) { return same_ignoring_case(declared.module, module); });
    // An unknown module gives an empty span, the same answer as a known module without such
    // gauges.
    return found == MODULES.end() ? std::span<const char* const>{} : found->engine_selecting_gauges;
}

const std::vector<TokenEntry>& tokens() { return catalogue().tokens; }
const std::vector<EventEntry>& events() { return catalogue().events; }

std::string TokenMatch::name() const {
    std::string text(entry->name);
    if (engine != 1) text += std::string(ENGINE_SUFFIX) + std::to_string(engine);
    return text;
}

// Tries each entry's own number, then its numbers for engines 2 to 4. With an id of 100 and a
// stride of 10, 120 would match as engine 3. Entries are tried in ascending order of id and the
// first match wins.
std::optional<TokenMatch> find_token(SINT32 id) {
    for (const TokenEntry& entry : tokens()) {
        if (entry.id == id) return TokenMatch{&entry, 1};
        // With no stride, each engine's number is the id that has just failed to match.
        if (entry.engine_stride == 0) continue;
        for (int engine = 2; engine <= 4; ++engine) {
            if (entry.id_for_engine(engine) == id) return TokenMatch{&entry, engine};
        }
    }
    return std::nullopt;
}

// The inverse of TokenMatch::name. The match is exact, case included.
std::optional<TokenMatch> token_named(std::string_view name) {
    int engine = 1;
    // The last suffix in the name is the one tried. If what follows it is not 2 to 4, the name is
    // left whole and looked up as it stands.
    if (const std::size_t suffix = name.rfind(ENGINE_SUFFIX); suffix != std::string_view::npos) {
        if (const std::optional<int> other = engine_of_suffix(name.substr(suffix + ENGINE_SUFFIX.size()))) {
            engine = *other;
            name = name.substr(0, suffix);
        }
    }
    const auto found = std::ranges::find(tokens(), name, &TokenEntry::name);
    // A suffix on a token without a stride is refused, since that token has no separate number for
    // another engine.
    if (found == tokens().end() || (engine != 1 && found->engine_stride == 0)) return std::nullopt;
    return TokenMatch{&*found, engine};
}

const EventEntry* find_event(UINT32 id) {
    const auto found = std::ranges::find(events(), id, &EventEntry::id);
    return found == events().end() ? nullptr : &*found;
}

const EventEntry* event_named(std::string_view name) {
    const auto found = std::ranges::find(events(), name, &EventEntry::name);
    return found == events().end() ? nullptr : &*found;
}

// Builds names through TokenMatch::name, so each suggestion is spelled as token_named reads it.
std::vector<std::string> all_token_names() {
    std::vector<std::string> names;
    for (const TokenEntry& entry : tokens()) {
        const int engines = entry.engine_stride == 0 ? 1 : 4;
        for (int engine = 1; engine <= engines; ++engine) names.push_back(TokenMatch{&entry, engine}.name());
    }
    return names;
}

std::vector<std::string> all_event_names() {
    std::vector<std::string> names;
    for (const EventEntry& entry : events()) names.emplace_back(entry.name);
    return names;
}

std::string unknown_token_message(std::string_view name) {
    // The typed name is escaped for display, but the raw text is what gets compared with the known
    // names.
    return "unknown token name '" + escaped(name) + "'" + did_you_mean(name, all_token_names()) +
           "; 'panelhost tokens' lists them";
}

std::string unknown_event_message(std::string_view name) {
    return "unknown key event name '" + escaped(name) + "'" + did_you_mean(name, all_event_names()) +
           "; 'panelhost tokens' lists them";
}

}  // namespace panelhost::catalogue
