/*
 * Puts a pointer, a battery, a pushed body, a computed marker and a reference by name into small
 * text scenes and checks where they end up. Four of the tests share one scene description but load
 * it afresh, so none sees what another has moved.
 */
#include <gtest/gtest.h>

#include "framework/input/input_controller_manager.h"
#include "framework/scene/controllables/controllable_battery.h"
#include "framework/scene/controllables/controllable_ref.h"
#include "framework/scene/controllables/controllable_rigidbody.h"
#include "framework/scene/controllables/dynamic_controllable_marker.h"
#include "platform/clips/puppet_part.h"
#include "tests/support/test_scene.h"

namespace Tarnwick::PnC::Controllables {
namespace {

using enum ControllableCommand::CommandName;

// The desk spans -100 to 100 on both axes around the origin, which puts Goal, at x 90, ten units
// inside its right edge.
constexpr std::string_view kDesk = R"(
- {name: Desk, BoxCollider: [200, 200]}
- {name: Goal, at: [90, 0], CharacterMarker: {}}
- {name: Turned, active: false, GameEvent: {}}
- {name: Right, at: [30, 0], rotation: 180}
- {name: Wrong}
- name: Cell
  ControllableBattery:
    {constraintCollider: Desk, graphicsGO: Picture, rightTransform: Right, wrongTransform: Wrong, batteryGameEvent: Turned}
  children: [{name: Picture}]
- {name: Balloon, at: [0, 500], Body: {gravityScale: 0}, ControllableRigidbody: {rigid: .}}
- name: Hands
  DynamicControllableMarker: {}
  children:
    - {name: High, at: [40, 20, 5], PuppetPart: {label: marker}}
    - {name: Foot, at: [-90, 0], PuppetPart: {label: foot}}
    - {name: Low, at: [10, -20, 5], PuppetPart: {label: marker}}
)";

TEST(ControllablePointer, ARepeatedWalkStartsAfreshAndArrivesAndTheStickStaysInTheBox) {
    TestScene scene(kDesk);
    auto& pointer = scene.Find<ControllablePointer>();
    scene.Frames();
    const ControllableCommand walk(WalkToMarker, &scene.Find<CharacterMarker>("Goal"));
    ASSERT_TRUE(scene.RunUntil([&] {
        pointer.RunCommand(walk);
        return !pointer.autowalk();
    }));
    EXPECT_TRUE(scene.Logged("Breaking"));
    EXPECT_EQ(pointer.position(), Vec3(90, 0, 0));
    pointer.RunCommand(ControllableCommand(JumpToMarker));
    EXPECT_EQ(pointer.position(), Vec3(90, 0, 0));

    Controls::InputControllerManager::S()->moveVector = {1, 0};
    // Move gets zeros, so the push comes from the manager's moveVector. From x 90 there are ten
    // units left, and further pushes leave the pointer on the edge at 100.
    for (int push = 0; push < 20; ++push) pointer.Move(0, 0);
    EXPECT_EQ(pointer.position(), Vec3(100, 0, 0));
}

TEST(ControllableBattery, FlipsOnceHoweverOftenItIsPressedMeanwhile) {
    TestScene scene(kDesk);
    auto& battery = scene.Find<ControllableBattery>();
    battery.Flip();
    scene.Run(0.55);
    // After 0.55 seconds the first flip is still under way, so this press is dropped; by 0.7
    // seconds the next one is taken.
    battery.Flip();
    EXPECT_TRUE(battery.currentSide());
    EXPECT_EQ(scene.Get("Picture").localPosition().x, 30);
    scene.Run(0.15);
    battery.Flip();
    EXPECT_FALSE(battery.currentSide());
}

TEST(ControllableRigidbody, IsPushedTowardsItsMarker) {
    TestScene scene(kDesk);
    auto& balloon = scene.Find<ControllableRigidbody>();
    balloon.RunCommand(ControllableCommand(WalkToMarker));
    balloon.RunCommand(ControllableCommand(WalkToMarker, &scene.Find<CharacterMarker>("Goal")));
    scene.Frames(3);
    // The speed expected is that of a single physics step at an acceleration of 1600; gravity is
    // off and adds nothing.
    EXPECT_NEAR(glm::length(balloon.rigid->velocity()), 1600 * Time::kPhysicsStep, 0.1);
    EXPECT_LT(balloon.position().y, 500);
}

TEST(DynamicControllableMarker, StandsOnTheLeftOfItsTwoParts) {
    TestScene scene(kDesk);
    const auto& marker = scene.Find<DynamicControllableMarker>();
    // Foot has another label and does not count, though it lies furthest left. Of the two marker
    // parts Low has the smaller x, so its place is taken, with z set to 0.
    EXPECT_EQ(marker.position(), Vec3(10, -20, 0));
    EXPECT_TRUE(marker.isRight());
    // The size is the distance between the two parts: 30 across and 40 up give 50.
    EXPECT_EQ(marker.size(), 50);
}

TEST(ControllableRef, FindsItsPartOfTheClip) {
    TestScene scene(R"(
- name: Boy
  ControllableRef: tail
  FlimmerClipRef: {}
  children: [{name: Picture, Puppet: {design: children/boy, baked: false}}]
)");
    auto& ref = scene.Find<ControllableRef>();
    EXPECT_EQ(ref.refObject(), nullptr);
    ref.objectName = "body";
    ASSERT_NE(ref.refObject(), nullptr);
    EXPECT_EQ(ref.refObject()->name(), "body");
}

}  // namespace
}  // namespace Tarnwick::PnC::Controllables
