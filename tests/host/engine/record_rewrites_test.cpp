#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/engine/engine.h"
#include "host/engine/module_error.h"

namespace panelhost {
namespace {

struct RewriteCase {
    std::string name;
    std::string rewrite;  // the gauge's parameter text: "SERVICE:WHAT"
    std::string problem;  // what the message says after the gauge's name
};

// A gauge callback may rewrite its records; the host reads them again after every call
// with the limits it loaded them with, and refuses the gauge, naming its module, rather
// than write past a buffer or follow a null table.
TEST(RecordRewrites, ARewriteBeyondTheLoadLimitsIsRefusedNamingTheModuleAndRow) {
    const std::vector<RewriteCase> cases = {
        {"row count", "2:rows", "after service 2: element 1.1: a calibration table of 2000 rows"},
        {"null table", "2:null_table", "after service 2: element 1.1: calibration rows but no table"},
        {"kind", "2:kind", "after service 2: element 1: kind changed from 0 to 6"},
        {"chars wrapping chars + 1", "2:chars_wrap", "after service 2: element 1.2: a string of 4294967295 characters"},
        {"chars of a gigabyte", "2:chars_huge", "after service 2: element 1.2: a string of 1073741824 characters"},
        {"chars of INT32_MAX", "2:chars_max", "after service 2: element 1.2: a string of 2147483647 characters"},
        {"unterminated failures", "2:failures", "after service 2: element 1.1: failure list has no terminator"},
        {"at connect", "e:kind", "after service 14: element 1: kind changed"},
    };
    Engine engine;
    const GaugeModule& module = engine.load(RECORD_REWRITES_MODULE);
    for (const RewriteCase& c : cases) {
        try {
            engine.place({.id = c.name, .gauge = "Rewriter", .parameters = c.rewrite});
            ADD_FAILURE() << c.name << ": placed";
        } catch (const ModuleError& error) {
            EXPECT_EQ(error.file(), module.file()) << c.name;
            EXPECT_NE(error.problem().find("gauge \"Rewriter\" " + c.problem), std::string::npos)
                << c.name << ": " << error.what();
        }
        EXPECT_TRUE(engine.placements().empty()) << c.name;
    }
    // The refused placements left the module's records as it stored them.
    const Placement& clean = engine.place({.id = "clean", .gauge = "Rewriter"});
    engine.update();
    EXPECT_EQ(clean.elements().size(), 3u);
}

// By the first update every record has passed the checks after services 2 and 14; a
// rewrite after them is found all the same, a list's terminator taken away in place too.
TEST(RecordRewrites, ARewriteAtAnUpdateStopsTheUpdate) {
    const std::vector<RewriteCase> cases = {
        {"row count", "6:rows", "after service 6: element 1.1: a calibration table of 2000 rows"},
        {"null table", "6:null_table", "after service 6: element 1.1: calibration rows but no table"},
        {"kind", "6:kind", "after service 6: element 1: kind changed from 0 to 6"},
        {"chars wrapping chars + 1", "6:chars_wrap", "after service 6: element 1.2: a string of 4294967295 characters"},
        {"failures moved to an unterminated list", "6:failures", "after service 6: element 1.1: failure list has no terminator"},
        {"failures' terminator taken away", "6:failures_in_place",
         "after service 6: element 1.1: failure list has no terminator"},
        {"highlights' terminator taken away", "6:highlights_in_place",
         "after service 6: element 1.2: highlight list has no terminator"},
    };
    for (const RewriteCase& c : cases) {
        Engine engine;
        engine.load(RECORD_REWRITES_MODULE);
        engine.place({.id = "late", .gauge = "Rewriter", .parameters = c.rewrite});
        try {
            engine.update();
            ADD_FAILURE() << c.name << ": updated";
        } catch (const ModuleError& error) {
            EXPECT_NE(error.problem().find("gauge \"Rewriter\" " + c.problem), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
}

// Each writes one byte past a block of the host's; the guard bytes after it tell.
TEST(RecordRewrites, AWriteOnePastAHostBufferStopsTheRunNamingTheGaugeAndRow) {
    const std::vector<RewriteCase> cases = {
        {"text at connect", "e:overrun", "after service 14: element 1.2: wrote past the end of its 5-byte text buffer"},
        {"text at an update", "6:overrun", "after service 6: element 1.2: wrote past the end of its 5-byte text buffer"},
        {"parameter text", "6:parameters", "after service 6: wrote past the end of its 13-byte parameter text"},
        {"text in the element's callback", "e:callback_overrun",
         "after an element callback: element 1.2: wrote past the end of its 5-byte text buffer"},
    };
    for (const RewriteCase& c : cases) {
        Engine engine;
        const GaugeModule& module = engine.load(RECORD_REWRITES_MODULE);
        try {
            engine.place({.id = "faulty", .gauge = "Rewriter", .parameters = c.rewrite});
            engine.update();
            ADD_FAILURE() << c.name << ": ran on";
        } catch (const ModuleError& error) {
            EXPECT_EQ(error.file(), module.file()) << c.name;
            EXPECT_NE(error.problem().find("gauge \"Rewriter\" " + c.problem), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
}

// The sound device's buffers are the host's too: a write past one is found at its
// unlock, at its release, or after the call that made it when it is never unlocked.
TEST(RecordRewrites, AWriteOnePastASoundBufferStopsTheRunNamingTheGauge) {
    const std::vector<RewriteCase> cases = {
        {"then unlocked", "6:sound_unlocked", ""},
        {"left locked", "6:sound_locked", ""},
        {"then released unlocked", "6:sound_released", ""},
    };
    for (const RewriteCase& c : cases) {
        Engine engine;
        const GaugeModule& module = engine.load(RECORD_REWRITES_MODULE);
        engine.place({.id = "faulty", .gauge = "Rewriter", .parameters = c.rewrite});
        try {
            engine.update();
            ADD_FAILURE() << c.name << ": ran on";
        } catch (const ModuleError& error) {
            EXPECT_EQ(error.file(), module.file()) << c.name;
            EXPECT_EQ(error.problem(), "gauge \"Rewriter\" (placement \"faulty\") wrote past the end of a 64-byte sound buffer")
                << c.name;
        }
    }
}

}  // namespace
}  // namespace panelhost
