/*
 * Checks which pose the riders' renderer picks from the swing's state, its force and which nodes
 * are shown. The state and force are set once and stay the same, so the three results differ only
 * by what is active.
 */
#include <gtest/gtest.h>

#include "game/minigames/arcade/sea_fly/sea_fly_control.h"
#include "game/minigames/arcade/sea_fly/seafly_kids_renderer.h"
#include "tests/support/test_scene.h"

namespace Vesk::MiniGames::SeaFly {
namespace {

using Direction = SeaflyKidsRenderer::Direction;

constexpr std::string_view kSwing = R"(
- name: Swing
  Body: {mass: 1, gravityScale: 0}
  SeaFlyControl: {rigid: ., forcePosition: Push, activeGO: Riders, force: 1}
  children:
    - {name: Push}
    - name: Riders
      active: false
      FlimmerClipRef: {puppet: {sequences: {idle: {length: 1}, up: {length: 1}, to_up: {length: 1}}}}
- name: Kids
  SeaflyKidsRenderer: {seaFlyControl: Swing, clip: Swing/Riders, idleSequence: idle, upSequence: up, toUpSequence: to_up}
)";

// Hidden riders rest, so that they show up at rest; only a swing that is itself gone leaves them alone.
TEST(SeaflyKidsRenderer, HiddenRidersRestAndAGoneSwingForgetsItsPose) {
    TestScene scene(kSwing);
    auto& kids = scene.Find<SeaflyKidsRenderer>();
    auto& control = scene.Find<SeaFlyControl>();
    control.state = SeaFlyControl::State::ClickUp;
    control.appliedForce = 1;
    // Switching the control off keeps its own update from changing the values just written.
    control.setEnabled(false);
    scene.Frames(2);
    EXPECT_EQ(kids.direction, Direction::Idle);

    scene.Get("Swing/Riders").SetActive(true);
    scene.Frames(1);
    EXPECT_EQ(kids.direction, Direction::Up);

    // Kids is a separate root, so its renderer still runs after the swing and the riders below it
    // are gone.
    scene.Get("Swing").SetActive(false);
    scene.Frames(1);
    EXPECT_EQ(kids.direction, Direction::None);
}

}  // namespace
}  // namespace Vesk::MiniGames::SeaFly
