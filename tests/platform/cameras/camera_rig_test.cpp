/*
 * Builds camera rigs from short texts, runs them for some frames or seconds and reads where the
 * real camera ends up. The CameraBrain carries the chosen shot over to the Camera beside it, so
 * the tests judge that node and not the virtual cameras. A change to the rig shows only after time
 * has been run.
 */
#include <gtest/gtest.h>

#include "platform/cameras/camera_brain.h"
#include "platform/cameras/impulse.h"
#include "platform/cameras/mixing_camera.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/render/camera.h"
#include "tests/support/test_scene.h"

namespace Platform {
namespace {

constexpr std::string_view kRig = R"(
- {name: Main, Camera: {}, CameraBrain: {}, ImpulseSource: {}}
- name: Mixer
  MixingCamera: {weights: [3, 1, 0]}
  children:
    - {name: Left, VirtualCamera: 400}
    - {name: Right, at: [400, 0], VirtualCamera: 200}
    - {name: Chase, VirtualCamera: {size: 90, follow: Pair, damping: 1, limits: [-1000, -50, 2000, 100]}}
- {name: Close, at: [100, 200], active: false, VirtualCamera: {priority: 1, size: 100}}
- {name: Pair, TargetGroup: [Boy, {node: Girl, weight: 3}]}
- {name: Boy}
- {name: Girl}
)";

TEST(CameraRig, ShowsTheWeightedMixUntilABetterCameraBlendsIn) {
    TestScene scene(kRig);
    const auto& camera = scene.Find<Camera>();
    scene.Frames();
    // Weights 3, 1 and 0 give x = (3 * 0 + 1 * 400) / 4 = 100 and size = (3 * 400 + 1 * 200) / 4 =
    // 350.
    EXPECT_EQ(camera.node().position(), Vec3(100, 0, -1000));
    EXPECT_EQ(camera.orthographicSize, 350);

    scene.Get("Close").SetActive(true);
    scene.Run(0.5);
    EXPECT_NEAR(camera.node().position().y, 100, 7);
    scene.Run(0.6);
    EXPECT_EQ(camera.orthographicSize, 100);

    CameraBrain::setSolo(&scene.Find<VirtualCamera>("Right"));
    scene.Frames();
    EXPECT_EQ(camera.node().position().x, 400);
}

TEST(CameraRig, FollowsWithLagAndKeepsTheViewWithinItsLimits) {
    TestScene scene(kRig);
    const Node& camera = scene.Get("Main");
    auto& chase = scene.Find<VirtualCamera>("Chase");
    scene.Find<MixingCamera>().CutTo(&chase);
    scene.Frames();
    scene.Get("Girl").setPosition({400, 300, 0});
    scene.Run(0.15);
    // The group's middle is now at (0 + 3 * 400) / 4 = 300. A damping of 1 leaves a hundredth of
    // the way after one second, so 0.15 seconds cover about half.
    EXPECT_NEAR(camera.position().x, 150, 20);
    scene.Run(2);
    EXPECT_NEAR(camera.position().x, 300, 1);
    // The limits reach from -50 to 50 in height while the view is 180 high, so it stays centred on
    // 0 although the group is at 225.
    EXPECT_EQ(camera.position().y, 0);

    scene.Get("Girl").setPosition({9000, 0, 0});
    chase.Snap();
    scene.Frames();
    EXPECT_NEAR(scene.Find<Camera>().ViewportToWorldPoint({1, 0, 0}).x, 1000, 0.01);
}

TEST(CameraRig, AHardLockStandsTheCameraOnItsTargetWithItsOwnLag) {
    TestScene scene(R"(
- {name: Main, Camera: {}, CameraBrain: {}}
- {name: Lure, at: [0, 0, -300]}
- {name: Shot, VirtualCamera: {follow: Lure, damping: 9}, HardLockToTarget: 0.5})");
    const Node& camera = scene.Get("Main");
    scene.Frames();
    EXPECT_EQ(camera.position(), Vec3(0, 0, -300)) << "not the camera's distance before it";
    scene.Get("Lure").setPosition({200, 0, -300});
    scene.Run(0.5);
    EXPECT_NEAR(camera.position().x, 198, 1) << "half a second of lag, not nine";
}

TEST(CameraRig, AnImpulseShakesAndLeavesNoTrace) {
    TestScene scene(kRig);
    scene.Frames();
    scene.Find<ImpulseSource>().Shake();
    scene.Frames(2);
    EXPECT_LT(scene.Get("Main").position().y, -5);
    scene.Run(0.3);
    // Exactly 0, because a shake that added up on the node would leave a remainder.
    EXPECT_EQ(scene.Get("Main").position().y, 0);
}

}  // namespace
}  // namespace Platform
