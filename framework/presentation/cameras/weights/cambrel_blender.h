#pragma once

#include <vector>

#include "framework/core/prelude.h"
#include "platform/cameras/camera_extension.h"

namespace Platform {
class HardLockToTarget;
}

namespace Tarnwick::Navigation {
class AgentWalker;
}

namespace Tarnwick::Utils {

class CamWeightsField;

/// Moves what a level's camera is locked to: to a camera marker while the character stands in its rectangle, otherwise
/// with the character, and further back while it hurries. The camera stands on that object through the
/// `HardLockToTarget` beside it, whose damping the blender steers.
class CambrelBlender : public Component {
public:
    static void Describe(Type<CambrelBlender>& type);

    Ref<VirtualCamera> virtualCamera;
    Ref<CamWeightsField> field;
    Ref<Node> followObject;
    Ref<Navigation::AgentWalker> agent;
    float spring = 2;
    float dampInFrame = 4;
    float dampOutFrame = 2;
    float movingZ = -2500;
    float movingSpeed = 400;

    Vec3 goal{0};
    /// The one beside `virtualCamera`, taken when the blender is created.
    Ref<HardLockToTarget> hardLock;

protected:
    void OnCreate() override;
    void OnLateFrame() override;
};

/// Runs the extensions of other virtual cameras along with its own camera's, on copies of their states.
class CambrelExtentionDelagate : public CameraExtension {
public:
    static void Describe(Type<CambrelExtentionDelagate>& type);

    std::vector<Ref<VirtualCamera>> vcams;

    void AfterStage(VirtualCamera& camera, CameraStage stage, CameraState& state, float seconds) override;
};

}  // namespace Tarnwick::Utils
