/*
 * Loads small scenes written as text, lets simulated time pass and checks what the visual effects
 * have done to pixels, positions, scales and colours. It covers camera effects, scrolling
 * backgrounds, animated sequences, click particles, falling debris and thoughts that linger after
 * their cue. Tests that need a finger use an InputScene, the others a TestScene. The expected
 * numbers follow from the speeds, lengths and positions in the scene text, so a change there means
 * working them out again.
 */
#include "framework/presentation/effects/button_raycast.h"
#include "framework/presentation/effects/clicks_emitter.h"
#include "framework/presentation/effects/post_process_man.h"
#include "framework/presentation/effects/scrolling/bg_scroller.h"
#include "framework/presentation/effects/sequences/a_sequence_effects.h"
#include "framework/presentation/effects/thought.h"
#include "platform/particles/particle_emitter.h"
#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "tests/framework/input/input_scene.h"
#include "tests/support/pixels.h"
#include "tests/support/test_scene.h"

namespace Tarnwick {
namespace {

using AnimationEffects::ASequenceEffects;
using PostProcessing::PostProcessMan;

// The wall is 800 wide around x = -400, so its right edge lies at x = 0, in the middle of the
// camera's view. The pawn drives the lens through its own x between 0 and 100.
constexpr const char* kPostScene = R"(
- name: Level
  LevelSettings: {defaultPostProfile: {lensDistortion: {}, effects: [{type: DriftelBleedVesk, bleedLength: 4}]}}
  PostProcessMan: {}
- {name: PostCamera, at: [0, 0, -100], Camera: {viewport: [0, 0, 1, 0.5]}, PostLayer: {}, PostVolume: {}, LetterBoxer: {}}
- {name: Wall, at: [-400, 0], SpriteRenderer: {size: 800, color: '#ff0000'}}
- name: Pawn
  DrivenCameraEffects: {ppVolume: PostCamera, sourceTransform: ., minSourceX: 0, maxSourceX: 100}
  FishEyeAnimation: {ppVolume: PostCamera, intensity: 0}
)";

TEST(PostProcessMan, APauseSuspendsTheEffectsWithoutOverridingTheSetting) {
    TestScene scene(kPostScene);
    scene.Frames();
    // Pixel 807 lies just right of the wall's edge at 800, so it turns red only when the bleed
    // carries the wall's colour over.
    const auto bleeds = [] { return Screen::Capture().at(807, 100).r > 50; };
    auto& man = scene.Find<PostProcessMan>();
    EXPECT_TRUE(bleeds());
    man.PausePP(true);
    // Pausing twice needs just one resume, so pauses are not counted.
    man.PausePP(true);
    EXPECT_FALSE(bleeds());
    man.PausePP(false);
    EXPECT_TRUE(bleeds());

    man.SetPP(false);
    // Ending a pause must not switch on what the setting has switched off, and the setting also
    // outlasts a reload of the scene.
    man.PausePP(false);
    EXPECT_FALSE(bleeds());
    scene.Load(kPostScene);
    EXPECT_FALSE(bleeds());
}

TEST(PostProcessMan, WithoutAPostCameraOnlyTheSettingIsStored) {
    const TestScene scene("- {name: Level, PostProcessMan: {}}");
    auto& man = scene.Find<PostProcessMan>();
    man.PausePP(true);
    man.SetProfile(nullptr);
    man.SetPP(false);
    // The default of 1 differs from the expected 0, so the check passes only if SetPP really
    // stored a value.
    EXPECT_EQ(Prefs::GetInt("UsePP", 1), 0);
}

TEST(DrivenCameraEffects, TheLensFollowsItsSourceWithinTheRange) {
    TestScene scene(kPostScene);
    // The centre runs from 0.5 at the start of the range to -0.5 at its end, so 25 gives 0.25.
    // Positions outside are clamped: -50 counts as 0 and 900 as 100.
    for (const auto& [x, center] : {std::pair{-50.0f, 0.5f}, {25, 0.25f}, {900, -0.5f}}) {
        scene.Get("Pawn").setLocalPosition({x, 0, 0});
        scene.Frames();
        EXPECT_FLOAT_EQ(scene.Find<PostVolume>().profile->lensDistortion->centerX, center);
    }
}

TEST(Noiser, SlidesItsGrainAndKeepsTheScaleWhenItHasNoneToPick) {
    // With a single scale the choice is certain. With an empty list there is nothing to pick, and
    // the scale stays at 1.
    for (const auto& [scales, expected] : {std::pair{"[[3, 4]]", Vec2(3, 4)}, {"[]", Vec2(1)}}) {
        TestScene scene(fmt::format("- {{name: Grain, SpriteRenderer: {{}}, Noiser: {{scales: {}}}}}", scales));
        scene.Run(0.15);
        EXPECT_NE(scene.Find<Renderer>().material.textureOffset, Vec2(0));
        EXPECT_EQ(scene.Find<Renderer>().material.textureScale, expected);
    }
}

TEST(BGScroller, TwoTilesLeaveNoGapHoweverFarTheCameraGoes) {
    // Each tile is 2000 wide. The second starts at 9000, far from the first, so the scroller
    // itself has to bring it into place.
    TestScene scene(R"(
- {name: Eye, Camera: {}}
- name: Hills
  BGScroller: {cam: Eye, bgLayers: [Tile0, Tile1], moveRatio: 0.5, originalOffsetLeft: [800, 0]}
  children:
    - each: {n: 0..1}
      name: Tile$n
      at: [$(n * 9000), 0]
      BGLayer: {left: Left, right: Right}
      children: [{name: Left, at: [-1000, 0]}, {name: Right, at: [1000, 0]}]
)");
    const auto& scroller = scene.Find<BGScroll::BGScroller>();
    const auto covered = [&](float x) {
        // A tile covers x when its centre is at most 1000 away, which is half its width.
        return std::ranges::any_of(scroller.bgLayers,
                                   [x](const auto& tile) { return std::abs(tile->node().position().x - x) <= 1000; });
    };
    for (int step = 0; step <= 400; ++step) {
        scene.Get("Eye").setPosition({step * 51, 0, 0});
        scene.Frames();
        ASSERT_TRUE(covered(scroller.screenLeft() + 1) && covered(scroller.screenRight())) << "step " << step;
    }
    // The camera ends at 400 * 51 = 20400 and the scroller at half of that. The view has then
    // moved 10200 against the tiles, a little over five widths, and with two tiles index 5 falls
    // on layer 1.
    EXPECT_FLOAT_EQ(scroller.node().position().x, 10200);
    EXPECT_EQ(scroller.progressiveLayerIndex(), 5);
    EXPECT_EQ(scroller.layerIndex(), 1);
}

TEST(BGScroller, MissingTilesAndWidthsAreNoFault) {
    // One scroller has no tiles. The other has a tile whose left and right ends are the same node,
    // so its width is 0 and its index must stay 0 although the camera is at 5000.
    TestScene scene(R"(
- {name: Eye, at: [5000, 0], Camera: {}}
- {name: Empty, BGScroller: {cam: Eye}}
- {name: Flat, BGScroller: {cam: Eye, bgLayers: [.]}, BGLayer: {left: End, right: End}, children: [{name: End}]})");
    scene.Frames(2);
    EXPECT_EQ(scene.Find<BGScroll::BGScroller>("Flat").progressiveLayerIndex(), 0);
}

TEST(ButtonRaycast, AnswersForThePointAlongTheRayAndPulsesBackToRest) {
    TestScene scene("- {name: Key, BoxCollider2D: [100, 100], ButtonRaycast: {curve: 2, clickDuration: 0.5}}");
    auto& button = scene.Find<Buttons::ButtonRaycast>();
    // The ray starts at x = -100, outside the box, which reaches 50 to either side. After 140
    // units along the diagonal it is at about x = -1, which is inside.
    const Ray slanted{{-100, 0, -100}, Normalized(Vec3(1, 0, 1))};
    EXPECT_FALSE(button.CollidesWithRay(slanted));
    EXPECT_TRUE(button.CollidesWithRay(slanted, 140));

    button.Click();
    // The curve is a constant 2, so the scale doubles at the click itself. It returns to 1 once
    // the 0.5 of the click duration is over.
    EXPECT_EQ(button.node().localScale(), Vec3(2));
    scene.Run(0.6);
    EXPECT_EQ(button.node().localScale(), Vec3(1));
}

TEST(SequenceEffects, EachRepeatTypeRunsTheStepsInItsOrder) {
    // Read in pairs, the PingPong result is 24 42 42 24 24: after the first pass, each direction
    // holds for two passes.
    for (const auto& [repeat, expected] :
         {std::pair{"None", "2444444444"}, {"Loop", "2424242424"}, {"PingPong", "2442422424"}}) {
        TestScene scene(fmt::format(R"(
- name: Star
  scale: 0.5
  SizeSequenceEffect: {{runOnEnable: true, repeatType: {}, steps: [{{length: 0.99, size: 2}}, {{length: 0.99, size: 4}}]}}
)",
                                    repeat));
        std::string sizes;
        // Steps last 0.99 and samples are 1 apart, so a sample falls just after a step has ended.
        // The lag grows to 0.1 by the tenth, which rounding still absorbs.
        for (int step = 0; step < 10; ++step) {
            scene.Run(1);
            // Sizes are multiples of the starting scale of 0.5, so dividing by it gives back the
            // step's number.
            sizes += std::to_string(RoundToInt(scene.Get("Star").localScale().x / 0.5));
        }
        EXPECT_EQ(sizes, expected) << repeat;
    }
}

