/*
 * Walks agents over a small yard and checks their routes, where they stop, and how they treat
 * edges and each other. The yard is an outline with a hole, joined by the colliders of two child
 * nodes: Jetty overlaps its right end, while Island touches nothing. Each test builds its own
 * scene, so no agent's path or place carries over.
 */
#include "platform/navigation/nav_agent.h"

#include <gtest/gtest.h>

#include "platform/navigation/nav_surface.h"
#include "tests/support/test_scene.h"

namespace Platform {
namespace {

// The hole reaches up past the outline's upper edge, so the only way from left to right is the
// strip below it, between y -400 and -300.
constexpr std::string_view kYard = R"(
- name: Yard
  NavSurface:
    outline: [[-800, -400], [800, -400], [800, 0], [-800, -100]]
    holes: [[[-100, -300], [100, 50]]]
  children:
    - {name: Jetty, at: [900, -350], BoxCollider: [400, 60]}
    - {name: Island, at: [500, 300], BoxCollider: [100, 100]}
- {name: Hen, at: [-500, -150], NavAgent: {}}
- {name: Cat, at: [-700, -350], NavAgent: {}}
)";

TEST(NavAgent, WalksRoundAHoleAndStopsExactlyOnItsGoal) {
    TestScene scene(kYard);
    auto& hen = scene.Find<NavAgent>("Hen");
    const Vec3 goal(1050, -350, 0);
    ASSERT_TRUE(hen.SetDestination(goal));
    EXPECT_EQ(hen.destination(), goal);
    // By way of the hole's lower corners the path is about 427 + 200 + 951 = 1578 units long; the
    // straight line through the hole would be 1563.
    EXPECT_LT(hen.remainingDistance(), 1600);

    ASSERT_TRUE(scene.RunUntil([&] {
        const Vec3 place = hen.node().position();
        // The hole's sides are at x 100 and -100 and its lower edge at y -300; the check leaves
        // five units for cutting a corner.
        EXPECT_FALSE(std::abs(place.x) < 95 && place.y > -295) << place.x << ", " << place.y;
        EXPECT_LE(glm::length(hen.velocity()), hen.speed + 0.01f);
        return !hen.hasPath();
    }));
    EXPECT_EQ(hen.node().position(), goal);
    EXPECT_EQ(hen.velocity(), Vec3(0));
}

TEST(NavAgent, EndsAsNearAsItCanToAGoalOutOfReach) {
    TestScene scene(kYard);
    auto& hen = scene.Find<NavAgent>("Hen");
    EXPECT_FALSE(hen.SetDestination({0, 5000, 0}));
    // The nearest ground to a point high above Island is its upper edge, at 300 + 50 = 350.
    EXPECT_NEAR(NavSurface::Nearest({500, 5000, 0}, 100000).value().point.y, 350, 6);

    // Island cannot be walked to, yet the call succeeds: the agent takes a path to the nearest
    // place it can reach, and the remaining distance falls to 0 there, not at the goal.
    ASSERT_TRUE(hen.SetDestination({500, 300, 0}));
    ASSERT_TRUE(scene.RunUntil([&] { return hen.remainingDistance() == 0; }));
    EXPECT_GT(hen.node().position().x, 100);
    EXPECT_LT(hen.node().position().y, 5);
}

TEST(NavAgent, AWrittenVelocitySlidesAlongTheEdgeAndBrakesToZero) {
    TestScene scene(kYard);
    auto& cat = scene.Find<NavAgent>("Cat");
    for (int frame = 0; frame < 50; ++frame) {
        // Written anew for each frame, since an agent left alone brakes. In 50 frames of 0.02
        // seconds it moves 200 units along x, while y stops at the edge after 50.
        cat.setVelocity({200, -200, 0});
        scene.Frames();
    }
    EXPECT_NEAR(cat.node().position().x, -500, 1);
    EXPECT_NEAR(cat.node().position().y, -400, 1);
    scene.Run(0.2);
    EXPECT_EQ(cat.velocity(), Vec3(0));
}

TEST(NavAgent, StepsRoundOthersUnlessItOutranksThem) {
    // A lower number ranks higher: at 10 the cat walks straight through the hen's place, at 50 it
    // keeps more than 35 units away. It reaches its goal exactly either way.
    for (auto [priority, gives] : {std::pair{50, true}, {10, false}}) {
        TestScene scene(kYard);
        auto& hen = scene.Find<NavAgent>("Hen");
        auto& cat = scene.Find<NavAgent>("Cat");
        cat.avoidancePriority = priority;
        hen.Warp({-450, -350, 0});
        cat.SetDestination({-200, -350, 0});
        float closest = 1000;
        ASSERT_TRUE(scene.RunUntil([&] {
            closest = std::min(closest, glm::distance(cat.node().position(), hen.node().position()));
            return !cat.hasPath();
        }));
        EXPECT_EQ(closest > 35, gives) << closest;
        EXPECT_EQ(cat.node().position(), Vec3(-200, -350, 0));
    }
}

TEST(NavAgent, WarpsWhileDisabled) {
    TestScene scene(kYard);
    auto& hen = scene.Find<NavAgent>("Hen");
    hen.setEnabled(false);
    EXPECT_TRUE(hen.Warp({300, -200, 0}));
    // The warp moves a disabled agent, but it joins the mesh only when it is enabled.
    EXPECT_FALSE(hen.isOnMesh());
    hen.setEnabled(true);
    EXPECT_TRUE(hen.isOnMesh());
    EXPECT_EQ(hen.node().position(), Vec3(300, -200, 0));

    EXPECT_FALSE(hen.Warp({0, -2000, 0}));
    // A warp that finds no ground nearby also takes the agent off the mesh it was on.
    EXPECT_FALSE(hen.isOnMesh());
}

}  // namespace
}  // namespace Platform
