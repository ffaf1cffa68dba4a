/*
 * Checks which points lie inside flat colliders and what a ray meets first among solid ones, each
 * under the scale and rotation of its node. The cases are tables of points or rays with the
 * expected answer.
 */
#include <gtest/gtest.h>

#include "platform/physics/collider_2d.h"
#include "platform/physics/physics.h"
#include "tests/support/test_scene.h"

namespace Platform {
namespace {

TEST(Picking, FlatShapesFollowTheirNodesPose) {
    TestScene scene(R"(
- {name: Box, at: [100, 0, 77], BoxCollider2D: [40, 20]}
- {name: Disc, at: [100, 0], scale: [2, 1, 1], CircleCollider2D: {radius: 10, center: [10, 0]}}
- {name: Ell, PolygonCollider2D: [[0, 0], [90, 0], [90, 40], [40, 40], [40, 90], [0, 90]]}
)");
    scene.Get("Disc").setEulerAngles({0, 0, 90});
    scene.Get("Ell").setEulerAngles({0, 180, 0});
    // Box counts its edge as inside and ignores its depth. Disc's offset and radius both double,
    // and the turn puts its centre at (100, 20). Ell is turned to face left, so (-60, 60) falls
    // into its notch, and (-20, 40) is level with its inner corner.
    const std::tuple<const char*, Vec2, bool> cases[] = {
        {"Box", {120, 10}, true}, {"Box", {121, 0}, false},  {"Disc", {100, 39}, true}, {"Disc", {120, 0}, false},
        {"Ell", {-80, 20}, true}, {"Ell", {-60, 60}, false}, {"Ell", {-20, 40}, true},  {"Ell", {80, 20}, false}};
    for (auto [name, point, inside] : cases) {
        EXPECT_EQ(scene.Find<Collider2D>(name).Contains(point), inside) << name << " " << point.x << "," << point.y;
    }
    scene.Find<Collider2D>("Box").setEnabled(false);
    EXPECT_FALSE(scene.Find<Collider2D>("Box").Contains({100, 0}));
}

TEST(Picking, RaysFindTheNearestSolidThatTheyEnter) {
    TestScene scene(R"(
- {name: Wall, at: [0, 0, 100], BoxCollider: [400, 400, 20]}
- {name: Plank, BoxCollider: [200, 10, 2]}
- {name: Jelly, at: [150, 0, 50], scale: [1, 2, 0], SphereCollider: {radius: 10, isTrigger: true}}
)");
    scene.Get("Plank").setEulerAngles({0, 0, 45});
    // The rays run along z. Plank's face is at -1 and the wall's at 90, so from -100 they are 99
    // and 190 away, the latter out of reach at 189. Jelly takes the largest scale, making its
    // radius 20 despite the 0 along z. A solid that the ray starts in is not hit.
    const std::tuple<Vec3, float, const char*, float> cases[] = {
        {{50, 50, -100}, 999, "Plank", 99},  {{50, -50, -100}, 999, "Wall", 190}, {{50, -50, -100}, 189, "", 0},
        {{150, 0, -100}, 999, "Jelly", 130}, {{150, 0, 50}, 999, "Wall", 40},     {{0, 0, 100}, 999, "", 0}};
    for (auto [origin, reach, name, distance] : cases) {
        const auto hit = Physics::Raycast({origin}, reach);
        EXPECT_EQ(hit ? hit->collider->name() : "", name) << origin.x << "," << origin.y << "," << origin.z;
        EXPECT_NEAR(hit ? hit->distance : 0, distance, 0.01f);
    }
    const Collider& plank = scene.Find<Collider>("Plank");
    // The plank's end is 100 units along its turned axis, or 70.71 on both x and y. Its corner
    // lies another 5 x 0.7071 = 3.54 further out, which gives the 74.25 below.
    EXPECT_NEAR(glm::distance(plank.ClosestPoint({200, 200, 9}), Vec3(70.71f, 70.71f, 1)), 0, 0.01f);
    EXPECT_NEAR(plank.bounds().max().x, 74.25f, 0.01f);
}

}  // namespace
}  // namespace Platform
