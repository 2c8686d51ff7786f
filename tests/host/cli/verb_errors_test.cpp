// What a verb's failure prints and exits with, by what was thrown.
#include "host/cli/verb_errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "host/cli/input_error.h"
#include "host/formats/format_error.h"

namespace panelhost::cli {
namespace {

// Derives from nothing, so a handler for std::exception does not match it; only a catch-all does.
struct NotAStdException {};

struct Thrown {
    const char* label;
    std::function<void()> failure;
    // 2 for InputError and FormatError, 1 for whatever else is thrown.
    int exit_code;
    const char* message;  // the whole of standard error
};

TEST(VerbErrors, EveryFailureGivesOneMessageAndItsExitCode) {
    const Thrown cases[] = {
        {"bad input", [] { throw InputError("x.png: exists"); }, 2, "panelhost look: x.png: exists\n"},
        {"a faulty file", [] { throw formats::FormatError("p.cfg", 3, "bad"); }, 2, "panelhost look: p.cfg:3: bad\n"},
        {"any other std::exception", [] { throw std::runtime_error("disk full"); }, 1, "panelhost look: disk full\n"},
        {"an int", [] { throw 42; }, 1, "panelhost look: failed with an exception that is not a std::exception\n"},
        {"a class of no hierarchy", [] { throw NotAStdException{}; }, 1,
         "panelhost look: failed with an exception that is not a std::exception\n"},
    };
    // The capture starts anew for each case, because fetching the captured text also ends the
    // capture.
    for (const Thrown& c : cases) {
        ::testing::internal::CaptureStderr();
        // Every `failure` throws, so the return is not reached here; it gives the lambda the int
        // result that a verb's body has. A code of 0 would mean that the exception was lost.
        const int code = run_reporting_errors("look", [&] {
            c.failure();
            return 0;
        });
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.message) << c.label;
        EXPECT_EQ(code, c.exit_code) << c.label;
    }
}

TEST(VerbErrors, ASuccessGivesTheBodysCodeAndNoMessage) {
    ::testing::internal::CaptureStderr();
    // With no exception the body's own 0 comes back, and standard error must stay empty.
    EXPECT_EQ(run_reporting_errors("look", [] { return 0; }), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace panelhost::cli
