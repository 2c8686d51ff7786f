// The help text every verb shares.
#include "host/cli/verbs.h"

#include <gtest/gtest.h>

#include <string>

namespace panelhost::cli {
namespace {

struct WrapCase {
    const char* label;
    const char* text;
    // In characters, the newline not counted: "abc def" is 7 long and fits a width of 7.
    std::size_t width;
    const char* lines;
};

// Each expected line ends in a newline, so empty text still gives one, and a newline in the text
// gives a blank line between paragraphs.
const WrapCase wrap_cases[] = {
    {"fits one line", "one two three", 20, "one two three\n"},
    {"breaks before the word that does not fit", "one two three", 7, "one two\nthree\n"},
    {"a line as long as the width", "abc def", 7, "abc def\n"},
    {"a word longer than the width stands alone", "a abcdefghij b", 4, "a\nabcdefghij\nb\n"},
    {"a newline starts a paragraph", "one two\nthree four", 9, "one two\n\nthree\nfour\n"},
    {"nothing", "", 10, "\n"},
};

TEST(VerbHelp, TextWrapsAtSpacesWithinTheWidth) {
    for (const WrapCase& c : wrap_cases) EXPECT_EQ(wrapped(c.text, c.width), c.lines) << c.label;
}

TEST(VerbHelp, FooterEndsWithTheExampleAndTheExitStatus) {
    CLI::App app;
    const CLI::App* verb = add_verb(app, "look", "Look at things", "Looks at every thing.", "panelhost look here");
    EXPECT_EQ(verb->get_name(), "look");
    EXPECT_EQ(verb->get_description(), "Look at things");
    // The expected footer wraps EXIT_STATUS with the same function, so the test fixes how the
    // parts are joined and leaves the wording free.
    EXPECT_EQ(verb->get_footer(),
              "Looks at every thing.\n\nExample:\n  panelhost look here\n\n" + wrapped(EXIT_STATUS));
}

}  // namespace
}  // namespace panelhost::cli
