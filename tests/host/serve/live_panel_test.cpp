// The live panel of serve on the browser test's panel: the radio altimeter and its
// switch, velmora, the host's "Mouse" gauge at four times its size at (10, 330) and its
// "Elements" gauge.
#include "host/serve/live_panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace panelhost::serve {
namespace {

constexpr UINT32 EVENT_POINT = 0x11002;  // the "Mouse" gauge's handler: x * 1000 + y
constexpr UINT32 EVENT_DH_UP = 66321;

// FIXTURES has to be a string literal, since the file name is joined to it by the compiler.
cli::PanelOptions test_panel() { return {.panel = FIXTURES "/live_panel.cfg", .modules = {MODULES}}; }

// Copies the matching records in the order they were sent. The kind is tested first because `[]`
// on a const Json needs the key to be there, and only key events are asked for their event.
std::vector<Json> key_events(const LiveUpdate& update, UINT32 event) {
    std::vector<Json> events;
    for (const Json& record : update.records) {
        if (record["kind"] == "key_event" && record["event"] == event) events.push_back(record);
    }
    return events;
}

// Returns a reference into `description`, which must outlive it. An unknown id throws, so the test
// fails with the id in its message.
const Json& placement(const Json& description, const std::string& id) {
    for (const Json& placed : description["placements"]) {
        if (placed["id"] == id) return placed;
    }
    throw std::runtime_error("no placement " + id);
}

class LivePanelTest : public ::testing::Test {
protected:
    // Built anew for each test, so tokens, failures and a held mouse button do not carry over from
    // one to the next.
    LivePanel panel{test_panel(), ""};
};

TEST_F(LivePanelTest, DescribesAreasInWindowPixelsAndWhatTheElementsRead) {
    const Json& description = panel.description();
    EXPECT_EQ(description["windows"][0]["size"], Json::array({690, 420}));
    const Json& mouse = placement(description, "window00.gauge03");
    EXPECT_EQ(mouse["name"], "Mouse");
    // Boxes are x, y, width and height: the gauge's 40 by 20 pixels become 160 by 80 at four times
    // their size.
    EXPECT_EQ(mouse["box"], Json::array({10, 330, 160, 80}));
    // The drag area (0, 0, 10, 20) of the gauge's pixels, four times as large.
    const Json& areas = mouse["areas"];
    // Looks an area up by its record number, not by its place in the array. The number must be one
    // that is there, and the written return type keeps the result a reference instead of a copy.
    const auto record = [&](int index) -> const Json& {
        return *std::find_if(areas.begin(), areas.end(), [&](const Json& area) { return area["record"] == index; });
    };
    const Json& drag = record(5);
    EXPECT_EQ(drag["box"], Json::array({10, 330, 40, 80}));
    EXPECT_EQ(drag["flags"], MOUSE_PRESS | MOUSE_DRAG);
    EXPECT_EQ(drag["handler"], true);
    // Nested: (10, 5) inside the whole-gauge parent.
    EXPECT_EQ(record(1)["box"], Json::array({50, 350, 80, 40}));
    // The corner is 10 + 4 * 10 = 50 and 330 + 4 * 5 = 350; the sides are 4 gauge pixels each.
    EXPECT_EQ(record(2)["box"], Json::array({50, 350, 16, 16}));
    EXPECT_EQ(description["failure_keys"], Json::array({2, 3, 4, 5, 21}));
    const Json& tokens = description["tokens"];
    const auto airspeed = std::find_if(tokens.begin(), tokens.end(), [](const Json& t) { return t["token"] == 61; });
    // Has to stop the test here, as the next line dereferences the iterator.
    ASSERT_NE(airspeed, tokens.end());
    EXPECT_EQ((*airspeed)["read_by"], Json::array({"velmora"}));
}

TEST_F(LivePanelTest, APressActsAtTheGaugesOwnPixelAndDragsFollowTheHeldGaugeBeyondItsBox) {
    // (18 - 10) / 4 = 2 and (346 - 330) / 4 = 4.
    const Json press = panel.mouse(0, MouseAction::press, 18, 346);
    EXPECT_EQ(press["placement"], "window00.gauge03");
    EXPECT_EQ(press["point"], Json::array({2, 4}));
    EXPECT_EQ(press["area"], 5);
    const Json drag = panel.mouse(0, MouseAction::drag, 200, 20);
    EXPECT_EQ(drag["placement"], "window00.gauge03");
    // Rounded down, not towards zero: (200 - 10) / 4 = 47.5 gives 47, and (20 - 330) / 4 = -77.5
    // gives -78. The point stays relative to the held gauge although it lies outside its box.
    EXPECT_EQ(drag["point"], Json::array({47, -78}));
    EXPECT_EQ(drag["flags"], MOUSE_PRESS | MOUSE_DRAG);
    // No update ran between the press and the drag, so this one hands over both events, in the
    // order they were made.
    const std::vector<Json> points = key_events(panel.update(), EVENT_POINT);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0]["value"], 2004);
    EXPECT_EQ(points[0]["window"], 0);
    EXPECT_EQ(points[0]["gauge"], 3);
    EXPECT_EQ(points[1]["value"], static_cast<UINT32>(47 * 1000 - 78));
    panel.mouse(0, MouseAction::release, 200, 20);
    // (30, 340) lies within the gauge's drag area, so only the release explains that nothing is
    // acted on.
    EXPECT_EQ(panel.mouse(0, MouseAction::drag, 30, 340)["placement"], nullptr) << "nothing held after the release";
}

