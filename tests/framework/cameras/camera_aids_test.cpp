/*
 * Scenes hold cameras together with the helpers that follow, frame, shake or scale by them, and
 * the tests compare positions and sizes after a few frames. One large stage, kAids, is shared by
 * the tests on following and on aspect, which differ in the screen size they pass. StageNotes is
 * an extension that records what a camera hands it and then spoils it, which lets the delegate
 * test tell a copy from the real state. The remaining tests build small scenes of their own around
 * a CameraBrain.
 */
#include <gtest/gtest.h>

#include "framework/presentation/cameras/aspect/camera_fixers.h"
#include "framework/presentation/cameras/aspect/transform_aspect.h"
#include "framework/presentation/cameras/scene_cameras.h"
#include "framework/presentation/cameras/vesk_cambrel_impulse_source.h"
#include "framework/presentation/cameras/weights/cambrel_blender.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"
#include "platform/services/vibration.h"
#include "platform/ui/ui_rect.h"
#include "tests/support/test_scene.h"

namespace Tarnwick {

/// Notes the camera and stage of every call, and what state it was handed, then moves that state far away.
class StageNotes : public CameraExtension {
public:
    // Has no fields to offer, so scene text gives it an empty map.
    static void Describe(Type<StageNotes>& /*type*/) {}

    void AfterStage(VirtualCamera& camera, CameraStage stage, CameraState& state, float /*seconds*/) override {
        heard += camera.node().name() + ":" + EnumName(stage) + " ";
        // Noted before the next line moves the state, and overwritten at each stage, so the last
        // stage's value remains.
        handed = state.position;
        state.position.x += 1000;
    }

