/*
 * Runs short cut scenes written as text and checks what their tracks do to a clip, a character,
 * flags, positions and the performance setting. Stage puts the cue text into a fixed scene; a test
 * then plays it in running time or jumps to a moment with EvaluateAt. Extra listens at the
 * receiving end: commands and called operations go into one string, which tests compare whole, so
 * order and number count too.
 */
#include <gmock/gmock.h>

#include "framework/core/loading/performance_man.h"
#include "framework/pnc/flags/game_event.h"
#include "framework/pnc/inventory/inventory.h"
#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "framework/scene/controllables/controllable.h"
#include "framework/scene/controllables/controllable_command.h"
#include "platform/scene/type.h"
#include "platform/timeline/director.h"
#include "tests/support/test_scene.h"

namespace Tarnwick {

using PnC::Controllables::Controllable;

/// Writes down each new command, and each call.
class Extra : public Controllable {
public:
    PLATFORM_MEMBER_ENUM(Mood, Calm, Glad, Cross);

    static void Describe(Type<Extra>& type) {
        // Wave exists twice and is told apart by whether a value is given. Trip throws on purpose,
        // and Hop takes a double, a type the timeline does not convert.
        type.Operation("Wave", [](Extra& extra) { extra.heard += "wave "; })
            .Operation("Wave", [](Extra& extra, int times) { extra.heard += fmt::format("wave{} ", times); })
            .Operation("Feel", [](Extra& extra, Mood mood) { extra.heard += EnumName(mood) + " "; })
            .Operation("Trip", [](Extra&) { throw std::runtime_error("ouch"); })
            .Operation("Lean", [](Extra& extra, float degrees) { extra.heard += fmt::format("lean{} ", degrees); })
            .Operation("Hop", [](Extra& extra, double height) { extra.heard += fmt::format("hop{} ", height); });
    }

    void RunCommand(const PnC::Controllables::ControllableCommand& command) override {
        const std::string said = EnumName(command.commandName) + command.trigger + " ";
        // Commands may come frame after frame, so a repeat of the last one is skipped. The leading
        // space matters: LooseFreeWalk ends in FreeWalk, and without it a FreeWalk after that
        // would pass for a repeat. The second condition covers the first entry, which has no space
        // before it.
        if (!heard.ends_with(" " + said) && heard != said) heard += said;
    }