// gauge03 draws the "Mouse" gauge four times its size: its group with help id 0x1234
// lies at (10, 5) of the gauge's pixels, its drag area outside any group with one.
TEST_F(LivePanelTest, APressCarriesTheHelpIdOverTheAreaActedOn) {
    // Written as the gauge's corner plus four times the gauge pixel (12, 7), which lies inside the
    // group that starts at (10, 5).
    const Json in_group = panel.mouse(0, MouseAction::press, 10 + 4 * 12, 330 + 4 * 7);
    EXPECT_EQ(in_group["point"], Json::array({12, 7}));
    EXPECT_EQ(in_group["help_id"], 0x1234) << in_group;
    // Without the release the gauge would still be held when the next press comes.
    panel.mouse(0, MouseAction::release, 10 + 4 * 12, 330 + 4 * 7);
    const Json drag_area = panel.mouse(0, MouseAction::press, 18, 346);
    EXPECT_EQ(drag_area["area"], 5);
    EXPECT_EQ(drag_area["help_id"], 0) << drag_area;
}

TEST_F(LivePanelTest, APressOnNoGaugeOrAnUnknownWindowActsOnNothing) {
    // (680, 410) is inside the 690 by 420 window but on no gauge. That is an ordinary answer with
    // a null placement, whereas an unknown window is an error.
    EXPECT_EQ(panel.mouse(0, MouseAction::press, 680, 410)["placement"], nullptr);
    try {
        panel.mouse(7, MouseAction::press, 1, 1);
        // Reached only when the call above did not throw. The try block is there because the
        // message is checked as well as the type.
        FAIL() << "window 7 accepted";
    } catch (const LiveRequestError& error) {
        EXPECT_STREQ(error.what(), "no window 7; the panel has window 0");
    }
    EXPECT_THROW(panel.hover(-1, 0, 0), LiveRequestError);
}

TEST_F(LivePanelTest, AHeldKnobRepeatsAfterItsDelayEveryOtherUpdateUntilReleased) {
    panel.mouse(0, MouseAction::press, 60, 270);  // the decision-height knob's right half
    // Counts the events of one update per entry, so sent[5] is the 6th update held.
    std::vector<std::size_t> sent;
    for (int update = 1; update <= 10; ++update) sent.push_back(key_events(panel.update(), EVENT_DH_UP).size());
    // The press, then repeats at the 6th, 8th and 10th update held.
    EXPECT_EQ(sent, (std::vector<std::size_t>{1, 0, 0, 0, 0, 1, 0, 1, 0, 1}));
    panel.mouse(0, MouseAction::release, 60, 270);
    // Six updates after the release are the 11th to the 16th since the press, and so cover the
    // 12th, 14th and 16th, where repeats would have followed.
    for (int update = 0; update < 6; ++update) EXPECT_TRUE(key_events(panel.update(), EVENT_DH_UP).empty());
}

TEST_F(LivePanelTest, HoverGivesTheCursorOfTheAreaAndTheHelpIdOfItsParent) {
    const Json over_switch = panel.hover(0, 337, 38);
    EXPECT_EQ(over_switch["gauge"], "Radio_Alt_Switch");
    EXPECT_EQ(over_switch["cursor"], 5);
    const Json over_dial = panel.hover(0, 150, 100);
    // Cursor and help id are separate answers: here the cursor is -1 and there is still a help id.
    EXPECT_EQ(over_dial["cursor"], -1);
    EXPECT_EQ(over_dial["help_id"], 0xAA14);
    EXPECT_EQ(panel.hover(0, 680, 410)["placement"], nullptr);
}

TEST_F(LivePanelTest, TokensAndFailuresShowInTheStatus) {
    panel.set_token(61, 120.5, false);
    panel.set_token(900, 7.9, true);
    panel.set_failure(4, true);
    // Read without an update in between: what was set shows at once.
    const Json status = panel.status();
    EXPECT_EQ(status["tokens"]["61"], 120.5);
    EXPECT_EQ(status["failures_on"], Json::array({4}));
    EXPECT_EQ(status["scenario"], nullptr);
    EXPECT_THROW(panel.set_token(61, std::numeric_limits<double>::infinity(), false), LiveRequestError);
    // This fixture's panel has no scenario, as the null above shows, so there is nothing to play.
    EXPECT_THROW(panel.play_scenario(true), LiveRequestError);
}

