#include <gtest/gtest.h>

#include "game/minigames/arcade/radar/radar_minigame.h"
#include "tests/framework/input/input_scene.h"

namespace Vesk::MiniGames::Radar {
namespace {

using Tarnwick::Controls::InputScene;

TEST(Radar, AFirmPushSteersARestartGoesBackToTheFirstStartAndTheGoalCloses) {
    InputScene scene(R"(
- name: Game
  Camera: {}
  Fader: {}
  FlimmerClipRef: {puppet: {sequences: {idle: {}, up: {}, down: {}, left: {}, right: {}}}}
  RadarMinigame: {miniGameCamera: ., scaleSubTransform: Hull, joystickClip: ., submarine: Boat, keysFader: .}
  children:
    - {name: Hull}
    - {name: Boat, Body2D: {mass: 3, drag: 2, gravityScale: 0}, CircleCollider2D: 20, RigidSaver: {rigid2d: .}, Submarine: {rigid: .}}
    - {name: Goal, at: [400, 0], CircleCollider2D: {radius: 50, isTrigger: true}}
)");
    auto& game = scene.Find<RadarMinigame>();
    const Node& boat = scene.Get("Boat");
    std::vector<int> outcomes;
    game.onGameOver.Add([&](int outcome) { outcomes.push_back(outcome); });
    game.StartGame();

    scene.Push({0.3f, 0.3f}, 1);
    EXPECT_EQ(boat.position(), Vec3(0));
    scene.Push({1, 0}, 1);
    EXPECT_GT(boat.position().x, 50);

    game.CloseGame();
    game.StartGame();
    game.OnRestartClick();
    scene.Run(1);
    EXPECT_NEAR(boat.position().x, 0, 3);

    scene.Push({1, 0}, 5);
    EXPECT_EQ(outcomes, std::vector{0});
    EXPECT_FALSE(game.gameOn);
}

}  // namespace

}  // namespace Vesk::MiniGames::Radar