    std::string heard;
};

PLATFORM_TYPE(Extra, Controllable);

namespace {

using ClipRefs::FlimmerClipRef;
using PnC::GameEvents::GameEvent;

std::string Stage(const std::string& director) {
    // At 8 frames per second swing lasts 3 * 8 = 24 steps, hence 25 frames, after the 10 frames of
    // shut. The director text comes last, so tests can append further nodes.
    return R"(
- {name: Flags, GameEventsMan: {}, children: [{name: Open, active: false, GameEvent: {}}]}
- {name: Bag, Inventory: {}, children: [{name: Key, InventoryItem: {}}]}
- {name: Boy, Extra: {}}
- {name: Lane, CharacterMarker: {}}
- {name: Well, at: [8, 0]}
- name: Gate
  FlimmerClipRef:
    puppet: {fps: 8, sequences: {shut: {length: 1.125}, swing: {length: 3}, open_idle: {length: 1}}}
- {name: Show, Director: )" +
           director + "}";
}

void EvaluateAt(TestScene& scene, double time) {
    scene.Find<Director>().setTime(time);
    scene.Find<Director>().Evaluate();
}

TEST(ClipTrack, ShowsTheFrameForWhereverItIsEntered) {
    struct Case {
        const char* options;
        double time;
        unsigned frame;
    };
    // "swing" has the frames 10 to 34.
    for (const auto& [options, time, frame] : {Case{"loop: true", 4, 18},
                                               {"loop: false", 4, 34},
                                               {"clipIn: 0.0625", 0, 10},
                                               {"clipIn: 0.1875", 0, 12},
                                               {"speed: 0.5", 1, 14},
                                               {"sync: true", 1, 19},
                                               {"hold: 3", 2, 13},
                                               {"hold: end", 0, 34},
                                               {"if: Open", 2, 0}}) {
        // When looping, 4 seconds are 1 second into the second pass: 10 + 8 = 18. The clipIn
        // values come to 0.5 and 1.5 frames, which round to the even neighbours 0 and 2. At half
        // speed 1 second is 4 frames. With Open still off, the last cue does not play and frame 0
        // stays.
        TestScene scene(Stage(fmt::format("{{cues: [{{play: Gate.swing, for: 5, {}}}]}}", options)));
        EvaluateAt(scene, time);
        EXPECT_EQ(scene.Find<FlimmerClipRef>().currentFrameNumber(), frame) << options;
    }
}

TEST(ClipTrack, HandsOverToTheStandingCueThatAFlagOpensInTheSameFrame) {
    TestScene scene(Stage(R"({standing: [{play: Gate.shut, unless: Open}, {play: Gate.open_idle, if: Open}],
        cues: [{wait: 1}, {play: Gate.swing}, {set: Open}, {take: Key}, {wait: 3}, {conceal: Gate, for: 1},
               {play: Gate._current_, for: 1}]})"));
    const auto& gate = scene.Find<FlimmerClipRef>();
    std::vector<std::string> shown;
    for (int frame = 0; frame < 340; ++frame) {
        scene.Frames();
        // Just the changes of name are kept, so a single frame of another sequence between swing
        // and open_idle would appear as an extra entry.
        if (shown.empty() || shown.back() != gate.currentSequenceName()) shown.push_back(gate.currentSequenceName());
    }
    EXPECT_THAT(shown, testing::ElementsAre("shut", "swing", "open_idle"));
    EXPECT_TRUE(gate.isPlaying());
    EXPECT_EQ(scene.Find<PnC::Inventory::Inventory>().inBag().size(), 1U);
    scene.Run(2);
    EXPECT_TRUE(gate.isHidden());
}

TEST(ClipTrack, RestartsItsSoundWithEachPassInSight) {
    TestScene scene(Stage("{cues: [{play: Gate.open_idle, sound: tap, for: 2.5}, {play: Gate.shut}]}") +
                    "\n- {name: Camera, at: [0, 0, -1000], Camera: {}}");
    auto& gate = scene.Find<FlimmerClipRef>();
    int passes = 0;
    gate.onFirstFrameFlimmer.Add([&](FlimmerClipRef&) { ++passes; });
    scene.Run(2.1);
    // Passes of one second start at 0, 1 and 2, which makes three by 2.1. At 2.7 the cue with the
    // sound has ended and the silent shut has taken over.
    EXPECT_EQ(passes, 3);
    EXPECT_TRUE(gate.audioPlaying);
    scene.Run(0.6);
    EXPECT_FALSE(gate.audioPlaying);
}

TEST(CharacterTrack, GivesEachCommandItsTurnAndParksInGaps) {
    // A stretch without a cue for him sends him Off, as in segments a and c of the first case. A
    // standing free cue turns such gaps into FreeWalk, as in the last case.
    for (const auto& [director, heard] :
         {std::pair{
              "{segments: {a: [{wait: 1}], b: [{put: Boy, to: Lane}, {walk: Boy, to: Lane, for: 1}], c: [{wait: 1}]}}",
              "Off JumpToMarker WalkToMarker Off "},
          {"{segments: {a: [{pending: Boy, to: Lane, for: 1}], b: [{refuse: Boy, for: 1}], c: [{wait: 1}]}}",
           "PendingMarker FreeWalk SayNo LooseFreeWalk Off "},
          {"{standing: [{free: Boy}], segments: {a: [{wait: 1}, {gesture: Boy.Bow, for: 1}], b: [{wait: 1}]}}",
           "FreeWalk CustomTriggerBow LooseFreeWalk FreeWalk "}}) {
        TestScene scene(Stage(director));
        scene.Run(4);
        EXPECT_EQ(scene.Find<Extra>().heard, heard);
    }
}

TEST(FlagTrack, FiresOnceForEachEntry) {
    TestScene scene(Stage("{cues: [{set: Open}, {wait: 1}]}"));
    auto& flag = scene.Find<GameEvent>();
    // The flag is cleared before each evaluation, so it shows whether that one fired. Going back
    // from 0.9 to 0.1 enters the cue anew and fires again; going on from 0 to 0.1 and 0.9 does
    // not.
    for (const auto& [time, set] : {std::pair{0.0, true}, {0.1, false}, {0.9, false}, {0.1, true}}) {
        flag.SetOff();
        EvaluateAt(scene, time);
        EXPECT_EQ(flag.happened(), set) << time;
    }
}

TEST(PositionerTrack, SlidesBetweenLocatorsByWeight) {
    TestScene scene(
        Stage("{cues: [{place: Gate, on: Lane}, {wait: 1}, {place: Gate, on: Well, fadeIn: 1}, {wait: 2}]}"));
    // The fade starts at 1 and takes a second, so Well has a weight of 0.75: between Lane at 0 and
    // Well at 8 that is 6.
    EvaluateAt(scene, 1.75);
    EXPECT_FLOAT_EQ(scene.Get("Gate").position().x, 6);
}

TEST(PerformanceTrack, FallsBackToNormalButLeavesLoadingAlone) {
    using State = Performancer::PerformanceMan::State;
    TestScene scene(Stage("{cues: [{performance: Pan, for: 1}, {wait: 1}]}") + "\n- {name: Pace, PerformanceMan: {}}");
    auto& manager = scene.Find<Performancer::PerformanceMan>();
    EvaluateAt(scene, 0.5);
    EXPECT_EQ(manager.state, State::Pan);
    EvaluateAt(scene, 1.5);
    EXPECT_EQ(manager.state, State::Normal);
    // Loading is set from outside the timeline, and even the Pan cue must then leave it.
    manager.SetPerformance(State::Loading);
    EvaluateAt(scene, 0.5);
    EXPECT_EQ(manager.state, State::Loading);
}

TEST(EventTrack, CallsTheMatchingOperationOnceAndSurvivesBadOnes) {
    struct Case {
        const char* line;
        const char* heard;
        const char* logged;
    };
    // The value many is no number, and the int overload is called with 0. A double argument is
    // refused with a message, and a handler needs the type name with its namespace.
    for (const auto& [line, heard, logged] :
         {Case{"call: Boy.Wave", "wave ", ""},
          {"call: Boy.Wave, value: 3", "wave3 ", ""},
          {"call: Boy.Feel, value: Cross", "Cross ", ""},
          {"call: Boy, handler: Tarnwick.Extra.Wave, value: many", "wave0 ", ""},
          {"call: Boy, handler: NONE", "", ""},
          {"call: Boy, handler: Tarnwick.Extra.Fly", "", ""},
          {"call: Boy.Trip", "", "Exception while executing timeline event Trip ouch"},
          {"call: Boy.Lean, value: 2.5", "lean2.5 ", ""},
          {"call: Boy.Hop, value: 2.5", "", "Could not parse argument value 2.5 for method Hop. Ignoring"},
          {"call: Boy, handler: Wave", "", "Unable to parse callback method: Wave"},
          {"call: Boy, handler: Extra.Wave", "", "Unable to find target behaviour: key Extra.Wave typename Extra"}}) {
        TestScene scene(Stage(fmt::format("{{cues: [{{{}}}, {{wait: 1}}, {{set: Open}}]}}", line)));
        scene.Run(1.5);
        EXPECT_EQ(scene.Find<Extra>().heard, heard) << line;
        // The flag's cue comes a second after the call, so it shows that the timeline went on even
        // after a bad line.
        EXPECT_TRUE(scene.Find<GameEvent>().happened());
        if (*logged) {
            EXPECT_TRUE(scene.Logged(logged)) << line;
            scene.TakeErrors();
        }
    }
}

}  // namespace
}  // namespace Tarnwick
