/*
 * Turns a plate frame by frame to see how its glow fills and fades, and runs a timer on game time
 * until it raises a flag. Each test builds its own small scene and reads the actor's state back.
 */
#include <gtest/gtest.h>

#include "framework/pnc/flags/game_event.h"
#include "game/minigames/arcade/actors/button_glow.h"
#include "game/minigames/arcade/actors/monster_timer.h"
#include "tests/support/test_scene.h"

namespace Vesk::Levels::Cave {
namespace {

TEST(ButtonGlow, FillsOnlyUnderFastClockwiseSpinningAndThenStaysFull) {
    TestScene scene("- {name: Plate, SpriteRenderer: {}, ButtonGlow: {plate: ., spriteA: ., spriteB: .}}");
    const auto& glow = scene.Find<ButtonGlow>();
    float heading = 0;
    const auto spin = [&](float degreesPerSecond, float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 50); ++frame) {
            heading += degreesPerSecond / 50;
            glow.node().setRotation(AngleAxis(-heading, kForward) * AngleAxis(-90, kRight));
            scene.Frames();
        }
        return glow.f;
    };
    // The glow gains and loses about a sixth a second: 3 s of fast turning give 0.5, 1.5 s at 40
    // degrees a second bring it down to 0.25, and 6.2 s from empty are just enough to fill it.
    EXPECT_NEAR(spin(200, 3), 0.5f, 0.02f);
    EXPECT_NEAR(spin(40, 1.5f), 0.25f, 0.02f);
    EXPECT_NEAR(spin(-200, 3), 0, 0.02f);
    EXPECT_EQ(spin(200, 6.2f), 1);
    EXPECT_EQ(spin(0, 3), 1);
}

TEST(MonsterTimer, RaisesItsFlagOnGameTimeFromTheFirstStart) {
    TestScene scene(R"(
- {name: Late, active: false, GameEvent: {}}
- {name: Timer, Slider: {}, MonsterTimer: {slider: ., gameEventToRaise: Late}}
)");
    auto& timer = scene.Find<MonsterTimer>();
    const auto& flag = scene.Find<Tarnwick::PnC::GameEvents::GameEvent>();
    timer.StartCount();
    scene.Run(4);
    // A second start at 4 s must not restart the count: the flag is up 1.1 s of game time later.
    timer.StartCount();
    Time::setScale(0);
    scene.Frames(200);
    EXPECT_FALSE(flag.happened());
    Time::setScale(1);
    scene.Run(1.1);
    EXPECT_TRUE(flag.happened());
}

}  // namespace
}  // namespace Vesk::Levels::Cave
