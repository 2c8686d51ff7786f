/*
 * Runs a whole Engine on a module of test gauges and checks what its placements show and report.
 * The usual path is to place a gauge, set tokens or failures, call update and then read the
 * displays. Key events and sound starts come back through queues that are emptied as they are
 * read, so a test must take them at the right moment. Some tests also look into the module's own
 * records, because placements of one gauge take turns in that memory.
 */
#include "host/engine/engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace panelhost {
namespace {

// What the test gauges send (see test_gauges/test_gauges.cpp).
constexpr UINT32 EVENT_INSTALL_EXTRA = 0x11000;
constexpr UINT32 EVENT_PRE_KILL = 0x11001;
// The value packs a point as x * 1000 + y, so (12, 30) arrives as 12030.
constexpr UINT32 EVENT_POINT = 0x11002;
constexpr UINT32 EVENT_FLAGS = 0x11003;
constexpr UINT32 EVENT_PARAMETERS = 0x11004;
constexpr UINT32 EVENT_REPEAT_AREA = 0x11100;
constexpr UINT32 EVENT_WHOLE_GAUGE = 0x11200;

// GoogleTest makes a new fixture for each test, so each starts with an engine at time 0, no
// placements, and the test gauges as modules()[0].
class EngineTest : public ::testing::Test {
protected:
    EngineTest() { engine.load(TEST_GAUGES_MODULE); }

    const Placement& place(const std::string& gauge, const std::string& id,
                           std::optional<std::string> parameters = std::nullopt) {
        // No module is named here; the gauge's name alone finds it in the one loaded.
        return engine.place({.id = id, .gauge = gauge, .parameters = std::move(parameters)});
    }

    // Looks the row up afresh on each call. An unknown row throws, so a test that asks for a wrong
    // one fails with its name.
    const ElementDisplay& element(const std::string& id, const std::string& row) {
        for (const ElementDisplay& e : engine.placement(id).elements()) {
            if (e.row == row) return e;
        }
        throw std::logic_error("no row " + row);
    }

    // std::get throws std::bad_variant_access if the row shows another kind, so asking for a type
    // also checks the element's kind.
    template <typename Shows>
    const Shows& shows(const std::string& id, const std::string& row) {
        return std::get<Shows>(element(id, row).shows);
    }

    // Taking the events empties the queue: events of other kinds are dropped along the way, and a
    // second call sees only what was sent since.
    std::vector<UINT32> events_of(UINT32 event) {
        std::vector<UINT32> values;
        for (const KeyEventRecord& e : engine.take_key_events()) {
            if (e.event == event) values.push_back(e.value);
        }
        return values;
    }

