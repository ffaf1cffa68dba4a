/*
 * Checks plates that turn between snap points, the lock built from them, their finger and pad
 * controls, and the dial lock that reads turns as a sequence. The scenes place four snap points on
 * a circle and tilt the plates so that their forward axis lies in the picture. A test turns a
 * plate by direct calls or by simulated input, runs the scene long enough for the turn to settle,
 * then compares its heading or the index of its snap point. Outcomes arrive through onGameOver,
 * where 0 means solved.
 */
#include "game/minigames/logic/plate_lock/plate.h"

#include <string>

#include <gmock/gmock.h>

#include "framework/input/controls_settings.h"
#include "game/minigames/logic/dial_lock/spin_button_minigame.h"
#include "game/minigames/logic/plate_lock/lock_game.h"
#include "game/minigames/logic/plate_lock/plate_controls.h"
#include "game/minigames/logic/plate_lock/rotation_mouse_control.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "tests/framework/input/input_scene.h"

namespace Vesk::MiniGames::DreamLock {
namespace {

/// A plate with four steps, the way of the clock, that a finger turns where the eye sees it.
const std::string kPlateUnderAnEye = R"(
- {name: Eye, at: [0, 0, -100], Camera: {}}
- {each: {n: 0..3}, name: Snap$n, at: [$(sin(n * 90) * 200), $(cos(n * 90) * 200)]}
- name: Axle
  CircleCollider2D: {radius: 250}
  children: [{name: A, rotation: [-90, 0, 0], Plate: {snappers: [Snap0, Snap1, Snap2, Snap3], collider: ..}}]
)";

using testing::ElementsAre;
using testing::HasSubstr;

/// Two plates that point up, with snap points up, right, down and left. A drives B; both belong to the right.
class LockScene : public Tarnwick::Controls::InputScene {
public:
    // The entry in B's drivenPlates names the plate that turns B, not one that B turns. With the
    // multiplier 1 it turns as far as A but the other way. Snap1, at (200, 0), is where A wins.
    LockScene()
        : InputScene(R"(
- {each: {n: 0..3}, name: Snap$n, at: [$(sin(n * 90) * 200), $(cos(n * 90) * 200)]}
- {name: A, rotation: [-90, 0, 0], Plate: {snappers: [Snap0, Snap1, Snap2, Snap3], winSnapper: Snap1}}
- {name: B, rotation: [-90, 0, 0], Plate: {snappers: [Snap0, Snap1, Snap2, Snap3], drivenPlates: {plate: A, angleMultiplier: 1}}}
- name: Lock
  LockGame: {plates: A, inputControls: .}
  PlatesGamepadControls: {plates: A, anglePerTick: 90}
)") {
        lock.onGameOver.Add([this](int outcome) { outcomes.push_back(outcome); });
    }

    Plate& a = Find<Plate>("A");
    Plate& b = Find<Plate>("B");
    LockGame& lock = Find<LockGame>();
    std::vector<int> outcomes;
};

// Degrees from straight up, positive the way of the clock: a plate that points right at Snap1
// reads 90, one that points left reads -90.
float Heading(const Plate& plate) {
    return SignedAngle(Vec2(plate.forward()), Vec2(0, 1));
}

TEST(Plate, KeepsItsGrabTurnsWhatItDrivesAndSettles) {
    LockScene scene;
    scene.a.StartDrag({0, -100, 0});  // right opposite its pointer
    EXPECT_NEAR(Heading(scene.a), 0, 0.1);
    // The grab at (0, -100) lies at 180 degrees the way of the clock from the top, and this point
    // at about 240. The plate turns by the difference, 60, instead of jumping to point at the
    // finger.
    scene.a.LookAtPoint({-100, -58, 0});
    EXPECT_NEAR(Heading(scene.a), 60, 0.5);
    EXPECT_NEAR(Heading(scene.b), -60, 0.5);
    // The plate must turn about the line of sight only; a z other than -1 would mean it had tipped
    // out of the picture.
    EXPECT_NEAR(scene.a.node().up().z, -1, 0.001);

    scene.a.EndDrag(false);
    // At 60 degrees Snap1 at 90 is nearer than Snap0 at 0, so the released plate settles forward
    // and takes B along to -90.
    scene.Run(0.6);
    EXPECT_NEAR(Heading(scene.a), 90, 0.1);
    EXPECT_NEAR(Heading(scene.b), -90, 0.1);
}

