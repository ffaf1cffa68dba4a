/*
 * Pushes a dragon steadily, frame by frame, and checks its fall and flaps, the pace it gives the
 * scenery and the standstill during its lesson. The tests share a fixture, which builds a fresh
 * scene for each of them.
 */
#include <gtest/gtest.h>

#include "framework/core/components/texture_offset_animation.h"
#include "framework/pnc/timeline/timeline_controller.h"
#include "framework/presentation/clips/clip_ref.h"
#include "game/minigames/arcade/actors/controllable_dragon.h"
#include "tests/support/test_scene.h"

namespace Vesk::Controllables {
namespace {

class Dragon : public testing::Test {
protected:
    void Steer(Vec2 push, float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 50); ++frame) {
            dragon.Move(push.x, push.y);
            scene.Frames();
        }
    }

    TestScene scene{R"(
- {name: Hills, SpriteRenderer: {}, TextureOffsetAnimation: [1, 0]}
- {name: Drift, TimelineController: {shouldSave: false}, Director: {segments: {passing: {length: 5, loop: true}}}}
- name: Dragon
  Body: {}
  ControllableDragon:
    {rigid: ., graphics: Wing, wingClips: Wing, burstForce: [0, 200], textureOffsetAnimations: Hills, controllers: Drift}
  children: [{name: Wing, FlimmerClipRef: {puppet: {sequences: {wing_loop: {length: 1}, wing_up: {length: 0.5}}}}}]
)"};
    // Refers into the scene, so it must stay declared after it.
    ControllableDragon& dragon = scene.Find<ControllableDragon>();
};

TEST_F(Dragon, FallsUntilAFirmPushFlapsAndFlapsAgainOnlyAfterTheBeat) {
    Steer({0.7f, 0.7f}, 1);
    EXPECT_NEAR(dragon.rigid->velocity().y, -300, 15);
    // The flap sets the climb afresh instead of adding to the fall: 200 less half a second of
    // falling, which costs 150, is 50, where adding to -300 would end near -250.
    Steer({0, 1}, 0.5f);
    EXPECT_NEAR(dragon.rigid->velocity().y, 50, 15);
    // Without a second flap the speed would drop from 50 to about -25 here.
    Steer({0, 1}, 0.25f);
    EXPECT_GT(dragon.rigid->velocity().y, 140);
}

TEST_F(Dragon, SetsTheScenesPaceAndLetsItSettle) {
    const auto& hills = scene.Find<Tarnwick::Utils::TextureOffsetAnimation>();
    // The last round brings the pace back to 6, so that the return to 1 on destruction can be
    // seen.
    for (const auto& [push, pace] : {std::pair{1.0f, 6.0f}, {-1.0f, 0.5f}, {0.0f, 1.0f}, {1.0f, 6.0f}}) {
        Steer({push, 0}, 8);
        EXPECT_NEAR(hills.speedFactor, pace, 0.02f) << "pushed " << push;
    }
    dragon.node().DestroyNow();
    EXPECT_EQ(hills.speedFactor, 1);
}

TEST_F(Dragon, NothingDriftsByWhileTheLessonIsUpUntilTheFirstFlap) {
    const auto& drift = scene.Find<Tarnwick::Timeline::TimelineController>();
    dragon.ShowTutorial();
    Steer({0.3f, 0}, 4);
    EXPECT_EQ(drift.timeline->speed, 0) << "a push too soft to flap";
    Steer({0, 1}, 0.5f);
    EXPECT_GT(drift.timeline->speed, 0.9f);
}

}  // namespace
}  // namespace Vesk::Controllables