    Engine engine;
};

TEST_F(EngineTest, TwoPlacementsOfOneGaugeKeepTheirOwnRecords) {
    place("Sharing", "engine1");
    place("Sharing", "engine2", "2");  // its gauge callback moves it to token 101
    engine.tokens().set(100, 10);
    engine.tokens().set(101, 20);
    engine.update();
    EXPECT_EQ(element("engine1", "1.1").tokens, PerAxis<SINT32>{100});
    EXPECT_EQ(element("engine2", "1.1").tokens, PerAxis<SINT32>{101});
    // Without a table the needle's value is its angle, so 10 and 20 tell which token each
    // placement read.
    EXPECT_DOUBLE_EQ(shows<NeedleShows>("engine1", "1.1").angle_deg, 10.0);
    EXPECT_DOUBLE_EQ(shows<NeedleShows>("engine2", "1.1").angle_deg, 20.0);
    // The string callback writes through the module's own static record.
    EXPECT_EQ(shows<StringShows>("engine1", "1.2").text, "10");
    EXPECT_EQ(shows<StringShows>("engine2", "1.2").text, "20");

    // Between calls the records hold the placement called last, until they are asked for
    // as the module stored them.
    const ModuleGauge& sharing = engine.modules()[0]->gauges()[0];
    // Index 1 is the record behind row 1.1. The reference looks straight into the module's memory,
    // so it follows the changes made there.
    const auto& needle = *reinterpret_cast<const ELEMENT_NEEDLE*>(sharing.elements[1].record);
    EXPECT_EQ(needle.source.id, 101);
    engine.modules()[0]->records_as_stored();
    EXPECT_EQ(needle.source.id, 100);

    engine.kill("engine2");
    engine.tokens().set(100, 30);
    engine.update();
    EXPECT_EQ(shows<StringShows>("engine1", "1.2").text, "30");
}

TEST_F(EngineTest, ALonePlacementKeepsItsRecordsInTheModuleUntilItIsKilled) {
    const ModuleGauge& sharing = engine.modules()[0]->gauges()[0];
    const auto& needle = *reinterpret_cast<const ELEMENT_NEEDLE*>(sharing.elements[1].record);
    place("Sharing", "alone", "2");  // moved to token 101
    engine.tokens().set(101, 20);
    engine.update(2);
    // With one placement there is none to swap with, so the callback's change to 101 is still in
    // the module's record after the update.
    EXPECT_EQ(needle.source.id, 101);
    EXPECT_DOUBLE_EQ(shows<NeedleShows>("alone", "1.1").angle_deg, 20.0);

    // A second placement starts from the records as stored, and the first keeps its own.
    place("Sharing", "second");
    engine.tokens().set(100, 10);
    engine.update();
    EXPECT_EQ(element("second", "1.1").tokens, PerAxis<SINT32>{100});
    EXPECT_EQ(element("alone", "1.1").tokens, PerAxis<SINT32>{101});

    engine.kill("second");
    engine.kill("alone");
    // After the last kill the record is back to the token it was stored with.
    EXPECT_EQ(needle.source.id, 100);
}

TEST_F(EngineTest, TheGaugeCallbackGetsTheModuleHandleAndTheParameterText) {
    place("Sharing", "none");
    place("Sharing", "empty", "");
    // The event's value has 32 bits, so the handle is cut to the same width before the comparison.
    const auto module_handle = static_cast<UINT32>(reinterpret_cast<std::uintptr_t>(engine.modules()[0]->handle()));
    const std::vector<KeyEventRecord> events = engine.take_key_events();
    // Each placement sends two, so 0 and 1 belong to "none", and 3 is the second one of "empty".
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].event, EVENT_INSTALL_EXTRA);
    EXPECT_EQ(events[0].value, module_handle);
    EXPECT_EQ(events[0].placement, "none");
    EXPECT_EQ(events[1].event, EVENT_PARAMETERS);
    EXPECT_EQ(events[1].value, 1u);  // no text: the field as the module stored it
    EXPECT_EQ(events[3].value, 2u);  // "": the host's own empty text
    EXPECT_EQ(events[3].placement, "empty");

    engine.kill("none");
    // The queue was emptied above and "empty" is still placed, so exactly one event is expected.
    EXPECT_EQ(events_of(EVENT_PRE_KILL), std::vector<UINT32>{0});
}

TEST_F(EngineTest, APlacementStartsAtRestUntilItsFirstUpdate) {
    // Although the token holds 10 before the gauge is placed, the needle stands at 0 and the text
    // is empty until the update.
    engine.tokens().set(100, 10);
    const Placement& placement = place("Sharing", "a");
    EXPECT_FALSE(placement.updated());
    EXPECT_EQ(placement.box().width, 40);  // the background's size
    EXPECT_EQ(placement.box().height, 20);
    EXPECT_DOUBLE_EQ(shows<NeedleShows>("a", "1.1").angle_deg, 0.0);
    EXPECT_EQ(shows<StringShows>("a", "1.2").text, "");
    engine.update();
    EXPECT_TRUE(placement.updated());
    EXPECT_DOUBLE_EQ(shows<NeedleShows>("a", "1.1").angle_deg, 10.0);
}

