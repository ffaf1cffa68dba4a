#pragma once

#include "platform/cameras/camera_state.h"
#include "platform/scene/component.h"

namespace Platform {

class Camera;
class VirtualCamera;

/// Drives the camera on its node from the best virtual camera of its channel, blending when another takes over.
class CameraBrain : public Component {
public:
    static void Describe(Type<CameraBrain>& type);

    int channel = 0;
    float blendTime = 1;
    int impulseChannels = 1;  ///< a mask: the impulses that shake this camera

    /// Shows this camera alone on its channel, whatever the priorities and weights; null ends that.
    static void setSolo(VirtualCamera* camera);
    static VirtualCamera* solo();

    VirtualCamera* liveCamera() const { return liveCamera_; }

protected:
    void OnEnable() override;
    void OnLateFrame() override;
    /// After whatever moves targets and weights, before whatever is pinned to the view.
    int executionOrder() const override { return 100; }

private:
    VirtualCamera* UpdateCameras(const CameraState& output) const;
    void BlendTo(VirtualCamera& camera);
    void Apply(Camera& camera, const CameraState& state);

    Ref<VirtualCamera> liveCamera_;
    CameraState shown;
    CameraState blendFrom;
    float blendLeft = 0;  // seconds
};

}  // namespace Platform