TEST(SequenceEffects, ARestartGoesOnFromThePresentLookAndEmptyLoopsDoNotHang) {
    // The two size effects are not checked by value. An endless loop over no steps, or over a step
    // of length 0, would keep the test from finishing.
    TestScene scene(R"(
- {name: Glow, SpriteRenderer: {}, AlphaSequenceEffect: {runOnEnable: true, steps: [{length: 1, alpha: 0}]}}
- {name: Empty, SizeSequenceEffect: {runOnEnable: true, repeatType: Loop}}
- {name: Instant, SizeSequenceEffect: {runOnEnable: true, repeatType: PingPong, steps: [{length: 0}]}})");
    scene.Run(0.5);
    // Alpha has fallen to 0.5 here. The restart takes a full second from there to 0, so half a
    // second later it is 0.25, where Stop holds it.
    scene.Find<ASequenceEffects>("Glow").RestartSequence();
    scene.Run(0.5);
    scene.Find<ASequenceEffects>("Glow").Stop();
    scene.Run(0.5);
    EXPECT_NEAR(scene.Find<Renderer>().color.a, 0.25f, 0.02f);
}

TEST(ClicksEmitter, TheEchoOfAWalkComesFromTheLatestGoodTap) {
    TestScene scene(R"(
- {name: Eye, at: [0, 0, -1000], Camera: {}, ClicksEmitter: {okParticles: Ok, badParticles: Bad}}
- {each: {kind: [Ok, Bad]}, name: $kind, ParticleEmitter: {}})");
    auto& clicks = scene.Find<AnimationEffects::ClicksEmitter>();
    clicks.Walk({0, 0, 0});
    clicks.Good({800, 450, 0});
    clicks.Bad({0, 0, 0});
    scene.Run(0.4);
    ASSERT_EQ(clicks.okParticles->particleCount(), 3);
    // The latest good tap, at (800, 450), is the middle of the screen and maps to x and y of 0. An
    // echo from the walk's or the bad tap's point, (0, 0) on the screen, would lie elsewhere.
    EXPECT_EQ(clicks.okParticles->particles().back().position, Vec3(0, 0, -900));
    EXPECT_EQ(clicks.badParticles->particleCount(), 1);
}

