// `panelhost tokens [MODULE...] [--panel PANEL_CFG [--modules DIR]]`: the token catalogue,
// all of it or the modules named; or, for a panel configuration, the tokens each of its
// placed gauges reads and the key events it sends, with the numbers the gauge uses once
// installed (an engine gauge pointed at engine 2 reads engine 2's numbers).
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/catalogue/nearest_names.h"
#include "host/catalogue/token_catalogue.h"
#include "host/cli/input_error.h"
#include "host/cli/panel_setup.h"
#include "host/cli/verb_errors.h"
#include "host/cli/verbs.h"

namespace panelhost::cli {

namespace {

// The panel options plus the MODULE names given. Either `panel` or `module_names` may be filled,
// not both; the verb's runner checks this before it lists anything.
struct TokensOptions : PanelOptions {
    std::vector<std::string> module_names;
};

// The catalogue's module names for the names given, matched without regard to case.
std::vector<std::string_view> chosen_modules(const std::vector<std::string>& given) {
    // `known` and `all` are filled in step, so one index names the same module in both. `known`
    // holds strings for the comparison and the suggestion; `all` holds the views that are
    // returned, which refer to the catalogue's names and not to these locals.
    std::vector<std::string> known;
    std::vector<std::string_view> all;
    for (const catalogue::ModuleDeclarations& module : catalogue::module_declarations()) {
        known.emplace_back(module.module);
        all.push_back(module.module);
    }
    // No name given means the whole catalogue.
    if (given.empty()) return all;
    std::vector<std::string_view> chosen;
    for (const std::string& name : given) {
        const auto found =
            std::ranges::find_if(known, [&](const std::string& k) { return same_ignoring_case(k, name); });
        // One unknown name fails the whole request, even beside good ones, and the message lists
        // every module there is.
        if (found == known.end()) {
            std::string list;
            for (const std::string& k : known) list += (list.empty() ? "" : ", ") + k;
            throw InputError("unknown module '" + name + "'" + did_you_mean(name, known) + "; the modules are " + list);
        }
        // Returns the catalogue's own spelling and not the user's, because read_by_any compares
        // names exactly. A module named twice goes in twice, which changes nothing in the listing
        // since only membership is asked.
        chosen.push_back(all[found - known.begin()]);
    }
    return chosen;
}

// True when at least one of `modules` is among `chosen`. An entry with no modules at all is
// therefore left out, even when every module is chosen.
bool read_by_any(const std::vector<std::string_view>& modules, const std::vector<std::string_view>& chosen) {
    return std::ranges::any_of(modules,
                               [&](std::string_view m) { return std::ranges::find(chosen, m) != chosen.end(); });
}

// The names with one space between them; an empty list gives an empty text.
std::string joined(const std::vector<std::string_view>& names) {
    std::string text;
    for (std::string_view name : names) text += (text.empty() ? "" : " ") + std::string(name);
    return text;
}

const char* form_name(catalogue::TokenForm form) {
    return form == catalogue::TokenForm::integer32 ? "INT32" : "FLOAT64";
}

// The longest result, "0x" and eight digits with the terminator, takes 11 of the 16 bytes. The
// number 65536 gives "0x10000".
std::string event_hex(UINT32 id) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", id);
    return text;
}

// One row for both listings. The column widths repeat those of the heading in list_catalogue, so
// the two must change together.
void print_token_row(SINT32 id, const std::string& name, catalogue::TokenForm form, std::string_view unit,
                     const std::string& rest) {
    char line[512];
    // The unit is a view with no promise of a terminator, hence its size is passed as the
    // precision. A row longer than 511 characters is cut there.
    std::snprintf(line, sizeof line, "%6d  %-34s %-8s %-44.*s %s", id, name.c_str(), form_name(form),
                  static_cast<int>(unit.size()), unit.data(), rest.c_str());
    std::string text = line;
    // The padding of the unit column leaves spaces at the end of a row whose `rest` is empty, as
    // in a panel listing; they are dropped here.
    text.erase(text.find_last_not_of(' ') + 1);
    std::printf("%s\n", text.c_str());
}

int list_catalogue(const std::vector<std::string_view>& chosen) {
    std::printf("%6s  %-34s %-8s %-44s %s\n", "TOKEN", "NAME", "FORM", "UNIT", "MODULES; ENGINES 2 TO 4");
    for (const catalogue::TokenEntry& token : catalogue::tokens()) {
        if (!read_by_any(token.modules, chosen)) continue;
        std::string rest = joined(token.modules);
        // A stride of 0 marks a token without separate numbers for further engines. For the
        // others, the numbers for engines 2, 3 and 4 follow the modules after a semicolon.
        if (token.engine_stride != 0) {
            rest += ";";
            for (int engine = 2; engine <= 4; ++engine) rest += " " + std::to_string(token.id_for_engine(engine));
        }
        print_token_row(token.id, std::string(token.name), token.form, token.unit, rest);
    }
    // The heading waits for the first event that passes the filter, so modules that send no events
    // leave no empty table behind.
    bool heading = false;
    for (const catalogue::EventEntry& event : catalogue::events()) {
        if (!read_by_any(event.modules, chosen)) continue;
        if (!heading) std::printf("\n%-9s %6s  %-26s %-50s %s\n", "EVENT", "", "NAME", "VALUE", "MODULES");
        heading = true;
        std::printf("%-9s %6u  %-26.*s %-50.*s %s\n", event_hex(event.id).c_str(), event.id,
                    static_cast<int>(event.name.size()), event.name.data(), static_cast<int>(event.value.size()),
                    event.value.data(), joined(event.modules).c_str());
    }
    return 0;
}

// Lists gauge by gauge in the order of the configuration. Each placement is read on its own, so a
// gauge placed twice appears twice, each time with the numbers its own parameters give. Rows are
// printed along the way: an exception at a later gauge leaves the earlier ones already written.
int list_panel(const PanelOptions& options) {
    const formats::PanelConfig config = formats::read_panel_config(options.panel);
    const std::vector<std::filesystem::path> search = module_directories(options);
    for (const formats::PanelWindow& window : config.windows) {
        for (const formats::GaugePlacement& gauge : window.gauges) {
            const GaugeReads reads = gauge_reads(config, window, gauge, search);
            std::printf("[Window%02d] gauge%02d=%s!%s", window.number, gauge.number, gauge.module.c_str(),
                        gauge.gauge.c_str());
            if (gauge.parameters) std::printf(", parameters \"%s\"", gauge.parameters->c_str());
            std::printf(" (%s:%d)\n", config.file.c_str(), gauge.line);
            for (const SINT32 id : reads.tokens) {
                // A number the catalogue does not know still gets its row, so the list shows
                // everything that gauge_reads reported.
                if (const std::optional<catalogue::TokenMatch> match = catalogue::find_token(id)) {
                    print_token_row(id, match->name(), match->entry->form, match->entry->unit, "");
                } else {
                    std::printf("%6d  (not in the catalogue)\n", id);
                }
            }
            for (const UINT32 id : reads.events) {
                // Null for an unknown event, whose number is printed all the same.
                const catalogue::EventEntry* event = catalogue::find_event(id);
                std::printf("  sends %s %s\n", event_hex(id).c_str(),
                            event != nullptr ? std::string(event->name).c_str() : "(not in the catalogue)");
            }
        }
    }
    return 0;
}

}  // namespace