struct NeedleBitmapCase {
    const char* label;
    const char* gauge;
    const char* row;
    NeedleBitmap bitmap;
};
void PrintTo(const NeedleBitmapCase& c, std::ostream* out) { *out << c.label; }

// WithParamInterface and not TestWithParam, which would bring in a second ::testing::Test base
// beside the fixture's.
class NeedleBitmaps : public EngineTest, public ::testing::WithParamInterface<NeedleBitmapCase> {};

TEST_P(NeedleBitmaps, StandUprightOnlyWithoutATable) {
    const NeedleBitmapCase& c = GetParam();
    place(c.gauge, "g");
    // Token 100 drives the needle of Sharing and token 114 that of Elements; setting both lets one
    // body serve each case.
    engine.tokens().set(100, 30);
    engine.tokens().set(114, 30);
    engine.update();
    EXPECT_EQ(shows<NeedleShows>("g", c.row).bitmap, c.bitmap);
}

INSTANTIATE_TEST_SUITE_P(Cases, NeedleBitmaps,
                         ::testing::Values(NeedleBitmapCase{"no_table_upright", "Sharing", "1.1", NeedleBitmap::upright},
                                           NeedleBitmapCase{"two_rows_pointing_right", "Elements", "1.6",
                                                            NeedleBitmap::pointing_right}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(EngineTest, MovingImagesRunAcrossTheirRangeEitherWay) {
    place("Elements", "e");
    struct Case {
        FLOAT64 value;
        FLOAT64 forward_px;
        FLOAT64 reversed_px;
    };
    // The strip is 30 px wide behind a 10 px mask: 20 px of travel.
    for (const Case& c : {Case{0, 0, 20}, Case{25, 5, 15}, Case{100, 20, 0}, Case{150, 20, 0}}) {
        // One token drives both strips over 0 to 100, one of them reversed: 25 is a quarter, so 5
        // px forward and 20 - 5 = 15 px in reverse.
        engine.tokens().set(110, c.value);
        engine.update();
        EXPECT_DOUBLE_EQ(shows<MovingImageShows>("e", "1.1").offset_x_px, c.forward_px) << c.value;
        EXPECT_DOUBLE_EQ(shows<MovingImageShows>("e", "1.2").offset_x_px, c.reversed_px) << c.value;
    }
}

TEST_F(EngineTest, IconsHideAtMinusOneAndHoldTheLastFrame) {
    place("Elements", "e");
    struct Case {
        FLOAT64 value;
        std::optional<SINT32> frame;
    };
    // The last frame is 1, so 7 holds there. At -1 there is no frame, and the element must turn
    // invisible along with it.
    for (const Case& c : {Case{-1, std::nullopt}, Case{0, 0}, Case{1, 1}, Case{7, 1}}) {
        engine.tokens().set(111, c.value);
        engine.update();
        EXPECT_EQ(shows<IconShows>("e", "1.3").frame, c.frame) << c.value;
        EXPECT_EQ(element("e", "1.3").visible, c.frame.has_value()) << c.value;
    }
}

TEST_F(EngineTest, SlidersAndSpritesScaleTheirValuesAndCallbacksReplaceThem) {
    place("Elements", "e");
    engine.tokens().set(112, 4);
    engine.tokens().set(113, 90);
    engine.update();
    const auto& slider = shows<SliderShows>("e", "1.4");
    EXPECT_DOUBLE_EQ(slider.offset_x_px, 2.0);  // 4 x 0.5
    EXPECT_DOUBLE_EQ(slider.offset_y_px, 8.0);  // its callback doubles 4, x 1.0
    // Values are kept as the callbacks leave them, before scaling: 8 on y, though the token holds
    // 4.
    EXPECT_EQ(element("e", "1.4").values, (PerAxis<FLOAT64>{4.0, 8.0}));
    const auto& sprite = shows<SpriteShows>("e", "1.5");
    EXPECT_DOUBLE_EQ(sprite.rotation_deg, -90.0);  // scale -1: a quarter turn clockwise
    EXPECT_DOUBLE_EQ(sprite.angle_deg, 90.0);
    EXPECT_DOUBLE_EQ(sprite.texture_scale_x, 1.5);
    EXPECT_DOUBLE_EQ(sprite.texture_scale_y, 0.5);
}

// Whatever a token holds, every element shows something defined: a needle rests at its
// table's end, offsets are held, a turn of no finite size is none.
TEST_F(EngineTest, TokensWithoutAFiniteValueGiveADefinedDisplay) {
    place("Elements", "e");
    constexpr FLOAT64 INF = std::numeric_limits<FLOAT64>::infinity();
    struct Case {
        const char* name;
        FLOAT64 value;
        FLOAT64 needle_deg;  // the table runs from 0 (straight up) to 100 (3 o'clock)
        FLOAT64 slider_x_px;
        FLOAT64 strip_px;
        std::optional<SINT32> lamp_frame;
    };
    const Case cases[] = {
        {"infinity", INF, 90, MAX_OFFSET_PX, 20, 1},
        {"minus infinity", -INF, 0, -MAX_OFFSET_PX, 0, std::nullopt},
        {"NaN", std::numeric_limits<FLOAT64>::quiet_NaN(), 0, 0, 0, std::nullopt},
    };
    // The cases share one placement, so the second must also bring the needle back from 90 to 0
    // and the lamp from its last frame to none.
    for (const Case& c : cases) {
        for (const SINT32 token : {110, 111, 112, 113, 114}) engine.tokens().set(token, c.value);
        engine.update(40);
        EXPECT_DOUBLE_EQ(shows<NeedleShows>("e", "1.6").angle_deg, c.needle_deg) << c.name;
        EXPECT_DOUBLE_EQ(shows<SliderShows>("e", "1.4").offset_x_px, c.slider_x_px) << c.name;
        EXPECT_DOUBLE_EQ(shows<MovingImageShows>("e", "1.1").offset_x_px, c.strip_px) << c.name;
        EXPECT_EQ(shows<IconShows>("e", "1.3").frame, c.lamp_frame) << c.name;
        const auto& sprite = shows<SpriteShows>("e", "1.5");
        EXPECT_EQ(sprite.rotation_deg, 0.0) << c.name;
        EXPECT_EQ(sprite.angle_deg, 0.0) << c.name;
    }
}

TEST_F(EngineTest, ACallbackHidesItsOwnElementWithTheHiddenBit) {
    place("Elements", "e");
    engine.tokens().set(115, 1);
    engine.update();
    EXPECT_FALSE(element("e", "1.7").visible);
    EXPECT_TRUE(element("e", "1.7").image_flags & IMAGE_HIDDEN);
    engine.tokens().set(115, 0);
    engine.update();
    EXPECT_TRUE(element("e", "1.7").visible);
    EXPECT_EQ(shows<StringShows>("e", "1.7").text, "ok");
}

// The face is taken again only when the record names another, which the display must
// still show at the update that renames it, and at the one that names the first again.
TEST_F(EngineTest, AStringShowsTheFaceItsCallbackNamesAtEachUpdate) {
    place("Elements", "e");
    const auto face = [&] { return shows<StringShows>("e", "1.7").font; };
    engine.update();
    EXPECT_EQ(face(), "Arial");
    engine.tokens().set(115, -1);
    engine.update();
    EXPECT_EQ(face(), "Courier New");
    // The record names the same face as at the update before, and the one already shown must stay.
    engine.update();
    EXPECT_EQ(face(), "Courier New");
    engine.tokens().set(115, 0);
    engine.update();
    EXPECT_EQ(face(), "Arial");
}

TEST_F(EngineTest, FailuresActOnTheElementsThatListTheirKey) {
    place("Elements", "e");
    const auto angle = [&] { return shows<NeedleShows>("e", "1.6").angle_deg; };
    engine.tokens().set(114, 50);  // half way from straight up to 3 o'clock
    engine.update();
    ASSERT_DOUBLE_EQ(angle(), 45.0);

    // The freeze holds the display at 45 although the token moves to 100; the first update after
    // it ends goes straight to 90.
    engine.set_failure(2, true);  // action 0: frozen
    engine.tokens().set(114, 100);
    engine.update();
    EXPECT_DOUBLE_EQ(angle(), 45.0);
    engine.set_failure(2, false);
    engine.update();
    EXPECT_DOUBLE_EQ(angle(), 90.0);

    engine.set_failure(3, true);  // action 1: hidden, still moving
    engine.tokens().set(114, 0);
    engine.update();
    EXPECT_FALSE(element("e", "1.6").visible);
    EXPECT_DOUBLE_EQ(angle(), 0.0);
    engine.set_failure(3, false);

    engine.tokens().set(114, 100);
    // Rest puts the value itself at 0, not the angle alone, although the token holds 100.
    engine.set_failure(4, true);  // action 2: at rest
    engine.update();
    EXPECT_DOUBLE_EQ(angle(), 0.0);
    EXPECT_EQ(element("e", "1.6").values, PerAxis<FLOAT64>{0.0});
    engine.set_failure(4, false);
    // Brings the needle back to 90 before the next failure; the freeze would otherwise hold the 0
    // of the rest.
    engine.update();

    engine.set_failure(5, true);  // action 3: frozen and dark
    engine.tokens().set(114, 50);
    engine.update();
    EXPECT_DOUBLE_EQ(angle(), 90.0);
    EXPECT_TRUE(element("e", "1.6").dark);
    EXPECT_TRUE(element("e", "1.6").visible);
    EXPECT_FALSE(element("e", "1.1").dark);  // others list no failures
}

// The table is walked again only for a value that changed; the sweep goes on whatever.
TEST_F(EngineTest, ANeedleSweepsOnToItsGoalWhileItsValueHoldsStill) {
    place("Elements", "e");
    // With the token at 0 the needle starts straight up, and the steps below are counted from
    // there.
    engine.update();
    // A lone placement's image stays in the module's records between calls.
    auto& needle = *reinterpret_cast<ELEMENT_NEEDLE*>(engine.modules()[0]->gauge("Elements").elements[6].record);
    // At most 40 degrees an update: the way to 90 goes 40, 80, and then the remaining 10. The goal
    // is 90 from the first of these updates on, while the token is set only once.
    needle.max_degrees_per_tick = 40;
    engine.tokens().set(114, 100);  // 3 o'clock
    for (const FLOAT64 expected_deg : {40.0, 80.0, 90.0, 90.0}) {
        engine.update();
        EXPECT_DOUBLE_EQ(shows<NeedleShows>("e", "1.6").angle_deg, expected_deg);
        EXPECT_DOUBLE_EQ(needle.host_goal_degrees, 90.0);
    }
    EXPECT_DOUBLE_EQ(needle.host_previous_degrees, 90.0);
}

TEST_F(EngineTest, AValueThatChangesOnlyItsSignOfZeroIsANewValue) {
    place("Sharing", "a");  // its needle has no table: the value is the angle
    engine.tokens().set(100, 0.0);
    engine.update();
    // 0.0 == -0.0 is true, so a plain comparison would take this for the old value and keep the
    // old angle; only the sign bit tells the two apart.
    engine.tokens().set(100, -0.0);
    engine.update();
    EXPECT_TRUE(std::signbit(shows<NeedleShows>("a", "1.1").angle_deg));
}

TEST_F(EngineTest, AFrozenElementShowsAgainWhenItsHidingFailureEnds) {
    place("Elements", "e");
    engine.update();
    // Row 1.6 lists both keys. With 2 still set the element stays frozen, yet ending 3 must make
    // it visible again.
    engine.set_failure(2, true);  // frozen
    engine.set_failure(3, true);  // hidden
    engine.update();
    EXPECT_FALSE(element("e", "1.6").visible);
    engine.set_failure(3, false);
    engine.update();
    EXPECT_TRUE(element("e", "1.6").visible);
}

// Updates without failures keep nothing apart for the failures that follow them, nor
// leave behind what failures did.
TEST_F(EngineTest, FailuresStartFromTheLastUpdateAndLeaveNothingWhenTheyEnd) {
    place("Elements", "e");
    engine.update();
    auto& needle = *reinterpret_cast<ELEMENT_NEEDLE*>(engine.modules()[0]->gauge("Elements").elements[6].record);
    // The bit is set by hand in the module's record, taken up by one update and then cleared with
    // no update in between, so the record and the last display differ when the freeze begins.
    needle.header.image_flags |= IMAGE_HIDDEN;
    engine.update();
    needle.header.image_flags &= ~IMAGE_HIDDEN;
    engine.set_failure(5, true);  // frozen and dark: as the last update left it, hidden
    engine.update();
    EXPECT_FALSE(element("e", "1.6").visible);
    EXPECT_TRUE(element("e", "1.6").dark);
    engine.set_failure(5, false);
    engine.update();
    EXPECT_TRUE(element("e", "1.6").visible);
    EXPECT_FALSE(element("e", "1.6").dark);
}

TEST_F(EngineTest, APressPassesTheAreaPointAndThePressFlagAlone) {
    place("Mouse", "m");
    // The handler gets the point relative to its area: the top left gives 0, and (12, 7) gives (2,
    // 2), hence 2002.
    const MouseOutcome outcome = engine.mouse("m", MouseAction::press, {10, 5});  // the nested group's top left
    ASSERT_TRUE(outcome.handler_called);
    EXPECT_EQ(outcome.record, 2u);
    // This also drops the first press's flags event, so the two events counted below belong to the
    // second press.
    EXPECT_EQ(events_of(EVENT_POINT), std::vector<UINT32>{0});
    engine.mouse("m", MouseAction::press, {12, 7});
    const auto events = engine.take_key_events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].value, 2000u + 2u);
    EXPECT_EQ(events[1].event, EVENT_FLAGS);
    EXPECT_EQ(events[1].value, MOUSE_PRESS);
    // The handler's area does not ask for repeats.
    EXPECT_FALSE(engine.mouse("m", MouseAction::repeat, {12, 7}).record.has_value());
}

