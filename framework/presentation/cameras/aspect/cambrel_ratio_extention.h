#pragma once

#include <vector>

#include "framework/core/prelude.h"
#include "platform/cameras/camera_extension.h"
#include "platform/math/curve.h"

namespace Tarnwick::Utils {

struct KeyFrame {
    static void Describe(Type<KeyFrame>& type);

    float aspectRatio = 0;
    float keyValue = 0;
};

/// Scales a virtual camera's lens by a curve over the aspect, every frame.
class CambrelRatioExtention : public CameraExtension {
public:
    static void Describe(Type<CambrelRatioExtention>& type);

    bool activate = false;
    Curve orthoSizeCurve;
    Curve fieldOfViewCurve;
    CameraStage applyAfter = CameraStage::Aim;
    std::vector<KeyFrame> listOfaspectRatio;
    // Stored for authors; they do not move the camera.
    bool activateXOffset = false;
    Curve Xoffset;
    Curve Yoffset;

    /// Both give a curve without keys neutral ones at the common aspects.
    void Activate();
    void ActivateXoffset();
    /// Outside play only: turns `listOfaspectRatio` into keys of `orthoSizeCurve`.
    void AddKeysToCurve();

    void AfterStage(VirtualCamera& camera, CameraStage stage, CameraState& state, float seconds) override;
};

}  // namespace Tarnwick::Utils