// Only declares the verb and its options. Their values are there once the app has parsed the
// command line, so the returned function must not run before that.
VerbRun add_tokens_verb(CLI::App& app) {
    CLI::App* verb = add_verb(
        app, "tokens", "List the tokens and key events the modules use, by number, name, form and unit",
        "Without --panel: every token the modules read and every key event they send, or those of the MODULEs "
        "named (Brisel_Engine, Navrel_Instruments, velmora; their case does not matter). A token's name can "
        "stand for its number "
        "in token files, scenario tracks and events, and eval scripts; the engine tokens that the engine gauges can "
        "be pointed at engines 2 to 4 go by NAME_engine2 to NAME_engine4 there. Forms: FLOAT64, or INT32 for a "
        "token read as a 32-bit integer.\nWith --panel: for each gauge line of the configuration, the tokens the "
        "gauge reads, through its elements and its callbacks, and the key events its mouse areas send, with the "
        "numbers it uses once installed: a gauge pointed at engine 2 by its parameter text reads engine 2's.",
        "panelhost tokens Brisel_Engine\n  panelhost tokens --panel examples/full_panel.cfg");
    // The parser keeps references to these fields and writes to them after this function has
    // returned. The returned function shares ownership and keeps them alive, so it must be held
    // until parsing is over.
    auto options = std::make_shared<TokensOptions>();
    verb->add_option("MODULE", options->module_names, "A module whose tokens to list (default: all)")->type_name("");
    verb->add_option("--panel", options->panel, "A panel configuration whose gauges' tokens to list")
        ->type_name("PANEL_CFG");
    verb->add_option("--modules", options->modules, "A directory to look for modules in first")->type_name("DIR");
    return [options] {
        return run_reporting_errors("tokens", [&] {
            // An empty path counts as no --panel.
            if (!options->panel.empty()) {
                // Thrown inside run_reporting_errors, so it ends as a message and exit code 2.
                if (!options->module_names.empty()) throw InputError("give MODULEs or --panel, not both");
                return list_panel(*options);
            }
            return list_catalogue(chosen_modules(options->module_names));
        });
    };
}

}  // namespace panelhost::cli
