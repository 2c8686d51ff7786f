// `panelhost tokens` as a user runs it, and a scenario written with token names run
// against the same scenario written with numbers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/host/cli/program_run.h"

namespace panelhost::cli {
namespace {

namespace fs = std::filesystem;

using TokensVerb = ProgramTest;

// Matches only at the start of a line: the first line has no newline before it and needs its own
// test. This keeps a number from being found in the middle of another column.
bool has_line_starting(const std::string& text, const std::string& start) {
    return text.starts_with(start) || text.find("\n" + start) != std::string::npos;
}

// One call of the verb. An empty module list gives no arguments, which asks for every module.
struct ListCase {
    const char* label;
    std::vector<std::string> modules;
    std::vector<std::string> listed;  // starts of lines
    std::vector<std::string> absent;
};

// The leading spaces belong to the expected text, because numbers are aligned to the right: four
// spaces and 61 cannot match a longer number ending in 61. Events show the same number twice, in
// hexadecimal and decimal: 0x1021f is 66079.
const ListCase list_cases[] = {
    {"every module",
     {},
     {"   391  manifold_pressure                  FLOAT64  pounds per square foot",
      "    61  indicated_airspeed                 FLOAT64  knots                                        "
      "Navrel_Instruments velmora",
      "   279  gyro_failed                        INT32", "0x1021f    66079  gear_up"},
     {}},
    {"one module, named in another case",
     {"brisel_ENGINE"},
     {"   391  manifold_pressure", "   288  left_suction_source_failed         INT32"},
     {"    61  ", "EVENT"}},
    {"engines 2 to 4 of an engine token", {"Brisel_Engine"}, {"   421  fuel_flow"}, {}},
    {"two modules", {"velmora", "Navrel_Instruments"}, {"    61  ", "   614  radio_height", "0x10311"}, {"   391  "}},
};

TEST_F(TokensVerb, ListsTheCatalogueOfTheModulesNamed) {
    for (const ListCase& c : list_cases) {
        std::vector<std::string> arguments{"tokens"};
        arguments.insert(arguments.end(), c.modules.begin(), c.modules.end());
        const ProgramRun run = panelhost(arguments);
        // Stops the whole loop at the first call that fails, so the label in the message tells
        // which case it was.
        ASSERT_EQ(run.exit_code, 0) << c.label << ": " << run.err;
        EXPECT_EQ(run.err, "") << c.label;
        for (const std::string& line : c.listed)
            EXPECT_TRUE(has_line_starting(run.out, line)) << c.label << ": " << line;
        for (const std::string& line : c.absent)
            EXPECT_FALSE(has_line_starting(run.out, line)) << c.label << ": " << line;
    }
    // The line of an engine token ends with its numbers for engines 2 to 4. For fuel_flow these go
    // up by 39 from engine 1's 421: 460, 499 and 538.
    EXPECT_NE(panelhost({"tokens", "Brisel_Engine"}).out.find(" Brisel_Engine; 460 499 538\n"), std::string::npos);
}

TEST_F(TokensVerb, AnUnknownModuleIsRefusedWithTheNearestName) {
    const ProgramRun run = panelhost({"tokens", "Navrel_Instrument"});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.out, "");
    // The whole message is compared, including the order of the module names, so adding a module
    // to the catalogue changes this text.
    EXPECT_EQ(run.err,
              "panelhost tokens: unknown module 'Navrel_Instrument' (did you mean 'Navrel_Instruments'?); the modules "
              "are Brisel_Engine, Navrel_Instruments, velmora\n");
}

TEST_F(TokensVerb, APanelsGaugesListWhatTheyReadOnceInstalled) {
    write_file(in("panel.cfg"),
               "[Window00]\n"
               "gauge00=Brisel_Engine!Manifold_Fuel_Flow_NS, 0, 0\n"
               "gauge01=Brisel_Engine!Manifold_Fuel_Flow_WS, 300, 0, , , 2\n"
               "gauge02=Navrel_Instruments!HSI, 600, 0\n"
               "gauge03=navrel_instruments!Landing_Gear, 900, 0\n");
    const ProgramRun run = panelhost({"tokens", "--panel", in("panel.cfg")});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string panel = in("panel.cfg").string();
    // Cuts one gauge's part out of the listing, from its heading to the next line that opens with
    // a bracket. For the last gauge no such line is found, and the oversized length is cut at the
    // end of the text. A missing heading gives an empty string.
    const auto section = [&](const std::string& heading) {
        const std::size_t start = run.out.find(heading);
        if (start == std::string::npos) return std::string();
        return run.out.substr(start, run.out.find("\n[", start) - start);
    };
    const std::string engine1 = section("[Window00] gauge00=Brisel_Engine!Manifold_Fuel_Flow_NS (" + panel + ":2)\n");
    EXPECT_TRUE(has_line_starting(engine1, "   391  manifold_pressure ")) << run.out;
    EXPECT_TRUE(has_line_starting(engine1, "   421  fuel_flow ")) << run.out;
    const std::string engine2 =
        section("[Window00] gauge01=Brisel_Engine!Manifold_Fuel_Flow_WS, parameters \"2\" (" + panel + ":3)\n");
    // The gauge's parameter 2 chooses the engine, so manifold pressure is read from 430 instead of
    // 391, again 39 higher.
    EXPECT_TRUE(
        has_line_starting(engine2, "   430  manifold_pressure_engine2          FLOAT64  pounds per square foot"))
        << run.out;
    EXPECT_TRUE(has_line_starting(engine2, "   460  fuel_flow_engine2 ")) << run.out;
    // An empty section would pass this check as well, so it counts only together with the two
    // before it, which need the section to be there.
    EXPECT_FALSE(has_line_starting(engine2, "   391  ")) << run.out;
    // The HSI looks tokens 848 and 279 up in its callbacks; its elements read 855.
    const std::string hsi = section("[Window00] gauge02=Navrel_Instruments!HSI");
    for (const char* line : {"   279  gyro_failed ", "   848  nav_receiver ", "   855  heading_bug "})
        EXPECT_TRUE(has_line_starting(hsi, line)) << line << "\n" << run.out;
    // The module's name in another case finds its file, as the simulator's loader does.
    const std::string gear = section("[Window00] gauge03=navrel_instruments!Landing_Gear");
    EXPECT_TRUE(has_line_starting(gear, "  sends 0x1021f gear_up")) << run.out;
}

TEST_F(TokensVerb, ModulesAndAPanelAreNotAskedTogether) {
    // The panel is a real one and the module exists, so the refusal can only come from giving
    // both.
    write_file(in("panel.cfg"), "[Window00]\ngauge00=velmora!velmora, 0, 0\n");
    const ProgramRun run = panelhost({"tokens", "velmora", "--panel", in("panel.cfg")});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "panelhost tokens: give MODULEs or --panel, not both\n");
}