    std::string heard;
    Vec3 handed{0};
};

// Lets scene text name StageNotes as a component.
PLATFORM_TYPE(StageNotes, CameraExtension);

namespace {

// The level cameras, a second camera that a few aids watch, and one aid of each kind.
constexpr std::string_view kAids = R"(
- prefab: level/cameras
- {name: Master, at: [120, -40, -1000], Camera: {size: 300, depth: -10}}
- name: Rig
  FGCamera: {fgCam: Fore, orthoCam: Master, orthoSizeToZ: [[100, 10], [500, 50]]}
  children: [{name: Fore, Camera: {orthographic: false, depth: -20}}]
- {name: Copy, SlaveCam: {masterCam: Master, slaveCam: .}, Camera: {size: 100, depth: -30}}
- {name: Fixed, FWCam: {fullWidthUnits: 1200, cambrelVirtualCamera: .}, VirtualCamera: 400, AutoAspectIgnore: {}}
- {name: Kept, VirtualCamera: 400, AutoAspectIgnore: {}}
- name: Framed
  VirtualCamera: 400
  AutoAspectIgnore: {}
  OffsetCamera: {virtualCamera: ., activateXOffset: true, cameraTargetXCurve: [[1, 0.3], [3, 0.3]]}
- {name: Pin, AlignToViewport: {cam: MainCamera, viewportOffset: [1, 0.5, 1000]}}
- {name: Sign, at: [10, 20, 5], TransformAspect: {TargetXCurve: [[1, 0], [3, 90]], TargetYCurve: [[1, -10], [3, -10]]}}
- {name: Badge, TransformLocalScaleAspect: {TargetXCurve: [[1, 2], [3, 2]], TargetYCurve: [[1, 1], [3, 1]], TargetZCurve: [[1, 1], [3, 1]]}}
- {name: Lift, at: [5, 5], TransformMobile: {mobileOffset: [0, 30, 0]}}
- name: Canvas
  Canvas: {}
  children: [{name: Panel, UiRect: [200, 100], RectTransformLocalScaleAspect: {TargetXCurve: 1.5, TargetYCurve: 1}}]
)";

TEST(CameraAids, FollowTheirCamerasEveryFrame) {
    TestScene scene(kAids, TestScene::Options(1024, 768));
    scene.Frames(2);
    auto& master = scene.Find<Camera>("Master");

    // The curve runs from 100 to 10 and from 500 to 50, so the master's size of 300 gives 30.
    EXPECT_FLOAT_EQ(scene.Get("Rig/Fore").localPosition().z, 30);
    EXPECT_EQ(Vec2(scene.Get("Copy").position()), Vec2(120, -40));
    EXPECT_FLOAT_EQ(scene.Find<Camera>("Copy").orthographicSize, 300);
    // A width of 1200 on a 4:3 screen is 900 high, and the size is half of that, 450, in place of
    // the authored 400.
    EXPECT_FLOAT_EQ(scene.Find<VirtualCamera>("Fixed").orthographicSize, 768.0f / 1024 * 1200 / 2);

    master.orthographicSize = 500;
    master.node().setPosition({-60, 0, -1000});
    // One frame must be enough for the helpers to catch up with the master.
    scene.Frames();
    EXPECT_FLOAT_EQ(scene.Get("Rig/Fore").localPosition().z, 50);
    EXPECT_EQ(Vec2(scene.Get("Copy").position()), Vec2(-60, 0));
    EXPECT_FLOAT_EQ(scene.Find<Camera>("Copy").orthographicSize, 500);

    // The pin sits on the right edge of what the main camera shows, after the camera has moved for the frame.
    const Camera& main = *Camera::main();
    const Vec3 pin = scene.Get("Pin").position();
    // Viewport x 1 is the right edge, half the visible width from the camera's centre, and y 0.5
    // is its middle. The third number is the distance ahead of the camera.
    EXPECT_NEAR(pin.x, main.node().position().x + main.ViewSizeAt(1000).x / 2, 0.01);
    EXPECT_NEAR(pin.y, main.node().position().y, 0.01);
    EXPECT_NEAR(pin.z, main.node().position().z + 1000, 0.01);
}

TEST(CameraAids, AspectCurvesMoveOnlyAwayFromTheAuthoredScreen) {
    struct Case {
        int width, height;
        Vec3 sign;
        float badge;
        Vec2 panel;
    };
    // 4:3 lies a sixth of the way from 1 to 3 on the curves; 16:9 is the aspect the scenes are drawn for.
    for (const Case& row : {Case{1024, 768, {25, 10, 0}, 2, {300, 100}}, Case{1600, 900, {10, 20, 5}, 1, {200, 100}}}) {
        SCOPED_TRACE(row.width);
        TestScene scene(kAids, TestScene::Options(row.width, row.height));
        scene.Frames(2);
        EXPECT_NEAR(glm::distance(scene.Get("Sign").position(), row.sign), 0, 0.01);
        EXPECT_FLOAT_EQ(scene.Get("Badge").localScale().x, row.badge);
        EXPECT_FLOAT_EQ(scene.Get("Badge").localScale().y, 1);
        // The mobile offset of 30 does not depend on the aspect and is expected on both screens.
        EXPECT_EQ(Vec2(scene.Get("Lift").position()), Vec2(5, 35));
        EXPECT_EQ(UiRect::Of(scene.Get("Canvas/Panel")).size, row.panel);
        // Neither the size manager nor the offset touches what it was not asked to.
        EXPECT_FLOAT_EQ(scene.Find<VirtualCamera>("Kept").orthographicSize, 400);
        EXPECT_FLOAT_EQ(scene.Find<VirtualCamera>("Framed").screenPosition.x, 0.3f);
        EXPECT_FLOAT_EQ(scene.Find<VirtualCamera>("Framed").screenPosition.y, 0.5f);
    }
}

// Stands in for the device's motor and counts the pulses.
struct CountingMotor : Vibration {
    int pulses = 0;
    void Pulse() override { ++pulses; }
};

TEST(CameraAids, AnImpulseSourceShakesTheCameraAndTheHand) {
    TestScene scene(R"(
- {name: Main, Camera: {}, CameraBrain: {}}
- {name: Shot, VirtualCamera: 400}
- {name: Quake, at: [0, 0, -1000], VeskCambrelImpulseSource: {m_ImpulseDefinition: {duration: 0.2}}}
)");
    const auto& motor = Vibration::Install<CountingMotor>();
    auto& quake = scene.Find<Cambrel::VeskCambrelImpulseSource>();
    scene.Frames();
    quake.GenerateImpulseWithForce(12);
    scene.Frames(2);
    // The force pushes the camera down, and two frames are enough to see it.
    EXPECT_LT(scene.Get("Main").position().y, -5);
    EXPECT_EQ(motor.pulses, 0) << "a jolt with a force stays on the screen";
    // Runs past the impulse's 0.2 s, after which the camera must be back at exactly 0, with no
    // drift left over.
    scene.Run(0.3);
    EXPECT_EQ(scene.Get("Main").position().y, 0);

    quake.GenerateImpulse();
    // The pulse is sent within the call, so no frame is run before the count.
    EXPECT_EQ(motor.pulses, 1);
}

TEST(CameraAids, ADelegateRunsAnotherCamerasExtensionsOnACopyOfItsState) {
    // The other camera is on a channel of its own, so only the delegate calls its extensions.
    TestScene scene(R"(
- {name: Main, Camera: {}, CameraBrain: {}}
- {name: Live, VirtualCamera: 400, CambrelExtentionDelagate: {vcams: Aside}}
- {name: Aside, at: [50, 30], VirtualCamera: {size: 300, channel: 1}, StageNotes: {}}
)");
    auto& aside = scene.Find<VirtualCamera>("Aside");
    auto& notes = scene.Find<StageNotes>();
    // Gives the camera a state by hand to compare with later. The notes are cleared afterwards, so
    // that what follows is the delegate's doing alone.
    aside.Update(aside.state(), 0);
    const CameraState before = aside.state();
    notes.heard.clear();

    scene.Frames();
    EXPECT_EQ(notes.heard, "Aside:Place Aside:Aim Aside:Shake Aside:Finish ");
    // StageNotes adds 1000 at each of the four stages. If one copy were passed through all of
    // them, the last would be handed a position 3000 off, so each stage has to start from the
    // camera's own state.
    EXPECT_EQ(notes.handed, before.position);
    EXPECT_EQ(aside.state().position, before.position) << "the callbacks changed a copy";
    // The shifted copy must not reach the live camera's picture either.
    EXPECT_FLOAT_EQ(scene.Get("Main").position().x, scene.Find<VirtualCamera>("Live").state().position.x);

    scene.Find<Utils::CambrelExtentionDelagate>().vcams.clear();
    notes.heard.clear();
    scene.Frames();
    EXPECT_EQ(notes.heard, "");
}

TEST(CameraAids, APovFixerKeepsItsCurveAndLeavesTheLensAlone) {
    TestScene scene(R"(
- {name: Main, Camera: {}, CameraBrain: {}}
- {name: Pov, VirtualCamera: {fieldOfView: 40}, PovAspectFixer: {fieldOfViewCurve: [[1, 2], [3, 2]]}}
)",
                    TestScene::Options(1024, 768));
    scene.Frames(2);
    const auto& fixer = scene.Find<Utils::PovAspectFixer>();
    EXPECT_EQ(fixer.fieldOfViewCurve.keys.size(), 2U);
    // Both keys hold 2, so the curve yields 2 at 4:3, yet the lens must keep its own 40.
    EXPECT_FLOAT_EQ(fixer.fieldOfViewCurve.Evaluate(4.0f / 3), 2);
    EXPECT_FLOAT_EQ(scene.Find<VirtualCamera>("Pov").state().fieldOfView, 40);
}

}  // namespace
}  // namespace Tarnwick
