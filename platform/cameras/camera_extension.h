#pragma once

#include "platform/cameras/camera_state.h"
#include "platform/scene/component.h"

namespace Platform {

class VirtualCamera;

/// The steps by which a virtual camera works out its state, in order.
PLATFORM_ENUM(CameraStage, Place, Aim, Shake, Finish);

/// Adjusts the state of the virtual camera on its node.
class CameraExtension : public Component {
public:
    static void Describe(Type<CameraExtension>& type);

    virtual void AfterStage(VirtualCamera& camera, CameraStage stage, CameraState& state, float seconds) = 0;
};

/// Shifts the view, along the camera's own axes.
class CameraOffset : public CameraExtension {
public:
    static void Describe(Type<CameraOffset>& type);

    Vec3 offset{0};

    void AfterStage(VirtualCamera& camera, CameraStage stage, CameraState& state, float seconds) override;
};

}  // namespace Platform
