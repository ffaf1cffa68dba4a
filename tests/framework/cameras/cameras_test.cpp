/*
 * Cameras are checked by what ends up on the screen: view sizes at several aspects, the main
 * camera's path through cues and blends, and the popup's position and size. Popup requests, camera
 * blends and damped following take time, so the tests run the scene for long enough to settle
 * before they compare, or sample single frames where the motion itself matters. Popups also depend
 * on state outside them: the machine's last interaction decides where they grow from, and a mini
 * game of their own whether a record may reopen them.
 */
#include <gtest/gtest.h>

#include "framework/core/mini_game.h"
#include "framework/pnc/interactions/interaction_item.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/presentation/cameras/mixer/cambrel_mixing_camera_vesk.h"
#include "framework/presentation/cameras/popup_cam.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/core/json.h"
#include "platform/render/camera.h"
#include "tests/support/test_scene.h"

namespace Tarnwick {
namespace {

TEST(Aspect, ShotsKeepTheirWidthAndPlainCamerasGrowOnlyToTheLimit) {
    constexpr std::string_view kScene = R"(
- prefab: level/cameras
  children: [{name: Near, VirtualCamera: 400}, {name: Far, VirtualCamera: 500}]
- {name: Sign, at: [10, 0], TransformLocalAspect: {TargetXCurve: [[1, 0], [3, 90]]}}
)";
    struct Case {
        int width, height;
        float near, far, sign;
    };
    // Sizes scale by 16:9 over the screen's aspect. At 4:3 a size of 400 would become 533 and is
    // held at 450, while 500 is already above that limit and stays. At 2400 by 1080 the factor is
    // 0.8, which gives 320 and 400. The sign's curve adds 15 at 4:3 and 55 on the wide screen, but
    // nothing at 16:9.
    for (Case row : {Case{1600, 900, 400, 500, 10}, {1024, 768, 450, 500, 25}, {2400, 1080, 320, 400, 65}}) {
        TestScene scene(kScene, TestScene::Options(row.width, row.height));
        scene.Frames(2);
        EXPECT_NEAR(Camera::main()->ViewSizeAt(1000).x, 1600, 1);
        EXPECT_NEAR(scene.Find<VirtualCamera>("Near").orthographicSize, row.near, 0.01);
        EXPECT_NEAR(scene.Find<VirtualCamera>("Far").orthographicSize, row.far, 0.01);
        EXPECT_NEAR(scene.Get("Sign").position().x, row.sign, 0.01);
    }
}

TEST(CameraCue, BlendsToItsShotAndGoesOnSmoothlyWhenInterrupted) {
    TestScene scene(R"(
- prefab: level/cameras
  children:
    - {name: Gate, prefab: level/shot, at: [400, 0], with: {size: 250}}
    - {name: Moon, prefab: level/shot, at: [-400, 0]}
- name: Timeline
  Director:
    cues:
      - {wait: 1}
      - {camera: Gate, time: 2}
      - {wait: 1}
      - {camera: Moon, time: 2}
      - {wait: 3}
      - {camera: Gate}
      - {wait: 1}
)");
    const Node& camera = scene.Get("MainCamera");
    // Gate's blend starts at 1 s, so it is halfway to x 400 now, just as the cue for Moon
    // interrupts it.
    scene.Run(2);
    EXPECT_NEAR(camera.position().x, 200, 15);
    for (int frame = 0; frame < 120; ++frame) {
        const float before = camera.position().x;
        scene.Frames();
        // The way from 200 to -400 takes about 100 frames, some 6 units each on average. The limit
        // of 15 allows for easing but catches a jump.
        EXPECT_NEAR(camera.position().x, before, 15);
    }
    EXPECT_NEAR(camera.position().x, -400, 3);
    scene.Run(0.8);
    // The last cue has no time and begins at 5 s, so its size must be in place at once, at about
    // 5.2 s.
    EXPECT_NEAR(Camera::main()->orthographicSize, 250, 0.1);
}

TEST(CambrelMixingCameraVesk, BlendsOnlyItsFirstEightChildren) {
    TestScene scene(R"(
- {name: Main, Camera: {}, CameraBrain: {}}
- {name: Mixer, CambrelMixingCameraVesk: {m_Weight0: -1}, children: [{each: {n: 0..9}, name: S$n, at: [$n, 0], VirtualCamera: {}}]}
)");
    scene.Frames();
    // The negative weight of the first child counts as nothing, and the children after the eighth
    // are ignored. The average of 1 to 7 is 4; with child 0 included it would be 3.5.
    EXPECT_FLOAT_EQ(scene.Get("Main").position().x, 4);
    EXPECT_EQ(scene.Find<Cambrel::CambrelMixingCameraVesk>().GetWeight(8), 0);
    EXPECT_NE(scene.TakeErrors().find("Invalid index: 8"), std::string::npos);
}

TEST(PopupCam, ServesRequestsInOrderAndReopensFromItsRecord) {
    for (std::string_view popupLine :
         {"- prefab: level/popup", "- {prefab: level/popup, PopupCam: {durationIn: 0, durationOut: 0}}"}) {
        TestScene scene(popupLine);
        auto& popup = scene.Find<Cam::PopupCam>();
        std::string heard;
        popup.onShow.Add([&] { heard += "shown "; });
        popup.onHide.Add([&] { heard += "hidden "; });
        // Both requests are made before a frame passes, and the popup must serve them one after
        // the other instead of letting them cancel out.
        popup.Show();
        popup.Hide();
        const Json record = popup.ToDict();
        // The hide is still to come, so the record says that the popup shows. The value is a
        // string, not a JSON boolean.
        EXPECT_EQ(record.Dump(), R"({"showing":"True"})");
        scene.Run(1);
        EXPECT_FALSE(popup.showing());

        popup.FromDict(record);
        // The record has already asked for the popup, so this further request must not announce it
        // a second time.
        popup.Show();
        scene.Run(1);
        EXPECT_EQ(heard, "shown hidden shown ");
        EXPECT_NEAR(popup.cam->orthographicSize, 450, 0.1);
    }
}

// A record taken while the popup was closing, or before its game began, says that it shows.
TEST(PopupCam, OpensFromItsRecordOnlyAroundAGameOfItsOwnThatRuns) {
    const Json shown = Json::Map({{"showing", "True"}});
    for (const bool running : {false, true}) {
        TestScene scene(R"(
- name: Lock
  prefab: level/popup
  PopupCam: {canvas: Board}
  children: [{name: Board, children: [{name: Game, MiniGame: {}}]}]
)");
        auto& popup = scene.Find<Cam::PopupCam>();
        popup.FromDict(shown);
        // Set after FromDict and before any frame, so the popup must not settle the question while
        // it reads the record.
        scene.Find<Components::MiniGame>().gameOn = running;  // as the restored state enters it
        scene.Run(1);
        EXPECT_EQ(popup.showing(), running) << "with its game " << (running ? "running" : "idle");
        EXPECT_EQ(scene.Get("Lock/Board").active(), running);
    }
}

TEST(PopupCam, GrowsOutOfTheHotspotThatOpenedItAndShrinksBackIntoIt) {
    TestScene scene(R"(
- {name: Main, tag: MainCamera, at: [0, 0, -1000], Camera: {}}
- {name: Door, at: [600, 200], Hotspot: {}}
- name: STATES
  StateMachine: {}
  children: [{name: Hall, TimelineState: {}, children: [{name: Knock, InteractionItem: {hotspots: Door}}]}]
- prefab: level/popup
)");
    auto& popup = scene.Find<Cam::PopupCam>();
    auto& machine = scene.Find<PnC::States::StateMachine>();
    // Where the popup's centre appears in its own camera's viewport, which makes it comparable
    // with the door's place in the main camera's.
    const auto middleOfPopup = [&] { return Vec2(popup.cam->WorldToViewportPoint(popup.node().position())); };
    const Vec2 door(Camera::main()->WorldToViewportPoint(scene.Get("Door").position()));
    for (const bool byTheDoor : {true, false}) {
        SCOPED_TRACE(byTheDoor ? "opened at the door" : "opened by the story");
        machine.lastInteraction = byTheDoor ? &scene.Find<PnC::Interactions::InteractionItem>() : nullptr;
        // With no last interaction, the popup grows from the middle of the screen.
        const Vec2 origin = byTheDoor ? door : Vec2(0.5f);
        popup.Show();
        scene.Frames(1);
        EXPECT_LT(glm::distance(middleOfPopup(), origin), 0.03f) << "in its first frame";
        scene.Run(1);
        EXPECT_LT(glm::distance(middleOfPopup(), Vec2(0.5f)), 0.001f);

        machine.lastInteraction = nullptr;  // what happens while it is open does not move where it closes to
        popup.Hide();
        scene.Run(1);
        EXPECT_FALSE(popup.showing());
        EXPECT_LT(glm::distance(middleOfPopup(), origin), 0.01f);
    }
}

TEST(CameraWeights, FrameAStandingCharacterByTheMarkersAroundIt) {
    TestScene scene(R"(
- {name: Boy, at: [150, 100], NavAgent: {}, Animator: {}, AgentWalker: {navmeshAgent: .}}
- name: Field
  CamWeightsField: {}
  children:
    - {name: A, at: [0, 0, -1000], VirtualCamera: {}, CamWeight: {}}
    - {name: B, at: [1000, 0, -2000], VirtualCamera: {}, CamWeight: {}, CamData: {minDistance: 100, maxDistance: 500, spring: 9}}
    - {name: C, at: [0, 1000, -1000], VirtualCamera: {}, CamWeight: {}, CamData: {minDistance: 100, maxDistance: 500, spring: 9}}
- {name: Main, Camera: {}, CameraBrain: {}}
- {name: Lure}
- name: Shot
  VirtualCamera: {follow: Lure, priority: 1}
  HardLockToTarget: {}
  CambrelBlender: {virtualCamera: ., field: Field, followObject: Lure, agent: Boy}
- {name: Group, TargetGroup: [C, B], CamTargetGroup: {agentWalker: Boy}}
)");
    // Eight seconds let the damped following come to rest.
    scene.Run(8);
    // The shot rests on marker A in x and y, not on the boy. Its depth still blends by where he
    // stands: weights of 0.75, 0.15 and 0.1 for A, B and C give -750 - 300 - 100 = -1150.
    EXPECT_LT(glm::distance(scene.Get("Main").position(), Vec3(0, 0, -1150)), 1);
    EXPECT_EQ(scene.Find<HardLockToTarget>().damping, 4) << "on a marker";
    // The boy is about 856 from B and 912 from C, both beyond their maxDistance of 500, so the
    // group falls back on C, the first in its list.
    EXPECT_EQ(scene.Get("Group").position().y, 1000) << "with nothing near, the first target counts";

    scene.Get("Boy").setPosition({700, 100, 0});
    scene.Run(8);
    // Away from the markers the shot follows the boy himself. The weights are now 0.2, 0.7 and
    // 0.1, which gives a depth of -1700.
    EXPECT_LT(glm::distance(scene.Get("Main").position(), Vec3(700, 100, -1700)), 1);
    // B is now about 316 away and within reach, while C is not, so the group sits on B alone.
    EXPECT_NEAR(scene.Get("Group").position().x, 1000, 0.01);
}

}  // namespace
}  // namespace Tarnwick
