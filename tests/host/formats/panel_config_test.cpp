/*
 * Checks the panel configuration parser from text to windows and gauges, and the fault it raises
 * for each malformed line. Tables of single gauge lines and of faulty texts cover the grammar,
 * while one larger text covers how sections, titles and settings come together. Nearly all the
 * tests parse texts held in memory; the last one goes through the file reader to see a missing
 * file reported.
 */
#include "host/formats/panel_config.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/host/formats/format_error_assertions.h"

namespace panelhost::formats {
namespace {

// The optional fields tell a field left out from one given: `parameters` is nullopt when the line
// has no sixth field, but an empty string when the sixth field is there and empty.
struct GaugeLineCase {
    const char* label;
    const char* value;  // after "gauge00="
    const char* module;
    const char* gauge;
    int x_px;
    int y_px;
    std::optional<int> width_px;
    std::optional<int> height_px;
    std::optional<std::string> parameters;
};

// Only the first five commas part fields; whatever follows the fifth is parameter text, so its
// commas, '#' and "//" stay and only the whitespace at its ends goes. An empty width or height
// counts as left out, which is how a line can give parameters without a size: "1, 2, , , s1". The
// first '!' ends the module name, so "m!a!b" is gauge "a!b" of module "m". The farthest and
// largest case holds the last values accepted; the fault cases below go one past them.
const GaugeLineCase gauge_line_cases[] = {
    {"position only", "Navrel_Instruments!Airspeed, 10, 20", "Navrel_Instruments", "Airspeed", 10, 20, {}, {}, {}},
    {"name with spaces", "n!Attitude Indicator,0,0", "n", "Attitude Indicator", 0, 0, {}, {}, {}},
    {"negative position", "m!g, -5, -12", "m", "g", -5, -12, {}, {}, {}},
    {"four fields: width only", "m!g, 1, 2, 150", "m", "g", 1, 2, 150, {}, {}},
    {"five fields: no parameter text", "m!g, 1, 2, 150, 120", "m", "g", 1, 2, 150, 120, {}},
    {"six fields, the last empty", "m!g, 1, 2, 150, 120,", "m", "g", 1, 2, 150, 120, ""},
    {"six fields", "Brisel_Engine!TIT_EGT_Indicator_F, 1, 2, 150, 120, 2", "Brisel_Engine", "TIT_EGT_Indicator_F", 1, 2,
     150, 120, "2"},
    {"parameter text keeps commas and comment characters",
     "m!Registration, 0, 0, 150, 40, tN700MS r255,g0 # note, 'x' // y", "m", "Registration", 0, 0, 150, 40,
     "tN700MS r255,g0 # note, 'x' // y"},
    {"parameter text keeps '=' and inner spaces", "m!g,1,2,3,4,  a = b  c  ", "m", "g", 1, 2, 3, 4, "a = b  c"},
    {"empty width and height before a parameter text", "m!g, 1, 2, , , s1", "m", "g", 1, 2, {}, {}, "s1"},
    {"empty height only", "m!g, 1, 2, 90, , s1", "m", "g", 1, 2, 90, {}, "s1"},
    {"trailing comma leaves the width out", "m!g, 1, 2,", "m", "g", 1, 2, {}, {}, {}},
    {"whitespace around every field", " \tBrisel_Engine ! Suction_Indicator_2 ,  5 ,\t6 , 7 , 8 ,  s1 x  ",
     "Brisel_Engine", "Suction_Indicator_2", 5, 6, 7, 8, "s1 x"},
    {"the farthest and largest", "m!g, -32767, 32767, 16384, 16384", "m", "g", -32767, 32767, 16384, 16384, {}},
    {"second '!' belongs to the gauge name", "m!a!b, 1, 2", "m", "a!b", 1, 2, {}, {}, {}},
};

TEST(PanelConfig, GaugeLinesGiveNamesPositionsSizesAndParameterText) {
    for (const GaugeLineCase& c : gauge_line_cases) {
        PanelConfig config = parse_panel_config(std::string("[Window00]\ngauge00=") + c.value + "\n", "panel.cfg");
        ASSERT_EQ(config.windows.size(), 1u) << c.label;
        ASSERT_EQ(config.windows[0].gauges.size(), 1u) << c.label;
        const GaugePlacement& g = config.windows[0].gauges[0];
        EXPECT_EQ(g.module, c.module) << c.label;
        EXPECT_EQ(g.gauge, c.gauge) << c.label;
        EXPECT_EQ(g.x_px, c.x_px) << c.label;
        EXPECT_EQ(g.y_px, c.y_px) << c.label;
        EXPECT_EQ(g.width_px, c.width_px) << c.label;
        EXPECT_EQ(g.height_px, c.height_px) << c.label;
        EXPECT_EQ(g.parameters, c.parameters) << c.label;
        EXPECT_EQ(g.line, 2) << c.label;
    }
}

TEST(PanelConfig, WindowsAndGaugesComeInNumberOrderWithTheirSettings) {
    // Written to be awkward on purpose: a byte order mark before the first comment, CRLF line
    // ends, keys and section names in mixed case, titles ahead of their windows, and windows and
    // gauges out of number order. The line numbers checked below count every line here, blank ones
    // and comments included, so a line added in the middle shifts them.
    const char* text =
        "\xEF\xBB\xBF; panel\r\n"
        "[WINDOW TITLES]\r\n"
        "window01 = Engine \r\n"
        "Window00=Main Panel\r\n"
        "\r\n"
        "[Views]\r\n"
        "anything = at all\r\n"
        "[window01]\r\n"
        "SIZE_MM = 640, 320\r\n"
        "// an engine gauge\r\n"
        "GAUGE02=e!c, 3, 4\r\n"
        "Gauge00=e!a, 1, 2\r\n"
        "gauge1=e!b, 5, 6\r\n"
        "[Window00]\r\n"
        "size=1024,768\r\n"
        "Background_Color= 10, 20 ,30\r\n"
        "file=panel.bmp\r\n"
        "Visible = 1\r\n"
        "[Window02]\r\n";
    PanelConfig config = parse_panel_config(text, "panel.cfg");
    EXPECT_EQ(config.file, "panel.cfg");
    ASSERT_EQ(config.windows.size(), 3u);

    // Window00 comes first although its section stands after that of window01, because windows are
    // ordered by number and not by their place in the file.
    const PanelWindow& main = config.windows[0];
    EXPECT_EQ(main.number, 0);
    EXPECT_EQ(main.line, 14);
    EXPECT_EQ(main.title, "Main Panel");
    ASSERT_TRUE(main.size_px);
    EXPECT_EQ(main.size_px->width_px, 1024);
    EXPECT_EQ(main.size_px->height_px, 768);
    EXPECT_EQ(main.background.red, 10);
    EXPECT_EQ(main.background.green, 20);
    EXPECT_EQ(main.background.blue, 30);
    EXPECT_TRUE(main.gauges.empty());
    ASSERT_TRUE(main.background_file);
    EXPECT_EQ(main.background_file->name, "panel.bmp");
    EXPECT_EQ(main.background_file->line, 17);
    // Keys the parser has no use for are kept with their line instead of being faults. The key is
    // lowercased, "Visible" to "visible", and `file` is not among them because it became the
    // background file.
    ASSERT_EQ(main.unused_keys.size(), 1u);
    EXPECT_EQ(main.unused_keys[0].key, "visible");
    EXPECT_EQ(main.unused_keys[0].value, "1");
    EXPECT_EQ(main.unused_keys[0].line, 18);
    ASSERT_EQ(config.unused_sections.size(), 1u);
    // A section name, unlike a key, keeps its spelling.
    EXPECT_EQ(config.unused_sections[0].name, "Views");

    const PanelWindow& engine = config.windows[1];
    EXPECT_EQ(engine.number, 1);
    EXPECT_EQ(engine.title, "Engine");
    // The size was given as size_mm here and as size in Window00; both fill the same field with
    // the numbers as written.
    ASSERT_TRUE(engine.size_px);
    EXPECT_EQ(engine.size_px->width_px, 640);
    EXPECT_EQ(engine.size_px->height_px, 320);
    EXPECT_EQ(engine.background.red + engine.background.green + engine.background.blue, 0) << "black by default";
    // The file lists gauges 2, 0 and 1; they come out as a, b and c by number. "gauge1" without
    // the leading zero is still number 1.
    ASSERT_EQ(engine.gauges.size(), 3u);
    EXPECT_EQ(engine.gauges[0].gauge, "a");
    EXPECT_EQ(engine.gauges[1].gauge, "b");
    EXPECT_EQ(engine.gauges[1].number, 1);
    EXPECT_EQ(engine.gauges[2].gauge, "c");
    EXPECT_EQ(engine.gauges[2].line, 11);

    // A section header with nothing under it still makes a window, with an empty title and no
    // size.
    const PanelWindow& empty = config.windows[2];
    EXPECT_EQ(empty.title, "");
    EXPECT_FALSE(empty.size_px);
}

// Each text has one fault, and the line given is that of the offending line, also when the fault
// is a repeat: the message then names the earlier line. Repeats are judged by meaning and not by
// spelling, so gauge1 and gauge01 clash, as do size and size_mm, or Window00 and window0 among the
// titles. Messages start with the key as the file spells it. An empty x or y is a fault, unlike an
// empty width or height. 2147483648, one past a 32-bit int, must get the same range message as
// 32768 and not wrap round.
const FaultCase malformed_cases[] = {
    {"gauge without '!'", "[Window00]\ngauge00=Airspeed, 1, 2\n", 2, "gauge00: expected 'Module!Gauge, x, y["},
    {"gauge without y", "[Window00]\n\ngauge03=m!g, 1\n", 3, "gauge03: expected 'Module!Gauge, x, y["},
    {"gauge without module", "[Window00]\ngauge00= !g, 1, 2\n", 2, "gauge00: expected 'Module!Gauge"},
    {"gauge without gauge name", "[Window00]\ngauge00=m! , 1, 2\n", 2, "gauge00: expected 'Module!Gauge"},
    {"module up a directory", "[Window00]\ngauge00=../x!g, 1, 2\n", 2,
     "gauge00: module name '../x': expected a name without '/', '\\' or '..'"},
    {"module at an absolute path", "[Window00]\ngauge00=/tmp/x!g, 1, 2\n", 2, "module name '/tmp/x': expected"},
    {"module in a subdirectory", "[Window00]\ngauge00=lib/x!g, 1, 2\n", 2, "module name 'lib/x': expected"},
    {"module with a backslash", "[Window00]\ngauge00=lib\\x!g, 1, 2\n", 2, "module name 'lib\\x': expected"},
    {"module of dots alone", "[Window00]\ngauge00=..!g, 1, 2\n", 2, "module name '..': expected"},
    {"x not an integer", "[Window00]\ngauge00=m!g, 1.5, 2\n", 2,
     "gauge00: x: expected an integer from -32767 to 32767, got '1.5'"},
    {"y empty", "[Window00]\ngauge00=m!g, 1, , 3\n", 2, "gauge00: y: expected an integer from -32767 to 32767, got ''"},
    {"x too far right", "[Window00]\ngauge00=m!g, 32768, 2\n", 2, "gauge00: x: expected an integer from -32767"},
    {"y too far up", "[Window00]\ngauge00=m!g, 1, -32768\n", 2, "gauge00: y: expected an integer from -32767"},
    {"x beyond an int", "[Window00]\ngauge00=m!g, 2147483648, 2\n", 2, "gauge00: x: expected an integer from"},
    {"width too large", "[Window00]\ngauge00=m!g, 1, 2, 16385\n", 2,
     "gauge00: width: expected an integer from 1 to 16384, got '16385'"},
    {"height too large", "[Window00]\ngauge00=m!g, 1, 2, , 40000\n", 2,
     "gauge00: height: expected an integer from 1 to 16384, got '40000'"},
    {"width zero", "[Window00]\ngauge00=m!g, 1, 2, 0\n", 2,
     "gauge00: width: expected an integer from 1 to 16384, got '0'"},
    {"height not a number", "[Window00]\ngauge00=m!g, 1, 2, 3, tall\n", 2,
     "gauge00: height: expected an integer from 1 to 16384"},
    {"duplicate gauge number", "[Window00]\ngauge01=m!g, 1, 2\ngauge02=m!g, 1, 2\nGauge01=m!h, 1, 2\n", 4,
     "Gauge01: gauge number already used on line 2"},
    {"same number written differently", "[Window00]\ngauge1=m!g, 1, 2\ngauge01=m!g, 1, 2\n", 3,
     "gauge01: gauge number already used on line 2"},
    {"gauge before any section", "gauge00=m!g, 1, 2\n", 1, "gauge00: gauge line outside a [WindowNN] section"},
    {"gauge among the titles", "[Window Titles]\ngauge00=m!g, 1, 2\n", 2, "gauge line outside a [WindowNN] section"},
    {"gauge in another section", "[Window00]\n[Views]\ngauge00=m!g, 1, 2\n", 3, "gauge line outside"},
    {"key before any section", "; c\nsize=1,2\n", 2, "size: key before the first [section]"},
    {"line without '='", "[Window00]\ngauge00 m!g, 1, 2\n", 2, "expected 'key=value' or '[section]'"},
    {"empty key", "[Window00]\n= 3\n", 2, "expected 'key=value' or '[section]'"},
    {"unclosed section", "[Window00\n", 1, "expected '[section]'"},
    {"window given twice", "[Window00]\n[Window01]\n[window00]\n", 3, "[window00]: already given on line 1"},
    {"colour with two parts", "[Window00]\nbackground_color=255,0\n", 2, "background_color: expected 'R,G,B'"},
    {"colour part above 255", "[Window00]\nbackground_color=256,0,0\n", 2, "with integers from 0 to 255"},
    {"size with one part", "[Window00]\nsize=640\n", 2,
     "size: expected 'W,H' with integers from 1 to 16384, got '640'"},
    {"size too large", "[Window00]\nsize=40000,40000\n", 2, "size: expected 'W,H' with integers from 1 to 16384"},
    {"size too tall", "[Window00]\nsize=10,16385\n", 2, "size: expected 'W,H' with integers from 1 to 16384"},
    {"size of zero", "[Window00]\nsize_mm=0,10\n", 2, "size_mm: expected 'W,H'"},
    {"size in both spellings", "[Window00]\nsize=1,2\nsize_mm=3,4\n", 3,
     "size_mm: the window's size is already given on line 2"},
    {"colour given twice", "[Window00]\nbackground_color=1,2,3\nbackground_color=1,2,3\n", 3,
     "already given on line 2"},
    {"title key not WindowNN", "[Window Titles]\nMain=Main Panel\n", 2, "Main: expected 'WindowNN=title'"},
    {"title given twice", "[Window Titles]\nWindow00=a\nwindow0=b\n", 3, "window0: title already given"},
};

// parse_panel_config already takes a text and a file name, the form in which expect_faults calls
// its reader.
TEST(PanelConfig, MalformedLinesNameTheFileAndLine) { expect_faults(malformed_cases, "panel.cfg", parse_panel_config); }

TEST(PanelConfig, GaugeLineErrorReadsAsFileLineKeyAndForm) {
    const auto error = format_error_of([] { parse_panel_config("[Window00]\ngauge03=m-g, 1, 2\n", "panel.cfg"); });
    ASSERT_TRUE(error);
    // Compares the whole message, where the table above looks only for a part of it, so this is
    // the test that fixes the full wording of the expected form.
    EXPECT_STREQ(error->what(), "panel.cfg:2: gauge03: expected 'Module!Gauge, x, y[, width[, height[, parameters]]]'");
}

TEST(PanelConfig, MissingFileIsAnErrorOfTheFileItself) {
    // Needs a path that does not exist on the machine running the test.
    const auto error = format_error_of([] { read_panel_config("/nonexistent/panel.cfg"); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->file(), "/nonexistent/panel.cfg");
    EXPECT_EQ(error->line(), 0);
    EXPECT_STREQ(error->what(), "/nonexistent/panel.cfg: cannot open the file");
}

}  // namespace
}  // namespace panelhost::formats