TEST_F(EngineTest, AHeldEventAreaThatAsksForRepeatsSendsItsEventAgain) {
    place("Mouse", "m");
    // Puts the clock at 3/18 s, the time expected on the events.
    engine.update(3);
    const MouseOutcome press = engine.mouse("m", MouseAction::press, {20, 10});
    EXPECT_EQ(press.event, EVENT_REPEAT_AREA);
    EXPECT_EQ(press.flags, MOUSE_PRESS);
    const MouseOutcome repeat = engine.mouse("m", MouseAction::repeat, {20, 10});
    EXPECT_EQ(repeat.event, EVENT_REPEAT_AREA);
    EXPECT_EQ(repeat.flags, MOUSE_PRESS | MOUSE_REPEAT);
    EXPECT_FALSE(engine.mouse("m", MouseAction::drag, {25, 10}).record.has_value());  // no drags asked for
    const auto events = engine.take_key_events();
    // One for the press and one for the repeat; the drag sent none.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].value, 0u);  // the host adds no value of its own
    EXPECT_DOUBLE_EQ(events[0].time_s, 3.0 / 18.0);
    EXPECT_EQ(events[0].placement, "m");
    engine.mouse("m", MouseAction::release, {20, 10});
    EXPECT_FALSE(engine.mouse("m", MouseAction::repeat, {20, 10}).record.has_value());
}

