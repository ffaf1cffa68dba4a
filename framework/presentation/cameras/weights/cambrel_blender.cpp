/*
 * The blender picks a goal from the character's place, its speed and the marker field, then eases
 * the follow object towards it. It runs in the late pass and keeps its state in the follow
 * object's position and the lock's damping, so each frame continues from the last. The extension
 * below is independent of it and forwards camera stages to other virtual cameras.
 */
#include "framework/presentation/cameras/weights/cambrel_blender.h"

#include "framework/presentation/cameras/weights/cam_weights_field.h"
#include "framework/scene/navigation/agent_walker.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/type.h"

namespace Tarnwick::Utils {

PLATFORM_TYPE(CambrelBlender, Component);
PLATFORM_TYPE(CambrelExtentionDelagate, CameraExtension);

void CambrelBlender::Describe(Type<CambrelBlender>& type) {
    type.Field("virtualCamera", &CambrelBlender::virtualCamera)
        .Field("field", &CambrelBlender::field)
        .Field("followObject", &CambrelBlender::followObject)
        .Field("agent", &CambrelBlender::agent)
        .Field("spring", &CambrelBlender::spring)
        .Field("dampInFrame", &CambrelBlender::dampInFrame)
        .Field("dampOutFrame", &CambrelBlender::dampOutFrame)
        .Field("movingZ", &CambrelBlender::movingZ)
        .Field("movingSpeed", &CambrelBlender::movingSpeed);
}

void CambrelBlender::OnCreate() {
    hardLock = virtualCamera->node().Get<HardLockToTarget>();
}

void CambrelBlender::OnLateFrame() {
    const Vec3 walker = agent->trans().position();
    const auto point = field->GetPoint(walker);
    // Outside the field nothing is touched: the goal, the damping and the follow object keep their
    // last values.
    if (!point) return;

    const bool moving = glm::length(agent->navmeshAgent->velocity()) > movingSpeed;
    const bool followWalker = moving || !point->isIn;
    // A camWeight is certain here, since isIn is true only when GetPoint found one. The depth set
    // on the next line replaces the one copied with either position.
    goal = followWalker ? walker : point->camWeight->position();
    goal.z = moving ? movingZ : point->z;

    if (hardLock) {
        float& damping = hardLock->damping;
        // Leaving a marker is gradual and arriving is immediate: with the default values, a frame
        // of 0.02 s takes the damping from 4 to 3.96 on the way out, while a marker sets it
        // straight back to 4.
        damping = followWalker ? Lerp(damping, dampOutFrame, Time::delta()) : dampInFrame;
    }
    followObject->setPosition(Lerp(followObject->position(), goal, spring * Time::delta()));
}

void CambrelExtentionDelagate::Describe(Type<CambrelExtentionDelagate>& type) {
    type.Field("vcams", &CambrelExtentionDelagate::vcams);
}

void CambrelExtentionDelagate::AfterStage(VirtualCamera&, CameraStage stage, CameraState&, float seconds) {
    for (const auto& other : vcams) {
        // The extensions of one camera share this copy, so each sees what the previous one
        // changed, and the camera's real state is left alone.
        CameraState copy = other->state();
        for (CameraExtension* extension : other->node().GetAll<CameraExtension>()) {
            // Without this check, listing the extension's own camera in vcams would make it call
            // itself without end.
            if (extension != this) extension->AfterStage(*other, stage, copy, seconds);
        }
    }
}

}  // namespace Tarnwick::Utils