TEST(SceneOdds, DebrisComesBackAtTheTopAndTheSpinnerOutlastsPauseAndLoad) {
    TestScene scene(R"(
- {name: Spinner, RotateLoader: {}, DontDestory: {}}
- {name: Top, at: [30, 500]}
- {name: Floor}
- name: Leaves
  FallDownAnim: {firstPosUp: Top, secondPosUp: Top, endPosDown: Floor, fallSpeed: 100, isGroupObject: true}
  children: [{name: Landed}, {name: Falling, at: [0, 300]}]
- {name: Cloud, SimpleBGScroller: {speed: [-50, 0], minX: -20, addX: 100}})");
    scene.Run(1);
    // The landed leaf is taken up to 500 first and then falls, while the other simply drops 100
    // from 300 to 200.
    EXPECT_NEAR(scene.Get("Landed").position().y, 402, 0.1f);
    EXPECT_NEAR(scene.Get("Falling").position().y, 200, 0.1f);
    // The cloud moves 50 to the left in the second and is set forward by 100 once it passes -20,
    // which leaves it at 50.
    EXPECT_NEAR(scene.Get("Cloud").position().x, 50, 0.1f);

    scene.Load("- {name: Next}");
    // With time stopped and its scene replaced, the spinner still has to turn, so it must run on
    // unscaled time.
    Time::setScale(0);
    scene.Frames(50);
    EXPECT_NEAR(scene.Get("Spinner").eulerAngles().z, 120, 2);
}

