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

/// How far the desk's boat has risen after the stick has been held up so long, at that frame rate.
float Rise(int framesPerSecond, double seconds) {
    EngineOptions options = InputScene::Options();
    options.simulatedFrameRate = framesPerSecond;
    InputScene scene("- include: scenes/sea_down/radar", options);
    auto& game = scene.Find<RadarMinigame>();
    game.StartGame();
    scene.TakePad();
    scene.Run(1);
    const float before = scene.Get("Boat").position().y;
    scene.pad->SetStick({0, 1});
    scene.Run(seconds);
    return scene.Get("Boat").position().y - before;
}

TEST(Radar, AHeldPushIsAnsweredAtOnceAndAsStronglyAtAnyFrameRate) {
    EXPECT_GT(Rise(50, 0.1), 4) << "the boat is seen to start up within a few frames";
    for (const double seconds : {0.3, 0.6}) {
        EXPECT_NEAR(Rise(20, seconds), Rise(50, seconds), Rise(50, seconds) * 0.2) << "after " << seconds << " s";
    }
}

}  // namespace

}  // namespace Vesk::MiniGames::Radar