TEST_F(EngineTest, DragsCallTheHandlerWithTheCurrentPointEvenOutsideTheArea) {
    place("Mouse", "m");
    engine.mouse("m", MouseAction::press, {2, 3});
    // Drops what the press sent, so that the one point left below is the drag's.
    engine.take_key_events();
    const MouseOutcome drag = engine.mouse("m", MouseAction::drag, {12, 30});
    EXPECT_TRUE(drag.handler_called);
    EXPECT_EQ(drag.flags, MOUSE_PRESS | MOUSE_DRAG);
    EXPECT_EQ(events_of(EVENT_POINT), std::vector<UINT32>{12u * 1000u + 30u});
    EXPECT_FALSE(engine.mouse("m", MouseAction::repeat, {12, 30}).record.has_value());
}

TEST_F(EngineTest, HoverReportsCursorAndHelp) {
    place("Mouse", "m");
    EXPECT_EQ(engine.hover("m", {20, 10}).cursor, 2);
    EXPECT_EQ(engine.hover("m", {20, 10}).help_id, 0x1234u);
    // Here the whole-gauge area answers, with a cursor but no help; the press below confirms it by
    // its event.
    EXPECT_EQ(engine.hover("m", {35, 2}).cursor, 1);
    EXPECT_EQ(engine.hover("m", {35, 2}).help_id, 0u);
    EXPECT_EQ(engine.mouse("m", MouseAction::press, {35, 2}).event, EVENT_WHOLE_GAUGE);
}