TEST_F(LivePanelTest, FramesGoOutWhenAWindowChangedOrWhenAllAreAsked) {
    // Asking for all also counts the windows as sent, which is why the next call, with nothing
    // changed, gives none.
    const std::vector<LiveFrame> all = panel.frames(true);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].window, 0);
    // A PNG file starts with a byte that is not text, followed by these three letters.
    EXPECT_EQ(all[0].png.substr(1, 3), "PNG");
    EXPECT_TRUE(panel.frames(false).empty());
    // velmora reads token 61, so its needle has to move; the update is what carries the new value
    // to the gauge.
    panel.set_token(61, 150, false);
    panel.update();
    EXPECT_EQ(panel.frames(false).size(), 1u);
}

TEST_F(LivePanelTest, EachUpdateHandsOnTheSoundOutputThatFollowsTheLast) {
    const LiveUpdate first = panel.update();
    const LiveUpdate second = panel.update();
    // The rate need not divide evenly by the update rate, so an update's share may be off by up to
    // one sample.
    EXPECT_NEAR(static_cast<double>(first.audio.size()), panel.audio_rate_hz() / LivePanel::UPDATE_RATE_HZ, 1.0);
    // audio_first counts samples from update to update: the second block starts exactly where the
    // first ended, with no gap or overlap.
    EXPECT_EQ(second.audio_first, first.audio_first + first.audio.size());
    EXPECT_TRUE(first.audio_silent);
}

TEST(LivePanelScenario, PlaysOnTheLiveClockPausesAndStopsAtItsEnd) {
    LivePanel panel(test_panel(), FIXTURES "/live_scenario.json");
    EXPECT_EQ(panel.description()["scenario"]["duration_s"], 20.0);
    // Eighteen updates make one second of the live clock.
    for (int update = 0; update < 18; ++update) panel.update();
    EXPECT_EQ(panel.status()["scenario"]["time_s"], 0.0) << "not playing until asked";
    panel.play_scenario(true);
    for (int update = 0; update < 18; ++update) panel.update();
    Json status = panel.status();
    EXPECT_EQ(status["scenario"]["time_s"], 1.0);
    // 200 over 20 s is 10 a second, so the value is 10 after one second.
    EXPECT_NEAR(status["tokens"]["61"].get<double>(), 10.0, 1e-9) << "the track: 0 to 200 over 20 s";
    panel.play_scenario(false);
    for (int update = 0; update < 9; ++update) panel.update();
    EXPECT_EQ(panel.status()["scenario"]["time_s"], 1.0);
    panel.play_scenario(true);
    // These 20 seconds start from 1.0 and would reach 21; the clock is held at the scenario's 20
    // and playing ends.
    for (int update = 0; update < 20 * 18; ++update) panel.update();
    status = panel.status();
    EXPECT_EQ(status["scenario"]["time_s"], 20.0);
    EXPECT_EQ(status["scenario"]["playing"], false);
    // Playing at the end starts over from 0, unlike playing after a pause, which went on from 1.0;
    // one update then gives 1/18 s.
    panel.play_scenario(true);
    panel.update();
    EXPECT_NEAR(panel.status()["scenario"]["time_s"].get<double>(), 1.0 / 18, 1e-9) << "played again from the start";
}

// The checks of run, on standard error when the panel is set up; the test scenario
// itself gives none.
TEST(LivePanelScenario, WarnsAsRunDoesOfWhatTheScenarioSetsOrSwitchesInVain) {
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "live_warned_scenario.json";
    std::ofstream(file) << "{\n"
                           "  \"duration_s\": 1,\n"
                           "  \"events\": [\n"
                           "    {\"event\": 1, \"token\": 950, \"operation\": \"set\"}\n"
                           "  ],\n"
                           "  \"actions\": [\n"
                           "    {\"time_s\": 0.5, \"failure_on\": 99}\n"
                           "  ]\n"
                           "}\n";
    ::testing::internal::CaptureStderr();
    { const LivePanel warned(test_panel(), file.string()); }
    // Ends the capture, which has to happen before another can begin. The panel lived only within
    // its braces, so what it wrote up to its destruction is included.
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(warnings.find(file.string() + ":4: warning: no placed gauge reads token 950\n"), std::string::npos)
        << warnings;
    EXPECT_NE(warnings.find(file.string() + ":7: warning: failure 99: no element of "), std::string::npos) << warnings;

    ::testing::internal::CaptureStderr();
    { const LivePanel quiet(test_panel(), FIXTURES "/live_scenario.json"); }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace panelhost::serve
