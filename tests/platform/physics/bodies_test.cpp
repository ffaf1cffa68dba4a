/*
 * Runs bodies, triggers, joints and ropes for whole stretches of simulated time and compares where
 * they end up with values worked out by hand. Ear is added to nodes to count the contact events
 * that reach them, and in the magnet test it also answers one by making a joint. A step lasts 0.02
 * seconds and forces last for a single step, so a lasting push has to be added again before each
 * frame. Most tests set their own gravity or switch it off for the body.
 */
#include <gtest/gtest.h>

#include "platform/physics/body.h"
#include "platform/physics/body_2d.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics.h"
#include "platform/physics/rope.h"
#include "platform/render/line_renderer.h"
#include "tests/support/test_scene.h"

namespace Platform {
namespace {

/// Counts what it hears, and may answer a lasting contact.
struct Ear : Component, ContactListener {
    int begun = 0;
    int stayed = 0;
    int ended = 0;
    float impact = 0;
    // Does nothing by default, so that it can be called without a check; an empty function would
    // throw.
    std::function<void(const Contact&)> onStay = [](const Contact&) {};

    void OnContactBegin(const Contact& contact) override {
        // Keeps the speed of the first contact only, so that a later touch does not overwrite the
        // one being measured.
        if (begun++ == 0) impact = glm::length(contact.relativeVelocity);
    }
    void OnContactStay(const Contact& contact) override {
        ++stayed;
        onStay(contact);
    }
    void OnContactEnd(const Contact&) override { ++ended; }
    // Overlaps go through the contact handlers, so one set of counters serves solids and triggers.
    void OnOverlapBegin(const Contact& contact) override { OnContactBegin(contact); }
    void OnOverlapStay(const Contact& contact) override { OnContactStay(contact); }
    void OnOverlapEnd(const Contact& contact) override { OnContactEnd(contact); }
};

TEST(Body, ForcesAddUpUntilTheNextStepAndLastForIt) {
    using enum ForceMode;
    // Two pushes of 50 make 100. On a mass of 4, Force gives 100 / 4 x 0.02 = 0.5 and Impulse 100
    // / 4 = 25; the other two modes leave the mass out, giving 100 x 0.02 = 2 and 100.
    for (auto [mode, speed] :
         {std::pair{Force, 0.5f}, {Acceleration, 2.0f}, {Impulse, 25.0f}, {VelocityChange, 100.0f}}) {
        TestScene scene("- {name: Point, Body: {mass: 4, gravityScale: 0}}");
        auto& body = scene.Find<Body>();
        body.AddForce({50, 0, 9}, mode);
        body.AddForce({50, 0, 9}, mode);
        // Five frames, because a force that lasted beyond its step would show up as a higher
        // speed.
        scene.Frames(5);
        EXPECT_NEAR(body.velocity().x, speed, 0.001f) << EnumName(mode);
        // The pushes had a z part of 9, but a body stays at its depth.
        EXPECT_EQ(body.position().z, 0);
    }
}

TEST(Body, MeetsOnlyTheSolidsOfItsOwnWorldAndDepth) {
    TestScene scene(R"(
- {name: Crate, at: [0, 100], BoxCollider: [10, 10], Body: {}}
- {name: Ball, at: [60, 100], CircleCollider2D: 5, Body2D: {}}
- {name: Behind, at: [0, 80, 50], BoxCollider: [400, 2]}
- {name: Button, at: [0, 60], BoxCollider: {size: [400, 2], pickOnly: true}}
- {name: Floor, at: [0, -5], BoxCollider: [400, 10]}
- {name: Bowl, PolygonCollider2D: [[-90, 30], [90, 30], [90, 90], [80, 90], [80, 40], [-80, 40], [-80, 90], [-90, 90]]}
)");
    Physics::setGravity({0, -90, 0});
    Physics::setGravity2D({0, -20});
    const Ear& crate = scene.Get("Crate").Add<Ear>();
    const Ear& floor = scene.Get("Floor").Add<Ear>();
    scene.Run(4);
    // The crate falls past Behind, which is at another depth, Button, which is only for picking,
    // and Bowl, which belongs to the flat world. It rests on the floor's top at 0, half its height
    // up.
    EXPECT_NEAR(scene.Get("Crate").position().y, 5, 0.3f);
    // The ball meets only Bowl, whose inner floor is at 40, and rests one radius of 5 above it.
    EXPECT_NEAR(scene.Get("Ball").position().y, 45, 0.3f);
    // A fall of 95 units, from 100 down to 5, under a gravity of 90 ends at about 131 units a
    // second.
    EXPECT_NEAR(crate.impact, std::sqrt(2 * 90 * 95.0f), 4);
    EXPECT_EQ(floor.begun, 1);

    const int before = floor.stayed;
    scene.Frames(10);
    EXPECT_EQ(floor.stayed, before + 10) << "a resting body is still reported";
    scene.Get("Crate").setPosition({0, 50, 0});
    scene.Frames(2);
    EXPECT_EQ(floor.ended, 1);
}

TEST(Body, ACartCarriesItsLoadAndLandsExactly) {
    TestScene scene(R"(
- name: Yard
  at: [1000.1, 0]
  scale: 0.7
  children: [{name: Cart, BoxCollider: [60, 4, 4], Body: {kinematic: true}}]
- {name: Low, at: [995, 4], BoxCollider: [5, 5], Body: {}}
- {name: Top, at: [995, 9.5], BoxCollider: [4, 4], Body: {}}
- {name: Tied, at: [1010, 4], SphereCollider: 2, Body: {}}
)");
    Physics::setGravity({0, -90, 0});
    scene.Run(1);
    // At the scale of 0.7 the cart's top is at 1.4, so Low rests at 3.9 and Top at 1.4 + 5 + 2 =
    // 8.4. Both must have come to rest before the cart moves off.
    EXPECT_LT(glm::length(scene.Find<Body>("Top").velocity()), 0.1f);
    auto& cart = scene.Find<Body>("Cart");
    // Made kinematic before it is hung on the cart, so that its parent carries it and not the
    // simulation.
    scene.Find<Body>("Tied").kinematic = true;
    scene.Get("Tied").SetParent(&cart.node());

    const Vec3 goal(1033.3f, 0, 0);
    ASSERT_TRUE(scene.RunUntil([&] {
        cart.MoveTo(MoveTowards(cart.position(), goal, 0.1f));
        // Compared exactly: the body must report the very place it was sent to, although its node
        // sits under a parent with an offset and a scale that floats cannot hold precisely.
        return cart.position() == goal;
    }));
    scene.Run(1);
    // The cart travels 33.2 units, which takes Tied from 1010 to 1043.2 and Top from 995 to
    // 1028.2. Top rides by friction alone, hence its wider tolerance.
    EXPECT_NEAR(scene.Get("Tied").position().x, 1043.2f, 0.05f);
    EXPECT_NEAR(scene.Get("Top").position().x, 1028.2f, 1);
    EXPECT_NEAR(scene.Get("Top").position().y, 8.4f, 0.7f);
}

TEST(Trigger, SeesKinematicBodiesAndSendsNoEndForOneThatIsPutAway) {
    TestScene scene(R"(
- {name: Scale, BoxCollider: {size: [50, 50], isTrigger: true}}
- {name: Scenery, BoxCollider: [5, 5]}
- {name: Chip, at: [100, 0], Body: {kinematic: true}, children: [{name: Rim, SphereCollider: 3}]}
)");
    const Ear& scale = scene.Get("Scale").Add<Ear>();
    const Ear& chip = scene.Get("Chip").Add<Ear>();
    const auto putAt = [&](float x) {
        scene.Get("Chip").setPosition({x, 0, 0});
        // Three frames at a place where the two overlap make one begin and two stays.
        scene.Frames(3);
    };
    putAt(100);
    putAt(0);
    putAt(100);
    // Scenery lies inside the trigger all along but has no body, so it is not counted. The chip's
    // collider is on its child Rim, yet the events reach the listener on the node with the body.
    EXPECT_EQ(std::tuple(scale.begun, scale.stayed, scale.ended), std::tuple(1, 2, 1));
    EXPECT_EQ(std::tuple(chip.begun, chip.stayed, chip.ended), std::tuple(1, 2, 1));
    putAt(0);
    scene.Get("Chip").SetActive(false);
    scene.Frames(3);
    // Coming back counts as a second begin, but switching the node off while it is inside sends no
    // end.
    EXPECT_EQ(std::pair(scale.begun, scale.ended), std::pair(2, 1));
}

TEST(Joint, AMagnetOnARopeLiftsWhatItWeldsToAndOutlivesIt) {
    TestScene scene(R"(
- {name: Floor, at: [0, -5], BoxCollider: [400, 10]}
- {name: Nut, at: [0, 2], BoxCollider: [4, 4], Body: {mass: 3}}
- {name: Wheel, at: [0, 40], LineRenderer: {}, Rope: Magnet}
- {name: Magnet, at: [0, 10], BoxCollider: [6, 4], Body: {mass: 2, drag: 1}}
)");
    Physics::setGravity({0, -90, 0});
    Node& magnet = scene.Get("Magnet");
    Node& wheel = scene.Get("Wheel");
    const auto windTo = [&](Vec3 goal) {
        // The wheel moves before each frame. The 400 frames are enough for 160 units at 0.4 each,
        // and what is left over lets the load settle.
        for (int i = 0; i < 400; ++i, scene.Frames()) wheel.setPosition(MoveTowards(wheel.position(), goal, 0.4f));
    };
    magnet.Add<Ear>().onStay = [&](const Contact& contact) {
        // Contacts are reported again at each step, so the check keeps the magnet from adding a
        // joint each time.
        if (!magnet.Get<FixedJoint>()) magnet.Add<FixedJoint>().connectedBody = contact.otherBody<Body>();
    };
    scene.Frames();
    windTo({0, 30, 0});
    // The wheel is now 24 units above the magnet, less than the rope's 40 - 10 = 30. The magnet
    // lies on the nut, whose top is at 4, with its own centre 2 higher.
    EXPECT_NEAR(magnet.position().y, 6, 0.6f) << "a slack rope does not push";
    windTo({20, 70, 0});
    EXPECT_NEAR(glm::distance(magnet.position(), wheel.position()), 30, 0.3f);
    EXPECT_NEAR(glm::distance(magnet.position(), scene.Get("Nut").position()), 4.2f, 0.3f);
    EXPECT_NEAR(glm::distance(scene.Find<LineRenderer>().points.back(), magnet.position()), 0, 0.01f);

    scene.Get("Nut").DestroyNow();
    windTo({20, 100, 0});
    // Hangs 30 below the wheel again, now without the nut; the joint is still there but has lost
    // its body.
    EXPECT_NEAR(magnet.position().y, 70, 0.5f) << "the orphaned joint does not hold on to the stage";
}

TEST(Joint, AHingeSettlesWhereItsSpringBalancesThePushHoweverStiff) {
    // With an inertia of 1 the spring is far too stiff for a plain explicit step of 0.02 seconds,
    // which would overshoot further each time.
    for (float inertia : {1.0f, 20000.0f}) {
        TestScene scene("- {name: Swing, Body: {gravityScale: 0}, HingeJoint: {spring: 300000, damper: 40000}}");
        auto& body = scene.Find<Body>();
        body.inertia = inertia;
        for (float spring : {300000.0f, 50000.0f}) {
            scene.Find<HingeJoint>().spring = spring;
            for (int i = 0; i < 400; ++i, scene.Frames()) body.AddForceAt({0, 100, 0}, {150, 0, 0});
            // The push of 100 at an arm of 150 turns with 15000. The spring balances it at 15000 /
            // 300000 = 0.05 radians, and at 0.3 when softened to 50000.
            EXPECT_NEAR(body.node().eulerAngles().z, Degrees(15000 / spring), 0.1f) << inertia << " " << spring;
        }
        EXPECT_LT(glm::length(body.position()), 0.1f);
    }
}

TEST(Joint, ATetheredNetJoltsAndComesBackWithinItsLimit) {
    TestScene scene(R"(
- {name: Post, Body: {kinematic: true}}
- name: Slot
  at: [200, 0]
  Body: {gravityScale: 0, drag: 0.7}
  TetherJoint: {connectedBody: Post, limit: 5, spring: 5, damper: 0.2}
)");
    auto& slot = scene.Find<Body>("Slot");
    // The blast goes off 50 units to the left, at half its radius, and so pushes the slot to the
    // right.
    slot.AddBlast(2000, {150, 0, 0}, 100);
    scene.Frames();
    EXPECT_NEAR(slot.velocity().x, 20, 0.5f);
    scene.Run(0.7);
    // The tether gives way: it lets the slot beyond 205, the end of its limit, and only then pulls
    // it back. The limit is measured from where the slot started, not from the post.
    EXPECT_GT(slot.position().x, 207);
    scene.Run(15);
    EXPECT_NEAR(slot.position().x, 200, 5.1f);
}

}  // namespace
}  // namespace Platform