TEST_F(EngineTest, SoundsStartOnTheEnginesClock) {
    place("Sound", "s");
    engine.update(2);
    EXPECT_TRUE(engine.take_sound_starts().empty());
    engine.tokens().set(120, 1);
    engine.update();  // 64 samples at 11025 Hz play out well within one update
    // The token is still above 0 and the sound has ended, so this update starts it again: one
    // start at 3/18 s, the next at 4/18 s.
    engine.update();
    const std::vector<SoundStart> starts = engine.take_sound_starts();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].resource_id, 60u);
    EXPECT_NEAR(starts[0].time_s, 3.0 / 18.0, 1e-9);
    EXPECT_NEAR(starts[1].time_s, 4.0 / 18.0, 1e-9);
    engine.kill("s");
}

TEST_F(EngineTest, TheSoundOutputHoldsTheSamplesOfTheEnginesTime) {
    engine.update(36);  // 2 s at 18 updates a second
    EXPECT_EQ(engine.sound().now_s(), engine.time_s());
    EXPECT_EQ(engine.sound().output_sample_count(), 2u * 22050u);
    // A further hour makes 3602 s. An update is 22050 / 18 = 1225 samples, and the count must
    // match to the sample, so no rounding may build up over these 64800 updates.
    engine.update(18 * 3600);
    EXPECT_EQ(engine.sound().output_sample_count(), 3602u * 22050u);
}

TEST_F(EngineTest, RequestsItCannotCarryOutAreRefused) {
    place("Mouse", "m");
    // An id must be free to be placed and in use to be killed.
    EXPECT_THROW(place("Mouse", "m"), RequestError);
    EXPECT_THROW(engine.kill("nobody"), RequestError);
    EXPECT_THROW(engine.place({.id = "x", .module = "elsewhere", .gauge = "Mouse"}), RequestError);
}

TEST_F(EngineTest, ALoadedModuleGoesByItsNameInAnyCaseAndAnUnknownOneByTheNearest) {
    EXPECT_EQ(engine.place({.id = "m", .module = "HOST_TEST_Gauges", .gauge = "Mouse"}).gauge_name(), "Mouse");
    try {
        // One letter short of the loaded name: near enough to be suggested, but not to be
        // accepted.
        engine.place({.id = "x", .module = "host_test_gauge", .gauge = "Mouse"});
        ADD_FAILURE() << "placed";
    } catch (const RequestError& error) {
        EXPECT_STREQ(error.what(),
                     "no module named \"host_test_gauge\" is loaded (did you mean 'host_test_gauges'?); loaded: "
                     "\"host_test_gauges\"");
    }
}

}  // namespace
}  // namespace panelhost