TEST(Thought, StaysAfterItsCueUntilThePressAfterItOrItsTimeAndGivesWayToTheNext) {
    const std::string nodes = R"(
- {name: Clock, active: false, Thought: {seconds: 4}}
- {name: Stone, active: false, Thought: {seconds: 4}}
- {name: Show, Director: {cues: [{active: Clock, for: 1}, {wait: 1}, {active: Stone, for: 1}, {wait: 6}]}}
)";
    {
        Controls::InputScene scene(nodes);
        // The clock's cue ends at 1 and the stone's runs from 2 to 3. The checks fall at 1.5, 2.2,
        // 4 and 6.2, and the stone goes at 6, four seconds after it appeared.
        scene.Run(1.5);
        EXPECT_TRUE(scene.Get("Clock").active()) << "past its cue";
        scene.Run(0.7);
        EXPECT_TRUE(scene.Get("Stone").active());
        EXPECT_FALSE(scene.Get("Clock").active()) << "the next thought takes its place";
        scene.Run(1.8);
        EXPECT_TRUE(scene.Get("Stone").active());
        EXPECT_TRUE(scene.Find<AnimationEffects::Thought>("Stone").lingering());
        scene.Run(2.2);
        EXPECT_FALSE(scene.Get("Stone").active()) << "gone once it has shown its time";
    }
    {
        Controls::InputScene scene(nodes);
        scene.SetFinger({100, 100}, true);
        scene.SetFinger({100, 100}, false);
        scene.Run(1.5);
        EXPECT_TRUE(scene.Get("Clock").active()) << "a press while its cue holds it is no answer to it";
        scene.SetFinger({100, 100}, true);
        EXPECT_FALSE(scene.Get("Clock").active()) << "the next press takes it away";
    }
}

TEST(Thought, ThatStaysOnGoesWhenTheCameraMovesOnFromIt) {
    Controls::InputScene scene(R"(
- {name: Eye, at: [0, 0, -1000], Camera: {}}
- {name: Coins, active: false, at: [300, 100], Thought: {seconds: 5}}
- {name: Show, Director: {cues: [{active: Coins, for: 1}, {wait: 6}]}}
)");
    scene.Run(1.5);
    ASSERT_TRUE(scene.Get("Coins").active()) << "past its cue, where the shot still shows it";
    // Only 1.5 of the 5 seconds have passed and no finger has pressed, so the camera's move is
    // what ends the thought.
    scene.Get("Eye").setPosition({-400, 0, -1000});
    scene.Run(0.1);
    EXPECT_FALSE(scene.Get("Coins").active()) << "the shot has moved on";
}

TEST(Thought, ShowsOverTheOneOfItsThinkersNearestTheTapThatAsked) {
    Controls::InputScene scene(R"(
- {name: Eye, at: [0, 0, -1000], Camera: {}, ClicksEmitter: {okParticles: Ok, badParticles: Ok}}
- {name: Ok, ParticleEmitter: {}}
- {each: {x: [-300, 0, 300]}, name: Trader$i, at: [$x, -100]}
- {name: Purse, active: false, at: [-290, 100], Thought: {thinkers: [Trader0, Trader1, Trader2]}}
)");
    scene.SetFinger({10, 10}, true);
    scene.SetFinger({10, 10}, false);
    auto& clicks = scene.Find<AnimationEffects::ClicksEmitter>();
    const auto& eye = scene.Find<Camera>();
    Node& purse = scene.Get("Purse");
    // The purse rests 10 to the right of Trader0 and keeps that offset beside the others, giving
    // 310 and 10. Ending with Trader0 at -290 shows that earlier moves do not add up.
    for (const auto& [tapped, x] :
         {std::pair("Trader2", 310.f), std::pair("Trader1", 10.f), std::pair("Trader0", -290.f)}) {
        // The tap lands a little beside the trader, so the nearest one has to be found rather than
        // matched exactly.
        clicks.Good(eye.WorldToScreenPoint(scene.Get(tapped).position() + Vec3(20, 60, 0)));
        purse.SetActive(true);
        EXPECT_EQ(purse.position(), Vec3(x, 100, 0)) << tapped;
        purse.SetActive(false);
    }
}

}  // namespace
}  // namespace Tarnwick