TEST(Plate, StepsWrapAndAreCountedInRuns) {
    LockScene scene;
    std::vector<int> visited;
    // ClickLeft counts the snap points up and wraps from 3 to 0; ClickRight counts down and wraps
    // from 0 to 3. Steps the same way add to one signed run, so four and then two back are kept as
    // 4, -2.
    for (const bool left : {true, true, true, true, false, false}) {
        left ? scene.a.ClickLeft() : scene.a.ClickRight();
        scene.Run(0.6);
        visited.push_back(scene.a.SnapperInt(scene.a.GetSnapper()));
    }
    EXPECT_THAT(visited, ElementsAre(1, 2, 3, 0, 3, 2));
    EXPECT_THAT(scene.a.activeSequence, ElementsAre(4, -2));
}

TEST(Plate, ADragThatInterruptsAStepStillReportsSnapPoints) {
    LockScene scene;
    std::vector<int> entered;
    scene.a.onSnapperEnter.Add([&](Plate&, Node&, int way) { entered.push_back(way); });
    scene.a.ClickLeft();
    // No frame has run since ClickLeft, so its step is still pending when the drag takes over. The
    // list is cleared next so that it holds only what the drag reports.
    scene.a.StartDrag();
    entered.clear();
    scene.a.Rotate(90);
    scene.a.Rotate(-90);
    EXPECT_THAT(entered, ElementsAre(-1, 1));
}

TEST(LockGame, ReportsOneSolveAndStaysLocked) {
    LockScene scene;
    scene.TakePad();
    scene.lock.StartGame();
    scene.Frames(2);
    // One tick of the stick is 90 degrees, which brings A from Snap0 to Snap1, its winning point.
    scene.Push({1, 0}, 1);
    scene.Run(1);
    EXPECT_THAT(scene.outcomes, ElementsAre(0));

    scene.SetFinger({10, 10}, true);
    scene.SetFinger({10, 10}, false);
    // After the solve neither the touch nor this push may turn the plate, so the heading stays at
    // 90 and does not go on to 180.
    scene.Push({1, 0}, 1);
    EXPECT_NEAR(Heading(scene.a), 90, 0.1);
}

TEST(LockGame, AControlClosedInMidTurnLocksWhenItLetsGo) {
    LockScene scene;
    scene.TakePad();
    scene.lock.StartGame();
    scene.Frames(2);
    // The stick is held and not let go, so the plate is still turning when the game closes. The
    // control cannot lock at that moment: it logs an error, which has to be taken here, and
    // reaches Lock a few frames later.
    scene.pad->SetStick({1, 0});
    scene.Run(0.1);
    scene.lock.CloseGame();
    EXPECT_THAT(scene.TakeErrors(), HasSubstr("Can't lock while dragging"));
    scene.Frames(4);
    EXPECT_EQ(scene.Find<PlateControls>().state, PlateControls::State::Lock);
}

TEST(RotationMouseControl, ATapTurnsThePlateUnderItOneStepAndTakesAlongWhatItDrives) {
    Tarnwick::Controls::InputScene scene(kPlateUnderAnEye + R"(
- {name: B, rotation: [-90, 0, 0], Plate: {snappers: [Snap0, Snap1, Snap2, Snap3], drivenPlates: {plate: A, angleMultiplier: 1}}}
- name: Lock
  LockGame: {plates: A, inputControls: Finger}
  children: [{name: Finger, RotationMouseControl: {mouseCam: Eye, plates: A}}]
)");
    auto& a = scene.Find<Plate>("A");
    auto& b = scene.Find<Plate>("B");
    scene.Find<LockGame>().StartGame();
    scene.Frames(2);
    // This point is about 134 units from the centre, well inside the collider's radius of 250. It
    // lies left of the top, yet a tap there still steps the way of the clock.
    const Vec2 onThePlate(scene.Find<Camera>().WorldToScreenPoint({-60, 120, 0}));
    for (const int wanted : {1, 2}) {
        scene.SetFinger(onThePlate, true);
        scene.Run(0.1);
        scene.SetFinger(onThePlate, false);
        scene.Run(0.8);
        EXPECT_EQ(a.SnapperInt(a.GetSnapper()), wanted) << "a step the way of the clock";
        // B runs the other way round the same four points: when A is at 1 it is at 3, and when A
        // is at 2 it is at 2 as well.
        EXPECT_EQ(b.SnapperInt(b.GetSnapper()), 4 - wanted) << "the driven plate the other way";
    }
    // Two quick taps for two steps: the second comes while the first step still turns.
    for (int tap = 0; tap < 2; ++tap) {
        scene.SetFinger(onThePlate, true);
        scene.Run(0.05);
        scene.SetFinger(onThePlate, false);
        scene.Run(0.05);
    }
    // A stood at 2, and two more steps make 4, which wraps to 0. A tap lost during the turn would
    // leave it at 3.
    scene.Run(1);
    EXPECT_EQ(a.SnapperInt(a.GetSnapper()), 0) << "two steps more, round to the start";
}