// The fuel selector's left area sets the integer token 307 through the event mapping; an
// engine-2 manifold needle follows its track; the gear handle is pressed up.
TEST_F(TokensVerb, AScenarioWithNamesRunsAsTheOneWithNumbers) {
    write_file(in("panel.cfg"),
               "[Window00]\n"
               "gauge00=Navrel_Instruments!Fuel Selector, 0, 0\n"
               "gauge01=Brisel_Engine!Manifold_Fuel_Flow_WS, 240, 0, 150, , 2\n"
               "gauge02=Navrel_Instruments!Landing_Gear, 400, 0\n");
    // Events and tokens are pasted in without quotes, so the caller decides their JSON type: names
    // bring their own quotes, and a plain number has none. A hexadecimal number must be quoted, as
    // JSON has no such literal.
    const auto scenario = [](const std::string& tracks, const std::string& selector_event, const std::string& selector,
                             const std::string& gear_event, const std::string& handle) {
        return R"({"tracks": ")" + tracks + R"(", "duration_s": 1, "updates_per_s": 18,
  "events": [{"event": )" +
               selector_event + R"(, "token": )" + selector + R"(, "operation": "set", "value": 2},
             {"event": )" +
               gear_event + R"(, "token": )" + handle + R"(, "operation": "set", "value": 0}],
  "actions": [{"time_s": 0.3, "press": {"window": 0, "gauge": 0, "x": 20, "y": 60}},
              {"time_s": 0.4, "release": {"window": 0, "gauge": 0, "x": 20, "y": 60}},
              {"time_s": 0.5, "press": {"window": 0, "gauge": 2, "x": 40, "y": 40}}]})";
    };
    // The tracks start the selector at 1 and the handle at 16383, while the event mapping sets 2
    // and 0, so both presses change a value.
    write_file(in("names.csv"),
               "time_s,manifold_pressure_engine2,fuel_selector,gear_handle\n0,700,1,16383\n1,2800,1,16383\n");
    // A numbered column has to state its integer type, which the named column above leaves out.
    write_file(in("numbers.csv"), "time_s,430,307:int,331\n0,700,1,16383\n1,2800,1,16383\n");
    write_file(in("names.json"),
               scenario("names.csv", "\"fuel_selector_left\"", "\"fuel_selector\"", "\"gear_up\"", "\"gear_handle\""));
    // One event is written as hexadecimal text and the other as a decimal number, so both
    // spellings are compared with the names.
    write_file(in("numbers.json"), scenario("numbers.csv", "\"0x101a5\"", "307", "66079", "331"));

    std::vector<std::string> events;
    for (const char* name : {"names", "numbers"}) {
        const ProgramRun run =
            panelhost({"run", in("panel.cfg"), in(std::string(name) + ".json"), "-o", out(name), "--frame-rate", "2"});
        ASSERT_EQ(run.exit_code, 0) << name << ": " << run.err;
        events.push_back(read_file(out(name) / "events.jsonl"));
    }
    // The records must be equal byte for byte. The name checks that follow look only at the first
    // run, but through this equality they hold for the numbered one too.
    EXPECT_EQ(events[0], events[1]);
    EXPECT_NE(events[0].find(R"("event_name":"fuel_selector_left")"), std::string::npos) << events[0];
    EXPECT_NE(events[0].find(R"("event_name":"gear_up")"), std::string::npos) << events[0];
    // Both runs use the same file names, so each frame is compared with its namesake, byte for
    // byte.
    for (const auto& frame : fs::directory_iterator(out("names") / "frames")) {
        EXPECT_EQ(read_file(frame.path()), read_file(out("numbers") / "frames" / frame.path().filename()))
            << frame.path().filename();
    }
}

}  // namespace
}  // namespace panelhost::cli
