/*
 * Checks how a timeline moves between its markers: looping idles, conditional jumps, pauses,
 * restoring from saved data, the mistakes that CheckTimeline reports, and one timeline conducting
 * another. Most tests pass a string of segments to Level, which sets it among the same flag, bag
 * and state machine, and then steer the controller by marker name. Visits turns a stretch of play
 * into a list of markers, so a whole route can be compared as one string.
 */
#include "framework/pnc/timeline/timeline_controller.h"

#include <gmock/gmock.h>

#include "framework/pnc/flags/game_event.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/pnc/timeline/timeline_check.h"
#include "tests/support/test_scene.h"

namespace Tarnwick::Timeline {
namespace {

using testing::HasSubstr;

// The text lands inside the braces of the Director's segments, so it must be a comma-separated
// list of name and value pairs without outer braces. Open, Coin and Yard exist for segments to
// refer to; Open starts inactive, so conditions on it fail until a test sets it.
std::string Level(const std::string& segments) {
    return R"(
- {name: Open, active: false, GameEvent: {}}
- {name: Bag, Inventory: {}, children: [{name: Coin, InventoryItemAccumulative: {}}]}
- name: STATES
  children: [{name: Yard, active: false, TimelineState: {}}]
  StateMachine: {timelineController: .}
  TimelineController: {}
  Director: {segments: {)" +
           segments + "}}";
}

/// The markers that the playhead passes through in that time.
std::string Visits(TestScene& scene, double seconds) {
    const auto& controller = scene.Find<TimelineController>();
    std::string visits;
    std::string last;
    // The limit is in unscaled time, so a test that changes Time::setScale still gets the seconds
    // it asked for. A marker is added only when it differs from the one sampled before, so a
    // looping idle is listed once, and the marker current at the first sample is listed too.
    for (double until = Time::unscaledNow() + seconds; Time::unscaledNow() < until;) {
        scene.Frames();
        if (controller.currentMarker != last) visits += (visits.empty() ? "" : " ") + controller.currentMarker;
        last = controller.currentMarker;
    }
    return visits;
}

// With Open unset, try passes on to knock and ask turns back to yard. With Open set, try goes to
// porch and ask runs onward into end, which stays where it is. The segment knock names no
// successor, so its end leads back to the last idle.
constexpr const char* kYard = R"(
    arrive: [{wait: 0.5}], yard: {idle: true}, porch: {idle: true}, knock: [{wait: 0.5}],
    try: {next: [{if: Open, to: porch}, knock]}, ask: {next: [{unless: Open, to: yard}, onward]}, end: {next: stay})";

TEST(TimeMachine, LoopsIdlesAndReturnsToTheLastOneEvenAtTheLargestStep) {
    EngineOptions options = TestScene::Options();
    // Ten frames a second at a time scale of 3 move the timeline 0.3 s per frame. The 0.5 s of
    // arrive then end inside the second step, at 0.6 s, so the playhead has to cope with
    // overshooting a segment's end.
    options.simulatedFrameRate = 10;
    TestScene scene(Level(kYard), options);
    Time::setScale(3);
    auto& controller = scene.Find<TimelineController>();
    EXPECT_EQ(Visits(scene, 10), "arrive yard");
    controller.Run("try");
    EXPECT_EQ(Visits(scene, 10), "try knock yard");
    controller.Run("ask");
    EXPECT_EQ(Visits(scene, 10), "ask yard");

    // From here try leads to porch, which becomes the last idle. That is why the same knock that
    // returned to yard above now returns to porch.
    scene.Find<PnC::GameEvents::GameEvent>().SetOn();
    controller.Run("try");
    EXPECT_EQ(Visits(scene, 10), "try porch");
    controller.Run("knock");
    EXPECT_EQ(Visits(scene, 10), "knock porch");
    controller.Run("ask");
    EXPECT_EQ(Visits(scene, 10), "ask end");
}

TEST(TimeMachine, PausesOnceForEachRun) {
    TestScene scene(Level("yard: {idle: true, cues: [{wait: 0.2}, pause, {wait: 0.5}]}"));
    auto& controller = scene.Find<TimelineController>();
    // The first Play stops at the pause 0.2 s in. The second runs past it, and in 3 s the 0.7 s
    // idle loops several times without stopping there again. The second round shows that Stop
    // makes the pause count once more.
    for (const bool restart : {false, true}) {
        if (restart) controller.Stop();
        controller.Play();
        scene.Run(1);
        EXPECT_FALSE(controller.isPlaying());
        controller.Play();
        scene.Run(3);
        EXPECT_TRUE(controller.isPlaying());
    }
}

TEST(TimelineController, RunsKnownMarkersWithoutStartingPlay) {
    TestScene scene(Level(kYard));
    auto& controller = scene.Find<TimelineController>();
    scene.Frames();
    // Pausing twice must not call for resuming twice: the single SetPause(false) at the end has to
    // be enough.
    controller.SetPause(true);
    controller.SetPause(true);
    controller.Run("ask");
    // An unknown marker is only logged. The jumps and skips around it still move the playhead
    // while the timeline is paused, and none of them may set it playing.
    controller.Run("attic");
    controller.Run(TimelineController::SKIP);
    controller.Skip();
    EXPECT_EQ(controller.currentMarker, "end");
    EXPECT_EQ(controller.timeline->time(), controller.GetClip("end")->start);
    EXPECT_TRUE(scene.Logged("marker does not exist attic   controller: STATES"));
    EXPECT_FALSE(controller.isPlaying());
    controller.SetPause(false);
    EXPECT_TRUE(controller.isPlaying());
}

TEST(TimelineController, RestoresToTheMarkersStartAndIsNotRestartedAfterwards) {
    TestScene scene(Level(kYard));
    auto& controller = scene.Find<TimelineController>();
    // A start marker is set so that a controller which began afresh after the restore would give
    // itself away by leaving porch. The saved time of 12.5 is not kept either: the playhead comes
    // back at the start of the saved marker.
    controller.startMarker = "arrive";
    controller.FromDict(Json::Parse(R"({"currentMarker": "porch", "time": 12.5, "playing": false})"));
    scene.Run(1);
    EXPECT_EQ(
        controller.ToDict(),
        Json::Map({{"currentMarker", "porch"}, {"time", controller.GetClip("porch")->start}, {"playing", false}}));
    EXPECT_EQ(scene.Find<PnC::States::StateMachine>().lastIdle(), "porch");
}

TEST(TimelineCheck, FindsWhatWouldGoWrongInPlay) {
    // Each row holds one mistake. ElementsAre with a single matcher demands exactly one complaint,
    // so a row that also trips another check fails.
    for (const auto& [segments, complaint] : {std::pair{"a: {idle: true}, b: {next: c}", "unknown marker 'c'"},
                                              {"a: {loop: true}, b: []", "no idle to go back to"},
                                              {"a: {idle: Yard}", "does not save"},
                                              {"a: {loop: Yard, length: 0.1}", "before its state wakes"},
                                              {"'> skip': {idle: true}", "reserved"},
                                              {"a: {idle: true}, b: [{take: Coin}]", "counted at every frame"}}) {
        TestScene scene(Level(segments));
        scene.TakeErrors();
        EXPECT_THAT(CheckTimeline(scene.Find<TimelineController>()), testing::ElementsAre(HasSubstr(complaint)));
    }
    TestScene scene(Level(kYard));
    EXPECT_THAT(CheckTimeline(scene.Find<TimelineController>()), testing::IsEmpty());
}

TEST(ControlTrack, ScrubsStartsOrStepsAnotherTimeline) {
    struct Case {
        const char* options;
        bool manual;
        double seconds;
        float x;
    };
    // The cart rolls from 0 to 100 in one second, starting when Show has waited 1 s, so at 1.5 s
    // it should be at 50. In the second row the cue lasts just 0.1 s, yet the cart goes on to 100
    // by itself. The tolerance of 3 equals 0.03 s of travel.
    for (const auto& [options, manual, seconds, x] :
         {Case{"sync: true", false, 1.5, 50}, {"for: 0.1", false, 3, 100}, {"sync: false", true, 1.5, 50}}) {
        TestScene scene(std::string(R"(
- name: Cart
  TimelineController: {}
  Director: {segments: {rest: [], roll: [{move: ., from: [0, 0], to: [100, 0], for: 1, ease: linear}]}}
- {name: Show, Director: {cues: [{wait: 1}, {conduct: Cart.roll, )") +
                        options + "}, {wait: 5}]}}");
        scene.Frames();
        // A Manual director does not advance by itself, so in this row it is the conduct cue that
        // must step the cart.
        if (manual) scene.Find<Director>("Cart").updateMode = Director::UpdateMode::Manual;
        scene.Run(seconds);
        EXPECT_NEAR(scene.Get("Cart").position().x, x, 3) << options;
    }
}

}  // namespace
}  // namespace Tarnwick::Timeline