TEST(RotationMouseControl, TheTapThatTakesTheGameFromThePadToTheFingerTurnsThePlate) {
    Tarnwick::Controls::InputScene scene(kPlateUnderAnEye + R"(
- name: Lock
  LockGame: {plates: A, inputControls: [Finger, Stick]}
  children:
    - {name: Finger, RotationMouseControl: {mouseCam: Eye, plates: A}}
    - {name: Stick, PlatesGamepadControls: {plates: A, anglePerTick: 90}}
)");
    auto& a = scene.Find<Plate>("A");
    scene.TakePad();
    scene.Find<LockGame>().StartGame();
    scene.Frames(2);
    // A finger cannot come near the screen without landing on it: its first press is also the change of device.
    const Vec2 onThePlate(scene.Find<Camera>().WorldToScreenPoint({-60, 120, 0}));
    scene.SetFinger(onThePlate, true);
    scene.Run(0.1);
    scene.SetFinger(onThePlate, false);
    scene.Run(0.8);
    EXPECT_TRUE(Tarnwick::Controls::ControlsSettings::isTouchMouse());
    EXPECT_EQ(a.SnapperInt(a.GetSnapper()), 1);
}

TEST(DialLock, OpensOnlyToItsSequence) {
    struct Case {
        std::string_view answer, steps;
        bool opens;
    };
    const auto stepOf = [](char letter) { return letter == 'L' ? -1 : 1; };
    for (const auto& [answer, steps, opens] : {Case{"LLR", "LLR", true},
                                               {"LLR", "LRLLR", true},
                                               {"LLR", "LLL", false},
                                               {"LLR", "LLLR", false},  // no search for an overlap
                                               {"LLR", "LLLLR", true},
                                               {"", "R", true}}) {
        std::vector<int> wanted;
        std::ranges::transform(answer, std::back_inserter(wanted), stepOf);
        std::vector<int> attempt;
        bool opened = false;
        // Only the result of the last step is judged. A step that does not fit starts a new
        // attempt and counts as its first: in LLLLR the third L does so, and LLR follows from
        // there. In LLLR the new attempt holds just L when R comes, so it stays shut although its
        // last three steps are the answer.
        for (const char letter : steps) opened = SpinButton::EnterStep(attempt, stepOf(letter), wanted);
        EXPECT_EQ(opened, opens) << steps << " against " << answer;
    }
}

// A turn the wrong way says no. The lock has opened once the last step is right: a restart in the second of its
// lights does not take that back.
TEST(DialLock, AWrongTurnSaysNoAndARestartWhileItOpensStillEndsTheGameOpen) {
    Tarnwick::Controls::InputScene scene(R"(
- {each: {n: 0..3}, name: Snap$n, at: [$(sin(n * 90) * 200), $(cos(n * 90) * 200)]}
- name: Dial
  rotation: [-90, 0, 0]
  Plate: {snappers: [Snap0, Snap1, Snap2, Snap3]}
  ButtonSnapperTicks: {plate: .}
- {name: Ring, SpriteRenderer: {enabled: false}}
- {name: Middle, SpriteRenderer: {enabled: false}}
- name: Game
  SoundEmitter: {}
  SpinButtonMinigame: {sequence: [1], plate: Dial, buttonSnapper: Dial, glowRing: Ring, glowCenter: Middle, winAudio: .}
)");
    auto& game = scene.Find<SpinButton::SpinButtonMinigame>();
    std::vector<int> outcomes;
    game.onGameOver.Add([&](int outcome) { outcomes.push_back(outcome); });
    game.StartGame();
    scene.Run(0.5);

    scene.Find<Plate>("Dial").ClickLeft();
    scene.Run(0.5);
    EXPECT_TRUE(scene.Logged("Game says no")) << "a turn the wrong way is answered";
    game.ResetGame();
    scene.Run(0.5);

    scene.Find<Plate>("Dial").ClickRight();
    scene.Run(0.5);
    // The solving turn was made half a second ago and the outcome is still due. This restart puts
    // out the ring but must not cancel the ending, which comes within the next 0.6 seconds.
    game.ResetGame();
    EXPECT_TRUE(game.gameOn);
    EXPECT_FALSE(game.glowRing->enabled());
    scene.Run(0.6);
    EXPECT_THAT(outcomes, ElementsAre(0));
    EXPECT_FALSE(game.gameOn);
}

}  // namespace
}  // namespace Vesk::MiniGames::DreamLock
