// The chase and the slingshot, which are played by timing and by aim.

#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "game/minigames/arcade/runner/mask_mark.h"
#include "game/minigames/arcade/runner/runner_minigame.h"
#include "game/minigames/arcade/sling/mouse_and_game_pad_sling_control.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/game_state.h"
#include "tests/drive/core/hits.h"
#include "tests/drive/core/target.h"

namespace Drive {

namespace {

using Vesk::MiniGames::Runner::RunnerMinigame;
using Vesk::MiniGames::Sling::MouseAndGamePadSlingControl;

constexpr float kFullPull = 130;
constexpr double kPullSeconds = 0.3;
constexpr double kReadSeconds = 1.5;

/// Taps each of the next marks as it comes into the hit zone.
void CatchMarks(Driver& driver, Words& words) {
    const Ref<RunnerMinigame> game = dynamic_cast<RunnerMinigame*>(Game::RunningMiniGame());
    if (!game) throw Failure("the chase is not running");
    driver.hands.Wake();
    const auto freshMark = [&game] {
        const MaskMark* mark = game->MarkIn(*game->hitCollider);
        return !game->inTutorial && mark && mark != game->lastHitMark.get();
    };
    const auto tap = [&driver] {
        if (driver.hands.usePointer()) {
            const Vec2 point = Target("screen").Locate().point;
            WaitForPlayfield(driver, point);
            driver.hands.Tap(point);
        } else {
            driver.hands.Press("USE");
        }
    };
    if (game->inTutorial) {
        // The lesson stays until a tap: a child looks at it for a while, and taps.
        driver.Until("the lesson", [&game] { return game->tutorialClip->node().activeInHierarchy(); });
        driver.Wait(kReadSeconds);
        tap();
        driver.Until("the lesson's end", [&game] { return !game->inTutorial; });
    }
    driver.Until("a gap between two marks", std::not_fn(freshMark));
    for (int left = words.Integer(); left > 0; --left) {
        driver.Until("a mark in the hit zone", freshMark);
        tap();
    }
}

DRIVE_COMMAND("marks COUNT", CatchMarks);

/// Diagonally and then straight back, as keys know no angle in between. The shot must be flatter than 45 degrees.
void PullByStick(Driver& driver, const MouseAndGamePadSlingControl& sling, Vec2 pull) {
    driver.hands.SetStick(Normalized(Vec2(-1, -1)));
    driver.Until("the sling to come down", [&] { return sling.gamepadShift.y <= pull.y; });
    driver.hands.SetStick({-1, 0});
    driver.Until("the sling to come back", [&] { return sling.gamepadShift.x <= pull.x; });
    driver.hands.SetStick({0, 0});
    driver.Frames();
}

/// Pulls the sling for a shot that rises at this angle, and lets go.
void Shoot(Driver& driver, Words& words) {
    const float angle = Radians(words.Number());
    const Vec2 away(-std::cos(angle), -std::sin(angle));
    driver.hands.Wake();
    driver.WaitFor(
        [] { return Scenes::Find<MouseAndGamePadSlingControl>() ? Game::PlayObstacle() : "no sling is drawn"; });
    const auto& sling = *Scenes::Find<MouseAndGamePadSlingControl>();

    if (!driver.hands.usePointer()) return PullByStick(driver, sling, away * kFullPull);
    const Vec3 rest = sling.startTrans->position();
    const Vec2 start = OnScreen(rest).value();
    WaitForPlayfield(driver, start);
    driver.hands.PointerDown(start);
    driver.hands.PointerMove(OnScreen(rest + Vec3(away * kFullPull, 0)).value(), kPullSeconds);
    driver.hands.PointerUp();
}

DRIVE_COMMAND("sling DEGREES", Shoot);

}  // namespace

}  // namespace Drive
